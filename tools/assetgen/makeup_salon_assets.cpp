// The makeup salon around the lady: the wall with its mirror lights, her chair, the
// vanity counter that carries the carousel, and the side panel behind the item lists.
#include "draw_kit.h"
#include "image_asset.h"

namespace assetgen {
namespace {

void draw_salon(cairo_t* cr, double w, double h) {
    fill_vertical_gradient(cr, 0, 0, w, h, {hex(0xFFE3EE), hex(0xFBD0E2), hex(0xF4C0D8)});
    // Wallpaper diamonds.
    for (double y = 30; y < h; y += 80) {
        for (double x = (static_cast<int>(y / 80) % 2) * 48; x < w; x += 96) {
            cairo_move_to(cr, x, y - 14);
            cairo_line_to(cr, x + 10, y);
            cairo_line_to(cr, x, y + 14);
            cairo_line_to(cr, x - 10, y);
            cairo_close_path(cr);
        }
    }
    set_colour(cr, with_alpha(palette::white, 0.45));
    cairo_fill(cr);
    // The mirror behind her, framed with bulbs (image y down: the top of the mirror is at 60).
    rounded_rect_path(cr, 110, 60, 548, 520, 60);
    fill_and_outline(cr, hex(0xF5E3B8), palette::ink, 5);
    rounded_rect_path(cr, 140, 90, 488, 460, 44);
    fill_gradient_and_outline(cr, 90, hex(0xDDF3FB), 550, hex(0xB9E2F2), darker(hex(0xB9E2F2), 0.3), 3);
    cairo_move_to(cr, 180, 250);
    cairo_line_to(cr, 290, 120);
    cairo_move_to(cr, 200, 320);
    cairo_line_to(cr, 350, 140);
    cairo_set_line_width(cr, 10);
    set_colour(cr, with_alpha(palette::white, 0.5));
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {
        for (double x : {124.0, 644.0}) {
            const double y = 110 + k * 86;
            fill_glow(cr, x, y, 26, with_alpha(palette::sunny, 0.6));
            ellipse_path(cr, x, y, 11, 11);
            fill_and_outline(cr, hex(0xFFF6C8), palette::ink, 2);
        }
    }
    scatter_sparkles(cr, 431, 14, 20, w - 20, 620, 780, 8, 18, with_alpha(palette::white, 0.8));
}

// A tall pink salon chair back with buttoned upholstery.
void draw_chair(cairo_t* cr, double w, double h) {
    rounded_rect_path(cr, 10, 10, w - 20, h - 20, 90);
    fill_gradient_and_outline(cr, 10, hex(0xC2185B), h, hex(0x8E1049), palette::ink, 5);
    rounded_rect_path(cr, 40, 40, w - 80, h - 80, 70);
    fill_gradient_and_outline(cr, 40, hex(0xE0457F), h, hex(0xB0245E), darker(hex(0xB0245E), 0.3), 3);
    for (double y = 90; y < h - 60; y += 90) {
        for (double x = 90; x < w - 60; x += 110) {
            ellipse_path(cr, x, y, 6, 6);
            set_colour(cr, darker(hex(0xB0245E), 0.35));
            cairo_fill(cr);
        }
    }
}

// The vanity counter along the bottom: the carousel's pages and arrows sit on it.
void draw_counter(cairo_t* cr, double w, double h) {
    rounded_rect_path(cr, -20, 10, w + 40, h + 20, 30);
    fill_gradient_and_outline(cr, 10, hex(0xFFF3F8), h, hex(0xF2C4D8), palette::ink, 5);
    cairo_rectangle(cr, 0, 34, w, 8);
    set_colour(cr, with_alpha(palette::rose, 0.5));
    cairo_fill(cr);
}

// The side panel behind the item lists, at the left edge. It stands centred on design x
// 61 and y 531, so its left part lies off screen. The lists show their items through
// a window drawn where they clip: design y 320 to 729.6 (0.4 of the height from 320),
// and on the right beyond the widest list, whose items are scaled by the mean of the
// two ratios while the panel stretches by each: on a 720 x 1280 screen the items reach
// about 17 % further right than on the design screen, to design x 165.
constexpr int kSidePanelW = 240, kSidePanelH = 520;
// Design units to the panel image's pixels (x right, y down).
constexpr double side_panel_x(double design_x) { return design_x - (61 - kSidePanelW / 2.0); }
constexpr double side_panel_y(double design_y) { return (531 + kSidePanelH / 2.0) - design_y; }

void draw_side_panel(cairo_t* cr, double w, double h) {
    rounded_rect_path(cr, -30, 4, w + 26, h - 8, 30);
    fill_gradient_and_outline(cr, 4, hex(0xFFF6FA), h, hex(0xF7D6E6), palette::ink, 5);
    // The window the lists scroll in.
    const double top = side_panel_y(729.6), bottom = side_panel_y(320), right = side_panel_x(168);
    rounded_rect_path(cr, -20, top, right + 20, bottom - top, 18);
    fill_gradient_and_outline(cr, top, hex(0xFFFFFF), bottom, hex(0xFDEFF5), with_alpha(palette::pink, 0.8), 3);
    // Two rows of beads above and below it.
    for (const double y : {top / 2, (bottom + h) / 2}) {
        for (double x = side_panel_x(14); x < right - 6; x += 26) {
            ellipse_path(cr, x, y, 5, 5);
            set_colour(cr, with_alpha(palette::rose, 0.55));
            cairo_fill(cr);
        }
    }
}

const AssetRegistrar makeup_salon_assets{
    image_asset("MakeUp_BG.png", 768, 1024, draw_salon),
    image_asset("MakeUp_Chair.png", 520, 560, draw_chair),
    image_asset("MakeUp_Panel.png", 768, 226, draw_counter),
    image_asset("MakeUp_Side_Panel.png", kSidePanelW, kSidePanelH, draw_side_panel),
};

}  // namespace
}  // namespace assetgen
