// Storage and start values of the process-wide variables.
#include "app/Globals.h"

// These initialisers and the assignments in resetGlobals hold the same start values, so a new
// variable or a changed default has to be entered in both places.
int MUSIC = 1;
int SELECTED_HAIR = 0;
int SELECTED_EARRING = 0;
int SELECTED_BLUSH = 0;
int SELECTED_EYEBRO = 0;
int SELECTED_EYELASH = 0;
int SELECTED_EYELINER = 0;
int SELECTED_EYESHADOW = 0;
int SELECTED_LIPS = 0;
int SELECTED_EYEBALL = 0;
bool _Cloth_Done = false;

void resetGlobals() {
    MUSIC = 1;
    SELECTED_HAIR = SELECTED_EARRING = SELECTED_BLUSH = SELECTED_EYEBRO = 0;
    SELECTED_EYELASH = SELECTED_EYELINER = SELECTED_EYESHADOW = SELECTED_LIPS = 0;
    SELECTED_EYEBALL = 0;
    _Cloth_Done = false;
}
