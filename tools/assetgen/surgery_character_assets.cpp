// The surgery stage's clinic and patient: background, chair, the lady with open eye holes,
// and the face parts laid over her (eye whites, lenses, eyeliner, lids, lips, brows).
#include <cmath>

#include "image_asset.h"
#include "lady_model.h"
#include "surgery_art.h"

#include "engine/nodes/SeededRandom.h"

namespace assetgen {
namespace {

using namespace surgery;

// Positions here are plain image pixels with y growing downwards, unlike the design coordinates
// used through Frame further down. The wall ends at a fixed 760 and the floor fills what is left
// of h, so h has to stay above that.
void draw_background(cairo_t* cr, double w, double h) {
    fill_vertical_gradient(cr, 0, 0, w, h, {hex(0xDFF6F3), hex(0xC9ECEA), hex(0xB8E0E4)});
    // Wall tiles.
    cairo_set_line_width(cr, 2);
    set_colour(cr, with_alpha(palette::white, 0.55));
    for (double y = 40; y < 760; y += 80) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    for (double x = 0; x < w; x += 96) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 760);
    }
    // Both sets of lines go into one path and one stroke, so the translucent white doesn't get
    // denser where they cross.
    cairo_stroke(cr);
    // A green cross sign and a cabinet with bottles on the right wall.
    rounded_rect_path(cr, 520, 50, 110, 110, 18);
    fill_and_outline(cr, palette::white, palette::ink, 4);
    // The two bars share the sign's centre, (575, 105), and are filled as one path. Under cairo's
    // default winding rule their overlap stays solid.
    cairo_rectangle(cr, 561, 66, 28, 78);
    cairo_rectangle(cr, 536, 91, 78, 28);
    set_colour(cr, palette::mint);
    cairo_fill(cr);
    rounded_rect_path(cr, 622, 420, 140, 230, 10);
    fill_and_outline(cr, hex(0xF4FBFF), palette::ink, 4);
    // Shelf lines at 500 and 580 are 4 wide, so their top edges are at 498 and 578, just where the
    // bottles' bases end (452 + 46 and 540 + 38).
    for (double sy : {500.0, 580.0}) {
        cairo_move_to(cr, 630, sy);
        cairo_line_to(cr, 754, sy);
    }
    cairo_set_line_width(cr, 4);
    set_colour(cr, palette::ink);
    cairo_stroke(cr);
    const Colour bottles[] = {palette::sky, palette::pink, palette::sunny, palette::lavender};
    for (int i = 0; i < 4; ++i) {
        rounded_rect_path(cr, 634 + i * 30, 452, 22, 46, 6);
        fill_and_outline(cr, with_alpha(bottles[i], 0.9), palette::ink, 2.5);
        // The lower row takes the colours in reverse, so no bottle stands under one of its own
        // colour.
        rounded_rect_path(cr, 634 + i * 30, 540, 22, 38, 6);
        fill_and_outline(cr, with_alpha(bottles[3 - i], 0.9), palette::ink, 2.5);
    }
    // Floor.
    fill_vertical_gradient(cr, 0, 760, w, h - 760, {hex(0x9FCBD2), hex(0x7FB3BE)});
    // This strip runs from 752 to 766 and hides the seam between wall and floor at 760.
    cairo_rectangle(cr, 0, 752, w, 14);
    fill_and_outline(cr, palette::white, with_alpha(palette::ink, 0.5), 3);
    // The fixed seed repeats the same sparkles on each run. x is drawn before y in its own
    // statement, so adding or reordering draws moves the sparkles that follow.
    engine::SeededRandom random(3);
    for (int i = 0; i < 14; ++i) {
        const double x = random.uniform(20, w - 20);
        const double y = random.uniform(40, 720);
        draw_sparkle(cr, x, y, 10, with_alpha(palette::white, 0.7));
    }
}

// A clinic chair seen from the front: headrest behind the head, backrest, armrests, base.
void draw_chair(cairo_t* cr, double w, double h) {
    // The frame turns design coordinates, where y grows upwards, into image pixels, where it grows
    // downwards. A shape's top edge therefore has the larger design y: the headrest starts at 545
    // and, 105 high, ends at 440, where its gradient ends too.
    const Frame f{design_point(layout::surgery::kChair), w, h};
    const Colour seat = palette::teal;
    rounded_rect_path(cr, f.px(250), f.py(545), 266, 105, 40);
    fill_gradient_and_outline(cr, f.py(545), lighter(seat, 0.2), f.py(440), seat, palette::ink, 5);
    // The backrest starts at 470, 30 above the headrest's lower edge, and is painted second so
    // that it covers the join.
    rounded_rect_path(cr, f.px(120), f.py(470), 526, 470, 70);
    fill_gradient_and_outline(cr, f.py(470), lighter(seat, 0.25), f.py(0), darker(seat, 0.2), palette::ink, 5);
    for (double x : {70.0, 620.0}) {
        rounded_rect_path(cr, f.px(x), f.py(240), 80, 210, 30);
        fill_gradient_and_outline(cr, f.py(240), lighter(seat, 0.3), f.py(30), darker(seat, 0.1), palette::ink, 5);
    }
}

// Her head on the clinic chair: the middle of her face, at the size the eye holes fit.
lady::Placement head_at(const Frame& f) {
    // The scale is the wanted face radius over the model's own. face() and hair() both take their
    // placement from here, which keeps the hair fitted to the head.
    return {{f.px(kFaceCentre.x), f.py(kFaceCentre.y)}, kFaceRy / lady::kHeadRy, true};
}

// The neck reaches down to 245 and the gown's top edge is at 275, so the gown must come second to
// cover the neck's lower end.
void body(cairo_t* cr, const Frame& f) {
    // Neck, then a clinic gown with a round collar.
    cairo_rectangle(cr, f.px(335), f.py(335), 90, 90);
    fill_and_outline(cr, kSkinShade, palette::ink, 5);
    cairo_move_to(cr, f.px(100), f.py(-30));
    cairo_line_to(cr, f.px(118), f.py(170));
    cairo_curve_to(cr, f.px(125), f.py(240), f.px(200), f.py(270), f.px(300), f.py(275));
    cairo_line_to(cr, f.px(460), f.py(275));
    cairo_curve_to(cr, f.px(560), f.py(270), f.px(635), f.py(240), f.px(642), f.py(170));
    cairo_line_to(cr, f.px(660), f.py(-30));
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, f.py(275), hex(0xBFE6FF), f.py(-30), hex(0x8FC9EE), palette::ink, 5);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, f.px(380), f.py(285), 70, kPi * 0.05, kPi * 0.95);
    stroke_round(cr, palette::white, 10);
    for (double y : {200.0, 120.0, 40.0}) {
        cairo_arc(cr, f.px(380), f.py(y), 7, 0, 2 * kPi);
        fill_and_outline(cr, palette::white, palette::ink, 2.5);
    }
}

void face(cairo_t* cr, const Frame& f) {
    // Head units apply only to the ears and face. The restore brings back image pixels for the
    // cheeks and nose below, which are placed through the frame.
    cairo_save(cr);
    lady::enter_head_units(cr, head_at(f));
    // The ears come first so that the face covers their inner edges.
    lady::draw_ears(cr, true);
    lady::draw_face(cr);
    cairo_restore(cr);
    for (double side : {-1.0, 1.0}) {
        fill_glow(cr, f.px(kFaceCentre.x + side * 130), f.py(470), 46, with_alpha(palette::pink, 0.35));
    }
    // Nose.
    cairo_move_to(cr, f.px(372), f.py(545));
    cairo_curve_to(cr, f.px(352), f.py(500), f.px(360), f.py(478), f.px(384), f.py(482));
    stroke_round(cr, kSkinShade, 6);
    cairo_move_to(cr, f.px(350), f.py(480));
    cairo_curve_to(cr, f.px(360), f.py(470), f.px(398), f.py(470), f.px(408), f.py(482));
    stroke_round(cr, darker(kSkin, 0.25), 4);
}

// Her own hair over the face, from a hairline above the forehead's wrinkles and spots.
void hair(cairo_t* cr, const Frame& f) {
    cairo_save(cr);
    lady::enter_head_units(cr, head_at(f));
    lady::draw_hair(cr);
    cairo_restore(cr);
}

void eye_holes(cairo_t* cr, const Frame& f) {
    for (const Point& eye : {kLeftEye, kRightEye}) {
        cairo_save(cr);
        ellipse_path(cr, f.px(eye.x), f.py(eye.y), kEyeRx, kEyeRy);
        // CLEAR erases to full transparency, so whatever lies behind the image shows through. The
        // operator belongs to the saved state; without the restore the rim below would erase too.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_restore(cr);
        // The fill used up the path, so the ellipse is built again for the rim.
        ellipse_path(cr, f.px(eye.x), f.py(eye.y), kEyeRx, kEyeRy);
        stroke_round(cr, darker(kSkin, 0.35), 3);
    }
}

// Painting runs from back to front, and the holes are cut last because anything drawn after them
// could fill them in again.
void draw_character(cairo_t* cr, double w, double h) {
    const Frame f{design_point(layout::surgery::kCharacter), w, h};
    body(cr, f);
    face(cr, f);
    hair(cr, f);
    eye_holes(cr, f);
}

ImageDrawer eye_white(bool left) {
    // The drawer runs after eye_white has returned, so it keeps its own copy of left.
    return [left](cairo_t* cr, double w, double h) {
        ellipse_path(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
        set_colour(cr, palette::white);
        cairo_fill(cr);
        // The pink glow marks the corner nearest the nose: x = 90 in the 100 wide left image, x =
        // 10 in the right one.
        fill_glow(cr, left ? w - 10 : 10, h / 2, 20, with_alpha(palette::pink, 0.5));
    };
}

void draw_lens(cairo_t* cr, double w, double h) { lady::draw_iris(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, true); }

// Both eyes of an image centred at design (cx, cy), in its pixels.
template <class Fn>
void for_each_eye(double w, double h, Point c, Fn fn) {
    // fn gets each eye's centre in pixels and a side, -1 or 1, that points away from the nose, so
    // one drawing can be mirrored by multiplying x offsets by it.
    const Frame f{c, w, h};
    fn(f.px(kLeftEye.x), f.py(kLeftEye.y), -1.0);
    fn(f.px(kRightEye.x), f.py(kRightEye.y), 1.0);
}

void draw_eyeliner(cairo_t* cr, double w, double h) {
    for_each_eye(w, h, design_point(layout::surgery::kEyeliner), [cr](double x, double y, double side) {
        cairo_new_sub_path(cr);
        // The scale turns a unit arc into the eye's ellipse. The path survives the restore but the
        // scale doesn't, so the stroke keeps an even width.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, kEyeRx, kEyeRy);
        // Angles run clockwise on screen, so this passes over the top of the eye and stops 9
        // degrees short of level at both ends.
        cairo_arc(cr, 0, 0, 1, kPi * 1.05, kPi * 1.95);
        cairo_restore(cr);
        stroke_round(cr, palette::ink, 5);
        cairo_move_to(cr, x + side * (kEyeRx - 2), y - 6);
        cairo_line_to(cr, x + side * (kEyeRx + 12), y - 16);
        stroke_round(cr, palette::ink, 4);
    });
}

// The upper lids lowered over two thirds of each eye, with lashes along their edge.
void draw_eyelids(cairo_t* cr, double w, double h) {
    for_each_eye(w, h, design_point(layout::surgery::kEyeBlink), [cr](double x, double y, double) {
        cairo_save(cr);
        // The clip is one pixel larger than the eye hole, so no gap shows around the lid. It must
        // be undone before the lashes, which reach outside it.
        ellipse_path(cr, x, y, kEyeRx + 1, kEyeRy + 1);
        cairo_clip(cr);
        cairo_rectangle(cr, x - kEyeRx - 2, y - kEyeRy - 2, 2 * kEyeRx + 4, kEyeRy * 1.35);
        set_colour(cr, kSkinShade);
        cairo_fill(cr);
        cairo_restore(cr);
        // The edge lies 0.35 kEyeRy below the eye's centre. The factor 1.35 also sets the
        // rectangle above, which ends 2 higher, at the top of the 4 wide edge line; change both
        // together.
        const double edge = y - kEyeRy + kEyeRy * 1.35;
        // Half the ellipse's width at that height: sqrt(1 - 0.35 * 0.35) is about 0.94 of kEyeRx.
        // A lid factor outside 0 to 2 would give the root of a negative number.
        const double half = kEyeRx * std::sqrt(1 - std::pow((edge - y) / kEyeRy, 2));
        cairo_move_to(cr, x - half, edge);
        cairo_line_to(cr, x + half, edge);
        stroke_round(cr, palette::ink, 4);
        for (int k = -2; k <= 2; ++k) {
            // Dividing by 2.6 at the root and 2.2 at the tip fans the lashes outwards: the
            // outermost go from 0.77 to 0.91 of half, and the middle one stays upright.
            cairo_move_to(cr, x + k * half / 2.6, edge);
            cairo_line_to(cr, x + k * half / 2.2, edge + 7);
        }
        stroke_round(cr, palette::ink, 2.5);
    });
}

void draw_lips(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    cairo_move_to(cr, cx - 54, cy);
    cairo_curve_to(cr, cx - 30, cy - 22, cx - 10, cy - 16, cx, cy - 10);
    cairo_curve_to(cr, cx + 10, cy - 16, cx + 30, cy - 22, cx + 54, cy);
    // One curve returns along the lower lip. Its control points are 24 down, but the curve itself
    // reaches only three quarters of that, 18.
    cairo_curve_to(cr, cx + 30, cy + 24, cx - 30, cy + 24, cx - 54, cy);
    cairo_close_path(cr);
    fill_and_outline(cr, hex(0xD9607E), palette::ink, 3.5);
    cairo_move_to(cr, cx - 50, cy);
    cairo_curve_to(cr, cx - 20, cy + 6, cx + 20, cy + 6, cx + 50, cy);
    stroke_round(cr, hex(0x8E2A48), 3);
    ellipse_path(cr, cx + 12, cy + 9, 12, 4);
    set_colour(cr, with_alpha(palette::white, 0.5));
    cairo_fill(cr);
}

void draw_eyebrows(cairo_t* cr, double w, double h) {
    const Frame f{design_point(layout::surgery::kEyebrows), w, h};
    for (const Point& eye : {kLeftEye, kRightEye}) {
        const double side = eye.x < kFaceCentre.x ? -1 : 1;
        // Both brows share one height, whatever the height of each eye; only x follows the eye.
        const double x = f.px(eye.x), y = f.py(647) + 4;
        // From the inner end, 50 towards the nose, the brow arches to a longer tail 58 outwards.
        cairo_move_to(cr, x - side * 50, y + 8);
        cairo_curve_to(cr, x - side * 20, y - 14, x + side * 20, y - 16, x + side * 58, y + 4);
        stroke_round(cr, lady::kBrows, 12);
    }
}

// Each entry's width and height reach its drawer as w and h. The lenses share one drawer, while
// the eye whites need one per side for their glow.
const AssetRegistrar surgery_character_assets{
    image_asset("Surgery_Background.png", 768, 1024, draw_background),
    image_asset("Surgery_Chair.png", 660, 560, draw_chair),
    image_asset("Surgery_Character.png", 640, 920, draw_character),
    image_asset("Surgery_L_back_White_eye_part.png", 100, 64, eye_white(true)),
    image_asset("Surgery_R_back_White_eye_part.png", 100, 64, eye_white(false)),
    image_asset("Surgery_L_eyelance.png", 50, 50, draw_lens),
    image_asset("Surgery_R_eyelance.png", 50, 50, draw_lens),
    image_asset("Surgery_eyeliner.png", 330, 90, draw_eyeliner),
    image_asset("Surgery_eyeblink.png", 330, 90, draw_eyelids),
    image_asset("Surgery_Lips.png", 124, 56, draw_lips),
    image_asset("Surgery_eyebrows.png", 340, 60, draw_eyebrows),
};

}  // namespace
}  // namespace assetgen
