// A scene that reaches past the platform to SDL: the game's build must refuse it.
#include <SDL.h>

#include "platform/Node.h"
