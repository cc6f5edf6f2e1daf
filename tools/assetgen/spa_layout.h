// Where the spa stage's images sit in the design space, so that every face part is drawn
// onto the spot of the face the scene places it at.
#pragma once

#include "image_asset.h"

#include <functional>
#include <string>
#include <utility>

namespace assetgen {
namespace spa {

// A design point (units, y up, origin bottom left).
struct Point {
    double x, y;
};

// The face of the lady in the spa chair, in design units.
constexpr Point kFaceCentre{392, 548};
constexpr double kFaceRx = 172, kFaceRy = 208;
constexpr Point kLeftEye{299, 587}, kRightEye{486, 587};
constexpr double kEyeRx = 44, kEyeRy = 25;
constexpr Point kMouth{393, 415};
// The stray hairs sit on the brows at these points (inner end first).
constexpr Point kLeftBrowHairs[5] = {{338, 652}, {311, 660}, {279, 667}, {256, 661}, {243, 648}};
constexpr Point kRightBrowHairs[5] = {{439, 651}, {470, 660}, {497, 666}, {519, 663}, {532, 649}};

// Draws with cairo in design units (y up) for the centre (x, y) of an image of w x h.
using DesignDrawer = std::function<void(cairo_t* cr)>;

// An image of w x h pixels that the scene centres on the design point `at`; the drawer
// works in design coordinates.
inline Asset placed_image(std::string name, Point at, int w, int h, DesignDrawer draw) {
    return image_asset(std::move(name), w, h, [at, draw = std::move(draw)](cairo_t* cr, double width, double height) {
        cairo_save(cr);
        cairo_translate(cr, width / 2 - at.x, height / 2 + at.y);
        cairo_scale(cr, 1, -1);
        draw(cr);
        cairo_restore(cr);
    });
}

}  // namespace spa
}  // namespace assetgen
