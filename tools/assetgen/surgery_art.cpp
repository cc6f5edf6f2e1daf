// Stroke helpers of the surgery stage's art.
#include "surgery_art.h"

#include <cmath>

namespace assetgen::surgery {

void stroke_dashed(cairo_t* cr, Colour colour, double width, double dash) {
    const double pattern[] = {dash, dash * 0.7};
    cairo_set_dash(cr, pattern, 2, 0);
    stroke_round(cr, colour, width);
    // The dash pattern stays in cairo's state, so without this reset later strokes would be dashed
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void rotate_about(cairo_t* cr, double x, double y, double degrees) {
    // Points pass through these calls last to first, so (x, y) stays fixed; the turn lasts until
    // the caller restores the matrix.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * kPi / 180);
    cairo_translate(cr, -x, -y);
}

}  // namespace assetgen::surgery
