// The engine's context, its drawing device interface and its textures carry no SDL: they
// compile with no SDL headers in reach.
#include "engine/Engine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
