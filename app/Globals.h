// The process-wide variables through which scenes hand state to each other. They
// live as long as the process and are never saved.
#pragma once

// Sound on (1) or off (0).
extern int MUSIC;
// What the makeup stage last showed of her, for the dress-up stage (1-based item numbers;
// 0: nothing chosen, or, for a painted category, none of its paint on her face). Each
// makeup visit starts them at 0.
extern int SELECTED_HAIR;
extern int SELECTED_EARRING;
extern int SELECTED_BLUSH;
extern int SELECTED_EYEBRO;
extern int SELECTED_EYELASH;
extern int SELECTED_EYELINER;
extern int SELECTED_EYESHADOW;
extern int SELECTED_LIPS;
extern int SELECTED_EYEBALL;
// Set when the eye close-up is finished; cleared when a new surgery stage is opened.
extern bool _Cloth_Done;

// Puts every variable back to its value at process start (a new launch; tests).
void resetGlobals();
