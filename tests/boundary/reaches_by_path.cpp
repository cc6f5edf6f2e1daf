// A scene that names what the compiler would find by other ways: SDL through the system's
// folder, the engine through a path relative to this file. The include check must refuse both.
#include <SDL2/SDL.h>

#include "../../engine/nodes/SeededRandom.h"
#include "platform/Node.h"
