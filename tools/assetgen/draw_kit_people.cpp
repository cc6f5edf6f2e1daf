// The two characters of the pack: the elderly lady and the little girl.
#include "draw_kit.h"
#include "lady_model.h"

#include <cmath>

namespace assetgen {
namespace {

constexpr double kLine = 4.5;  // outline width in the characters' reference units
const Colour kSkinLine = lady::kSkinLine;
const Colour kMouth = hex(0x9E2A4F);

// Draws in a box as if it were ref_w x ref_h units.
void enter_box(cairo_t* cr, double x, double y, double w, double h, double ref_w, double ref_h) {
    // The save made here stays open: draw_lady and draw_girl each end with the matching
    // cairo_restore. The axes scale separately, so a box of other proportions stretches figure and
    // outlines alike; 190 x 280 for a 380 x 560 figure halves everything, and kLine comes out 2.25
    // wide.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / ref_w, h / ref_h);
}

// A closed eye: a downward curve with two lashes, centred at (x, y).
void closed_eye(cairo_t* cr, double x, double y, double size, double lash_side) {
    cairo_new_sub_path(cr);
    // With y growing downwards, the sweep from 27 to 153 degrees is the lower part of the circle.
    // Raising the centre by half of size brings the ends back to about y, with the lowest point at
    // y + size / 2.
    cairo_arc(cr, x, y - size * 0.5, size, kPi * 0.15, kPi * 0.85);
    stroke_round(cr, palette::ink, size * 0.32);
    // lash_side is -1 or 1 and picks the outer corner; the lash starts almost on the arc's end,
    // which lies 0.89 of size from x.
    cairo_move_to(cr, x + lash_side * size * 0.85, y - size * 0.05);
    cairo_line_to(cr, x + lash_side * size * 1.25, y + size * 0.15);
    stroke_round(cr, palette::ink, size * 0.22);
}

// An open hand with the fingers up, palm centred at (x, y).
void open_hand(cairo_t* cr, double x, double y, double size) {
    const double finger = size * 0.28;
    for (int i = 0; i < 4; ++i) {
        // Roots sit at -0.36, -0.12, 0.12 and 0.36 of size from the palm's middle, and lean
        // spreads the tips by a further -0.15 to 0.15, so the fingers fan out. The outer two are
        // shorter.
        const double fx = x - size * 0.36 + i * size * 0.24;
        const double lean = (i - 1.5) * size * 0.1;
        draw_tube(cr, {{fx, y - size * 0.2, 0}, {fx + lean, y - size * (i == 0 || i == 3 ? 0.95 : 1.1), 0}}, finger,
                  palette::skin, palette::ink, kLine / 2);
    }
    // The thumb points towards +x, which for the lady's raised hand is the side of her face.
    draw_tube(cr, {{x + size * 0.3, y + size * 0.1, 0}, {x + size * 0.85, y - size * 0.35, 0}}, finger, palette::skin,
              palette::ink, kLine / 2);
    // The palm goes on last because it hides the roots of the fingers and thumb, which start
    // inside it.
    ellipse_path(cr, x, y, size * 0.52, size * 0.55);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
}

// Works in draw_lady_head's units, with the origin at the middle of the head and y down. The eyes
// come before the glasses, so that the lens tint and frames lie over them.
void lady_eyes(cairo_t* cr, const LadyLook& look) {
    for (double side : {-1.0, 1.0}) {
        // The lenses below repeat this centre (32 to each side, -8); move both together or the
        // eyes leave the glasses.
        const double x = side * 32, y = -8;
        if (look.eyes_closed) {
            closed_eye(cr, x, y + 4, 11, side);
        } else {
            ellipse_path(cr, x, y, 12, 14);
            fill_and_outline(cr, palette::white, palette::ink, 3);
            lady::draw_iris(cr, x + side * 1.5, y + 2, 8, true);
        }
        // Crow's feet at the outer corner.
        for (int k = -1; k <= 1; ++k) {
            // Three short lines fanning outwards, stroked as one path. They start at 60, clear of
            // the lens, whose outer edge is at 32 + 23 = 55.
            cairo_move_to(cr, side * 60, y + k * 6);
            cairo_line_to(cr, side * 68, y + k * 9);
        }
        stroke_round(cr, kSkinLine, 2);
        cairo_new_sub_path(cr);
        // The brow is the top of a circle, from 216 to 324 degrees. It peaks at -8 - 14 - 17 =
        // -39, above the lens top at -31, so the frame does not cover it.
        cairo_arc(cr, x, y - 14, 17, kPi * 1.2, kPi * 1.8);
        stroke_round(cr, lady::kBrows, 5);
    }
    // Round glasses with a bridge and arms back to the ears.
    const Colour frame = darker(palette::purple, 0.2);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, side * 32, -8, 23, 0, 2 * kPi);
        set_colour(cr, with_alpha(palette::sky, 0.18));
        // Keeping the path lets the frame be stroked along the same circle as the tint.
        cairo_fill_preserve(cr);
        stroke_round(cr, frame, 4.5);
        cairo_move_to(cr, side * 55, -12);
        cairo_line_to(cr, side * 76, -6);
        stroke_round(cr, frame, 4);
    }
    cairo_new_sub_path(cr);
    // The bridge ends at about x = -8.9 and 8.9, where the lenses' inner edges are (32 - 23 = 9).
    // A change of lens radius or spacing needs a new arc here.
    cairo_arc(cr, 0, -6, 10, kPi * 1.15, kPi * 1.85);
    stroke_round(cr, frame, 4);
}

void lady_mouth(cairo_t* cr, const LadyLook& look) {
    if (look.mouth_open) {
        cairo_move_to(cr, -22, 40);
        // The first curve is the lower lip, reaching y = 61 in the middle, and the second returns
        // along the upper lip at 43. The tongue's lower edge, 56 + 5, just meets the lower lip.
        cairo_curve_to(cr, -16, 68, 16, 68, 22, 40);
        cairo_curve_to(cr, 8, 44, -8, 44, -22, 40);
        cairo_close_path(cr);
        fill_and_outline(cr, kMouth, palette::ink, 3.5);
        ellipse_path(cr, 0, 56, 9, 5);
        set_colour(cr, palette::pink);
        cairo_fill(cr);
    } else {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 30, 22, kPi * 0.2, kPi * 0.8);
        stroke_round(cr, kMouth, 5);
    }
    // Smile lines beside the mouth.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 30, 32);
        cairo_curve_to(cr, side * 35, 40, side * 34, 48, side * 29, 54);
        stroke_round(cr, kSkinLine, 2.2);
    }
}

// One of the lady's arms as a cardigan sleeve along the points (shoulder, elbow, wrist).
void lady_arm(cairo_t* cr, const std::vector<Circle>& points, Colour sleeve) {
    draw_tube(cr, points, 44, sleeve, palette::ink, kLine);
}

}  // namespace

// Everything here is laid out for a face 156 units wide and scaled to face_width. draw_lady passes
// 156, so the head then shares the body's units and outline widths. Parts are painted back to
// front.
void draw_lady_head(cairo_t* cr, double cx, double cy, double face_width, const LadyLook& look) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, face_width / 156, face_width / 156);

    // Her model head: the face 78 units across each way from the middle, a little above the
    // centre of this drawing, so that the title's smile and glasses sit on it.
    const lady::Placement head{{0, -4}, 78 / lady::kHeadRx, true};
    cairo_save(cr);
    lady::enter_head_units(cr, head);
    // Dividing by the head's scale cancels the enlargement of the model's units, so these outlines
    // match kLine elsewhere: at a scale of 2, a width of 2.25 draws as 4.5.
    lady::draw_ears(cr, true, kLine / head.scale);
    lady::draw_face(cr, kLine / head.scale);
    cairo_restore(cr);
    for (double side : {-1.0, 1.0}) fill_glow(cr, side * 48, 30, 22, with_alpha(palette::pink, 0.55));
    for (double y : {-44.0, -36.0}) {
        cairo_move_to(cr, -20, y);
        cairo_curve_to(cr, -8, y - 3, 8, y - 3, 20, y);
    }
    stroke_round(cr, kSkinLine, 2);
    // The model's units are entered a second time because the hair must follow the blush and
    // forehead lines, which are placed in this drawing's own units. The restore returns to those
    // for the eyes, nose and mouth.
    cairo_save(cr);
    lady::enter_head_units(cr, head);
    lady::draw_hair(cr);
    cairo_restore(cr);

    lady_eyes(cr, look);
    cairo_move_to(cr, -3, 8);
    cairo_curve_to(cr, -10, 20, -4, 26, 6, 23);
    stroke_round(cr, kSkinLine, 3.5);
    lady_mouth(cr, look);
    cairo_restore(cr);
}

// The body is mirrored about x = 170, not the box's middle at 190, and is painted back to front,
// so the order of the blocks decides what covers what.
void draw_lady(cairo_t* cr, double x, double y, double w, double h, const LadyLook& look) {
    enter_box(cr, x, y, w, h, 380, 560);
    // The neck runs down to 260, past the cardigan's top at 247, so that the clothes painted next
    // hide its lower edge.
    cairo_rectangle(cr, 146, 200, 48, 60);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    cairo_move_to(cr, 46, 560);
    cairo_line_to(cr, 58, 330);
    cairo_curve_to(cr, 60, 272, 90, 250, 128, 247);
    cairo_line_to(cr, 212, 247);
    cairo_curve_to(cr, 250, 250, 280, 272, 282, 330);
    cairo_line_to(cr, 294, 560);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, 247, lighter(look.cardigan, 0.2), 560, darker(look.cardigan, 0.15), palette::ink,
                              kLine);
    // Blouse in the V of the cardigan, buttons, and a string of pearls.
    cairo_move_to(cr, 128, 248);
    cairo_line_to(cr, 212, 248);
    cairo_line_to(cr, 170, 340);
    cairo_close_path(cr);
    fill_and_outline(cr, palette::cream, palette::ink, kLine);
    cairo_move_to(cr, 170, 340);
    cairo_line_to(cr, 170, 560);
    stroke_round(cr, palette::ink, 3);
    for (double by : {362.0, 430.0, 490.0}) {
        cairo_arc(cr, 184, by, 7, 0, 2 * kPi);
        fill_and_outline(cr, palette::sunny, palette::ink, 2.5);
    }
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        // The pearls hang on a parabola from (138, 252) to (202, 252), sagging 38 in the middle: i
        // = 4 gives t = 0.5 and the point (170, 290).
        const double px = 138 + 64 * t, py = 252 + 4 * 38 * t * (1 - t);
        cairo_arc(cr, px, py, 6, 0, 2 * kPi);
        fill_and_outline(cr, palette::white, palette::ink, 2);
    }

    draw_lady_head(cr, 170, 140, 156, look);
    // Arms in front of the cardigan; at rest both hands are folded at her waist.
    const Colour sleeve = darker(look.cardigan, 0.05);
    // This arm is the same in both poses. The resting arm below is its mirror image, each x being
    // 340 minus the one here.
    lady_arm(cr, {{262, 276, 0}, {284, 340, 0}, {206, 368, 0}}, sleeve);
    if (look.waving) {
        lady_arm(cr, {{78, 276, 0}, {34, 332, 0}, {42, 234, 0}}, sleeve);
        // A cream cuff across the wrist, drawn before the hand so that the hand stays on top.
        cairo_move_to(cr, 24, 236);
        cairo_line_to(cr, 60, 236);
        stroke_round(cr, palette::cream, 10);
        open_hand(cr, 44, 206, 34);
    } else {
        lady_arm(cr, {{78, 276, 0}, {56, 340, 0}, {134, 368, 0}}, sleeve);
        ellipse_path(cr, 150, 368, 24, 17);
        fill_and_outline(cr, palette::skin, palette::ink, kLine);
    }
    // Drawn last, in either pose. At rest it overlaps the other hand by 8 units, from 166 to 174,
    // which makes them look folded.
    ellipse_path(cr, 190, 368, 24, 17);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    cairo_restore(cr);
}

// The figure is centred on x = 115 and painted back to front: hair behind, legs, dress, arms, then
// head, fringe and bows.
void draw_girl(cairo_t* cr, double x, double y, double w, double h, const GirlLook& look) {
    enter_box(cr, x, y, w, h, 230, 300);
    const Colour hair_line = palette::ink;
    for (double side : {-1.0, 1.0}) {
        ellipse_path(cr, 115 + side * 70, 112, 20, 32);
        fill_and_outline(cr, palette::brown_hair, hair_line, kLine);
    }
    // The face, painted later, is smaller (50 x 46 against 60), so this disc remains visible as
    // hair around its top and sides.
    cairo_arc(cr, 115, 86, 60, 0, 2 * kPi);
    fill_and_outline(cr, palette::brown_hair, hair_line, kLine);

    for (double lx : {98.0, 132.0}) {
        // The legs start at 236, above the hem at 244, so the dress covers their tops. The
        // comparison with 115 turns each leg and shoe outwards.
        draw_tube(cr, {{lx, 236, 0}, {lx + (lx < 115 ? -2 : 2), 276, 0}}, 14, palette::skin, palette::ink, 3);
        ellipse_path(cr, lx + (lx < 115 ? -6 : 6), 283, 17, 9);
        fill_and_outline(cr, palette::red, palette::ink, 3.5);
    }
    cairo_move_to(cr, 88, 150);
    cairo_line_to(cr, 142, 150);
    cairo_curve_to(cr, 156, 180, 172, 212, 182, 244);
    cairo_line_to(cr, 48, 244);
    cairo_curve_to(cr, 58, 212, 74, 180, 88, 150);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, 150, lighter(look.dress, 0.25), 244, darker(look.dress, 0.1), palette::ink, kLine);
    for (double dx : {-40.0, 0.0, 40.0}) {
        cairo_arc(cr, 115 + dx, 222, 6, 0, 2 * kPi);
        set_colour(cr, with_alpha(palette::white, 0.8));
        cairo_fill(cr);
    }
    rounded_rect_path(cr, 80, 184, 70, 12, 6);
    fill_and_outline(cr, palette::pink, palette::ink, 3);

    draw_tube(cr, {{90, 162, 0}, {68, 206, 0}}, 14, palette::skin, palette::ink, 3);
    cairo_arc(cr, 66, 212, 9, 0, 2 * kPi);
    fill_and_outline(cr, palette::skin, palette::ink, 3);
    if (look.waving) {
        draw_tube(cr, {{140, 162, 0}, {176, 146, 0}, {190, 112, 0}}, 14, palette::skin, palette::ink, 3);
        open_hand(cr, 192, 102, 17);
    } else {
        draw_tube(cr, {{140, 162, 0}, {162, 206, 0}}, 14, palette::skin, palette::ink, 3);
        cairo_arc(cr, 164, 212, 9, 0, 2 * kPi);
        fill_and_outline(cr, palette::skin, palette::ink, 3);
    }
    for (double side : {-1.0, 1.0}) {
        // These puffed sleeves come after the arms to cover their upper ends at (90, 162) and
        // (140, 162).
        cairo_arc(cr, 115 + side * 28, 160, 14, 0, 2 * kPi);
        fill_and_outline(cr, lighter(look.dress, 0.35), palette::ink, 3.5);
    }
    for (double side : {-1.0, 1.0}) {
        // Half a disc below y = 151, closed by a straight top edge. The two collar halves meet at
        // x = 115, as offset and radius are both 11.
        cairo_arc(cr, 115 + side * 11, 151, 11, 0, kPi);
        cairo_close_path(cr);
        fill_and_outline(cr, palette::white, palette::ink, 3);
    }

    ellipse_path(cr, 115, 100, 50, 46);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    // The fringe covers the forehead down to about y = 85 and stops short of the eyes, whose tops
    // are at 92.5.
    draw_blob(cr, {{80, 64, 21}, {103, 57, 23}, {128, 57, 23}, {151, 64, 21}}, palette::brown_hair, hair_line, kLine);
    for (double side : {-1.0, 1.0}) {
        const double ex = 115 + side * 19, ey = 102;
        if (look.eyes_closed) {
            closed_eye(cr, ex, ey + 2, 8, side);
        } else {
            ellipse_path(cr, ex, ey, 7.5, 9.5);
            set_colour(cr, palette::ink);
            cairo_fill(cr);
            cairo_arc(cr, ex - 2.5, ey - 3.5, 2.8, 0, 2 * kPi);
            // cairo joins this circle to the previous one by a line, but the fill closes back
            // along that same line, so it adds no area; a stroke would show it. The highlights are
            // not mirrored, so both eyes catch light from the same side.
            cairo_arc(cr, ex + 2.5, ey + 3, 1.4, 0, 2 * kPi);
            set_colour(cr, palette::white);
            cairo_fill(cr);
        }
        fill_glow(cr, 115 + side * 33, 120, 13, with_alpha(palette::pink, 0.6));
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 115, 114, 11, kPi * 0.2, kPi * 0.8);
    stroke_round(cr, kMouth, 3.5);

    // Bows on the pigtails.
    for (double side : {-1.0, 1.0}) {
        const double bx = 115 + side * 62, by = 74;
        for (double wing : {-1.0, 1.0}) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + wing * 16, by - 11);
            cairo_line_to(cr, bx + wing * 16, by + 11);
            cairo_close_path(cr);
            fill_and_outline(cr, palette::pink, palette::ink, 3);
        }
        // The knot covers the point where the two wings meet.
        cairo_arc(cr, bx, by, 5, 0, 2 * kPi);
        fill_and_outline(cr, palette::rose, palette::ink, 2.5);
    }
    cairo_restore(cr);
}

}  // namespace assetgen
