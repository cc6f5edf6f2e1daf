// Colours, paths, fills, decorations and text of the drawing kit.
#include "draw_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/SeededRandom.h"

namespace assetgen {

// Paints onto a cairo context that the caller owns. The path builders append closed outlines to
// the context's current path, and the fill helpers paint that path and leave it empty, so a shape
// is always built first and painted second. The decorations chain the two, mostly in palette
// colours, relying on each step's empty path before starting the next. Only some functions save
// and restore the context: elsewhere the source colour, line width, caps, joins and font stay
// changed for whatever is drawn afterwards.
Colour mix(Colour a, Colour b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// White is given the colour's own alpha, so the blend moves only r, g and b: a channel of 0.4 with
// t = 0.45 becomes 0.4 + 0.6 * 0.45 = 0.67. The same trick with black serves darker().
Colour lighter(Colour c, double t) { return mix(c, Colour{1, 1, 1, c.a}, t); }

Colour darker(Colour c, double t) { return mix(c, Colour{0, 0, 0, c.a}, t); }

Colour with_alpha(Colour c, double alpha) { return Colour{c.r, c.g, c.b, alpha}; }

void set_colour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Caps the corner at half the shorter side, so opposite arcs never overlap: a 100 x 40 box
    // asked for radius 48 gets 20, and its short ends become half circles.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // Only the corners are drawn explicitly; cairo_arc joins each arc to the previous one with a
    // straight line, and closing the path supplies the last side.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The scale must cover only the path building. The finished path survives the restore, so a
    // later stroke has an even width instead of being stretched with the ellipse. Neither radius
    // may be 0, because cairo puts the context into an error state on a scale that cannot be
    // inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate every pi / points, starting at -pi/2, which is up
        // while y grows downwards. With 5 points the step is 36 degrees: an outer tip at -90, an
        // inner corner at -54, the next tip at -18.
        const double angle = -kPi / 2 + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

void heart_path(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom tip, climbs one side to the notch and comes back down the mirrored
    // side. For size 100, s is 50: the tip lies 45 below cy and the notch 22.5 above it.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.1, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.1, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void fill_and_outline(cairo_t* cr, Colour fill, Colour line, double line_width) {
    set_colour(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, line_width);
    set_colour(cr, line);
    cairo_stroke(cr);
}

void stroke_round(cairo_t* cr, Colour colour, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    set_colour(cr, colour);
    cairo_stroke(cr);
}

void fill_gradient_and_outline(cairo_t* cr, double y0, Colour top, double y1, Colour bottom, Colour line,
                               double line_width) {
    // Both x values are 0 because the colour changes only with y. Parts of the path beyond y0 or
    // y1 take the nearest end colour.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    if (line_width > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, line_width);
        set_colour(cr, line);
        cairo_stroke(cr);
    } else {
        // The fill preserved the path and no stroke consumes it here, so it is dropped; otherwise
        // the next shape would be added to this one.
        cairo_new_path(cr);
    }
}

void fill_vertical_gradient(cairo_t* cr, double x, double y, double w, double h, const std::vector<Colour>& stops) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    // Spaces the stops from 0 to 1, so three land at 0, 0.5 and 1. One stop or none divides by
    // 1.0, which avoids 0 / 0 and an unsigned wrap of size() - 1.
    const double last = stops.size() > 1 ? static_cast<double>(stops.size() - 1) : 1.0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Colour& c = stops[i];
        cairo_pattern_add_color_stop_rgba(gradient, static_cast<double>(i) / last, c.r, c.g, c.b, c.a);
    }
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void fill_glow(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, colour.a);
    // The rim keeps the same r, g and b with alpha 0, so the glow fades out without shifting in
    // hue.
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    // Expects an empty path on entry: cairo_arc would draw a line from an existing current point.
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

void draw_blob(cairo_t* cr, const std::vector<Circle>& circles, Colour fill, Colour line, double line_width) {
    // Outlines first, fills on top: the fills hide every inner edge and leave only the outer one.
    set_colour(cr, line);
    for (const Circle& c : circles) {
        // The rim is centred on the nominal radius: r = 20 with a line of 4 gives an outline disc
        // of 22 under a fill disc of 18. Each circle is filled separately, so a translucent colour
        // would darken where circles overlap.
        cairo_arc(cr, c.x, c.y, c.r + line_width / 2, 0, 2 * kPi);
        cairo_fill(cr);
    }
    set_colour(cr, fill);
    for (const Circle& c : circles) {
        cairo_arc(cr, c.x, c.y, c.r - line_width / 2, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void draw_tube(cairo_t* cr, const std::vector<Circle>& points, double width, Colour fill, Colour line,
               double line_width) {
    if (points.empty()) return;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        // Only x and y of each Circle are used; the tube's thickness comes from width. A single
        // point draws nothing, since a lone move has no segment to stroke.
        cairo_move_to(cr, points.front().x, points.front().y);
        for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
        // The lower pass is wider by one line on each side: width 20 with a line of 3 strokes 26,
        // then 20 on top.
        cairo_set_line_width(cr, pass == 0 ? width + 2 * line_width : width);
        set_colour(cr, pass == 0 ? line : fill);
        cairo_stroke(cr);
    }
}

void draw_star(cairo_t* cr, double cx, double cy, double radius, Colour fill) {
    star_path(cr, cx, cy, radius, radius * 0.5);
    // The outline scales with the star but not below 1.5: radius 16 gives 1.92, while radius 10
    // would give 1.2 and is raised.
    fill_and_outline(cr, fill, palette::ink, std::max(1.5, radius * 0.12));
    ellipse_path(cr, cx - radius * 0.18, cy - radius * 0.25, radius * 0.14, radius * 0.09);
    set_colour(cr, with_alpha(palette::white, 0.8));
    cairo_fill(cr);
}

namespace {

// A four-point twinkle with concave sides, its tips r from the centre.
void twinkle_path(cairo_t* cr, double cx, double cy, double r, double waist) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points of each side sit on the same spot near the centre, which bends the side
    // inwards as long as waist is below r / 2. A smaller waist makes thinner arms.
    cairo_curve_to(cr, cx + waist, cy - waist, cx + waist, cy - waist, cx + r, cy);
    cairo_curve_to(cr, cx + waist, cy + waist, cx + waist, cy + waist, cx, cy + r);
    cairo_curve_to(cr, cx - waist, cy + waist, cx - waist, cy + waist, cx - r, cy);
    cairo_curve_to(cr, cx - waist, cy - waist, cx - waist, cy - waist, cx, cy - r);
    cairo_close_path(cr);
}

}  // namespace

void draw_sparkle(cairo_t* cr, double cx, double cy, double size, Colour colour) {
    // Here size is the full span from tip to tip, hence the half; draw_glint passes a radius
    // instead.
    twinkle_path(cr, cx, cy, size / 2, size * 0.12);
    set_colour(cr, colour);
    cairo_fill(cr);
}

void draw_glint(cairo_t* cr, double cx, double cy, double radius, double line_width) {
    const Colour rim = hex(0x9E5606, 0.95);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, kPi / 4);
    // The short twinkle is turned 45 degrees so its tips show between the long one's arms. It is
    // painted first, letting the long twinkle cover its middle.
    twinkle_path(cr, 0, 0, radius * 0.6, radius * 0.12);
    cairo_restore(cr);
    fill_and_outline(cr, hex(0xFFF2B0), rim, line_width * 0.8);
    twinkle_path(cr, cx, cy, radius, radius * 0.16);
    fill_and_outline(cr, palette::sunny, rim, line_width);
    fill_glow(cr, cx, cy, radius * 0.36, palette::white);
    cairo_arc(cr, cx, cy, radius * 0.12, 0, 2 * kPi);
    set_colour(cr, palette::white);
    cairo_fill(cr);
}

void scatter_sparkles(cairo_t* cr, unsigned seed, int count, double x0, double x1, double y0, double y1,
                      double min_size, double max_size, Colour colour) {
    engine::SeededRandom random(seed);
    // Each twinkle consumes three numbers from the stream in a fixed order. Adding, removing or
    // reordering a draw changes the whole scatter for existing seeds.
    for (int i = 0; i < count; ++i) {
        // Drawn one by one: the order of evaluation of call arguments differs between compilers.
        const double x = random.uniform(x0, x1);
        const double y = random.uniform(y0, y1);
        const double size = random.uniform(min_size, max_size);
        draw_sparkle(cr, x, y, size, colour);
    }
}

void draw_arrow(cairo_t* cr, double x, double y, double w, double h, bool left, Colour fill) {
    cairo_save(cr);
    if (left) {
        // Mirrors the box about its own width, so the code below draws only a right-pointing
        // arrow: with x = 10 and w = 100, local 0 lands on 110 and local 100 on 10.
        cairo_translate(cr, x + w, y);
        cairo_scale(cr, -1, 1);
    } else {
        cairo_translate(cr, x, y);
    }
    const double lw = std::max(2.0, w * 0.04);
    const double m = lw * 3;  // room for the rim, the outline and the shadow inside the box
    const double shaft_top = h * 0.33, shaft_bottom = h * 0.67, neck = w * 0.46;
    auto outline = [&](double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, m, shaft_top + dy);
        cairo_line_to(cr, neck, shaft_top + dy);
        cairo_line_to(cr, neck, m + dy);
        cairo_line_to(cr, w - m, h / 2 + dy);
        // The lower barb is raised by an extra lw to leave room for the shadow, which is shifted
        // down by lw and reaches 2 * lw beyond its path. Its lowest edge is therefore at h - lw,
        // still inside the box.
        cairo_line_to(cr, neck, h - m - lw + dy);
        cairo_line_to(cr, neck, shaft_bottom + dy);
        cairo_line_to(cr, m, shaft_bottom + dy);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    };
    // Shadow, ink outline, white rim, gradient body, shine along the top of the shaft.
    outline(lw);
    cairo_set_line_width(cr, lw * 4);
    set_colour(cr, with_alpha(palette::ink, 0.25));
    cairo_stroke(cr);
    outline(0);
    // Strokes are centred on the path, so ink reaches 2 * lw outside it and white lw, leaving an
    // ink band of lw around the rim. The gradient then covers the inner halves.
    cairo_set_line_width(cr, lw * 4);
    set_colour(cr, palette::ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, lw * 2);
    set_colour(cr, palette::white);
    cairo_stroke_preserve(cr);
    // The zero line width skips the outline and also clears the path, which the shine's own line
    // needs.
    fill_gradient_and_outline(cr, m, lighter(fill, 0.4), h - m, darker(fill, 0.1), palette::ink, 0);
    cairo_move_to(cr, m + lw * 2, shaft_top + lw * 2);
    cairo_line_to(cr, neck - lw, shaft_top + lw * 2);
    cairo_set_line_width(cr, lw * 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, with_alpha(palette::white, 0.6));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_text(cairo_t* cr, const std::string& text, double cx, double baseline_y, double font_size, Colour fill,
               Colour outline, double outline_width) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, font_size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_new_path(cr);
    // Centres by the advance width, the same measure text_width() returns; both must use the same
    // font face for measured layouts to match.
    cairo_move_to(cr, cx - extents.x_advance / 2, baseline_y);
    cairo_text_path(cr, text.c_str());
    if (outline_width > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Doubled because the fill painted afterwards hides the half inside the letters: an
        // outline of 3 strokes 6 and leaves 3 visible.
        cairo_set_line_width(cr, outline_width * 2);
        set_colour(cr, outline);
        cairo_stroke_preserve(cr);
    }
    set_colour(cr, fill);
    cairo_fill(cr);
}

double text_width(cairo_t* cr, const std::string& text, double font_size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, font_size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // The advance includes the spacing around the letters but not an outline, so a caller fitting
    // outlined text must add outline_width on both sides.
    return extents.x_advance;
}

}  // namespace assetgen
