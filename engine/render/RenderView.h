// The drawing surface behind a View: its device, whose screen target it shows.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"
#include "platform/Application.h"
#include "platform/Director.h"

namespace engine {

class RenderView : public View {
public:
    // Null when the view could not be made.
    virtual RenderDevice* device() = 0;
    // Screen pixels a point: the layout is in points (the visible size), the screen target in
    // pixels, more than one a point where the display is dense.
    virtual float pixelsPerPoint() const { return 1; }
};

using ViewFactory = std::function<std::unique_ptr<RenderView>(const std::string& title, Size size)>;

// An offscreen target drawn in software: needs no display and no SDL_Init.
std::unique_ptr<RenderView> makeOffscreenView(Size size);
// The same drawn by SDL's software renderer, as the SDL device draws on every backend;
// with screenTexture the screen is a target texture, as in the window.
std::unique_ptr<RenderView> makeSdlOffscreenView(Size size, bool screenTexture = false);

}  // namespace engine
