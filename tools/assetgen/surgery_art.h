// Shared by the surgery stage's art: where the face parts sit in design units, and a frame
// that maps design points into an image centred at its design position.
#pragma once

#include <cairo.h>

#include "draw_kit.h"
#include "lady_model.h"
#include "scenes/layout/SurgeryLayout.h"

namespace assetgen::surgery {

// Design points that the scene's layout gives the face parts.
constexpr Point kLeftEye = design_point(layout::surgery::kLeftEye);
constexpr Point kRightEye = design_point(layout::surgery::kRightEye);
constexpr Point kFaceCentre{380, 585};
constexpr double kFaceRx = 205, kFaceRy = 250;
// The eye openings cut into the face, through which the eye whites and lenses show.
constexpr double kEyeRx = 44, kEyeRy = 26;

constexpr Colour kSkin = lady::kSkin;
const Colour kSkinShade = lady::kSkinShade;
const Colour kWrinkle = darker(palette::skin, 0.42);
const Colour kPencil = hex(0x5A4FD6);
const Colour kSteel = hex(0xC9D3DC);

// An image of w x h pixels whose centre sits at design point c: px(x) and py(y) give the pixel
// of a design point.
struct Frame {
    Point c;
    double w, h;
    double px(double x) const { return x - c.x + w / 2; }
    double py(double y) const { return c.y + h / 2 - y; }
};

// A dashed marker line along the current path.
void stroke_dashed(cairo_t* cr, Colour colour, double width, double dash);
// Switches cairo to rotated coordinates around (x, y), turned by degrees clockwise on screen.
void rotate_about(cairo_t* cr, double x, double y, double degrees);

}  // namespace assetgen::surgery
