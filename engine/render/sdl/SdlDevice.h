// The drawing device on an SDL renderer, for the backends that draw through one.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/RenderDevice.h"

namespace engine {

// A device on an SDL renderer; the screen is a target texture of the given size, or the
// renderer's own target when that already keeps its pixels (a software surface).
// The renderer stays the caller's.
std::unique_ptr<RenderDevice> makeSdlDevice(SDL_Renderer* renderer, int width, int height, bool screenIsTexture);

// The SDL renderer behind a device makeSdlDevice made; null for another device.
SDL_Renderer* sdlRendererOf(RenderDevice& device);

}  // namespace engine
