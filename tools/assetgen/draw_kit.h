// Drawing helpers shared by every image group: colours, shapes, buttons and glyphs, text, characters.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "scenes/layout/DesignPoint.h"

namespace assetgen {

inline constexpr double kPi = 3.141592653589793;

// ---- Design space --------------------------------------------------------------------------------

// A point in design units: the 768 x 1024 screen, y up, origin bottom left.
struct Point {
    double x, y;
};
// A point of a stage's layout (scenes/layout/), which the scene places a picture at.
constexpr Point design_point(layout::DesignPoint p) { return {p.x, p.y}; }

// Makes cairo draw in design units for an image of width x height pixels whose centre the scene
// places on design point `centre` (one pixel per design unit, y up).
inline void enter_design_space(cairo_t* cr, double width, double height, Point centre) {
    cairo_translate(cr, width / 2 - centre.x, height / 2 + centre.y);
    cairo_scale(cr, 1, -1);
}

// ---- Colours -------------------------------------------------------------------------------------

struct Colour {
    double r, g, b, a;
};

// A colour from 0xRRGGBB.
constexpr Colour hex(unsigned rgb, double alpha = 1.0) {
    return Colour{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Linear blend: t = 0 gives a, t = 1 gives b.
Colour mix(Colour a, Colour b, double t);
Colour lighter(Colour c, double t);
Colour darker(Colour c, double t);
Colour with_alpha(Colour c, double alpha);
void set_colour(cairo_t* cr, Colour c);

// The pack's palette, so that every stage's art looks like one game.
namespace palette {
constexpr Colour ink = hex(0x4A2341);  // outlines
constexpr Colour white = hex(0xFFFFFF);
constexpr Colour cream = hex(0xFFF6EC);
constexpr Colour pink = hex(0xFF6FAE);
constexpr Colour rose = hex(0xE8407F);
constexpr Colour peach = hex(0xFFB48A);
constexpr Colour sunny = hex(0xFFD23F);
constexpr Colour orange = hex(0xFF9A3C);
constexpr Colour mint = hex(0x63D9B1);
constexpr Colour teal = hex(0x26B5C4);
constexpr Colour sky = hex(0x9ADFFF);
constexpr Colour lavender = hex(0xC3A6FF);
constexpr Colour purple = hex(0x8A5CD6);
constexpr Colour red = hex(0xF0464E);
constexpr Colour skin = hex(0xF9D2B6);
constexpr Colour silver_hair = hex(0xE4E2EE);
constexpr Colour brown_hair = hex(0x8B5A3C);
}  // namespace palette

// ---- Paths and fills -----------------------------------------------------------------------------

void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of `points` tips; the first tip points straight up.
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);
void heart_path(cairo_t* cr, double cx, double cy, double size);

// Fills the current path, keeps it, and strokes it with round joins.
void fill_and_outline(cairo_t* cr, Colour fill, Colour line, double line_width);

// Strokes the current path with round caps and joins.
void stroke_round(cairo_t* cr, Colour colour, double width);

// Fills the current path with a top-to-bottom gradient between y0 and y1, then outlines it
// (no outline when line_width is 0).
void fill_gradient_and_outline(cairo_t* cr, double y0, Colour top, double y1, Colour bottom, Colour line,
                               double line_width);

// Fills the rectangle with a vertical gradient through evenly spaced colour stops.
void fill_vertical_gradient(cairo_t* cr, double x, double y, double w, double h, const std::vector<Colour>& stops);

// A soft disc of colour fading to transparent at `radius`.
void fill_glow(cairo_t* cr, double cx, double cy, double radius, Colour colour);

// Circles merged into one shape with a single outline (clouds, hair, foam).
struct Circle {
    double x, y, r;
};
void draw_blob(cairo_t* cr, const std::vector<Circle>& circles, Colour fill, Colour line, double line_width);

// A stroked line drawn twice, outline colour below, so it reads as an outlined tube (arms, handles).
void draw_tube(cairo_t* cr, const std::vector<Circle>& points, double width, Colour fill, Colour line,
               double line_width);

// ---- Decorations ---------------------------------------------------------------------------------

// An outlined five-point star with a small shine.
void draw_star(cairo_t* cr, double cx, double cy, double radius, Colour fill);
// A four-point twinkle without outline.
void draw_sparkle(cairo_t* cr, double cx, double cy, double size, Colour colour);
// A golden glint: a long four-point twinkle with its tips `radius` from the centre across a
// short pale one, both rimmed in amber `line_width` wide, and a white-hot centre; it reads
// on light and on dark ground alike.
void draw_glint(cairo_t* cr, double cx, double cy, double radius, double line_width);
// `count` twinkles sized min_size to max_size scattered over x0..x1, y0..y1, from a stream seeded
// with `seed`, so that every build scatters them the same way.
void scatter_sparkles(cairo_t* cr, unsigned seed, int count, double x0, double x1, double y0, double y1,
                      double min_size, double max_size, Colour colour);
// A chunky arrow filling the box, pointing right (or left when `left` is set).
void draw_arrow(cairo_t* cr, double x, double y, double w, double h, bool left, Colour fill);

// ---- Buttons -------------------------------------------------------------------------------------

enum class Glyph { Play, SoundOn, SoundOff, Gear, Menu, Home, More, Share };

// A white glyph with a thin outline, fitted in a square of side `size` centred at (cx, cy).
void draw_glyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size);

// A glossy round button with a white rim filling the w x h image, with the glyph on it.
void draw_round_button(cairo_t* cr, double w, double h, Colour base, Glyph glyph);

// ---- Text (cairo's toy font API, DejaVu Sans Bold) -----------------------------------------------

// Text centred on cx with its baseline at y, with an outline of `outline_width` around each letter.
void draw_text(cairo_t* cr, const std::string& text, double cx, double baseline_y, double font_size, Colour fill,
               Colour outline, double outline_width);
// Width in pixels the text takes at that size.
double text_width(cairo_t* cr, const std::string& text, double font_size);

// ---- Props --------------------------------------------------------------------------------------

// A cucumber slice seen from the front: dark rind, pale flesh, seeds in a ring.
void draw_cucumber_slice(cairo_t* cr, double cx, double cy, double radius);
// The slice filling a w x h image with a small margin: the spa's eye pads and the stamp the
// painting canvases erase with.
void draw_cucumber_pad(cairo_t* cr, double w, double h);

// ---- Characters ----------------------------------------------------------------------------------

// The elderly lady: silver hair in a bun, round glasses, cardigan and pearls.
struct LadyLook {
    bool eyes_closed = false;
    bool mouth_open = false;
    bool waving = false;  // raises her right hand (on the viewer's left) beside her face
    Colour cardigan = palette::purple;
};

// Her head and upper body fill the box (x, y, w, h), drawn at the proportions of 380 x 560; the head
// takes the top 215 units, her shoulders start at 235.
void draw_lady(cairo_t* cr, double x, double y, double w, double h, const LadyLook& look);

// Just her head (hair, ears, face), centred at (cx, cy), the face `face_width` wide.
void draw_lady_head(cairo_t* cr, double cx, double cy, double face_width, const LadyLook& look);

// The little girl: brown pigtails with bows, a dress, shoes.
struct GirlLook {
    bool eyes_closed = false;
    bool waving = false;  // raises her left hand (on the viewer's right)
    Colour dress = palette::sunny;
};

// The whole girl in the box (x, y, w, h), drawn at the proportions of 230 x 300.
void draw_girl(cairo_t* cr, double x, double y, double w, double h, const GirlLook& look);

}  // namespace assetgen
