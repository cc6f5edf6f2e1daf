// Props of the drawing kit that several stages draw.
#include "draw_kit.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Paints a cucumber slice as discs from the rim inwards, each over the last, then a ring of eight
// seeds; sizes follow the radius, and the pad fits one slice into an image.
void draw_cucumber_slice(cairo_t* cr, double cx, double cy, double r) {
    ellipse_path(cr, cx, cy, r, r);
    fill_and_outline(cr, hex(0x3E9B3A), palette::ink, 2);
    ellipse_path(cr, cx, cy, r * 0.84, r * 0.84);
    fill_and_outline(cr, hex(0xCDEFA8), hex(0x8CCB5E), 1.5);
    ellipse_path(cr, cx, cy, r * 0.42, r * 0.42);
    set_colour(cr, hex(0xB5E08A));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        ellipse_path(cr, cx + std::cos(a) * r * 0.28, cy + std::sin(a) * r * 0.28, r * 0.07, r * 0.12);
        set_colour(cr, hex(0xF4FBE6));
        cairo_fill(cr);
    }
}

// Taking 2 off the radius leaves room for the rim's outline: a 100 x 80 image gets radius 38.
void draw_cucumber_pad(cairo_t* cr, double w, double h) {
    draw_cucumber_slice(cr, w / 2, h / 2, std::min(w, h) / 2 - 2);
}

}  // namespace assetgen
