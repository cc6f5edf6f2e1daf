// The four stage cards of the stage selection: surgery, spa, makeup and dress-up.
#include "draw_kit.h"
#include "image_asset.h"

#include <cmath>
#include <string>

namespace assetgen {
namespace {

// Each stage drawer scales by w / kRefW and h / kRefH before drawing, so the coordinates below
// hold at any image size. At 420 x 520 both factors are 1; a size of other proportions would
// stretch the picture.
constexpr double kRefW = 420, kRefH = 520;  // card artwork is drawn in these units

// Card with a white border, a themed inside, a numbered badge and a name plate. The picture goes
// in the area above the plate, y from 30 to 385.
void card(cairo_t* cr, Colour theme, const std::string& label, int number) {
    // The shadow is the card's own shape moved 4 right and 10 down, painted first so that only its
    // right and lower rim show. It ends at x = 414 and y = 514, inside the reference area. The
    // card itself spans x 6 to 410, so its middle is 208, not 210, and the glow, plate and label
    // are centred there.
    rounded_rect_path(cr, 10, 16, 404, 498, 44);
    set_colour(cr, with_alpha(palette::ink, 0.25));
    cairo_fill(cr);
    rounded_rect_path(cr, 6, 6, 404, 498, 44);
    fill_and_outline(cr, palette::white, palette::ink, 6);
    rounded_rect_path(cr, 22, 22, 372, 466, 32);
    fill_gradient_and_outline(cr, 22, lighter(theme, 0.55), 488, theme, darker(theme, 0.25), 3);
    fill_glow(cr, 208, 210, 180, with_alpha(palette::white, 0.7));

    rounded_rect_path(cr, 44, 396, 328, 80, 28);
    fill_gradient_and_outline(cr, 396, darker(theme, 0.05), 476, darker(theme, 0.3), palette::ink, 4);
    draw_text(cr, label, 208, 452, 50, palette::white, palette::ink, 4);

    cairo_arc(cr, 62, 62, 30, 0, 2 * kPi);
    fill_and_outline(cr, palette::sunny, palette::ink, 4);
    draw_text(cr, std::to_string(number), 62, 76, 38, palette::white, palette::ink, 3);
}

// Makes (cx, cy) the origin and turns the axes about it, clockwise for positive degrees as y runs
// down. The change stays in force, so callers wrap this and their drawing in cairo_save and
// cairo_restore.
void rotated(cairo_t* cr, double cx, double cy, double degrees) {
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * kPi / 180);
}

// The syringe lies along the x axis with its needle to the right, for the caller to turn and
// place. Parts are painted from back to front and overlap a little, so that the later ones hide
// the joints: the rod ends at -86 under a barrel that starts at -92, and the needle starts at 92
// under a hub that reaches 94.
void syringe(cairo_t* cr) {
    rounded_rect_path(cr, -150, -7, 64, 14, 5);  // plunger rod
    fill_and_outline(cr, palette::white, palette::ink, 4);
    rounded_rect_path(cr, -162, -26, 14, 52, 6);  // thumb rest
    fill_and_outline(cr, palette::white, palette::ink, 4);
    cairo_move_to(cr, 92, 0);
    cairo_line_to(cr, 150, 0);  // needle
    cairo_set_line_width(cr, 9);
    set_colour(cr, palette::ink);
    cairo_stroke(cr);
    // A narrower light line over the ink line leaves 2.5 units of ink along each side. It stops 2
    // units short, so the tip stays dark as well.
    cairo_move_to(cr, 92, 0);
    cairo_line_to(cr, 148, 0);
    cairo_set_line_width(cr, 4);
    set_colour(cr, hex(0xD8DEE8));
    cairo_stroke(cr);
    rounded_rect_path(cr, 68, -11, 26, 22, 5);  // hub
    fill_and_outline(cr, palette::teal, palette::ink, 4);
    rounded_rect_path(cr, -92, -24, 162, 48, 12);  // barrel
    fill_and_outline(cr, with_alpha(palette::white, 0.95), palette::ink, 5);
    rounded_rect_path(cr, -30, -16, 94, 32, 8);  // dose
    set_colour(cr, with_alpha(palette::sky, 0.9));
    cairo_fill(cr);
    // Six scale marks, from x = -70 to 50, hang from the barrel's upper edge and stop halfway to
    // its middle line.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, -70 + i * 24, -24);
        cairo_line_to(cr, -70 + i * 24, -12);
    }
    cairo_set_line_width(cr, 3);
    set_colour(cr, palette::ink);
    cairo_stroke(cr);
    rounded_rect_path(cr, -104, -38, 14, 76, 6);  // finger flange
    fill_and_outline(cr, palette::white, palette::ink, 4);
}

void draw_surgery(cairo_t* cr, double w, double h) {
    // The scale is not undone at the end, since the renderer discards the context after this
    // drawing. The card comes next because it fills the background that everything else is painted
    // on.
    cairo_scale(cr, w / kRefW, h / kRefH);
    card(cr, hex(0x6EC3F0), "Surgery", 1);
    rounded_rect_path(cr, 96, 68, 196, 196, 36);  // the clinic sign
    fill_and_outline(cr, palette::white, palette::ink, 6);
    // The red cross, centred on the sign: each arm is 2 * arm wide and reaches `reach` from the centre.
    const double x = 194, y = 166, arm = 34, reach = 78;
    // The corners run round the cross from the upper arm's left end. The sign is 196 wide, so a
    // reach of 78 leaves 20 units of white beyond each arm.
    const double outline[12][2] = {{-arm, -reach}, {arm, -reach}, {arm, -arm},    {reach, -arm},
                                   {reach, arm},   {arm, arm},    {arm, reach},   {-arm, reach},
                                   {-arm, arm},    {-reach, arm}, {-reach, -arm}, {-arm, -arm}};
    // With no current point, the first cairo_line_to acts as a move, so the loop needs no special
    // first step.
    for (const auto& p : outline) cairo_line_to(cr, x + p[0], y + p[1]);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, y - reach, lighter(palette::red, 0.2), y + reach, darker(palette::red, 0.1),
                              palette::ink, 5);
    cairo_save(cr);
    // The negative angle lifts the needle to the upper right. Its tip, 150 * 0.85 = 127.5 units
    // from the origin, lands near (370, 232).
    rotated(cr, 262, 300, -32);
    cairo_scale(cr, 0.85, 0.85);
    syringe(cr);
    cairo_restore(cr);
    // A capsule beside them.
    cairo_save(cr);
    rotated(cr, 318, 118, 40);
    rounded_rect_path(cr, -36, -16, 72, 32, 16);
    fill_and_outline(cr, palette::white, palette::ink, 4);
    // Tints the capsule's left half. With y down, the arc from 90 to 270 degrees runs from the
    // bottom over the left end to the top, and the lines close it at the middle. The new sub-path
    // keeps a leftover point from being joined to the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, -20, 0, 16, kPi / 2, 3 * kPi / 2);
    cairo_line_to(cr, 0, -16);
    cairo_line_to(cr, 0, 16);
    cairo_close_path(cr);
    set_colour(cr, palette::pink);
    cairo_fill(cr);
    // The pink fill covers the inner half of the first outline on that side, so the outline is
    // stroked again on top.
    rounded_rect_path(cr, -36, -16, 72, 32, 16);
    cairo_set_line_width(cr, 4);
    set_colour(cr, palette::ink);
    cairo_stroke(cr);
    cairo_restore(cr);
    draw_sparkle(cr, 86, 320, 34, palette::white);
}

// Three discs of shrinking radius, painted largest first, leave rings of rind and flesh around the
// pale core. All parts are fractions of r, so a slice of any size keeps its proportions.
void cucumber_slice(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fill_and_outline(cr, hex(0x2E8B3E), palette::ink, 4);
    cairo_arc(cr, x, y, r * 0.86, 0, 2 * kPi);
    set_colour(cr, hex(0x9BDB6A));
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.74, 0, 2 * kPi);
    set_colour(cr, hex(0xE3F7C2));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        // Eight seeds sit 45 degrees apart on a ring of 0.38 r, each turned so that its long axis
        // points away from the centre. The angle is in radians for cos and sin, and is converted
        // because rotated takes degrees. For r = 66 the ring's radius is about 25.
        const double a = i * 2 * kPi / 8;
        cairo_save(cr);
        rotated(cr, x + r * 0.38 * std::cos(a), y + r * 0.38 * std::sin(a), a * 180 / kPi);
        ellipse_path(cr, 0, 0, r * 0.11, r * 0.06);
        set_colour(cr, hex(0xB5D98A));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void folded_towel(cairo_t* cr, double x, double y, double w, double h, Colour colour) {
    rounded_rect_path(cr, x, y, w, h, h * 0.35);
    fill_gradient_and_outline(cr, y, lighter(colour, 0.3), y + h, colour, palette::ink, 5);
    for (double sx : {x + w * 0.18, x + w * 0.26}) {
        // The stripes stop 3 units inside the towel because its 5-unit outline reaches 2.5 units
        // inwards.
        cairo_rectangle(cr, sx, y + 3, w * 0.04, h - 6);
    }
    set_colour(cr, with_alpha(palette::white, 0.85));
    cairo_fill(cr);
    cairo_move_to(cr, x + w * 0.72, y + 4);
    cairo_curve_to(cr, x + w * 0.8, y + h * 0.4, x + w * 0.8, y + h * 0.6, x + w * 0.72, y + h - 4);
    cairo_set_line_width(cr, 3);
    set_colour(cr, darker(colour, 0.2));
    cairo_stroke(cr);
}

void draw_spa(cairo_t* cr, double w, double h) {
    cairo_scale(cr, w / kRefW, h / kRefH);
    card(cr, palette::mint, "Spa", 2);
    folded_towel(cr, 62, 300, 296, 74, palette::peach);
    // Painted second, the upper towel ends at y = 304 and overlaps the lower one, which starts at
    // 300, so no gap shows between them. The slices follow and lie over both.
    folded_towel(cr, 84, 232, 252, 72, hex(0xF5F7FF));
    cucumber_slice(cr, 150, 170, 66);
    cucumber_slice(cr, 268, 150, 58);
    cucumber_slice(cr, 318, 250, 40);
    for (const Circle& b : std::vector<Circle>{{96, 84, 16}, {330, 68, 20}, {362, 118, 11}, {70, 130, 9}}) {
        cairo_arc(cr, b.x, b.y, b.r, 0, 2 * kPi);
        fill_and_outline(cr, with_alpha(palette::white, 0.45), with_alpha(palette::white, 0.95), 3);
        // The shine sits up and left by 0.35 of the radius. For the bubble of radius 16 that is
        // 5.6 units each way, with a spot of radius 4.
        cairo_arc(cr, b.x - b.r * 0.35, b.y - b.r * 0.35, b.r * 0.25, 0, 2 * kPi);
        set_colour(cr, palette::white);
        cairo_fill(cr);
    }
}

// Drawn straight in card units, from the slanted colour stick down to the case. Each part starts a
// few units above the end of the one before and covers it: the stick ends at 150 and the inner
// tube starts at 146, while the ring ends at 234 and the case starts at 230.
void lipstick(cairo_t* cr) {
    cairo_move_to(cr, 118, 150);
    cairo_line_to(cr, 118, 82);
    cairo_curve_to(cr, 130, 64, 160, 46, 176, 44);
    cairo_line_to(cr, 176, 150);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, 44, lighter(palette::rose, 0.2), 150, darker(palette::rose, 0.2), palette::ink, 5);
    cairo_move_to(cr, 128, 140);
    cairo_line_to(cr, 128, 88);
    cairo_set_line_width(cr, 6);
    set_colour(cr, with_alpha(palette::white, 0.5));
    cairo_stroke(cr);
    rounded_rect_path(cr, 108, 146, 78, 72, 8);  // inner tube
    fill_gradient_and_outline(cr, 146, hex(0xFFE8A0), 218, hex(0xE0B040), palette::ink, 5);
    rounded_rect_path(cr, 96, 210, 102, 24, 8);  // ring
    fill_and_outline(cr, hex(0xE6E6F0), palette::ink, 5);
    rounded_rect_path(cr, 100, 230, 94, 140, 14);  // case
    fill_gradient_and_outline(cr, 230, hex(0xFFD76A), 370, hex(0xD99A2B), palette::ink, 5);
    cairo_rectangle(cr, 114, 240, 12, 118);
    set_colour(cr, with_alpha(palette::white, 0.45));
    cairo_fill(cr);
}

void brush(cairo_t* cr) {
    // Drawn upright from the tip (top) down the handle, rotated into place by the caller.
    cairo_move_to(cr, -14, 80);
    cairo_line_to(cr, 14, 80);
    cairo_line_to(cr, 9, 250);
    cairo_curve_to(cr, 6, 262, -6, 262, -9, 250);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, 80, lighter(palette::purple, 0.2), 260, darker(palette::purple, 0.2), palette::ink,
                              5);
    rounded_rect_path(cr, -19, 36, 38, 50, 6);  // ferrule
    fill_gradient_and_outline(cr, 36, hex(0xF4F4FA), 86, hex(0xB8B8C8), palette::ink, 5);
    // The bristles start at y = 40, just below the ferrule's upper edge at 36, and are painted
    // after it so that they cover the seam. The hair lines drawn next draw together towards the
    // tip, from 10 units off the middle to 6.
    cairo_move_to(cr, -19, 40);
    cairo_curve_to(cr, -40, 0, -24, -52, 0, -60);
    cairo_curve_to(cr, 24, -52, 40, 0, 19, 40);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, -60, palette::pink, 40, hex(0x9A6A55), palette::ink, 5);
    for (double x : {-10.0, 0.0, 10.0}) {
        cairo_move_to(cr, x * 0.6, -44);
        cairo_line_to(cr, x, 30);
    }
    cairo_set_line_width(cr, 2);
    set_colour(cr, with_alpha(palette::ink, 0.35));
    cairo_stroke(cr);
}

void draw_makeup(cairo_t* cr, double w, double h) {
    cairo_scale(cr, w / kRefW, h / kRefH);
    card(cr, palette::pink, "Makeup", 3);
    cairo_arc(cr, 290, 300, 62, 0, 2 * kPi);  // blush compact
    fill_gradient_and_outline(cr, 238, hex(0xFFF1F7), 362, hex(0xE8C9DA), palette::ink, 5);
    cairo_arc(cr, 290, 300, 44, 0, 2 * kPi);
    fill_gradient_and_outline(cr, 256, hex(0xFFA3B8), 344, hex(0xF27396), darker(palette::rose, 0.2), 3);
    lipstick(cr);
    cairo_save(cr);
    // Turning by 28 degrees leans the tip to the right, near (315, 129), and brings the handle's
    // end down to about (192, 360). Coming last of the three items, the brush lies over the
    // compact and the lipstick where they meet.
    rotated(cr, 292, 172, 28);
    cairo_scale(cr, 0.82, 0.82);
    brush(cr);
    cairo_restore(cr);
    draw_sparkle(cr, 86, 100, 32, palette::white);
    draw_sparkle(cr, 352, 70, 26, palette::white);
}

void dress(cairo_t* cr) {
    cairo_new_sub_path(cr);
    // The hook runs clockwise over the top from 162 to 414 degrees, leaving its opening at the
    // lower left, and then drops to the hanger.
    cairo_arc(cr, 210, 58, 17, kPi * 0.9, kPi * 2.3);  // hook
    cairo_line_to(cr, 210, 86);
    cairo_set_line_width(cr, 11);
    set_colour(cr, palette::ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Preserving the path lets the narrower light stroke follow the same line, leaving 3 units of
    // ink on each side. The hanger and straps use the same method, and the round cap and join set
    // here stay in force for them.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    set_colour(cr, hex(0xD9D9E6));
    cairo_stroke(cr);
    cairo_move_to(cr, 210, 84);
    cairo_line_to(cr, 316, 132);
    cairo_line_to(cr, 104, 132);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 15);
    set_colour(cr, palette::ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    set_colour(cr, hex(0xC98B5A));
    cairo_stroke(cr);

    // The straps are painted before the gown so that its neckline covers their lower ends.
    for (double side : {-1.0, 1.0}) {  // straps
        cairo_move_to(cr, 210 + side * 44, 128);
        cairo_line_to(cr, 210 + side * 40, 160);
        cairo_set_line_width(cr, 12);
        set_colour(cr, palette::ink);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 6);
        set_colour(cr, palette::rose);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 156, 156);
    cairo_curve_to(cr, 180, 170, 240, 170, 264, 156);
    cairo_line_to(cr, 248, 232);
    cairo_curve_to(cr, 300, 280, 330, 330, 340, 372);
    // Six scallops, each 40 wide, run leftwards along the hem from x = 340 to 100 and dip to y =
    // 384. The left side of the skirt continues from that last point, so a change in their number
    // or width moves where it starts.
    for (int i = 0; i < 6; ++i) {
        const double x0 = 340 - i * 40;
        cairo_curve_to(cr, x0 - 10, 388, x0 - 30, 388, x0 - 40, 372);
    }
    cairo_curve_to(cr, 90, 330, 120, 280, 172, 232);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, 156, lighter(palette::rose, 0.3), 380, darker(palette::rose, 0.1), palette::ink, 5);
    for (const Circle& d : std::vector<Circle>{{190, 190, 7},
                                               {232, 200, 7},
                                               {160, 300, 9},
                                               {210, 270, 9},
                                               {260, 300, 9},
                                               {140, 350, 8},
                                               {210, 340, 9},
                                               {285, 350, 8}}) {
        cairo_arc(cr, d.x, d.y, d.r, 0, 2 * kPi);
        set_colour(cr, with_alpha(palette::white, 0.85));
        cairo_fill(cr);
    }
    // The sash spans x 166 to 254, slightly wider than the waist's 172 to 248, and so hides the
    // corners where bodice and skirt meet.
    rounded_rect_path(cr, 166, 224, 88, 18, 9);  // sash and bow
    fill_and_outline(cr, palette::sunny, palette::ink, 4);
    for (double wing : {-1.0, 1.0}) {
        cairo_move_to(cr, 226, 233);
        cairo_line_to(cr, 226 + wing * 26, 216);
        cairo_line_to(cr, 226 + wing * 26, 250);
        cairo_close_path(cr);
        fill_and_outline(cr, palette::sunny, palette::ink, 4);
    }
    // The knot is painted last, over the point where both wings of the bow meet.
    cairo_arc(cr, 226, 233, 8, 0, 2 * kPi);
    fill_and_outline(cr, palette::orange, palette::ink, 3);
}

void draw_dressup(cairo_t* cr, double w, double h) {
    cairo_scale(cr, w / kRefW, h / kRefH);
    card(cr, palette::lavender, "Dress Up", 4);
    dress(cr);
    draw_sparkle(cr, 92, 200, 34, palette::white);
    draw_sparkle(cr, 340, 190, 28, palette::white);
    draw_star(cr, 350, 80, 20, palette::sunny);
}

const AssetRegistrar level_cards{
    image_asset("Level_Surgery.png", 420, 520, draw_surgery),
    image_asset("Level_Spa.png", 420, 520, draw_spa),
    image_asset("Level_Makeup.png", 420, 520, draw_makeup),
    image_asset("Level_dressup.png", 420, 520, draw_dressup),
};

}  // namespace
}  // namespace assetgen
