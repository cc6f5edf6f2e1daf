// Round glossy buttons and the white glyphs drawn on them.
#include "draw_kit.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Glyphs are drawn in a 100 x 100 box centred on the origin; this is their outline width there.
constexpr double kGlyphLine = 4.5;

// A round-capped white stroke of `width` along the current path with an ink outline; keeps the path.
void white_stroke_preserve(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width + 2 * kGlyphLine);
    set_colour(cr, palette::ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    set_colour(cr, palette::white);
    cairo_stroke_preserve(cr);
}

// Fills the current path white with an ink outline, keeping corners round by stroking it
// `round` wide in white under the fill.
void white_shape(cairo_t* cr, double round) {
    white_stroke_preserve(cr, round);
    cairo_fill(cr);
}

// A white stroke of `width` with an ink outline.
void white_stroke(cairo_t* cr, double width) {
    white_stroke_preserve(cr, width);
    cairo_new_path(cr);
}

void speaker(cairo_t* cr) {
    cairo_move_to(cr, -36, -13);
    cairo_line_to(cr, -20, -13);
    cairo_line_to(cr, -2, -31);
    cairo_line_to(cr, -2, 31);
    cairo_line_to(cr, -20, 13);
    cairo_line_to(cr, -36, 13);
    cairo_close_path(cr);
    white_shape(cr, 8);
}

void glyph_play(cairo_t* cr) {
    // Nudged right so that the triangle's weight sits on the centre.
    cairo_move_to(cr, -20, -32);
    cairo_line_to(cr, 36, 0);
    cairo_line_to(cr, -20, 32);
    cairo_close_path(cr);
    white_shape(cr, 14);
}

void glyph_sound_on(cairo_t* cr) {
    speaker(cr);
    for (double radius : {16.0, 31.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 2, 0, radius, -kPi / 4, kPi / 4);
        white_stroke(cr, 7);
    }
}

void glyph_sound_off(cairo_t* cr) {
    speaker(cr);
    // A red bar across the whole glyph, white-rimmed so it stands out from the white speaker.
    cairo_move_to(cr, -40, -38);
    cairo_line_to(cr, 40, 38);
    white_stroke(cr, 20);
    cairo_move_to(cr, -40, -38);
    cairo_line_to(cr, 40, 38);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 11);
    set_colour(cr, palette::red);
    cairo_stroke(cr);
}

void glyph_gear(cairo_t* cr) {
    constexpr int kTeeth = 8;
    const double outer = 40, inner = 29, step = 2 * kPi / kTeeth, tip = step * 0.2, base = step * 0.28;
    cairo_new_sub_path(cr);
    for (int i = 0; i < kTeeth; ++i) {
        const double a = i * step;
        cairo_line_to(cr, inner * std::cos(a - base), inner * std::sin(a - base));
        cairo_arc(cr, 0, 0, outer, a - tip, a + tip);
        cairo_line_to(cr, inner * std::cos(a + base), inner * std::sin(a + base));
        cairo_arc(cr, 0, 0, inner, a + base, a + step - base);
    }
    cairo_close_path(cr);
    // The hole runs the other way round, so the non-zero fill rule leaves it empty.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 11, 2 * kPi, 0);
    cairo_close_path(cr);
    white_shape(cr, 3);
}

void glyph_menu(cairo_t* cr) {
    for (double y : {-24.0, 0.0, 24.0}) {
        cairo_move_to(cr, -28, y);
        cairo_line_to(cr, 28, y);
        white_stroke(cr, 12);
    }
}

void glyph_home(cairo_t* cr) {
    cairo_rectangle(cr, 17, -33, 9, 18);  // chimney
    white_shape(cr, 4);
    cairo_move_to(cr, -38, -2);
    cairo_line_to(cr, 0, -36);
    cairo_line_to(cr, 38, -2);
    cairo_line_to(cr, 27, -2);
    cairo_line_to(cr, 27, 33);
    cairo_line_to(cr, -27, 33);
    cairo_line_to(cr, -27, -2);
    cairo_close_path(cr);
    white_shape(cr, 6);
    rounded_rect_path(cr, -9, 10, 18, 23, 5);  // door
    fill_and_outline(cr, palette::orange, palette::ink, 3);
}

void glyph_more(cairo_t* cr) {
    for (double x : {-26.0, 0.0, 26.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 0, 9, 0, 2 * kPi);
        white_shape(cr, 2);
    }
}

// Three linked dots: the share sign.
void glyph_share(cairo_t* cr) {
    const double dots[3][2] = {{22, -26}, {-24, 0}, {22, 26}};
    cairo_move_to(cr, dots[0][0], dots[0][1]);
    cairo_line_to(cr, dots[1][0], dots[1][1]);
    cairo_line_to(cr, dots[2][0], dots[2][1]);
    white_stroke(cr, 7);
    for (const auto& d : dots) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, d[0], d[1], 12, 0, 2 * kPi);
        white_shape(cr, 2);
    }
}

}  // namespace

void draw_glyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100, size / 100);
    cairo_new_path(cr);
    switch (glyph) {
        case Glyph::Play:
            glyph_play(cr);
            break;
        case Glyph::SoundOn:
            glyph_sound_on(cr);
            break;
        case Glyph::SoundOff:
            glyph_sound_off(cr);
            break;
        case Glyph::Gear:
            glyph_gear(cr);
            break;
        case Glyph::Menu:
            glyph_menu(cr);
            break;
        case Glyph::Home:
            glyph_home(cr);
            break;
        case Glyph::More:
            glyph_more(cr);
            break;
        case Glyph::Share:
            glyph_share(cr);
            break;
    }
    cairo_restore(cr);
}

void draw_round_button(cairo_t* cr, double w, double h, Colour base, Glyph glyph) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    // Shadow, white rim, coloured disc, shine: the rim keeps the button readable on any background.
    cairo_arc(cr, cx, cy + r * 0.04, r * 0.95, 0, 2 * kPi);
    set_colour(cr, with_alpha(palette::ink, 0.3));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.92, 0, 2 * kPi);
    fill_and_outline(cr, palette::white, palette::ink, r * 0.05);
    cairo_arc(cr, cx, cy, r * 0.79, 0, 2 * kPi);
    fill_gradient_and_outline(cr, cy - r * 0.79, lighter(base, 0.3), cy + r * 0.79, darker(base, 0.12),
                              darker(base, 0.3), r * 0.03);
    ellipse_path(cr, cx, cy - r * 0.42, r * 0.5, r * 0.24);
    set_colour(cr, with_alpha(palette::white, 0.35));
    cairo_fill(cr);
    draw_glyph(cr, glyph, cx, cy, r * 1.15);
}

}  // namespace assetgen
