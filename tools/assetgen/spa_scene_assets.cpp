// The spa room: the background, the chair the lady lies in, the shelf the tools wait on, the
// towel hanger with its towel and hint hand, and the invisible target box.
#include "draw_kit.h"
#include "spa_layout.h"

#include <cmath>

namespace assetgen {
namespace {

const Colour kWood = hex(0xD9A66B);
const Colour kLeather = hex(0x7CCFC4);

// A potted plant with long leaves, its pot's rim centred at (x, y) (y up).
void plant(cairo_t* cr, double x, double y, double size) {
    for (int i = -3; i <= 3; ++i) {
        const double a = (90 + i * 18) * kPi / 180;
        const double tipX = x + std::cos(a) * size * 1.6, tipY = y + std::sin(a) * size * 1.7;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + std::cos(a) * size * 0.5 - 14, y + size * 0.6, tipX - 10, tipY - 12, tipX, tipY);
        cairo_curve_to(cr, tipX + 12, tipY - 16, x + std::cos(a) * size * 0.5 + 14, y + size * 0.6, x, y);
        fill_and_outline(cr, i % 2 == 0 ? hex(0x4FB36A) : hex(0x6CC77F), darker(hex(0x3E8F52), 0.2), 3);
    }
    cairo_move_to(cr, x - size * 0.6, y);
    cairo_line_to(cr, x + size * 0.6, y);
    cairo_line_to(cr, x + size * 0.45, y - size * 0.9);
    cairo_line_to(cr, x - size * 0.45, y - size * 0.9);
    cairo_close_path(cr);
    fill_and_outline(cr, hex(0xF3E2C7), palette::ink, 4);
}

void candle(cairo_t* cr, double x, double y) {
    rounded_rect_path(cr, x - 14, y, 28, 40, 6);
    fill_and_outline(cr, palette::cream, palette::ink, 3);
    fill_glow(cr, x, y + 52, 26, with_alpha(palette::sunny, 0.7));
    ellipse_path(cr, x, y + 52, 6, 11);
    fill_and_outline(cr, palette::orange, darker(palette::orange, 0.3), 2);
}

void draw_background(cairo_t* cr) {
    fill_vertical_gradient(cr, 0, 0, 768, 1024, {hex(0xDDF4EF), hex(0xBFE8E2), hex(0xA9DDD6)});
    // Wall tiles in the lower half (y up: the tiles run from 0 to 470).
    for (double y = 0; y < 470; y += 58) {
        for (double x = (static_cast<int>(y / 58) % 2) * -29; x < 768; x += 58) {
            rounded_rect_path(cr, x + 2, y + 2, 54, 54, 8);
            set_colour(cr, with_alpha(palette::white, 0.35));
            cairo_fill(cr);
        }
    }
    cairo_rectangle(cr, 0, 470, 768, 14);
    set_colour(cr, hex(0x8CCBC3));
    cairo_fill(cr);
    // A shelf with candles and a plant on the right, bamboo and stones on the left.
    rounded_rect_path(cr, 640, 560, 128, 16, 6);
    fill_and_outline(cr, kWood, palette::ink, 3);
    candle(cr, 668, 576);
    candle(cr, 730, 576);
    plant(cr, 712, 250, 40);
    for (double x : {22.0, 50.0}) {
        rounded_rect_path(cr, x - 8, 250, 16, 460, 8);
        fill_and_outline(cr, hex(0x9BD37C), darker(hex(0x6FAF53), 0.2), 3);
        for (double y = 330; y < 700; y += 90) {
            cairo_move_to(cr, x - 8, y);
            cairo_line_to(cr, x + 8, y);
        }
        stroke_round(cr, darker(hex(0x6FAF53), 0.2), 3);
    }
    for (double s = 0; s < 4; ++s) draw_sparkle(cr, 180 + s * 140, 960 - std::fmod(s * 37, 60), 14, palette::white);
}

// A reclined spa chair: headrest cushion behind the head, a tufted back and armrests.
void draw_chair(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        rounded_rect_path(cr, 384 + side * 300 - 60, 40, 120, 300, 50);
        fill_and_outline(cr, darker(kLeather, 0.1), palette::ink, 5);
    }
    rounded_rect_path(cr, 110, -150, 548, 760, 120);
    fill_gradient_and_outline(cr, 610, lighter(kLeather, 0.2), -150, darker(kLeather, 0.15), palette::ink, 5);
    rounded_rect_path(cr, 170, 520, 428, 270, 110);
    fill_and_outline(cr, palette::white, palette::ink, 5);
    for (double x = 200; x < 590; x += 56) {
        cairo_move_to(cr, x, 560);
        cairo_line_to(cr, x + 10, 760);
    }
    stroke_round(cr, with_alpha(hex(0xC9E9E4), 0.9), 4);
    for (double y : {130.0, 300.0}) {
        for (double x : {180.0, 588.0}) {
            cairo_arc(cr, x, y, 7, 0, 2 * kPi);
            fill_and_outline(cr, darker(kLeather, 0.25), palette::ink, 2);
        }
    }
}

// The counter at the bottom edge, with a mat where the tools lie.
void draw_panel(cairo_t* cr) {
    rounded_rect_path(cr, 2, 2, 764, 218, 24);
    fill_gradient_and_outline(cr, 220, lighter(kWood, 0.15), 0, darker(kWood, 0.15), palette::ink, 4);
    rounded_rect_path(cr, 40, 30, 688, 160, 30);
    fill_and_outline(cr, hex(0xF7EFE4), darker(kWood, 0.3), 3);
    for (double x = 80; x < 700; x += 60) {
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x, 180);
    }
    stroke_round(cr, with_alpha(darker(kWood, 0.1), 0.25), 2);
}

// A wooden peg rack; the towel hangs from its peg at x = 65.
void draw_hanger(cairo_t* cr) {
    rounded_rect_path(cr, 18, 798, 126, 24, 10);
    fill_and_outline(cr, kWood, palette::ink, 4);
    for (double x : {30.0, 132.0}) {
        cairo_arc(cr, x, 810, 5, 0, 2 * kPi);
        fill_and_outline(cr, palette::white, palette::ink, 2);
    }
    cairo_move_to(cr, 65, 800);
    cairo_line_to(cr, 65, 780);
    cairo_curve_to(cr, 65, 772, 78, 772, 78, 782);
    stroke_round(cr, palette::ink, 8);
    cairo_move_to(cr, 65, 800);
    cairo_line_to(cr, 65, 780);
    cairo_curve_to(cr, 65, 772, 78, 772, 78, 782);
    stroke_round(cr, hex(0xC9C9D6), 4);
}

// A striped towel folded over the peg (local units, y up, centre 0).
void draw_hanging_towel(cairo_t* cr) {
    rounded_rect_path(cr, -52, -104, 104, 206, 16);
    fill_and_outline(cr, palette::pink, palette::ink, 4);
    rounded_rect_path(cr, -40, -50, 80, 144, 12);
    fill_and_outline(cr, lighter(palette::pink, 0.25), darker(palette::pink, 0.25), 3);
    for (double y : {-70.0, -84.0}) {
        cairo_move_to(cr, -50, y);
        cairo_line_to(cr, 50, y);
    }
    stroke_round(cr, palette::white, 5);
    for (double x = -44; x <= 44; x += 11) {
        cairo_move_to(cr, x, -104);
        cairo_line_to(cr, x, -112);
    }
    stroke_round(cr, palette::pink, 3);
}

// A hand pointing up, the index finger towards the towel (local units, y up), on a white
// halo with a rose ring and a rose cuff, so that it stands out on the green wall and the
// bamboo behind it.
void draw_hint_hand(cairo_t* cr) {
    fill_glow(cr, 0, 0, 54, with_alpha(palette::white, 0.9));
    cairo_arc(cr, 0, 0, 44, 0, 2 * kPi);
    set_colour(cr, with_alpha(palette::white, 0.8));
    cairo_fill_preserve(cr);
    stroke_round(cr, palette::rose, 3.5);
    draw_tube(cr, {{0, -4, 0}, {0, 40, 0}}, 18, palette::skin, palette::ink, 3.5);
    rounded_rect_path(cr, -26, -36, 52, 44, 18);
    fill_and_outline(cr, palette::skin, palette::ink, 4);
    for (double x : {-12.0, 0.0, 12.0}) {
        cairo_move_to(cr, x, 6);
        cairo_line_to(cr, x, -6);
    }
    stroke_round(cr, darker(palette::skin, 0.3), 2.5);
    rounded_rect_path(cr, -22, -48, 44, 14, 5);
    fill_and_outline(cr, palette::rose, palette::ink, 3.5);
}

void draw_close_selected(cairo_t* cr) {
    cairo_arc(cr, 0, 0, 26, 0, 2 * kPi);
    stroke_round(cr, palette::rose, 4);
    cairo_move_to(cr, -12, -12);
    cairo_line_to(cr, 12, 12);
    cairo_move_to(cr, -12, 12);
    cairo_line_to(cr, 12, -12);
    stroke_round(cr, palette::rose, 4);
}

const AssetRegistrar spa_scene_assets{
    placed_image("Spa_BG.png", {384, 512}, 768, 1024, draw_background),
    placed_image("Spa_Chair.png", design_point(layout::spa::kChair), 740, 990, draw_chair),
    placed_image("Spa_Panel.png", design_point(layout::spa::kBottomPanel), 768, 226, draw_panel),
    placed_image("Use_Hanger.png", design_point(layout::spa::kHanger), 140, 76, draw_hanger, 3),
    placed_image("Use_Hanger_Towel.png", {0, 0}, 116, 232, draw_hanging_towel),
    placed_image("hand.png", {0, 0}, 112, 112, draw_hint_hand, 2),
    placed_image("CloseSelected.png", {0, 0}, 60, 60, draw_close_selected),
};

}  // namespace
}  // namespace assetgen
