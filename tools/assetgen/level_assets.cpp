// Stage selection art: background, paging arrows and the home button.
#include "draw_kit.h"
#include "image_asset.h"

namespace assetgen {
namespace {

// The stage card sits at design (384, 512), the middle of the screen.
constexpr double kCardX = 384, kCardY = 1024 - 512;

void floor_boards(cairo_t* cr, double w, double h, double top) {
    fill_vertical_gradient(cr, 0, top, w, h - top, {hex(0xF6C7A6), hex(0xE9A987)});
    // Starts left of the image so that the slanted seams begin at the very edge. Each runs 70
    // pixels leftwards on its way down; at a width of 768 the first goes from x = 0 to -70 and the
    // last from 768 to 698.
    for (double x = -40; x < w; x += 96) {
        cairo_move_to(cr, x + 40, top);
        cairo_line_to(cr, x - 30, h);
    }
    cairo_set_line_width(cr, 3);
    set_colour(cr, with_alpha(hex(0xB9775A), 0.5));
    cairo_stroke(cr);
    // Painted after the seams, this strip hides their upper ends and the edge between wall and
    // floor, reaching 14 pixels above `top` and 4 below.
    cairo_rectangle(cr, 0, top - 14, w, 18);
    fill_and_outline(cr, palette::white, with_alpha(palette::ink, 0.5), 3);
}

void draw_background(cairo_t* cr, double w, double h) {
    fill_vertical_gradient(cr, 0, 0, w, h, {hex(0xD8C6FF), hex(0xF2D4FF), hex(0xFFD6E8)});
    // Stripes 32 pixels wide with equal gaps are gathered into one path and filled together below.
    for (double x = 0; x < w; x += 64) {
        cairo_rectangle(cr, x, 0, 32, h);
    }
    set_colour(cr, with_alpha(palette::white, 0.16));
    cairo_fill(cr);
    scatter_sparkles(cr, 512, 30, 16, w - 16, 140, 840, 10, 26, with_alpha(palette::white, 0.8));
    floor_boards(cr, w, h, 870);
    // The glow comes after the floor because it crosses it: its radius of 400 round y = 512
    // reaches 912, past the floor's top at 870.
    fill_glow(cr, kCardX, kCardY, 400, with_alpha(palette::white, 0.7));

    // A banner at the top, clear of the home button in the top-left corner.
    const double bx = 409, by = 72;
    // The corner radius is half the height, which makes the ends full half circles. The banner
    // spans x 179 to 639 and y 30 to 114.
    rounded_rect_path(cr, bx - 230, by - 42, 460, 84, 42);
    fill_gradient_and_outline(cr, by - 42, lighter(palette::pink, 0.2), by + 42, palette::rose, palette::ink, 5);
    draw_text(cr, "Choose a Stage", bx, by + 15, 42, palette::white, palette::ink, 3.5);
    draw_star(cr, bx - 250, by, 22, palette::sunny);
    draw_star(cr, bx + 250, by, 22, palette::sunny);
}

ImageDrawer arrow(bool left) {
    return [left](cairo_t* cr, double w, double h) { draw_arrow(cr, 0, 0, w, h, left, palette::orange); };
}

const AssetRegistrar level_assets{
    image_asset("Level_BG.png", 768, 1024, draw_background),
    image_asset("Level_Next_btn.png", 100, 130, arrow(false)),
    image_asset("Level_Previous_btn.png", 100, 130, arrow(true)),
    image_asset("Main_Home.png", 100, 100,
                [](cairo_t* cr, double w, double h) { draw_round_button(cr, w, h, palette::orange, Glyph::Home); }),
};

}  // namespace
}  // namespace assetgen
