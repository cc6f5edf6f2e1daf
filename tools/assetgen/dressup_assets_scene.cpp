// Dress-up stage art: the boutique background, the lady in her slip with the makeup stage's
// head (eye holes for the eye sprites), her own eyes, lips, brows and liner, the hand over the
// clothes, the side panel.
#include "draw_kit.h"
#include "dressup_head.h"
#include "image_asset.h"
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
// a soft knee, a rounded calf and a slim ankle.
void leg(cairo_t* cr, Point hip, Point knee, Point ankle, double outer) {
    const double o = outer, i = -outer;
    cairo_new_path(cr);
    cairo_move_to(cr, hip.x + o * 34, hip.y);
    cairo_curve_to(cr, hip.x + o * 36, hip.y - 60, knee.x + o * 27, knee.y + 50, knee.x + o * 24, knee.y);
    cairo_curve_to(cr, knee.x + o * 34, knee.y - 56, ankle.x + o * 18, ankle.y + 76, ankle.x + o * 12, ankle.y);
    cairo_line_to(cr, ankle.x + i * 12, ankle.y);
    cairo_curve_to(cr, ankle.x + i * 16, ankle.y + 76, knee.x + i * 28, knee.y - 50, knee.x + i * 22, knee.y);
    cairo_curve_to(cr, knee.x + i * 25, knee.y + 50, hip.x + i * 28, hip.y - 60, hip.x + i * 28, hip.y);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, hip.y, palette::skin, ankle.y, darker(palette::skin, 0.06), palette::ink, kLine);
    // The knee.
    cairo_new_sub_path(cr);
    cairo_arc(cr, knee.x, knee.y + 8, 9, kPi * 1.15, kPi * 1.85);
    stroke_round(cr, kSkinLine, 2.2);
}

void foot(cairo_t* cr, Point at, double side) {
    foot_path(cr, at, side);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    for (int k = 0; k < 3; ++k) {
        const double x = at.x + side * 3 - side * (8 - k * 7);
        cairo_move_to(cr, x, at.y - 4);
        cairo_line_to(cr, x, at.y - 10);
    }
    stroke_round(cr, kSkinLine, 1.8);
}

// Neck, shoulders and the top of her chest above the slip.
void shoulders(cairo_t* cr) {
    const double x = kMiddleX, d = kShoulderDx;
    cairo_rectangle(cr, kNeck.x - kNeckHalfWidth, kShoulderY, 2 * kNeckHalfWidth, kChinY + 16 - kShoulderY);
    fill_and_outline(cr, darker(palette::skin, 0.04), palette::ink, kLine);
    cairo_new_path(cr);
    cairo_move_to(cr, kNeck.x - kNeckHalfWidth, 686);
    cairo_curve_to(cr, kNeck.x - 34, 668, x - d + 20, 664, x - d + 4, 650);
    cairo_curve_to(cr, x - d - 10, 636, x - kBustHalf - 12, 608, x - kBustHalf, 598);
    cairo_line_to(cr, x + kBustHalf, 598);
    cairo_curve_to(cr, x + kBustHalf + 12, 608, x + d + 10, 636, x + d - 4, 650);
    cairo_curve_to(cr, x + d - 20, 664, kNeck.x + 34, 668, kNeck.x + kNeckHalfWidth, 686);
    cairo_close_path(cr);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    // Collarbones.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x + side * 14, 660);
        cairo_curve_to(cr, x + side * 28, 664, x + side * 42, 664, x + side * 56, 656);
    }
    stroke_round(cr, kSkinLine, 2);
}

// A cream slip from a straight neckline on thin straps down to above the knees, shaped by
// the bust, waist and hips.
void slip(cairo_t* cr) {
    const double x = kMiddleX;
    const double b = kBustHalf - 2, w = kWaistHalf - 2, h = kHipHalf - 2, hem = 384;
    cairo_new_path(cr);
    cairo_move_to(cr, x - b + 4, 612);
    cairo_curve_to(cr, x - 24, 600, x + 24, 600, x + b - 4, 612);
    cairo_curve_to(cr, x + b + 2, 580, x + w, 560, x + w, kWaistY);
    cairo_curve_to(cr, x + w, 500, x + h, 480, x + h, kHipY);
    cairo_curve_to(cr, x + h + 2, 420, x + h + 2, 400, x + h, hem);
    cairo_curve_to(cr, x + 30, hem - 6, x - 30, hem - 6, x - h, hem);
    cairo_curve_to(cr, x - h - 2, 400, x - h - 2, 420, x - h, kHipY);
    cairo_curve_to(cr, x - h, 480, x - w, 500, x - w, kWaistY);
    cairo_curve_to(cr, x - w, 560, x - b - 2, 580, x - b + 4, 612);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, 612, palette::cream, hem, hex(0xF1E2D4), palette::ink, kLine);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x + side * 44, 608);
        cairo_line_to(cr, x + side * 50, 652);
    }
    stroke_round(cr, hex(0xE2CDB9), 4);
    // Lace along the neckline and the hem.
    for (double t = -0.8; t <= 0.81; t += 0.2) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + t * (b - 8), 604 - 6 * (1 - t * t), 4, kPi, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + t * (h - 6), hem + 4 - 4 * (1 - t * t), 5, 0, kPi);
    }
    stroke_round(cr, hex(0xE2CDB9), 2);
}

// A relaxed hand hanging at her side, fingers down, thumb forward.
void hanging_hand(cairo_t* cr, Point at) {
    cairo_new_path(cr);
    cairo_move_to(cr, at.x - 12, at.y + 14);
    cairo_curve_to(cr, at.x - 18, at.y - 4, at.x - 14, at.y - 24, at.x - 2, at.y - 26);
    cairo_curve_to(cr, at.x + 10, at.y - 26, at.x + 16, at.y - 8, at.x + 12, at.y + 14);
    cairo_close_path(cr);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    ellipse_path(cr, at.x - 12, at.y - 2, 6, 11);
    fill_and_outline(cr, palette::skin, palette::ink, 2.5);
    for (double dx : {-2.0, 5.0}) {
        cairo_move_to(cr, at.x + dx, at.y - 10);
        cairo_line_to(cr, at.x + dx, at.y - 22);
    }
    stroke_round(cr, kSkinLine, 1.8);
}

void draw_character(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    leg(cr, kLeftHipJoint, kLeftKnee, kLeftAnkle, -1);
    leg(cr, kRightHipJoint, kRightKnee, kRightAnkle, 1);
    foot(cr, kLeftFoot, -1);
    foot(cr, kRightFoot, 1);
    // Upper arms under round shoulders; the hand sprite carries the left forearm from the elbow.
    limb(cr, {{kLeftShoulder, 18}, {kLeftElbow, 14.5}});
    limb(cr, {{kRightShoulder, 18}, {kRightElbow, 14}, {{kRightHand.x - 1, kRightHand.y + 16}, 10.5}});
    hanging_hand(cr, kRightHand);
    shoulders(cr);
    slip(cr);
    draw_head(cr);
}

// The left forearm from the elbow and her fist, closed round whatever hangs from it.
void draw_hand(cairo_t* cr) {
    limb(cr, {{kLeftElbow, 14.5}, {{kLeftFist.x - 3, kLeftFist.y + 12}, 11}}, false);
    cairo_arc(cr, kLeftFist.x, kLeftFist.y, 16, 0, 2 * kPi);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, kLeftFist.x + 3, kLeftFist.y + 7 - k * 7);
        cairo_line_to(cr, kLeftFist.x + 14, kLeftFist.y + 7 - k * 7);
    }
    stroke_round(cr, kSkinLine, 2);
    // The thumb over the fingers.
    ellipse_path(cr, kLeftFist.x + 4, kLeftFist.y + 10, 9, 5.5);
    fill_and_outline(cr, palette::skin, palette::ink, 2.5);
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
