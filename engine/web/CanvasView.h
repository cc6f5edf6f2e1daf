// The browser's drawing surface: frames drawn in software, their changed rectangles copied
// to the page's canvas through its 2D context.
#pragma once

#include <memory>

#include "engine/render/RenderView.h"

namespace engine {

// A canvas of the visible size in pixels, one a point: the game's art is drawn at one pixel a
// design unit, so a denser canvas would only be scaled up art. The page's style scales it to fit.
std::unique_ptr<RenderView> makeCanvasView(Size size);

}  // namespace engine
