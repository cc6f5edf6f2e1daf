// The spa tools, on the shelf and in the hand: mask bowl and brush, shower, soap and its dish,
// cucumber plate, steamer, tweezers, towel and the eye pads. Each is drawn in local units,
// y up, around the image centre, which is where the finger holds it.
#include "draw_kit.h"
#include "spa_layout.h"

#include <cmath>

namespace assetgen {
namespace {

const Colour kMaskPink = hex(0xF7A1C4);
const Colour kChrome = hex(0xD6DCE6);
const Colour kSoap = hex(0xC7B2F2);

// A bowl of pink mask paste.
void draw_mask_tray(cairo_t* cr) {
    ellipse_path(cr, 0, 8, 92, 26);
    fill_and_outline(cr, kMaskPink, palette::ink, 4);
    draw_blob(cr, {{-40, 14, 14}, {-14, 20, 16}, {14, 18, 15}, {38, 12, 12}}, lighter(kMaskPink, 0.3),
              darker(kMaskPink, 0.2), 2);
    cairo_move_to(cr, -94, 8);
    cairo_curve_to(cr, -90, -44, 90, -44, 94, 8);
    fill_and_outline(cr, palette::white, palette::ink, 4);
    cairo_move_to(cr, -60, -16);
    cairo_curve_to(cr, -30, -28, 30, -28, 60, -16);
    stroke_round(cr, palette::pink, 5);
}

// A wide mask brush standing up: wooden handle, chrome ferrule, pink bristles whose middle is
// 50 units above the centre (where the canvas is erased).
void draw_mask_brush(cairo_t* cr) {
    rounded_rect_path(cr, -9, -72, 18, 92, 9);
    fill_and_outline(cr, hex(0xD9A66B), palette::ink, 3.5);
    rounded_rect_path(cr, -16, 16, 32, 16, 4);
    fill_and_outline(cr, kChrome, palette::ink, 3.5);
    cairo_move_to(cr, -16, 32);
    cairo_curve_to(cr, -26, 50, -24, 64, -18, 72);
    cairo_line_to(cr, 18, 72);
    cairo_curve_to(cr, 24, 64, 26, 50, 16, 32);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, 72, palette::rose, 32, palette::cream, palette::ink, 3.5);
    for (double x : {-10.0, 0.0, 10.0}) {
        cairo_move_to(cr, x * 0.8, 36);
        cairo_line_to(cr, x, 66);
    }
    stroke_round(cr, with_alpha(palette::white, 0.6), 2);
}

// The shower head with its nozzle face at (x, y), facing `down` or to the left.
void shower_head(cairo_t* cr, double x, double y, bool down) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (!down) cairo_rotate(cr, -kPi / 2);
    ellipse_path(cr, 0, 0, 46, 20);
    fill_and_outline(cr, kChrome, palette::ink, 4);
    ellipse_path(cr, 0, -4, 36, 10);
    fill_and_outline(cr, palette::sky, darker(palette::sky, 0.4), 2);
    for (double dx = -24; dx <= 24; dx += 12) {
        cairo_arc(cr, dx, -4, 2.2, 0, 2 * kPi);
        set_colour(cr, palette::ink);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void draw_shower_on_shelf(cairo_t* cr) {
    draw_tube(cr, {{-60, 0, 0}, {96, -4, 0}}, 20, kChrome, palette::ink, 3.5);
    rounded_rect_path(cr, 60, -12, 40, 20, 8);
    fill_and_outline(cr, palette::teal, palette::ink, 3);
    shower_head(cr, -72, 0, false);
}

// Held upright: the handle in the fingers, the head 100 units above spraying down.
void draw_shower_in_hand(cairo_t* cr) {
    draw_tube(cr, {{0, -110, 0}, {0, 90, 0}}, 22, kChrome, palette::ink, 3.5);
    rounded_rect_path(cr, -12, -112, 24, 44, 8);
    fill_and_outline(cr, palette::teal, palette::ink, 3);
    shower_head(cr, 0, 100, true);
}

void draw_soap(cairo_t* cr) {
    rounded_rect_path(cr, -56, -32, 112, 64, 22);
    fill_gradient_and_outline(cr, 32, lighter(kSoap, 0.35), -32, kSoap, palette::ink, 4);
    ellipse_path(cr, -18, 12, 24, 8);
    set_colour(cr, with_alpha(palette::white, 0.6));
    cairo_fill(cr);
    for (const Circle& b : {Circle{26, 18, 7}, Circle{38, 6, 5}, Circle{16, 2, 4}}) {
        cairo_arc(cr, b.x, b.y, b.r, 0, 2 * kPi);
        fill_and_outline(cr, with_alpha(palette::white, 0.7), palette::sky, 1.5);
    }
}

void draw_soap_dish_back(cairo_t* cr) {
    ellipse_path(cr, 0, 0, 80, 20);
    fill_and_outline(cr, hex(0xB9E6F5), palette::ink, 4);
    ellipse_path(cr, 0, 2, 64, 12);
    set_colour(cr, hex(0x8FD0E8));
    cairo_fill(cr);
}

void draw_soap_dish_front(cairo_t* cr) {
    cairo_move_to(cr, -86, 10);
    cairo_curve_to(cr, -80, -22, 80, -22, 86, 10);
    cairo_curve_to(cr, 60, 0, -60, 0, -86, 10);
    cairo_close_path(cr);
    fill_and_outline(cr, hex(0xB9E6F5), palette::ink, 4);
}

void draw_plate(cairo_t* cr) {
    ellipse_path(cr, 0, 0, 124, 30);
    fill_and_outline(cr, palette::white, palette::ink, 4);
    ellipse_path(cr, 0, 2, 96, 20);
    fill_and_outline(cr, palette::cream, hex(0x9ADFFF), 3);
}

// A facial steamer: a round tank below and the spout, whose mouth is at the centre so the
// steam rises from there.
void draw_steamer(cairo_t* cr) {
    rounded_rect_path(cr, -50, -90, 100, 24, 10);
    fill_and_outline(cr, palette::lavender, palette::ink, 4);
    ellipse_path(cr, 0, -46, 46, 30);
    fill_and_outline(cr, palette::white, palette::ink, 4);
    ellipse_path(cr, -8, -44, 18, 14);
    fill_and_outline(cr, with_alpha(palette::sky, 0.8), darker(palette::sky, 0.4), 2);
    cairo_move_to(cr, -14, -18);
    cairo_line_to(cr, -24, 6);
    cairo_line_to(cr, 24, 6);
    cairo_line_to(cr, 14, -18);
    cairo_close_path(cr);
    fill_and_outline(cr, palette::lavender, palette::ink, 4);
    ellipse_path(cr, 0, 6, 24, 6);
    fill_and_outline(cr, darker(palette::lavender, 0.3), palette::ink, 3);
    cairo_arc(cr, 34, -64, 5, 0, 2 * kPi);
    fill_and_outline(cr, palette::mint, palette::ink, 2);
}

// Tweezers lying with their tips to the left, the tips' middle at (-75, -10). `gap` is how far
// apart the tips are (0: closed on a hair).
void draw_tweezers(cairo_t* cr, double gap) {
    for (double side : {1.0, -1.0}) {
        const double tipY = -10 + side * gap / 2;
        cairo_move_to(cr, 80, -10 + side * 8);
        cairo_curve_to(cr, 20, -10 + side * 16, -40, tipY + side * 4, -80, tipY);
        stroke_round(cr, palette::ink, 11);
        cairo_move_to(cr, 80, -10 + side * 8);
        cairo_curve_to(cr, 20, -10 + side * 16, -40, tipY + side * 4, -80, tipY);
        stroke_round(cr, kChrome, 6);
    }
    rounded_rect_path(cr, 70, -24, 16, 28, 6);
    fill_and_outline(cr, palette::rose, palette::ink, 3);
    for (double x : {0.0, 12.0, 24.0}) {
        cairo_move_to(cr, x, -10 + 12);
        cairo_line_to(cr, x + 4, -10 + 14);
    }
    stroke_round(cr, palette::ink, 2);
}

// A folded towel held in the hand.
void draw_towel_in_hand(cairo_t* cr) {
    rounded_rect_path(cr, -64, -44, 128, 88, 22);
    fill_and_outline(cr, palette::pink, palette::ink, 4);
    for (double y : {-10.0, 14.0}) {
        cairo_move_to(cr, -58, y);
        cairo_curve_to(cr, -20, y + 6, 20, y - 6, 58, y);
    }
    stroke_round(cr, lighter(palette::pink, 0.4), 4);
    cairo_move_to(cr, -60, -30);
    cairo_line_to(cr, 60, -30);
    stroke_round(cr, palette::white, 5);
}

Point centre() { return {0, 0}; }

const AssetRegistrar spa_tool_assets{
    placed_image("Use_Pink_Mask_Tools_panel.png", centre(), 200, 84, draw_mask_tray),
    placed_image("Use_Pink_mask_Tools_brush_Panel.png", centre(), 60, 150, draw_mask_brush),
    placed_image("Use_Shower_On_use.png", centre(), 220, 100, draw_shower_on_shelf, 3),
    placed_image("Use_Shower_On_Panel.png", centre(), 110, 240, draw_shower_in_hand, 3),
    placed_image("Use_Soap.png", centre(), 120, 72, draw_soap),
    placed_image("Use_Soap_Stand_Back.png", centre(), 170, 50, draw_soap_dish_back),
    placed_image("Use_Soap_Stand_Front.png", centre(), 180, 40, draw_soap_dish_front),
    placed_image("Use_Plate.png", centre(), 260, 70, draw_plate),
    image_asset("Use_Cuke_2.png", 92, 92, draw_cucumber_pad),
    image_asset("spaeyemaskleft1.png", 104, 104, draw_cucumber_pad),
    image_asset("spaeyemaskright.png", 104, 104, draw_cucumber_pad),
    placed_image("Use_Steamer.png", centre(), 130, 190, draw_steamer),
    placed_image(
        "Use_Tweezer_1.png", centre(), 172, 48, [](cairo_t* cr) { draw_tweezers(cr, 14); }, 5),
    placed_image(
        "Use_Tweezer_2.png", centre(), 172, 48, [](cairo_t* cr) { draw_tweezers(cr, 0); }, 3),
    placed_image("Use_Towel_On_Hand.png", centre(), 140, 100, draw_towel_in_hand),
};

}  // namespace
}  // namespace assetgen
