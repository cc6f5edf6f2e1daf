// Dress-up wardrobe: each dress, bag, necklace and pair of shoes drawn once in design space,
// as worn on the lady ("Dressup_Use_*") and fitted into a list item ("Dressup_Side_*").
#include "draw_kit.h"
#include "dressup_figure.h"
#include "dressup_wardrobe.h"
#include "image_asset.h"
#include "scenes/catalog/Categories.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace assetgen {
namespace {

using namespace dressup;

// Turns four style tables (dresses, shoes, bags, necklaces) into wardrobe images. One drawing
// function per category takes a table row and paints it where it is worn on the lady's body, in
// design units whose y grows upwards. For each row add_item lists that drawing twice: as the worn
// image for the category's box, and as a list image that draw_thumbnail shrinks. Image numbers are
// table positions plus one, so inserting or moving a row renumbers the images after it.
// draw_wardrobe_icon_item sends single rows through the same draw_thumbnail for the category tabs.
constexpr double kLine = 3.5;

// ---- Dresses --------------------------------------------------------------------------------

enum class Trim { Dots, Belt, Flowers, Gown, Ruffles, Bow, Stripes };
enum class Neckline { Round, Scoop, Vee, Square };
enum class Sleeve { None, Cap, Puff, Flutter };

struct DressStyle {
    Colour colour;
    Trim trim;
    Neckline neckline;
    Sleeve sleeve;
    double hemY, hemHalf;  // the hem's height and half width at its sides
};

// One per item of the category (scenes/catalog/Categories.h).
constexpr DressStyle kDressStyles[] = {
    {palette::red, Trim::Dots, Neckline::Round, Sleeve::Puff, 212, 130},
    {hex(0x4E7FD8), Trim::Belt, Neckline::Vee, Sleeve::Cap, 222, 124},
    {palette::mint, Trim::Flowers, Neckline::Scoop, Sleeve::Flutter, 204, 134},
    {palette::purple, Trim::Gown, Neckline::Vee, Sleeve::None, 134, 150},
    {palette::sunny, Trim::Ruffles, Neckline::Round, Sleeve::Cap, 200, 138},
    {palette::pink, Trim::Bow, Neckline::Scoop, Sleeve::Puff, 216, 130},
    {palette::teal, Trim::Stripes, Neckline::Square, Sleeve::None, 234, 122},
};
static_assert(std::size(kDressStyles) == catalog::kDress.items, "one style per dress");

// A cubic piece of a dress's side, from `from` to `to`.
struct Curve {
    Point from, c1, c2, to;
};

// The height of her shoulder line `dx` from the middle, between the neck and the shoulder top.
double shoulder_y(double dx) {
    return kNeck.y - 2 - (dx - kNeckHalfWidth - 4) * 22 / (kShoulderDx - kNeckHalfWidth - 4);
}

// Her upper arm at height y: its middle's distance from her middle line and its half width.
struct ArmAt {
    double dx, half;
};
ArmAt upper_arm_at(double y) {
    const double t = (kLeftShoulder.y - y) / (kLeftShoulder.y - kLeftElbow.y);
    return {kMiddleX - kLeftShoulder.x + (kLeftShoulder.x - kLeftElbow.x) * t,
            kShoulderHalf + (kElbowHalf - kShoulderHalf) * t};
}

// The viewer's left side of a dress from the neckline's end down to the hem, in distances
// from the middle line: over the shoulder, round the sleeve or the armhole, then fitted over
// the bust and waist, easing over the hips (clear of her hanging hand) into the skirt.
std::vector<Curve> dress_side(const DressStyle& style, double neckHalf) {
    const auto line = [](Point a, Point b) {
        return Curve{a,
                     {a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3},
                     {a.x + (b.x - a.x) * 2 / 3, a.y + (b.y - a.y) * 2 / 3},
                     b};
    };
    std::vector<Curve> side;
    const Point neck{neckHalf, shoulder_y(neckHalf)};
    Point armpit{kBustHalf, kBustY};
    if (style.sleeve == Sleeve::None) {
        const Point strap{60, shoulder_y(60)};
        side.push_back(line(neck, strap));
        side.push_back({strap, {62, 640}, {kBustHalf + 2, 622}, armpit});
    } else {
        // The sleeve covers the round of the shoulder and the top of the upper arm.
        const double hemY = style.sleeve == Sleeve::Cap ? 614 : 598;
        const double ease = style.sleeve == Sleeve::Cap ? 3 : style.sleeve == Sleeve::Puff ? 8 : 12;
        const ArmAt top = upper_arm_at(kLeftShoulder.y), hem = upper_arm_at(hemY);
        const Point cap{kShoulderDx, kShoulderY + 1}, outer{top.dx + top.half + ease * 0.6, kLeftShoulder.y - 6};
        const Point hemOut{hem.dx + hem.half + ease, hemY}, hemIn{hem.dx - hem.half - 1, hemY + 2};
        side.push_back(line(neck, cap));
        side.push_back({cap, {cap.x + 12, cap.y + 1}, {outer.x, outer.y + 14}, outer});
        side.push_back({outer, {outer.x + 2, outer.y - 14}, {hemOut.x, hemOut.y + 14}, hemOut});
        side.push_back({hemOut, {hemOut.x - 10, hemY - 5}, {hemIn.x + 10, hemY - 3}, hemIn});
        armpit = {std::min(kBustHalf, hemIn.x), std::min(kBustY, hemIn.y)};
        side.push_back(line(hemIn, armpit));
    }
    // Down the inner edge of her upper arm to the elbow's height, then out to the waist.
    const Point elbow{kMiddleX - kLeftElbow.x - kElbowHalf - 4, kLeftElbow.y};
    side.push_back({armpit, {armpit.x + 2, armpit.y - 16}, {elbow.x, elbow.y + 16}, elbow});
    side.push_back({elbow, {elbow.x + 2, elbow.y - 14}, {kWaistHalf, kWaistY + 20}, {kWaistHalf, kWaistY}});
    side.push_back({{kWaistHalf, kWaistY}, {kWaistHalf, kWaistY - 32}, {kHipHalf, kHipY + 34}, {kHipHalf, kHipY}});
    side.push_back({{kHipHalf, kHipY},
                    {kHipHalf + 2, kHipY - 40},
                    {style.hemHalf - 4, style.hemY + 70},
                    {style.hemHalf, style.hemY}});
    return side;
}

// The neckline's half width at the shoulders and the height of its lowest point.
struct NecklineShape {
    double half, bottom;
};
NecklineShape neckline_shape(Neckline neckline) {
    switch (neckline) {
        case Neckline::Round:
            return {31, 662};
        case Neckline::Scoop:
            return {38, 630};
        case Neckline::Vee:
            return {33, 612};
        case Neckline::Square:
            return {34, 642};
    }
    return {31, 662};
}

// A dress on her figure as a fresh path: both sides, the hem, and the neckline.
void dress_outline(cairo_t* cr, const DressStyle& style) {
    const double x = kMiddleX;
    const NecklineShape neck = neckline_shape(style.neckline);
    const std::vector<Curve> side = dress_side(style, neck.half);
    const auto at = [x](Point p, double s) { return Point{x + s * p.x, p.y}; };
    cairo_new_path(cr);
    const Point start = at(side.front().from, -1);
    cairo_move_to(cr, start.x, start.y);
    for (const Curve& c : side) {
        const Point c1 = at(c.c1, -1), c2 = at(c.c2, -1), to = at(c.to, -1);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
    }
    const double hemY = style.hemY, hemHalf = style.hemHalf;
    cairo_curve_to(cr, x - hemHalf * 0.4, hemY - 10, x + hemHalf * 0.4, hemY - 10, x + hemHalf, hemY);
    for (auto c = side.rbegin(); c != side.rend(); ++c) {
        const Point c1 = at(c->c2, 1), c2 = at(c->c1, 1), to = at(c->from, 1);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
    }
    const double top = shoulder_y(neck.half);
    if (style.neckline == Neckline::Vee) {
        cairo_line_to(cr, x, neck.bottom);
    } else if (style.neckline == Neckline::Square) {
        cairo_line_to(cr, x + neck.half - 4, neck.bottom);
        cairo_line_to(cr, x - neck.half + 4, neck.bottom);
        cairo_line_to(cr, x - neck.half, top);
    } else {
        cairo_curve_to(cr, x + neck.half * 0.9, top - (top - neck.bottom) * 0.7, x + neck.half * 0.55, neck.bottom, x,
                       neck.bottom);
        cairo_curve_to(cr, x - neck.half * 0.55, neck.bottom, x - neck.half * 0.9, top - (top - neck.bottom) * 0.7,
                       x - neck.half, top);
    }
    cairo_close_path(cr);
}

void draw_dress(cairo_t* cr, const DressStyle& style) {
    const Colour line = darker(style.colour, 0.45);
    const double hemY = style.hemY;
    dress_outline(cr, style);
    fill_gradient_and_outline(cr, 670, lighter(style.colour, 0.25), hemY, darker(style.colour, 0.1), line, kLine);
    dress_outline(cr, style);
    cairo_save(cr);
    cairo_clip(cr);
    const double x = kMiddleX;
    // A soft shade towards both sides gives her figure its round.
    const Colour shade = darker(style.colour, 0.3);
    cairo_pattern_t* round = cairo_pattern_create_linear(x - style.hemHalf, 0, x + style.hemHalf, 0);
    cairo_pattern_add_color_stop_rgba(round, 0, shade.r, shade.g, shade.b, 0.3);
    cairo_pattern_add_color_stop_rgba(round, 0.3, shade.r, shade.g, shade.b, 0);
    cairo_pattern_add_color_stop_rgba(round, 0.7, shade.r, shade.g, shade.b, 0);
    cairo_pattern_add_color_stop_rgba(round, 1, shade.r, shade.g, shade.b, 0.3);
    cairo_set_source(cr, round);
    cairo_paint(cr);
    cairo_pattern_destroy(round);
    switch (style.trim) {
        case Trim::Dots:
            for (double dy = 680; dy > hemY; dy -= 30) {
                for (double dx = -150 + std::fmod(680 - dy, 60) / 2; dx < 150; dx += 30) {
                    cairo_arc(cr, x + dx, dy, 5.5, 0, 2 * kPi);
                    set_colour(cr, palette::white);
                    cairo_fill(cr);
                }
            }
            break;
        case Trim::Belt:
            // A shirt dress: a row of buttons down the front and a belt with a gold buckle.
            cairo_move_to(cr, x, 612);
            cairo_line_to(cr, x, hemY);
            stroke_round(cr, with_alpha(line, 0.6), 2);
            for (double by = 596; by > hemY + 20; by -= 36) {
                if (std::abs(by - kWaistY) < 16) continue;
                cairo_arc(cr, x + 6, by, 4, 0, 2 * kPi);
                fill_and_outline(cr, palette::white, line, 1.5);
            }
            cairo_rectangle(cr, x - 110, kWaistY - 10, 220, 20);
            fill_and_outline(cr, darker(style.colour, 0.55), darker(style.colour, 0.7), 2);
            rounded_rect_path(cr, x - 13, kWaistY - 12, 26, 24, 5);
            fill_and_outline(cr, palette::sunny, darker(palette::sunny, 0.4), 3);
            break;
        case Trim::Flowers:
            for (int k = 0; k < 26; ++k) {
                const double fx = x - 130 + (k * 53) % 260, fy = 660 - k * 16.5;
                for (int petal = 0; petal < 5; ++petal) {
                    const double a = petal * 2 * kPi / 5;
                    cairo_arc(cr, fx + 6 * std::cos(a), fy + 6 * std::sin(a), 5, 0, 2 * kPi);
                    set_colour(cr, k % 2 ? palette::white : palette::pink);
                    cairo_fill(cr);
                }
                cairo_arc(cr, fx, fy, 3.5, 0, 2 * kPi);
                set_colour(cr, palette::sunny);
                cairo_fill(cr);
            }
            break;
        case Trim::Gown:
            for (int k = 0; k < 70; ++k) {
                draw_sparkle(cr, x - 150 + (k * 97) % 300, 660 - (k * 71) % 520, 4 + (k * 7) % 9,
                             with_alpha(palette::white, 0.85));
            }
            cairo_rectangle(cr, x - 110, kWaistY - 7, 220, 12);
            set_colour(cr, palette::sunny);
            cairo_fill(cr);
            break;
        case Trim::Ruffles:
            for (double ry : {372.0, 290.0, hemY + 12}) {
                for (double dx = -150; dx < 150; dx += 20) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x + dx, ry, 10, kPi, 2 * kPi);
                }
                cairo_set_line_width(cr, 3);
                set_colour(cr, palette::white);
                cairo_stroke(cr);
            }
            break;
        case Trim::Bow:
            cairo_rectangle(cr, x - 110, kWaistY - 8, 220, 16);
            set_colour(cr, palette::rose);
            cairo_fill(cr);
            break;
        case Trim::Stripes:
            for (double sy = 668; sy > hemY; sy -= 34) {
                cairo_rectangle(cr, x - 160, sy - 10, 320, 12);
            }
            set_colour(cr, with_alpha(palette::white, 0.75));
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
    if (style.trim == Trim::Bow) {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, x, kWaistY);
            cairo_line_to(cr, x + side * 32, kWaistY + 17);
            cairo_line_to(cr, x + side * 32, kWaistY - 17);
            cairo_close_path(cr);
            fill_and_outline(cr, palette::rose, darker(palette::rose, 0.4), 2.5);
        }
        cairo_arc(cr, x, kWaistY, 7, 0, 2 * kPi);
        fill_and_outline(cr, lighter(palette::rose, 0.3), darker(palette::rose, 0.4), 2.5);
    }
}

// ---- Shoes --------------------------------------------------------------------------------

struct ShoeStyle {
    Colour colour;
    double heel;  // heel height in design units; 0 for flats
    // A boot swaps the low-cut upper for a shaft and a whole foot; a strap is drawn over either
    // kind, though no row sets both flags.
    bool boot;
    bool strap;
};

// One per item of the category (scenes/catalog/Categories.h).
constexpr ShoeStyle kShoeStyles[] = {
    {palette::red, 14, false, false},   {palette::ink, 0, false, true},    {palette::pink, 18, false, false},
    {hex(0x8B5A3C), 6, true, false},    {palette::white, 0, false, false}, {palette::purple, 12, false, true},
    {palette::sunny, 16, false, false}, {palette::teal, 0, true, false},   {hex(0xC0C0D0), 20, false, true},
    {palette::orange, 4, false, true},
};
static_assert(std::size(kShoeStyles) == catalog::kShoes.items, "one style per pair of shoes");

// Shoes cut from her feet's outline: the upper covers the toes and the sides up to a curved
// top line, a strap crosses the instep, a boot's shaft rises round the ankle, and a heel shows
// below the back of the foot.
void draw_shoes(cairo_t* cr, const ShoeStyle& style) {
    const Colour line = darker(style.colour, 0.5);
    for (const Point& foot : {kLeftFoot, kRightFoot}) {
        const double side = foot.x < kMiddleX ? -1 : 1;
        if (style.heel > 0) {
            const double hx = foot.x - side * 12;
            cairo_move_to(cr, hx - 6, foot.y - 4);
            cairo_line_to(cr, hx + 6, foot.y - 4);
            cairo_line_to(cr, hx + 3, foot.y - 10 - style.heel * 0.5);
            cairo_line_to(cr, hx - 3, foot.y - 10 - style.heel * 0.5);
            cairo_close_path(cr);
            fill_and_outline(cr, darker(style.colour, 0.3), line, 2.5);
        }
        if (style.boot) {
            // The shaft stops below the top of the shoes' picture.
            rounded_rect_path(cr, foot.x - 17, foot.y + 4, 34, 36, 8);
            fill_gradient_and_outline(cr, foot.y + 40, lighter(style.colour, 0.15), foot.y, style.colour, line, kLine);
            foot_path(cr, foot, side, 3);
            fill_and_outline(cr, style.colour, line, kLine);
        } else {
            // The upper: the foot's outline below a top line that dips over the toes.
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, foot.x - 40, foot.y + 12);
            cairo_curve_to(cr, foot.x - 14, foot.y + 12, foot.x - 10, foot.y + 2, foot.x + side * 3, foot.y + 2);
            cairo_curve_to(cr, foot.x + 10, foot.y + 2, foot.x + 14, foot.y + 12, foot.x + 40, foot.y + 12);
            cairo_line_to(cr, foot.x + 40, foot.y - 40);
            cairo_line_to(cr, foot.x - 40, foot.y - 40);
            cairo_close_path(cr);
            cairo_clip(cr);
            foot_path(cr, foot, side, 3);
            fill_gradient_and_outline(cr, foot.y + 12, lighter(style.colour, 0.15), foot.y - 16, style.colour, line,
                                      kLine);
            cairo_restore(cr);
            cairo_move_to(cr, foot.x - 23, foot.y + 11);
            cairo_curve_to(cr, foot.x - 14, foot.y + 12, foot.x - 10, foot.y + 2, foot.x + side * 3, foot.y + 2);
            cairo_curve_to(cr, foot.x + 10, foot.y + 2, foot.x + 14, foot.y + 12, foot.x + 23, foot.y + 11);
            stroke_round(cr, line, kLine);
        }
        ellipse_path(cr, foot.x + side * 3 - 7, foot.y - 4, 6, 3);
        set_colour(cr, with_alpha(palette::white, 0.5));
        cairo_fill(cr);
        if (style.strap) {
            cairo_move_to(cr, foot.x - 13, foot.y + 17);
            cairo_curve_to(cr, foot.x - 5, foot.y + 13, foot.x + 5, foot.y + 13, foot.x + 13, foot.y + 17);
            stroke_round(cr, line, 6);
            cairo_move_to(cr, foot.x - 13, foot.y + 17);
            cairo_curve_to(cr, foot.x - 5, foot.y + 13, foot.x + 5, foot.y + 13, foot.x + 13, foot.y + 17);
            stroke_round(cr, style.colour, 3);
        }
    }
}

// One shoe of the style seen from the side, its toe to the right, standing on y = 0 with
// its heel's back at x = 0 (design units, y up): the sole, the heel, the upper with its top
// line dipping over the instep, a boot's shaft, the strap. The lists show them this way.
void draw_shoe_profile(cairo_t* cr, const ShoeStyle& style) {
    const Colour line = darker(style.colour, 0.5);
    const double h = style.heel * 1.6;
    if (h > 0) {
        cairo_move_to(cr, 2, h + 2);
        cairo_line_to(cr, 22, h + 2);
        cairo_line_to(cr, 17, 0);
        cairo_line_to(cr, 7, 0);
        cairo_close_path(cr);
        fill_and_outline(cr, darker(style.colour, 0.3), line, 2.5);
    }
    const double top = style.boot ? h + 74 : h + 26;
    cairo_new_path(cr);
    cairo_move_to(cr, 1, top);
    if (style.boot) {
        cairo_line_to(cr, 40, top);
        cairo_curve_to(cr, 42, top - 30, 46, 26, 64, 22);
    } else {
        cairo_curve_to(cr, 18, h * 0.6 + 12, 38, h * 0.45 + 12, 60, 22);
    }
    cairo_curve_to(cr, 84, 20, 104, 16, 108, 6);
    cairo_curve_to(cr, 110, 0, 106, -1, 100, -1);
    cairo_line_to(cr, 66, -1);
    cairo_curve_to(cr, 46, 0, 26, h, 12, h + 1);
    cairo_line_to(cr, 1, h + 3);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, top, lighter(style.colour, 0.2), 0, darker(style.colour, 0.05), line, kLine);
    // The sole along the ground, and a shine on the toe.
    cairo_move_to(cr, 66, 1);
    cairo_line_to(cr, 102, 1);
    stroke_round(cr, darker(style.colour, 0.35), 4);
    ellipse_path(cr, 90, 12, 9, 3.5);
    set_colour(cr, with_alpha(palette::white, 0.55));
    cairo_fill(cr);
    if (style.strap) {
        cairo_move_to(cr, 30, h * 0.5 + 22);
        cairo_curve_to(cr, 38, h * 0.5 + 20, 46, h * 0.4 + 16, 50, h * 0.35 + 12);
        stroke_round(cr, line, 7);
        cairo_move_to(cr, 30, h * 0.5 + 22);
        cairo_curve_to(cr, 38, h * 0.5 + 20, 46, h * 0.4 + 16, 50, h * 0.35 + 12);
        stroke_round(cr, style.colour, 3.5);
        cairo_arc(cr, 30, h * 0.5 + 22, 3, 0, 2 * kPi);
        fill_and_outline(cr, palette::sunny, line, 1.5);
    }
}

// A pair side by side, the second a little behind and above the first.
void draw_shoe_pair_profile(cairo_t* cr, const ShoeStyle& style) {
    cairo_save(cr);
    cairo_translate(cr, 26, 14);
    draw_shoe_profile(cr, style);
    cairo_restore(cr);
    draw_shoe_profile(cr, style);
}

// ---- Bags ---------------------------------------------------------------------------------

enum class BagShape { Handbag, Purse, Tote, Bucket };

struct BagStyle {
    Colour colour;
    BagShape shape;
};

// One per item of the category (scenes/catalog/Categories.h).
constexpr BagStyle kBagStyles[] = {
    {palette::rose, BagShape::Handbag}, {hex(0x8B5A3C), BagShape::Tote},      {palette::sunny, BagShape::Purse},
    {palette::teal, BagShape::Bucket},  {palette::purple, BagShape::Handbag}, {palette::ink, BagShape::Purse},
    {palette::mint, BagShape::Tote},    {palette::orange, BagShape::Bucket},
};
static_assert(std::size(kBagStyles) == catalog::kBag.items, "one style per bag");

// The bag's body hangs straight below her fist, its top this high.
constexpr double kBagX = kLeftFist.x, kBagTop = 432;

// Where the handle's two ends meet the bag's top, and the body's outline as a fresh path.
double bag_half_top(BagShape shape) { return shape == BagShape::Tote ? 44 : shape == BagShape::Bucket ? 34 : 40; }

void bag_body_path(cairo_t* cr, BagShape shape) {
    const double x = kBagX, top = kBagTop;
    cairo_new_path(cr);
    switch (shape) {
        case BagShape::Handbag:
            cairo_move_to(cr, x - 42, top);
            cairo_line_to(cr, x + 42, top);
            cairo_curve_to(cr, x + 50, top - 30, x + 56, top - 70, x + 54, top - 92);
            cairo_line_to(cr, x - 54, top - 92);
            cairo_curve_to(cr, x - 56, top - 70, x - 50, top - 30, x - 42, top);
            cairo_close_path(cr);
            break;
        case BagShape::Tote:
            cairo_move_to(cr, x - 48, top);
            cairo_line_to(cr, x + 48, top);
            cairo_line_to(cr, x + 58, top - 104);
            cairo_line_to(cr, x - 58, top - 104);
            cairo_close_path(cr);
            break;
        case BagShape::Purse:
            cairo_move_to(cr, x - 50, top - 12);
            cairo_curve_to(cr, x - 30, top + 4, x + 30, top + 4, x + 50, top - 12);
            cairo_curve_to(cr, x + 62, top - 80, x + 30, top - 88, x, top - 88);
            cairo_curve_to(cr, x - 30, top - 88, x - 62, top - 80, x - 50, top - 12);
            cairo_close_path(cr);
            break;
        case BagShape::Bucket:
            ellipse_path(cr, x, top - 50, 50, 52);
            break;
    }
}

// A bag on her arm: its handle rises from the two ends on the bag's top to meet in her fist.
// `worn`: the handle stops at the fist's outline, since the worn bag is drawn over the hand
// and her fingers close round the handle there.
void draw_bag(cairo_t* cr, const BagStyle& style, bool worn = true) {
    const Colour line = darker(style.colour, 0.5);
    const double x = kBagX, half = bag_half_top(style.shape);
    cairo_save(cr);
    if (worn) {
        fist_path(cr, kLine / 2 + 0.5);
        cairo_rectangle(cr, 0, 0, 1024, 1024);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    const double grip = kLeftFist.y - 6;
    cairo_move_to(cr, x - half + 6, kBagTop - 4);
    cairo_curve_to(cr, x - half + 4, kBagTop + 24, x - 10, grip - 6, x - 3, grip);
    cairo_move_to(cr, x + half - 6, kBagTop - 4);
    cairo_curve_to(cr, x + half - 4, kBagTop + 24, x + 10, grip - 6, x + 3, grip);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 10);
    set_colour(cr, line);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5.5);
    set_colour(cr, lighter(style.colour, 0.1));
    cairo_stroke(cr);
    cairo_restore(cr);
    for (double s : {-1.0, 1.0}) {
        rounded_rect_path(cr, x + s * (half - 6) - 5, kBagTop - 10, 10, 12, 3);
        fill_and_outline(cr, palette::sunny, darker(palette::sunny, 0.45), 2);
    }
    bag_body_path(cr, style.shape);
    fill_gradient_and_outline(cr, kBagTop, lighter(style.colour, 0.2), kBagTop - 104, darker(style.colour, 0.12), line,
                              kLine);
    // Stitching, the flap and its clasp.
    bag_body_path(cr, style.shape);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_move_to(cr, x - 70, kBagTop - 20);
    cairo_curve_to(cr, x - 30, kBagTop - 52, x + 30, kBagTop - 52, x + 70, kBagTop - 20);
    cairo_line_to(cr, x + 70, kBagTop + 10);
    cairo_line_to(cr, x - 70, kBagTop + 10);
    cairo_close_path(cr);
    fill_and_outline(cr, darker(style.colour, 0.08), line, 3);
    cairo_restore(cr);
    cairo_arc(cr, x, kBagTop - 40, 7, 0, 2 * kPi);
    fill_and_outline(cr, palette::sunny, darker(palette::sunny, 0.45), 2);
    cairo_arc(cr, x - 2, kBagTop - 38, 2, 0, 2 * kPi);
    set_colour(cr, palette::white);
    cairo_fill(cr);
}

// ---- Necklaces ----------------------------------------------------------------------------

enum class Pendant { None, Heart, Gem, Star, Locket };

struct NecklaceStyle {
    // Pearls are filled with this colour, while a thin chain is stroked only in its darkened line
    // colour.
    Colour beads;
    bool pearls;  // a string of beads; else a thin chain
    Pendant pendant;
    // Has no effect with Pendant::None; those rows just repeat the bead colour.
    Colour pendantColour;
};

// One per item of the category (scenes/catalog/Categories.h).
constexpr NecklaceStyle kNecklaceStyles[] = {
    {palette::white, true, Pendant::None, palette::white}, {palette::sunny, false, Pendant::Heart, palette::rose},
    {palette::sunny, false, Pendant::Gem, palette::teal},  {palette::pink, true, Pendant::None, palette::pink},
    {hex(0xD8D8E8), false, Pendant::Star, palette::sunny}, {palette::sunny, false, Pendant::Locket, palette::sunny},
    {palette::sky, true, Pendant::Gem, palette::purple},   {palette::red, true, Pendant::Heart, palette::red},
};
static_assert(std::size(kNecklaceStyles) == catalog::kNecklace.items, "one style per necklace");

Point chain_point(double t) {
    // A curve round the base of the neck: t = 0 and 1 at the sides, 0.5 at the lowest point.
    const double a = kPi * (1 - t);
    return {kNeck.x + 34 * std::cos(a), kNeck.y - 4 - 40 * std::sin(a)};
}

void draw_necklace(cairo_t* cr, const NecklaceStyle& style) {
    const Colour line = darker(style.beads, 0.45);
    if (style.pearls) {
        // Both ends count, so there are fifteen beads. Bead 7 falls on t = 0.5, right above the
        // pendant, and neighbours are less than 10 units apart, so each bead overlaps the one
        // before.
        for (int i = 0; i <= 14; ++i) {
            const Point p = chain_point(i / 14.0);
            cairo_arc(cr, p.x, p.y, 5, 0, 2 * kPi);
            fill_and_outline(cr, style.beads, line, 1.6);
        }
    } else {
        for (int i = 0; i <= 40; ++i) {
            const Point p = chain_point(i / 40.0);
            if (i == 0) {
                cairo_move_to(cr, p.x, p.y);
            } else {
                cairo_line_to(cr, p.x, p.y);
            }
        }
        cairo_set_line_width(cr, 3);
        set_colour(cr, line);
        cairo_stroke(cr);
    }
    const Point bottom = chain_point(0.5);
    // The pendant's centre hangs 12 below the curve's lowest point: 632 - 12 = 620.
    const double py = bottom.y - 12;
    cairo_save(cr);
    cairo_translate(cr, bottom.x, py);
    // Turns y downwards for the pendant's path, so the gem's long point at 13 hangs below its
    // centre, at 620 - 13 = 607.
    cairo_scale(cr, 1, -1);
    switch (style.pendant) {
        case Pendant::None:
            break;
        case Pendant::Heart:
            heart_path(cr, 0, 0, 22);
            break;
        case Pendant::Gem:
            cairo_move_to(cr, 0, -10);
            cairo_line_to(cr, 9, 0);
            cairo_line_to(cr, 0, 13);
            cairo_line_to(cr, -9, 0);
            cairo_close_path(cr);
            break;
        case Pendant::Star:
            star_path(cr, 0, 0, 12, 6);
            break;
        case Pendant::Locket:
            ellipse_path(cr, 0, 0, 9, 11);
            break;
    }
    // Cairo keeps the path outside the saved state, so the pendant's shape survives this restore
    // and is painted afterwards with the flip gone.
    cairo_restore(cr);
    if (style.pendant != Pendant::None) fill_and_outline(cr, style.pendantColour, darker(style.pendantColour, 0.5), 2);
}

// ---- Registration ----------------------------------------------------------------------------

// Draws an item (design units, y up) into a w x h list image, grown or shrunk to fill it
// within a margin and centred on what it paints.
void draw_thumbnail(cairo_t* cr, double w, double h, const std::function<void(cairo_t*)>& item) {
    cairo_surface_t* ink = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* measure = cairo_create(ink);
    cairo_scale(measure, 1, -1);
    item(measure);
    cairo_destroy(measure);
    double x0 = 0, y0 = 0, iw = 0, ih = 0;
    cairo_recording_surface_ink_extents(ink, &x0, &y0, &iw, &ih);
    cairo_surface_destroy(ink);
    if (iw <= 0 || ih <= 0) return;
    const double margin = 4, scale = std::min((w - 2 * margin) / iw, (h - 2 * margin) / ih);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(x0 + iw / 2), -(y0 + ih / 2));
    cairo_scale(cr, 1, -1);
    item(cr);
    cairo_restore(cr);
}

// The worn image and the list image of item `number` (from 1) of a category.
void add_item(std::vector<Asset>& assets, const catalog::Category& category, int number, const Box& box, int sideWidth,
              int sideHeight, std::function<void(cairo_t*)> wornItem, std::function<void(cairo_t*)> listItem) {
    assets.push_back(box_image(numbered(category.stageImage, number), box, std::move(wornItem)));
    assets.push_back(image_asset(
        numbered(category.listImage, number), sideWidth, sideHeight,
        [listItem = std::move(listItem)](cairo_t* cr, double w, double h) { draw_thumbnail(cr, w, h, listItem); }));
}

std::vector<Asset> wardrobe_assets() {
    std::vector<Asset> assets;
    for (int i = 1; i <= catalog::kDress.items; ++i) {
        const DressStyle s = kDressStyles[i - 1];
        const auto dress = [s](cairo_t* cr) { draw_dress(cr, s); };
        add_item(assets, catalog::kDress, i, kDressBox, 100, 136, dress, dress);
    }
    for (int i = 1; i <= catalog::kShoes.items; ++i) {
        const ShoeStyle s = kShoeStyles[i - 1];
        add_item(
            assets, catalog::kShoes, i, kShoesBox, 120, 80, [s](cairo_t* cr) { draw_shoes(cr, s); },
            [s](cairo_t* cr) { draw_shoe_pair_profile(cr, s); });
    }
    for (int i = 1; i <= catalog::kBag.items; ++i) {
        const BagStyle s = kBagStyles[i - 1];
        add_item(
            assets, catalog::kBag, i, kBagBox, 110, 120, [s](cairo_t* cr) { draw_bag(cr, s); },
            [s](cairo_t* cr) { draw_bag(cr, s, false); });
    }
    for (int i = 1; i <= catalog::kNecklace.items; ++i) {
        const NecklaceStyle s = kNecklaceStyles[i - 1];
        const auto necklace = [s](cairo_t* cr) { draw_necklace(cr, s); };
        add_item(assets, catalog::kNecklace, i, kNecklaceBox, 110, 110, necklace, necklace);
    }
    return assets;
}

// Initialising this constant is what runs wardrobe_assets(), which has no other caller.
const AssetRegistrar dressup_wardrobe_assets{wardrobe_assets()};

}  // namespace

void draw_wardrobe_icon_item(cairo_t* cr, double w, double h, WardrobeCategory category) {
    switch (category) {
        case WardrobeCategory::Dress:
            draw_thumbnail(cr, w, h, [](cairo_t* c) { draw_dress(c, kDressStyles[0]); });
            break;
        case WardrobeCategory::Necklace:
            draw_thumbnail(cr, w, h, [](cairo_t* c) { draw_necklace(c, kNecklaceStyles[1]); });
            break;
        case WardrobeCategory::Shoes:
            draw_thumbnail(cr, w, h, [](cairo_t* c) { draw_shoe_pair_profile(c, kShoeStyles[0]); });
            break;
        case WardrobeCategory::Bag:
            draw_thumbnail(cr, w, h, [](cairo_t* c) { draw_bag(c, kBagStyles[0], false); });
            break;
    }
}

}  // namespace assetgen
