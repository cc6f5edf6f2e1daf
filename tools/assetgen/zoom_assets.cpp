// The eye close-up's art: one eye filling the screen, with and without the wrinkles under it
// (left and right), and the smoothing roller on its panel and in the hand.
#include <cmath>

#include "image_asset.h"
#include "scenes/layout/ZoomLayout.h"
#include "surgery_art.h"

namespace assetgen {
namespace {

using namespace surgery;

// The eye's centre, in pixels of the 768 x 1024 picture; the wrinkles lie around the close-up's
// target, its design point turned into the picture's pixels (y down).
constexpr double kEyeX = 400, kEyeY = 384;
constexpr double kWrinkleX = layout::zoom::kWrinkleTarget.x, kWrinkleY = 1024 - layout::zoom::kWrinkleTarget.y;

// The almond outline of the eye, outer corner on the left.
void eye_path(cairo_t* cr) {
    cairo_move_to(cr, kEyeX - 230, kEyeY);
    cairo_curve_to(cr, kEyeX - 120, kEyeY - 150, kEyeX + 120, kEyeY - 150, kEyeX + 220, kEyeY - 10);
    cairo_curve_to(cr, kEyeX + 120, kEyeY + 110, kEyeX - 120, kEyeY + 110, kEyeX - 230, kEyeY);
    cairo_close_path(cr);
}

// Draws the eye with its outer corner on the left (the left eye), or mirrored about the
// wrinkles so that they lie on the same spot in both pictures.
void eye_close_up(cairo_t* cr, double w, double h, bool left, bool wrinkled) {
    fill_vertical_gradient(cr, 0, 0, w, h, {lighter(kSkin, 0.1), kSkin, kSkinShade});
    cairo_save(cr);
    if (!left) {
        cairo_translate(cr, 2 * kWrinkleX, 0);
        cairo_scale(cr, -1, 1);
    }
    fill_glow(cr, kEyeX - 40, 700, 160, with_alpha(palette::pink, 0.3));
    // Brow, kept low and short enough that the settings gear in the top right corner leaves
    // its tip clear in both pictures.
    cairo_move_to(cr, kEyeX - 230, 252);
    cairo_curve_to(cr, kEyeX - 120, 150, kEyeX + 90, 138, kEyeX + 200, 212);
    stroke_round(cr, lady::kBrows, 40);
    // Lid crease.
    cairo_move_to(cr, kEyeX - 230, 330);
    cairo_curve_to(cr, kEyeX - 100, 220, kEyeX + 110, 220, kEyeX + 220, 320);
    stroke_round(cr, kSkinShade, 10);
    // The eye: almond white, iris, pupil, shine, lashes along the top.
    eye_path(cr);
    fill_and_outline(cr, palette::white, palette::ink, 8);
    cairo_save(cr);
    eye_path(cr);
    cairo_clip(cr);
    lady::draw_iris(cr, kEyeX, kEyeY - 10, 95, true);
    cairo_restore(cr);
    for (int k = 0; k < 9; ++k) {
        const double t = 0.1 + k * 0.1;
        const double x = kEyeX - 230 + t * 450;
        const double y = kEyeY - 4 * 108 * t * (1 - t);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 30 + t * 20, y - 48);
    }
    stroke_round(cr, palette::ink, 6);
    if (wrinkled) {
        // Bags under the eye and crow's feet at its outer corner.
        for (int k = 0; k < 4; ++k) {
            const double y = kWrinkleY - 54 + k * 34;
            const double half = 150 - k * 18;
            cairo_move_to(cr, kWrinkleX - half, y - 8);
            cairo_curve_to(cr, kWrinkleX - half / 2, y + 22, kWrinkleX + half / 2, y + 22, kWrinkleX + half, y - 12);
            stroke_round(cr, kWrinkle, 7);
        }
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, kEyeX - 250, kEyeY + k * 14);
            cairo_line_to(cr, kEyeX - 330, kEyeY + k * 40);
        }
        stroke_round(cr, kWrinkle, 6);
        for (int i = 0; i < 6; ++i) {
            cairo_arc(cr, kWrinkleX - 100 + i * 45, kWrinkleY + 110 + (i % 2) * 20, 9, 0, 2 * kPi);
            set_colour(cr, with_alpha(hex(0x9A6034), 0.6));
            cairo_fill(cr);
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            draw_sparkle(cr, kWrinkleX - 90 + i * 90, kWrinkleY + (i == 1 ? 10 : -10), 26, palette::white);
        }
    }
    cairo_restore(cr);
}

ImageDrawer eye(bool left, bool wrinkled) {
    return [left, wrinkled](cairo_t* cr, double w, double h) { eye_close_up(cr, w, h, left, wrinkled); };
}

// A smoothing roller: a pink stone roller head at the top (centred 20 below the image's top),
// its frame and handle down to the bottom.
void roller(cairo_t* cr, double w, double h) {
    const double cx = w / 2, head = 26;
    cairo_move_to(cr, cx, head);
    cairo_line_to(cr, cx, h - 12);
    stroke_round(cr, palette::ink, 22);
    cairo_move_to(cr, cx, head);
    cairo_line_to(cr, cx, h - 12);
    stroke_round(cr, kSteel, 14);
    rounded_rect_path(cr, cx - 18, h * 0.45, 36, h * 0.55 - 10, 16);
    fill_gradient_and_outline(cr, h * 0.45, lighter(palette::lavender, 0.2), h - 10, palette::purple, palette::ink, 4);
    rounded_rect_path(cr, cx - w / 2 + 8, head - 18, w - 16, 38, 18);
    fill_gradient_and_outline(cr, head - 18, hex(0xFFD3E3), head + 20, hex(0xF59AC0), palette::ink, 4);
    draw_sparkle(cr, cx - w / 4, head - 4, 12, palette::white);
}

const AssetRegistrar zoom_assets{
    image_asset("eye_Leftt_wrinkles.png", 768, 1024, eye(true, true)),
    image_asset("eye_Right_wrinkles.png", 768, 1024, eye(false, true)),
    image_asset("eye_Left_Clean_wrinkles.png", 768, 1024, eye(true, false)),
    image_asset("eye_Right_Clean_wrinkles.png", 768, 1024, eye(false, false)),
    image_asset("eye_wrinkles_Tool_Panel.png", 120, 340, roller),
    image_asset("eye_wrinkles_Tool_move.png", 120, 340, roller),
};

}  // namespace
}  // namespace assetgen
