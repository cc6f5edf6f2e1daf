// The game's logo: the title screen's picture, and the head of the share card.
#include "game_logo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw_kit.h"

namespace assetgen {

void draw_game_logo(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 600, h / 240);
    std::vector<Circle> plaque;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12;
        plaque.push_back({300 + 235 * std::cos(a), 108 + 50 * std::sin(a), i % 2 == 0 ? 52.0 : 46.0});
    }
    plaque.push_back({300, 108, 92});
    plaque.push_back({180, 108, 78});
    plaque.push_back({420, 108, 78});
    draw_blob(cr, plaque, palette::white, palette::ink, 5);

    // Ribbon with folded tails under the word "Makeover".
    for (double side : {-1.0, 1.0}) {
        const double inner = 300 + side * 175, outer = 300 + side * 238;
        cairo_move_to(cr, inner, 168);
        cairo_line_to(cr, outer, 168);
        cairo_line_to(cr, outer - side * 22, 198);
        cairo_line_to(cr, outer, 228);
        cairo_line_to(cr, inner, 228);
        cairo_close_path(cr);
        fill_and_outline(cr, darker(palette::purple, 0.2), palette::ink, 4);
    }
    rounded_rect_path(cr, 108, 150, 384, 66, 14);
    fill_gradient_and_outline(cr, 150, lighter(palette::purple, 0.25), 216, palette::purple, palette::ink, 4);
    draw_text(cr, "MAKEOVER", 300, 202, 50, palette::white, palette::ink, 3.5);

    // Her name may hang over the ribbon, so it goes on last.
    const char* name = "Rosabel's";
    const double size = std::min(112.0, 112.0 * 470 / text_width(cr, name, 112));
    draw_text(cr, name, 300, 124, size, palette::ink, palette::ink, 9);
    draw_text(cr, name, 300, 124, size, palette::rose, palette::white, 4);

    draw_star(cr, 46, 56, 30, palette::sunny);
    draw_star(cr, 560, 44, 24, palette::sunny);
    draw_sparkle(cr, 574, 130, 30, palette::white);
    draw_sparkle(cr, 24, 150, 26, palette::white);
    cairo_restore(cr);
}

}  // namespace assetgen
