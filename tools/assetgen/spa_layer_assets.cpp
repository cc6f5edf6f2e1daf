// What the spa treatment puts on the face: the pink mask and the soap foam (both with
// openings for the eyes and the mouth, revealed through the canvas) and the water drops.
#include "draw_kit.h"
#include "spa_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nodes/SeededRandom.h"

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

// A lather of soap over the face: a bumpy rim of puffs, clumps inside shaded on their lower
// side so they stand up from the skin, and clusters of bubbles.
void draw_foam(cairo_t* cr) {
    engine::SeededRandom random(41);
    const Point c{spa::kFaceCentre.x, spa::kFaceCentre.y - 6};
    std::vector<Circle> foam = {{c.x, c.y, 150}, {c.x, c.y + 80, 130}, {c.x, c.y - 90, 120}};
    for (int deg = 0; deg < 360; deg += 12) {
        const double a = deg * kPi / 180;
        foam.push_back({c.x + 140 * std::cos(a), c.y + 176 * std::sin(a), random.uniform(24, 34)});
    }
    draw_blob(cr, foam, hex(0xFDFEFF), hex(0x9FC2DA), 3);
    // Clumps inside, drawn top to bottom so each overlaps the one above: a soft blue shadow
    // under a white puff (y up: the shadow sits lower).
    std::vector<Circle> clumps;
    for (int i = 0; i < 60; ++i) {
        const double a = random.uniform(0, 2 * kPi), d = std::sqrt(random.uniform(0, 1));
        clumps.push_back({c.x + 122 * d * std::cos(a), c.y + 154 * d * std::sin(a), random.uniform(16, 28)});
    }
    std::sort(clumps.begin(), clumps.end(), [](const Circle& a, const Circle& b) { return a.y > b.y; });
    for (const Circle& k : clumps) {
        fill_glow(cr, k.x + 4, k.y - 9, k.r * 1.3, with_alpha(hex(0x8FB4D2), 0.95));
        cairo_arc(cr, k.x, k.y, k.r, 0, 2 * kPi);
        set_colour(cr, hex(0xFDFEFF));
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double a = random.uniform(0, 2 * kPi), d = std::sqrt(random.uniform(0.1, 1));
        const double x = c.x + 125 * d * std::cos(a), y = c.y + 158 * d * std::sin(a);
        for (int k = 0; k < 3; ++k) {
            const double r = random.uniform(4, 11);
            const double bx = x + random.uniform(-14, 14), by = y + random.uniform(-14, 14);
            cairo_arc(cr, bx, by, r, 0, 2 * kPi);
            fill_and_outline(cr, with_alpha(palette::sky, 0.22), hex(0x8FC0DE), 1.8);
            cairo_arc(cr, bx - r * 0.35, by + r * 0.35, r * 0.25, 0, 2 * kPi);
            set_colour(cr, palette::white);
            cairo_fill(cr);
        }
    }
    cut_openings(cr);
    // The lather's edge round each opening.
    for (const Point eye : {spa::kLeftEye, spa::kRightEye}) {
        ellipse_path(cr, eye.x, eye.y, spa::kEyeRx + 10, spa::kEyeRy + 9);
        stroke_round(cr, hex(0x9FC2DA), 2.5);
    }
    ellipse_path(cr, spa::kMouth.x, spa::kMouth.y, 66, 34);
    stroke_round(cr, hex(0x9FC2DA), 2.5);
}

// A water drop, tip up, centred in its image: a deep blue body darkening downwards and a
// navy rim, so that it stands out on her skin and her blush, with a white shine.
void draw_drop(cairo_t* cr) {
    cairo_move_to(cr, 0, 15);
    cairo_curve_to(cr, 4, 6, 11, -1, 11, -6);
    cairo_arc_negative(cr, 0, -6, 11, 0, -kPi);
    cairo_curve_to(cr, -11, -1, -4, 6, 0, 15);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, 15, hex(0x2463BE), -17, hex(0x174A9A), hex(0x102A5E), 2);
    ellipse_path(cr, -4, -4, 2.6, 4.4);
    set_colour(cr, with_alpha(palette::white, 0.9));
    cairo_fill(cr);
}

const AssetRegistrar spa_layer_assets{
    placed_image("Use_Mask_1.png", design_point(layout::spa::kMask), 356, 424, draw_mask),
    placed_image("Use_Mask_3.png", design_point(layout::spa::kFoam), 380, 440, draw_foam),
    placed_image("drop1.png", {0, 0}, 26, 34, draw_drop, 2),
};

}  // namespace
}  // namespace assetgen
