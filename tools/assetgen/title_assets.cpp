// Title screen art: background, title picture, play and more buttons.
#include "draw_kit.h"
#include "game_logo.h"
#include "image_asset.h"
#include "scenes/layout/TitleLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/SeededRandom.h"

namespace assetgen {
namespace {

// The title picture's centre in image coordinates (y down).
constexpr double kTitleX = layout::title::kTitle.x, kTitleY = 1024 - layout::title::kTitle.y;

// Each wedge fills half of its step, so rays and gaps come out equally wide: with count 20 a ray
// starts every 18 degrees and spans 9. The wedges gather in one path, which a single fill then
// paints.
void rays(cairo_t* cr, double cx, double cy, double length, int count, Colour colour) {
    for (int i = 0; i < count; ++i) {
        const double a0 = i * 2 * kPi / count, a1 = a0 + kPi / count;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + length * std::cos(a0), cy + length * std::sin(a0));
        cairo_line_to(cr, cx + length * std::cos(a1), cy + length * std::sin(a1));
        cairo_close_path(cr);
    }
    set_colour(cr, colour);
    cairo_fill(cr);
}

void cloud(cairo_t* cr, double x, double y, double size) {
    draw_blob(cr,
              {{x - size * 0.9, y + size * 0.15, size * 0.45},
               {x - size * 0.35, y - size * 0.2, size * 0.6},
               {x + size * 0.35, y - size * 0.1, size * 0.55},
               {x + size * 0.95, y + size * 0.2, size * 0.4},
               {x, y + size * 0.25, size * 0.5}},
              with_alpha(palette::white, 0.9), lighter(palette::sky, 0.2), 4);
}

// Petals sit 72 degrees apart at distance r with radius 0.75 r, so neighbours overlap and the
// flower reaches 1.75 r from its centre. The middle is drawn last to cover the petals' inner ends.
void flower(cairo_t* cr, double x, double y, double r, Colour petals) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.75, 0, 2 * kPi);
        fill_and_outline(cr, petals, darker(petals, 0.3), 1.5);
    }
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
    fill_and_outline(cr, palette::sunny, darker(palette::orange, 0.2), 1.5);
}

// The shape runs 10 units past the left, right and bottom edges, which leaves only the crest of
// its outline in the picture.
void hill(cairo_t* cr, double w, double h, double left_y, double mid_x, double mid_y, double right_y, Colour colour) {
    cairo_move_to(cr, -10, h + 10);
    cairo_line_to(cr, -10, left_y);
    // The factor 1.2 lifts the first control point past mid_y: from 800 to 760 it lies at 752, so
    // the slope rises early and meets the middle almost level.
    cairo_curve_to(cr, mid_x * 0.5, left_y - (left_y - mid_y) * 1.2, mid_x, mid_y, mid_x, mid_y);
    cairo_curve_to(cr, (mid_x + w) * 0.5, mid_y, w * 0.9, right_y, w + 10, right_y);
    cairo_line_to(cr, w + 10, h + 10);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, std::min({left_y, mid_y, right_y}), lighter(colour, 0.2), h, darker(colour, 0.1),
                              darker(colour, 0.25), 4);
}

void draw_background(cairo_t* cr, double w, double h) {
    fill_vertical_gradient(cr, 0, 0, w, h, {hex(0x8ED6FF), hex(0xC8EAFF), hex(0xFFDDEE), hex(0xFFC6DF)});
    // The picture's diagonal is 1280, so rays of 1400 reach past its corners from any centre
    // inside it.
    rays(cr, kTitleX, kTitleY, 1400, 20, with_alpha(palette::white, 0.14));
    fill_glow(cr, kTitleX, kTitleY, 420, with_alpha(palette::white, 0.6));
    cloud(cr, 120, 110, 70);
    cloud(cr, 650, 70, 55);
    cloud(cr, 680, 470, 45);
    // The fixed seed repeats the same scatter on each run. Both loops share this stream, so one
    // more draw in the first also moves the flowers.
    engine::SeededRandom random(2024);
    for (int i = 0; i < 26; ++i) {
        const double x = random.uniform(20, w - 20), y = random.uniform(20, h * 0.75);
        const double size = random.uniform(12, 30);
        if (i % 3 == 0) {
            heart_path(cr, x, y, size);
            set_colour(cr, with_alpha(palette::pink, 0.35));
            cairo_fill(cr);
        } else {
            draw_sparkle(cr, x, y, size, with_alpha(palette::white, 0.85));
        }
    }
    hill(cr, w, h, 800, 300, 760, 830, palette::mint);
    // Painted after the first hill and lower down, so it overlaps that one as the nearer ground.
    // Its crest stays at or above y 900, where the flowers' range begins.
    hill(cr, w, h, 900, 520, 860, 880, hex(0x7FE0A0));
    const Colour petals[] = {palette::pink, palette::white, palette::lavender, palette::peach};
    for (int i = 0; i < 22; ++i) {
        const double x = random.uniform(15, w - 15), y = random.uniform(900, h - 12);
        flower(cr, x, y, random.uniform(6, 11), petals[i % 4]);
    }
}

const AssetRegistrar title_assets{
    image_asset("Main_BG.png", 768, 1024, draw_background),
    image_asset("Main_Tiitle.png", 600, 240, draw_game_logo),
    image_asset("Main_Play.png", 190, 190,
                [](cairo_t* cr, double w, double h) { draw_round_button(cr, w, h, palette::rose, Glyph::Play); }),
    image_asset("Main_More.png", 110, 110,
                [](cairo_t* cr, double w, double h) { draw_round_button(cr, w, h, palette::teal, Glyph::More); }),
};

}  // namespace
}  // namespace assetgen
