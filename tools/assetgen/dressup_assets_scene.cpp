// Dress-up stage art: the boutique background, the lady in her slip with the makeup stage's
// head (eye holes for the eye sprites), her eyes and lips, the hand over the clothes, the side panel.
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

void skin_tube(cairo_t* cr, std::initializer_list<Point> points, double width) {
    std::vector<Circle> line;
    for (const Point& p : points) line.push_back({p.x, p.y, 0});
    draw_tube(cr, line, width, palette::skin, palette::ink, kLine);
}

// Her head as the makeup stage draws it, shrunk onto the figure.
void draw_head(cairo_t* cr) {
    cairo_save(cr);
    enter_makeup_units(cr);
    makeup::draw_bare_head(cr);
    cairo_restore(cr);
}

void draw_character(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Legs and bare feet.
    skin_tube(cr, {{352, 400}, {344, 200}, {kLeftFoot.x, kLeftFoot.y + 16}}, 34);
    skin_tube(cr, {{400, 400}, {402, 200}, {kRightFoot.x, kRightFoot.y + 16}}, 34);
    for (const Point& foot : {kLeftFoot, kRightFoot}) {
        ellipse_path(cr, foot.x, foot.y, 22, 13);
        fill_and_outline(cr, palette::skin, palette::ink, kLine);
    }
    // Neck, shoulders and the upper left arm; the hand sprite carries on from the elbow.
    // The neck runs up under the chin, where the head covers its top.
    cairo_rectangle(cr, kNeck.x - kNeckHalfWidth, kShoulderY - 10, 2 * kNeckHalfWidth, kChinY + 20 - kShoulderY);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    skin_tube(cr, {{kNeck.x - kShoulderDx + 4, kShoulderY - 4}, kLeftElbow}, 30);
    skin_tube(cr, {{kNeck.x + kShoulderDx - 4, kShoulderY - 4}, kRightElbow, kRightHand}, 30);
    cairo_move_to(cr, kNeck.x - kShoulderDx, kShoulderY - 18);
    cairo_curve_to(cr, kNeck.x - 60, kShoulderY + 8, kNeck.x + 60, kShoulderY + 8, kNeck.x + kShoulderDx,
                   kShoulderY - 18);
    cairo_line_to(cr, kNeck.x + 56, kShoulderY - 40);
    cairo_line_to(cr, kNeck.x - 56, kShoulderY - 40);
    cairo_close_path(cr);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    // A plain cream slip, from a low neckline to above the knees.
    cairo_move_to(cr, 326, 636);
    cairo_curve_to(cr, 350, 628, 414, 628, 438, 636);
    cairo_line_to(cr, 430, 540);
    cairo_line_to(cr, 452, 380);
    cairo_line_to(cr, 306, 380);
    cairo_line_to(cr, 334, 540);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, 636, palette::cream, 380, hex(0xF1E2D4), palette::ink, kLine);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, kNeck.x + side * 50, 636);
        cairo_line_to(cr, kNeck.x + side * 56, kShoulderY - 6);
    }
    cairo_set_line_width(cr, 4);
    set_colour(cr, hex(0xE2CDB9));
    cairo_stroke(cr);
    // The right hand rests on her hip, over the slip.
    ellipse_path(cr, kRightHand.x, kRightHand.y, 16, 18);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    draw_head(cr);
}

void draw_hand(cairo_t* cr) {
    skin_tube(cr, {kLeftElbow, {kLeftFist.x - 2, kLeftFist.y + 14}}, 28);
    cairo_arc(cr, kLeftFist.x, kLeftFist.y, 17, 0, 2 * kPi);
    fill_and_outline(cr, palette::skin, palette::ink, kLine);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, kLeftFist.x + 4, kLeftFist.y + 8 - k * 7);
        cairo_line_to(cr, kLeftFist.x + 15, kLeftFist.y + 8 - k * 7);
    }
    cairo_set_line_width(cr, 2);
    set_colour(cr, kSkinLine);
    cairo_stroke(cr);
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
    image_asset("Dressup_Side_panel.png", 160, 560, draw_side_panel),
};

}  // namespace
}  // namespace assetgen
