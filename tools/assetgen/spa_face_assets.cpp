// The lady in the spa chair and the parts of her face the spa stage lays over her: eye
// whites and irises under the face's eye openings, lids, liner, brows and stray hairs, lips,
// the towel cap. Everything is drawn in design units around the face of spa_layout.h.
#include "draw_kit.h"
#include "lady_model.h"
#include "spa_layout.h"

#include <cmath>

namespace assetgen {
namespace {

const Colour kSkinLine = lady::kSkinLine;
const Colour kBrow = lady::kBrows;
const Colour kStrayHair = hex(0x3B3040);
const Colour kRobe = hex(0xF6F3FB);
const Colour kTowel = hex(0xFCE4EE);
const Colour kTowelBand = hex(0xF5A9C8);

// A point on the eye opening's outline, angle in degrees (0 outer right, 90 top).
Point on_eye(Point eye, double degrees, double grow = 0) {
    const double a = degrees * kPi / 180;
    return {eye.x + (spa::kEyeRx + grow) * std::cos(a), eye.y + (spa::kEyeRy + grow) * std::sin(a)};
}

void eye_arc(cairo_t* cr, Point eye, double from, double to, double grow = 0) {
    const Point start = on_eye(eye, from, grow);
    cairo_move_to(cr, start.x, start.y);
    for (double d = from; d <= to; d += 5) {
        const Point p = on_eye(eye, d, grow);
        cairo_line_to(cr, p.x, p.y);
    }
}

// A smooth line through the points (Catmull-Rom as Bezier segments).
void smooth_line(cairo_t* cr, const std::vector<Point>& pts) {
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Point p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const Point p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

// ---- the character -----------------------------------------------------------------------

void robe_and_neck(cairo_t* cr) {
    cairo_rectangle(cr, 336, 250, 112, 130);
    fill_and_outline(cr, palette::skin, palette::ink, 4.5);
    cairo_move_to(cr, 84, 10);
    cairo_curve_to(cr, 88, 220, 140, 318, 300, 334);
    cairo_line_to(cr, 392, 232);
    cairo_line_to(cr, 484, 334);
    cairo_curve_to(cr, 644, 318, 700, 220, 710, 10);
    cairo_close_path(cr);
    fill_and_outline(cr, kRobe, palette::ink, 5);
    // Lapels crossing at the chest, and a mint stripe on each.
    cairo_move_to(cr, 300, 334);
    cairo_curve_to(cr, 330, 250, 400, 150, 470, 10);
    cairo_move_to(cr, 484, 334);
    cairo_curve_to(cr, 470, 280, 440, 230, 410, 170);
    stroke_round(cr, darker(kRobe, 0.25), 4);
    for (double x : {150.0, 640.0}) {
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x + (x < 392 ? 20 : -20), 260);
    }
    stroke_round(cr, with_alpha(palette::mint, 0.8), 10);
}

// Her head in the spa chair: the middle of her face, at the size the mask and foam cover.
lady::Placement head_at() { return {spa::kFaceCentre, spa::kFaceRy / lady::kHeadRy, false}; }

void ears(cairo_t* cr) {
    cairo_save(cr);
    lady::enter_head_units(cr, head_at());
    lady::draw_ears(cr, true);
    cairo_restore(cr);
}

// Her own hair, its bun and crown under the towel cap.
void hair(cairo_t* cr) {
    cairo_save(cr);
    lady::enter_head_units(cr, head_at());
    lady::draw_hair(cr);
    cairo_restore(cr);
}

void face(cairo_t* cr) {
    cairo_save(cr);
    lady::enter_head_units(cr, head_at());
    lady::draw_face(cr);
    cairo_restore(cr);
    for (double x : {spa::kLeftEye.x - 10, spa::kRightEye.x + 10}) {
        fill_glow(cr, x, 478, 50, with_alpha(palette::pink, 0.45));
    }
    // The nose; her skin is as smooth as the surgery left it.
    cairo_move_to(cr, 386, 548);
    cairo_curve_to(cr, 370, 512, 378, 496, 402, 500);
    stroke_round(cr, kSkinLine, 4);
    // The eye openings: the whites and irises lie beneath them.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const Point eye : {spa::kLeftEye, spa::kRightEye}) {
        ellipse_path(cr, eye.x, eye.y, spa::kEyeRx, spa::kEyeRy);
        cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const Point eye : {spa::kLeftEye, spa::kRightEye}) {
        ellipse_path(cr, eye.x, eye.y, spa::kEyeRx, spa::kEyeRy);
        stroke_round(cr, kSkinLine, 3);
    }
}

void draw_character(cairo_t* cr) {
    robe_and_neck(cr);
    ears(cr);
    face(cr);
    hair(cr);
}

// ---- eyes ---------------------------------------------------------------------------------

void draw_eye_white(cairo_t* cr, Point eye) {
    ellipse_path(cr, eye.x, eye.y, spa::kEyeRx + 8, spa::kEyeRy + 5);
    set_colour(cr, palette::white);
    cairo_fill(cr);
    fill_glow(cr, eye.x, eye.y + 14, 30, with_alpha(hex(0xB9B3C9), 0.6));
}

void draw_iris(cairo_t* cr, Point eye) { lady::draw_iris(cr, eye.x, eye.y, 19, false); }

void draw_eyeliner(cairo_t* cr) {
    for (const Point eye : {spa::kLeftEye, spa::kRightEye}) {
        eye_arc(cr, eye, 5, 175, 1);
        stroke_round(cr, palette::ink, 6);
        for (double d : {40.0, 70.0, 100.0, 130.0}) {
            const Point a = on_eye(eye, d, 2), b = on_eye(eye, d + (eye.x < spa::kFaceCentre.x ? 12 : -12), 14);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        }
        stroke_round(cr, palette::ink, 3.5);
        eye_arc(cr, eye, 200, 340, 1);
        stroke_round(cr, with_alpha(palette::ink, 0.5), 2);
    }
}

// Closed lids over both eye openings, with the lashes lying down.
void draw_eye_blink(cairo_t* cr) {
    for (const Point eye : {spa::kLeftEye, spa::kRightEye}) {
        ellipse_path(cr, eye.x, eye.y, spa::kEyeRx + 3, spa::kEyeRy + 3);
        fill_and_outline(cr, mix(palette::skin, palette::peach, 0.25), kSkinLine, 3);
        cairo_move_to(cr, eye.x - spa::kEyeRx, eye.y + 2);
        cairo_curve_to(cr, eye.x - 20, eye.y - 16, eye.x + 20, eye.y - 16, eye.x + spa::kEyeRx, eye.y + 2);
        stroke_round(cr, palette::ink, 5);
        for (double dx : {-24.0, -8.0, 8.0, 24.0}) {
            cairo_move_to(cr, eye.x + dx, eye.y - 10);
            cairo_line_to(cr, eye.x + dx * 1.2, eye.y - 20);
        }
        stroke_round(cr, palette::ink, 3);
    }
}

// ---- brows, hairs, lips, cap ----------------------------------------------------------------

std::vector<Point> brow_line(const Point (&hairs)[5]) {
    std::vector<Point> pts;
    for (const Point& p : hairs) pts.push_back({p.x, p.y - 7});
    return pts;
}

void draw_eyebrows(cairo_t* cr) {
    for (const auto* hairs : {&spa::kLeftBrowHairs, &spa::kRightBrowHairs}) {
        smooth_line(cr, brow_line(*hairs));
        stroke_round(cr, darker(kBrow, 0.3), 17);
        smooth_line(cr, brow_line(*hairs));
        stroke_round(cr, kBrow, 12);
    }
}

// One stray hair standing up from the brow at `at`, leaning by `lean` units.
void draw_stray_hair(cairo_t* cr, Point at, double lean) {
    cairo_move_to(cr, at.x - lean * 0.3, at.y - 12);
    cairo_curve_to(cr, at.x + lean * 0.2, at.y - 2, at.x - lean * 0.4, at.y + 6, at.x + lean, at.y + 14);
    stroke_round(cr, kStrayHair, 3);
}

// Her lips closed in a content little smile: the corners sit above the middle of the mouth.
void draw_lips(cairo_t* cr) {
    const double x = spa::kMouth.x, y = spa::kMouth.y;
    cairo_move_to(cr, x - 52, y + 11);
    cairo_curve_to(cr, x - 38, y + 23, x - 16, y + 27, x, y + 18);
    cairo_curve_to(cr, x + 16, y + 27, x + 38, y + 23, x + 52, y + 11);
    cairo_curve_to(cr, x + 32, y - 28, x - 32, y - 28, x - 52, y + 11);
    cairo_close_path(cr);
    fill_and_outline(cr, hex(0xD9577A), hex(0x9E2A4F), 3.5);
    cairo_move_to(cr, x - 50, y + 11);
    cairo_curve_to(cr, x - 28, y - 6, x + 28, y - 6, x + 50, y + 11);
    stroke_round(cr, hex(0x9E2A4F), 3);
    ellipse_path(cr, x + 8, y - 13, 14, 4);
    set_colour(cr, with_alpha(palette::white, 0.5));
    cairo_fill(cr);
}

// A towel wrapped round the hair: a band over the forehead, the towel's puff above it with a
// tucked-in twist at the front, all inside the cap's image (its top edge is at 842).
void draw_cap(cairo_t* cr) {
    draw_blob(cr, {{248, 748, 62}, {318, 778, 56}, {392, 784, 54}, {466, 778, 56}, {536, 748, 62}}, kTowel,
              palette::ink, 4.5);
    // Folds running to the twist.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 392 + side * 150, 740);
        cairo_curve_to(cr, 392 + side * 120, 780, 392 + side * 70, 800, 392 + side * 30, 790);
    }
    stroke_round(cr, darker(kTowel, 0.16), 3);
    draw_blob(cr, {{372, 770, 26}, {410, 774, 24}}, lighter(kTowelBand, 0.3), palette::ink, 4);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 390, 770, 14, kPi * 0.1, kPi * 1.4);
    stroke_round(cr, darker(kTowelBand, 0.15), 3);
    rounded_rect_path(cr, 172, 682, 436, 56, 26);
    fill_and_outline(cr, kTowelBand, palette::ink, 4.5);
    for (double x = 200; x < 600; x += 26) {
        cairo_move_to(cr, x, 694);
        cairo_line_to(cr, x + 8, 726);
    }
    stroke_round(cr, with_alpha(palette::white, 0.6), 3);
}

constexpr double kHairLean[5] = {3, -4, 5, -3, 4};

Asset stray_hair(const char* side, int i) {
    const bool left = side[0] == 'L';
    const Point at = (left ? spa::kLeftBrowHairs : spa::kRightBrowHairs)[i - 1];
    const double lean = kHairLean[i - 1] * (left ? -1 : 1);
    return placed_image(numbered(std::string("Extra_Hair_") + side + "_", i), at, 20, 34,
                        [at, lean](cairo_t* cr) { draw_stray_hair(cr, at, lean); });
}

const AssetRegistrar spa_face_assets{
    placed_image("Spa_Character.png", design_point(layout::spa::kCharacter), 640, 860, draw_character),
    placed_image("Spa_L_back_White_eye_part.png", spa::kLeftEye, 110, 66,
                 [](cairo_t* cr) { draw_eye_white(cr, spa::kLeftEye); }),
    placed_image("R_back_White_eye_part.png", spa::kRightEye, 110, 66,
                 [](cairo_t* cr) { draw_eye_white(cr, spa::kRightEye); }),
    placed_image("Spa_L_eyelance.png", spa::kLeftEye, 110, 66, [](cairo_t* cr) { draw_iris(cr, spa::kLeftEye); }),
    placed_image("Spa_R_eyelance.png", spa::kRightEye, 110, 66, [](cairo_t* cr) { draw_iris(cr, spa::kRightEye); }),
    placed_image("Spa_eyeliner.png", design_point(layout::spa::kEyeliner), 340, 96, draw_eyeliner),
    placed_image("Spa_eyeblink.png", design_point(layout::spa::kEyeBlink), 340, 96, draw_eye_blink),
    placed_image("Spa_eyebrows.png", design_point(layout::spa::kEyebrows), 360, 80, draw_eyebrows),
    placed_image("Lips.png", design_point(layout::spa::kLips), 130, 64, draw_lips),
    placed_image("Spa_Cap.png", design_point(layout::spa::kCap), 470, 176, draw_cap),
    stray_hair("Left", 1),
    stray_hair("Left", 2),
    stray_hair("Left", 3),
    stray_hair("Left", 4),
    stray_hair("Left", 5),
    stray_hair("Right", 1),
    stray_hair("Right", 2),
    stray_hair("Right", 3),
    stray_hair("Right", 4),
    stray_hair("Right", 5),
};

}  // namespace
}  // namespace assetgen
