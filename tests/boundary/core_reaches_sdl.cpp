// Compiled as a core source is, this file must be refused: it names SDL through the system's
// folder, which needs no include path.
#include <SDL2/SDL_stdinc.h>
