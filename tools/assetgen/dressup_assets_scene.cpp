// Dress-up stage art: the boutique background, the lady in her slip with the makeup stage's
// head (eye holes for the eye sprites), her own eyes, lips, brows and liner, the hand over the
// clothes, the side panel.
#include "draw_kit.h"
#include "dressup_head.h"
#include "image_asset.h"
#include "lady_model.h"
#include "makeup_art.h"

#include <cmath>

namespace assetgen {
namespace {

using namespace dressup;

constexpr double kLine = 3.5;
const Colour kSkinLine = darker(palette::skin, 0.28);

void draw_background(cairo_t* cr, double w, double h) {
    // Wallpaper in soft stripes, a floor with a round stage rug under the lady, curtains.
    fill_vertical_gradient(cr, 0, 0, w, h, {hex(0xFFE3EF), hex(0xF6D6FF), hex(0xE7D2FF)});
    for (double x = 0; x < w; x += 48) cairo_rectangle(cr, x, 0, 24, 800);
    set_colour(cr, with_alpha(palette::white, 0.22));
    cairo_fill(cr);
    scatter_sparkles(cr, 618, 26, 170, w - 150, 60, 700, 10, 22, with_alpha(palette::white, 0.75));
    fill_vertical_gradient(cr, 0, 800, w, h - 800, {hex(0xE9B9A0), hex(0xD89A84)});
    cairo_rectangle(cr, 0, 792, w, 12);
    fill_and_outline(cr, palette::white, with_alpha(palette::ink, 0.4), 2);
    ellipse_path(cr, 378, 950, 230, 48);
    fill_and_outline(cr, lighter(palette::rose, 0.35), with_alpha(palette::ink, 0.5), 3);
    ellipse_path(cr, 378, 950, 190, 34);
    set_colour(cr, with_alpha(palette::white, 0.35));
    cairo_fill(cr);
    fill_glow(cr, 384, 430, 330, with_alpha(palette::white, 0.55));
    // A curtain swag over the top edge.
    for (double x = 0; x < w; x += 96) {
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, x + 48, 0, 48, kPi, 0);
        cairo_close_path(cr);
        fill_and_outline(cr, palette::rose, darker(palette::rose, 0.3), 3);
    }
}

// A point along a limb and the limb's half width there.
struct LimbPoint {
    Point at;
    double half;
};

// An arm as one smooth tapering shape through two or three points (shoulder, elbow, wrist),
// its ends rounded: it narrows towards the wrist and bends softly at the elbow. A forearm that
// carries on from an upper arm drawn elsewhere leaves its first end without outline, so the
// two read as one bent arm.
void limb(cairo_t* cr, const std::vector<LimbPoint>& pts, bool outline_start = true) {
    const std::size_t n = pts.size();
    std::vector<Point> left(n), right(n);
    std::vector<double> angle(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = pts[i == 0 ? 0 : i - 1].at, b = pts[i + 1 < n ? i + 1 : i].at;
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
        angle[i] = std::atan2(ny, nx);
        left[i] = {pts[i].at.x + nx * pts[i].half, pts[i].at.y + ny * pts[i].half};
        right[i] = {pts[i].at.x - nx * pts[i].half, pts[i].at.y - ny * pts[i].half};
    }
    // One side from end to end: straight for two points, else a curve through the middle one.
    const auto side = [cr, n](const std::vector<Point>& s, bool forward) {
        const Point from = forward ? s[0] : s[n - 1], to = forward ? s[n - 1] : s[0];
        if (n == 2) {
            cairo_line_to(cr, to.x, to.y);
            return;
        }
        const Point mid = s[1];
        const Point q{2 * mid.x - (from.x + to.x) / 2, 2 * mid.y - (from.y + to.y) / 2};
        cairo_curve_to(cr, from.x + (q.x - from.x) * 2 / 3, from.y + (q.y - from.y) * 2 / 3,
                       to.x + (q.x - to.x) * 2 / 3, to.y + (q.y - to.y) * 2 / 3, to.x, to.y);
    };
    const auto outline = [&](bool with_start) {
        cairo_new_path(cr);
        cairo_move_to(cr, left[0].x, left[0].y);
        side(left, true);
        cairo_arc_negative(cr, pts[n - 1].at.x, pts[n - 1].at.y, pts[n - 1].half, angle[n - 1], angle[n - 1] - kPi);
        side(right, false);
        if (with_start) {
            cairo_arc_negative(cr, pts[0].at.x, pts[0].at.y, pts[0].half, angle[0] + kPi, angle[0]);
            cairo_close_path(cr);
        }
    };
    outline(true);
    set_colour(cr, palette::skin);
    cairo_fill(cr);
    outline(outline_start);
    stroke_round(cr, palette::ink, kLine);
}

// Her head as the makeup stage draws it, shrunk onto the figure.
void draw_head(cairo_t* cr) {
    cairo_save(cr);
    enter_makeup_units(cr);
    // Outlined as boldly as her body.
    makeup::draw_bare_head(cr, kLine / kHeadScale);
    cairo_restore(cr);
}

// One leg from the hip joint to the ankle, `outer` -1 for the viewer's left: a full thigh,
// a soft knee, a sturdy rounded calf and an ankle.
void leg(cairo_t* cr, Point hip, Point knee, Point ankle, double outer) {
    const double o = outer, i = -outer;
    const double calfY = knee.y - (knee.y - ankle.y) * 0.35;
    cairo_new_path(cr);
    cairo_move_to(cr, hip.x + o * 40, hip.y);
    cairo_curve_to(cr, hip.x + o * 42, hip.y - 70, knee.x + o * 30, knee.y + 50, knee.x + o * 26, knee.y);
    cairo_curve_to(cr, knee.x + o * 25, knee.y - 20, knee.x + o * 36, calfY + 24, knee.x + o * 35, calfY);
    cairo_curve_to(cr, knee.x + o * 34, calfY - 36, ankle.x + o * 16, ankle.y + 30, ankle.x + o * 14, ankle.y);
    cairo_line_to(cr, ankle.x + i * 14, ankle.y);
    cairo_curve_to(cr, ankle.x + i * 16, ankle.y + 30, knee.x + i * 30, calfY - 36, knee.x + i * 31, calfY);
    cairo_curve_to(cr, knee.x + i * 32, calfY + 24, knee.x + i * 23, knee.y - 20, knee.x + i * 25, knee.y);
    cairo_curve_to(cr, knee.x + i * 27, knee.y + 50, hip.x + i * 32, hip.y - 70, hip.x + i * 32, hip.y);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, hip.y, palette::skin, ankle.y, darker(palette::skin, 0.06), palette::ink, kLine);
    // The knee.
    cairo_new_sub_path(cr);
    cairo_arc(cr, knee.x, knee.y + 8, 10, kPi * 1.15, kPi * 1.85);
    stroke_round(cr, kSkinLine, 2.2);
}

void foot(cairo_t* cr, Point at, double side) {
    foot_path(cr, at, side);
    // The shade the leg has at the ankle.
    set_colour(cr, darker(palette::skin, 0.06));
    cairo_fill(cr);
    // Outlined below the ankle only, so that the leg carries on into the foot.
    cairo_save(cr);
    cairo_rectangle(cr, at.x - 60, at.y - 40, 120, 68);
    cairo_clip(cr);
    foot_path(cr, at, side);
    stroke_round(cr, palette::ink, kLine);
    cairo_restore(cr);
    for (int k = 0; k < 3; ++k) {
        const double x = at.x + side * 3 - side * (8 - k * 7);
        cairo_move_to(cr, x, at.y - 4);
        cairo_line_to(cr, x, at.y - 10);
    }
    stroke_round(cr, kSkinLine, 1.8);
}

// Her short neck from under the chin to the base, a soft shadow under the chin.
void neck(cairo_t* cr) {
    const double x = kNeck.x, n = kNeckHalfWidth;
    cairo_new_path(cr);
    cairo_move_to(cr, x - n + 2, kChinY + 14);
    cairo_curve_to(cr, x - n, kChinY - 2, x - n, kNeck.y + 8, x - n - 4, kNeck.y - 2);
    cairo_line_to(cr, x + n + 4, kNeck.y - 2);
    cairo_curve_to(cr, x + n, kNeck.y + 8, x + n, kChinY - 2, x + n - 2, kChinY + 14);
    cairo_close_path(cr);
    set_colour(cr, palette::skin);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    ellipse_path(cr, x, kChinY + 2, n + 6, 10);
    set_colour(cr, lady::kSkinShade);
    cairo_fill(cr);
    cairo_restore(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x + side * (n - 2), kChinY + 14);
        cairo_curve_to(cr, x + side * n, kChinY - 2, x + side * n, kNeck.y + 8, x + side * (n + 4), kNeck.y - 2);
    }
    stroke_round(cr, palette::ink, kLine);
}

// Her sloping shoulders and the top of her chest above the slip.
void shoulders(cairo_t* cr) {
    const double x = kMiddleX, n = kNeckHalfWidth, d = kShoulderDx;
    const auto outline = [&] {
        cairo_move_to(cr, x - n - 4, kNeck.y - 2);
        cairo_curve_to(cr, x - n - 20, kShoulderY + 12, x - d + 24, kShoulderY + 4, x - d, kShoulderY - 2);
        cairo_line_to(cr, x - d, kBustY - 20);
        cairo_line_to(cr, x + d, kBustY - 20);
        cairo_line_to(cr, x + d, kShoulderY - 2);
        cairo_curve_to(cr, x + d - 24, kShoulderY + 4, x + n + 20, kShoulderY + 12, x + n + 4, kNeck.y - 2);
    };
    cairo_new_path(cr);
    outline();
    cairo_close_path(cr);
    set_colour(cr, palette::skin);
    cairo_fill(cr);
    // Outlined along the shoulders only: the neck carries on above.
    outline();
    stroke_round(cr, palette::ink, kLine);
    // Collarbones.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x + side * 14, 664);
        cairo_curve_to(cr, x + side * 28, 668, x + side * 42, 668, x + side * 56, 661);
    }
    stroke_round(cr, kSkinLine, 2);
}

// A cream slip on thin straps from a straight neckline down to above her knees, easing over
// the waist and hips.
void slip(cairo_t* cr) {
    const double x = kMiddleX;
    const double b = kBustHalf - 2, w = kWaistHalf - 2, h = kHipHalf - 2, hem = 284, top = kBustY - 4;
    cairo_new_path(cr);
    cairo_move_to(cr, x - b, top + 4);
    cairo_curve_to(cr, x - 24, top - 6, x + 24, top - 6, x + b, top + 4);
    cairo_curve_to(cr, x + b + 6, kBustY - 30, x + w, kWaistY + 30, x + w, kWaistY);
    cairo_curve_to(cr, x + w, kWaistY - 32, x + h, kHipY + 34, x + h, kHipY);
    cairo_curve_to(cr, x + h + 2, kHipY - 40, x + h + 5, hem + 40, x + h + 6, hem);
    cairo_curve_to(cr, x + 30, hem - 6, x - 30, hem - 6, x - h - 6, hem);
    cairo_curve_to(cr, x - h - 5, hem + 40, x - h - 2, kHipY - 40, x - h, kHipY);
    cairo_curve_to(cr, x - h, kHipY + 34, x - w, kWaistY - 32, x - w, kWaistY);
    cairo_curve_to(cr, x - w, kWaistY + 30, x - b - 6, kBustY - 30, x - b, top + 4);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, top, palette::cream, hem, hex(0xF1E2D4), palette::ink, kLine);
    // Thin straps up over her shoulders.
    for (double pass : {0.0, 1.0}) {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, x + side * 38, top);
            cairo_curve_to(cr, x + side * 39, 640, x + side * 41, 666, x + side * 44, kNeck.y - 11);
        }
        stroke_round(cr, pass == 0 ? hex(0xC9AE98) : palette::cream, pass == 0 ? 6.5 : 3.5);
    }
    // Lace along the neckline and the hem.
    for (double t = -0.8; t <= 0.81; t += 0.2) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + t * (b - 8), top - 2 + 6 * t * t, 4, kPi, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + t * (h - 2), hem + 4 - 4 * (1 - t * t), 5, 0, kPi);
    }
    stroke_round(cr, hex(0xE2CDB9), 2);
}

// One finger as a soft tapering tube from its knuckle to its tip, outlined.
void finger(cairo_t* cr, Point from, Point bend, Point tip, double width) {
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, bend.x, bend.y, bend.x, bend.y, tip.x, tip.y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width + 2 * 2.2);
    set_colour(cr, palette::ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    set_colour(cr, palette::skin);
    cairo_stroke(cr);
}

// Her open right hand hanging at her side, seen from the outside: the back of the hand and
// four fingers in one shape, their tips a little apart and curling towards her, the thumb in
// front along her side.
void hanging_hand(cairo_t* cr, Point at) {
    const double x = at.x, y = at.y;
    const auto outline = [&] {
        cairo_move_to(cr, x + 13, y + 24);
        cairo_curve_to(cr, x + 17, y + 12, x + 17, y - 8, x + 12, y - 20);
        // The fingertips, from the little finger round to the first.
        cairo_curve_to(cr, x + 10, y - 26, x + 4, y - 26, x + 3, y - 22);
        cairo_curve_to(cr, x + 1, y - 29, x - 5, y - 29, x - 6, y - 23);
        cairo_curve_to(cr, x - 8, y - 27, x - 13, y - 25, x - 13, y - 19);
        cairo_curve_to(cr, x - 15, y - 8, x - 13, y + 10, x - 12, y + 24);
    };
    cairo_new_path(cr);
    outline();
    cairo_close_path(cr);
    set_colour(cr, palette::skin);
    cairo_fill(cr);
    outline();
    stroke_round(cr, palette::ink, kLine);
    // The gaps between the fingers.
    for (double dx : {-1.5, 7.5}) {
        cairo_move_to(cr, x + dx, y - 22);
        cairo_curve_to(cr, x + dx + 1, y - 16, x + dx + 1, y - 10, x + dx + 1, y - 6);
    }
    stroke_round(cr, kSkinLine, 1.8);
    // The thumb, along the front of the hand.
    finger(cr, {x - 9, y + 14}, {x - 16, y + 2}, {x - 12, y - 10}, 9);
}

void draw_character(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    leg(cr, kLeftHipJoint, kLeftKnee, kLeftAnkle, -1);
    leg(cr, kRightHipJoint, kRightKnee, kRightAnkle, 1);
    foot(cr, kLeftFoot, -1);
    foot(cr, kRightFoot, 1);
    neck(cr);
    shoulders(cr);
    slip(cr);
    // Full upper arms over her sides under round shoulders; the hand sprite carries the left
    // forearm from the elbow.
    limb(cr, {{kLeftShoulder, kShoulderHalf}, {kLeftElbow, kElbowHalf}});
    limb(cr, {{kRightShoulder, kShoulderHalf}, {kRightElbow, kElbowHalf}, {kRightWrist, kWristHalf}});
    hanging_hand(cr, kRightHand);
    draw_head(cr);
}

// The left forearm from the elbow and her fist closed round the bag's handle, seen from the
// front: the fingers wrapped round it in a stack, the thumb over the first of them.
void draw_hand(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    limb(cr, {{kLeftElbow, kElbowHalf}, {kLeftWrist, kWristHalf}}, false);
    fist_path(cr);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    // The creases between the fingers, and their knuckles along the inner side.
    const double x = kLeftFist.x, y = kLeftFist.y;
    for (int k = 0; k < 3; ++k) {
        const double cy = y - 13 + k * 8;
        cairo_move_to(cr, x - 4, cy + 1);
        cairo_curve_to(cr, x + 4, cy - 1, x + 10, cy - 1, x + kFistRx - 1 - (k == 0 ? 4 : 0), cy + 1);
    }
    stroke_round(cr, kSkinLine, 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - 8, y - 2, 9, kPi * 0.6, kPi * 1.35);
    stroke_round(cr, kSkinLine, 1.8);
    // The thumb over the first finger, its tip towards her middle.
    finger(cr, {x - 12, y + 9}, {x - 2, y + 13}, {x + 10, y + 10}, 9);
}

// Both eye whites, as the makeup stage draws each (in makeup design units).
void draw_eye_white(cairo_t* cr) {
    makeup::draw_eye_white(cr, face::kLeftEye);
    makeup::draw_eye_white(cr, face::kRightEye);
}

// Her eyes in the makeup stage's first eye colour, the one she starts with there.
void draw_eyes(cairo_t* cr) {
    makeup::draw_iris(cr, face::kLeftEye, makeup::iris_colour(1));
    makeup::draw_iris(cr, face::kRightEye, makeup::iris_colour(1));
}

// Her own lips: the makeup stage's first lipstick, which is her bare lip colour.
void draw_lips(cairo_t* cr) { makeup::draw_lips(cr, makeup::lips_colour(1)); }

// Her own thin grey brows and faint liner, as the makeup stage's bare face has them.
void draw_brows(cairo_t* cr) {
    makeup::draw_brow(cr, face::kLeftBrow, -1, makeup::natural_brows());
    makeup::draw_brow(cr, face::kRightBrow, 1, makeup::natural_brows());
}
void draw_liner(cairo_t* cr) {
    makeup::draw_liner(cr, face::kLeftEye, -1, makeup::natural_liner());
    makeup::draw_liner(cr, face::kRightEye, 1, makeup::natural_liner());
}

void draw_side_panel(cairo_t* cr, double w, double h) {
    rounded_rect_path(cr, 4, 4, w - 8, h - 8, 26);
    fill_gradient_and_outline(cr, 4, hex(0xFFF1F8), h - 4, hex(0xFFD3E8), palette::rose, 5);
    rounded_rect_path(cr, 14, 14, w - 28, h - 28, 18);
    cairo_set_line_width(cr, 2.5);
    set_colour(cr, with_alpha(palette::pink, 0.7));
    cairo_set_dash(cr, std::vector<double>{8, 6}.data(), 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

const AssetRegistrar dressup_scene_assets{
    image_asset("Dressup_BG.png", 768, 1024, draw_background),
    box_image("Dressup_Character.png", kCharacterBox, draw_character),
    box_image("Dressup_Hand.png", kHandBox, draw_hand),
    face_image("Dressup_White_eye_part.png", kEyeBox, draw_eye_white),
    face_image("Dressup_Eyelance.png", kEyeBox, draw_eyes),
    face_image("Dressup_Lips.png", kLipsBox, draw_lips),
    face_image("Dressup_Eyebrows.png", kEyebrowBox, draw_brows),
    face_image("Dressup_Eyeliner.png", kEyelinerBox, draw_liner),
    image_asset("Dressup_Side_panel.png", 160, 560, draw_side_panel),
};

}  // namespace
}  // namespace assetgen
