// A scene that reaches into the engine: the game's build must refuse it.
#include "engine/Engine.h"
#include "platform/Node.h"
