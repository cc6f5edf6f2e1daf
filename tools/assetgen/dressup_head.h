// The makeup stage's lady, shrunk onto the dress-up figure: every dress-up face image draws
// the makeup stage's features and item looks through this one mapping, so that her face and
// each chosen item read the same in both stages.
#pragma once

#include <cairo.h>

#include "dressup_figure.h"
#include "makeup_face.h"

#include <string>
#include <utility>

namespace assetgen::dressup {

// Dress-up design units per makeup design unit.
constexpr double kHeadScale = 0.38;
// Where the makeup head's centre lands on the dress-up figure; it puts her eyes at the
// height the stage places the eye sprites (801).
constexpr Point kHeadAt{382, 791};

// The dress-up design point of a makeup design point.
constexpr Point from_makeup(Point p) {
    return {kHeadAt.x + (p.x - face::kHeadCentre.x) * kHeadScale, kHeadAt.y + (p.y - face::kHeadCentre.y) * kHeadScale};
}

// The bottom of her chin, in dress-up design units.
constexpr double kChinY = kHeadAt.y - face::kHeadRadiusY * kHeadScale;

// Inside enter_design_space, switches cairo from dress-up to makeup design units (both y up).
inline void enter_makeup_units(cairo_t* cr) {
    cairo_translate(cr, kHeadAt.x, kHeadAt.y);
    cairo_scale(cr, kHeadScale, kHeadScale);
    cairo_translate(cr, -face::kHeadCentre.x, -face::kHeadCentre.y);
}

// The image of the box with the drawer working in makeup design units, so that what it draws
// lands on the dress-up face.
inline Asset face_image(std::string name, const Box& box, DesignDrawer draw) {
    return box_image(std::move(name), box, [draw = std::move(draw)](cairo_t* cr) {
        enter_makeup_units(cr);
        draw(cr);
    });
}

}  // namespace assetgen::dressup
