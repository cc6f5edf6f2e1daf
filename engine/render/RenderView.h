// The drawing surface behind a View: its device, whose screen target it shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // Shows the frame just drawn. changed holds the rectangles of the screen target drawn
    // since the last call, in screen pixels (y down from the top row; x1 and y1 past the
    // last column and row), clipped to the screen; they may overlap. Pixels outside them
    // are as last shown, so a view that keeps what it showed (a window surface, a 2D
    // canvas) need only copy these. Called only when changed has at least one rectangle.
    // The default hands them to the device, for a device with a display of its own.
    virtual void present(const std::vector<PixelRect>& changed) {
        if (RenderDevice* d = device()) d->present(changed);
    }
};

using ViewFactory = std::function<std::unique_ptr<RenderView>(const std::string& title, Size size)>;

// An offscreen target drawn in software: needs no display and no SDL_Init.
std::unique_ptr<RenderView> makeOffscreenView(Size size);
// The same drawn by SDL's software renderer, as the SDL device draws on every backend;
// with screenTexture the screen is a target texture, as in the window.
std::unique_ptr<RenderView> makeSdlOffscreenView(Size size, bool screenTexture = false);

}  // namespace engine
