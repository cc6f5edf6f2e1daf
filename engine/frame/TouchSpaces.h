// The coordinate spaces touches arrive in, each mapped to screen points (y up from the
// bottom left, in the visible size), the space of the touch gate and the scenes' listeners.
#pragma once

#include "platform/Geometry.h"

namespace engine {

struct TouchSpaces {
    // The screen's size in points.
    Size visible;

    // A point counted from the top left with y down, one unit a screen point: the window's
    // logical coordinates (SDL maps the window's pixels onto the visible size) and the page
    // canvas's pixels.
    Vec2 fromTopLeft(Vec2 p) const { return {p.x, visible.height - p.y}; }
    // A point in design units (y up), stretched to the screen by the two ratios of the
    // visible size to the design size.
    Vec2 fromDesign(Vec2 p) const {
        return {p.x * (visible.width / kDesignSize.width), p.y * (visible.height / kDesignSize.height)};
    }
};

}  // namespace engine
