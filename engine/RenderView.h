// The drawing surface behind a View: an SDL renderer, its presentation and capture.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/Director.h"

namespace engine {

class RenderView : public View {
public:
    virtual SDL_Renderer* renderer() = 0;
    // Shows the frame drawn since the last present (a window swaps; offscreen, nothing).
    virtual void present() = 0;
    // A copy of the current frame as RGBA pixels; the caller frees it.
    virtual SDL_Surface* capture() = 0;
};

using ViewFactory = std::function<std::unique_ptr<RenderView>(const std::string& title, Size size)>;

// An offscreen target drawn by SDL's software renderer: needs no display and no SDL_Init.
std::unique_ptr<RenderView> makeOffscreenView(Size size);

}  // namespace engine
