// What the spa treatment puts on the face: the pink mask and the soap foam (both with
// openings for the eyes and the mouth, revealed through the canvas) and the water drops.
#include "draw_kit.h"
#include "spa_layout.h"

#include <cmath>

namespace assetgen {
namespace {

const Colour kMaskPink = hex(0xF7A1C4);

// Cuts the eye and mouth openings out of what is drawn so far.
void cut_openings(cairo_t* cr) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const Point eye : {spa::kLeftEye, spa::kRightEye}) {
        ellipse_path(cr, eye.x, eye.y, spa::kEyeRx + 10, spa::kEyeRy + 9);
        cairo_fill(cr);
    }
    ellipse_path(cr, spa::kMouth.x, spa::kMouth.y, 66, 34);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void draw_mask(cairo_t* cr) {
    ellipse_path(cr, spa::kFaceCentre.x, spa::kFaceCentre.y, spa::kFaceRx - 8, spa::kFaceRy - 8);
    fill_and_outline(cr, kMaskPink, darker(kMaskPink, 0.2), 3);
    // Brush streaks across the clay.
    for (double y = 380; y < 740; y += 34) {
        cairo_move_to(cr, 250, y);
        cairo_curve_to(cr, 320, y + 10, 460, y - 10, 534, y + 4);
    }
    cairo_set_line_width(cr, 6);
    set_colour(cr, with_alpha(lighter(kMaskPink, 0.4), 0.6));
    cairo_stroke(cr);
    // Keep the streaks inside the mask.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    ellipse_path(cr, spa::kFaceCentre.x, spa::kFaceCentre.y, spa::kFaceRx - 6, spa::kFaceRy - 6);
    set_colour(cr, palette::white);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cut_openings(cr);
    for (const Point eye : {spa::kLeftEye, spa::kRightEye}) {
        ellipse_path(cr, eye.x, eye.y, spa::kEyeRx + 10, spa::kEyeRy + 9);
        cairo_set_line_width(cr, 3);
        set_colour(cr, darker(kMaskPink, 0.2));
        cairo_stroke(cr);
    }
}

void draw_foam(cairo_t* cr) {
    std::vector<Circle> foam;
    for (int deg = 0; deg < 360; deg += 15) {
        const double a = deg * kPi / 180;
        foam.push_back({spa::kFaceCentre.x + 136 * std::cos(a), spa::kFaceCentre.y - 6 + 172 * std::sin(a),
                        30.0 + 6 * std::sin(deg * 0.7)});
    }
    foam.push_back({spa::kFaceCentre.x, spa::kFaceCentre.y - 6, 150});
    foam.push_back({spa::kFaceCentre.x, spa::kFaceCentre.y + 80, 130});
    foam.push_back({spa::kFaceCentre.x, spa::kFaceCentre.y - 90, 120});
    draw_blob(cr, foam, with_alpha(palette::white, 0.95), hex(0xBFD9EA), 3);
    for (const Circle& b : {Circle{300, 680, 12}, Circle{470, 700, 9}, Circle{260, 470, 10}, Circle{520, 460, 13},
                            Circle{400, 500, 8}, Circle{350, 640, 7}, Circle{445, 360, 9}, Circle{330, 380, 7}}) {
        cairo_arc(cr, b.x, b.y, b.r, 0, 2 * kPi);
        fill_and_outline(cr, with_alpha(palette::sky, 0.25), hex(0x9ECDE6), 2);
    }
    cut_openings(cr);
}

// A water drop, tip up, centred in its image.
void draw_drop(cairo_t* cr) {
    cairo_move_to(cr, 0, 15);
    cairo_curve_to(cr, 4, 6, 11, -1, 11, -6);
    cairo_arc_negative(cr, 0, -6, 11, 0, -kPi);
    cairo_curve_to(cr, -11, -1, -4, 6, 0, 15);
    cairo_close_path(cr);
    fill_and_outline(cr, with_alpha(palette::sky, 0.85), darker(palette::teal, 0.1), 2);
    ellipse_path(cr, -4, -4, 3, 5);
    set_colour(cr, with_alpha(palette::white, 0.85));
    cairo_fill(cr);
}

const AssetRegistrar spa_layer_assets{
    placed_image("Use_Mask_1.png", {391, 552}, 356, 424, draw_mask),
    placed_image("Use_Mask_3.png", {397, 537}, 380, 440, draw_foam),
    placed_image("drop1.png", {0, 0}, 26, 34, draw_drop),
};

}  // namespace
}  // namespace assetgen
