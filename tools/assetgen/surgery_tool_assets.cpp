// The surgery stage's tray and tools, each drawn twice where the stage needs it: lying on the
// tray, and in the hand with its working tip where the stage's contact probe sits (offsets from
// the image centre in design units: plucker +70 up, syringe +100, pencil 30 left and 80 up,
// gel tube +80; the laser's beam ends 100 left and 170 above its grip point).
#include <cmath>

#include "image_asset.h"
#include "surgery_art.h"

namespace assetgen {
namespace {

using namespace surgery;

const Colour kCotton = hex(0xFFFFFF);
const Colour kBarrel = with_alpha(hex(0xE8F6FF), 0.45);
const Colour kSerum = hex(0x7FD3F0);
const Colour kMarker = hex(0x6C5CE7);
const Colour kLaserBody = hex(0x5E6B7A);

void draw_tray(cairo_t* cr, double w, double h) {
    rounded_rect_path(cr, 6, 20, w - 12, h - 30, 34);
    fill_gradient_and_outline(cr, 20, hex(0xF2F6FA), h - 10, hex(0xA9B7C4), palette::ink, 5);
    rounded_rect_path(cr, 30, 40, w - 60, h - 72, 24);
    fill_gradient_and_outline(cr, 40, hex(0xD7E0E8), h - 32, hex(0xEEF3F7), with_alpha(palette::ink, 0.5), 3);
}

void cotton_ball(cairo_t* cr, double x, double y, double r) {
    draw_blob(cr, {{x - r * 0.4, y, r * 0.7}, {x + r * 0.4, y, r * 0.7}, {x, y - r * 0.35, r * 0.72}}, kCotton,
              hex(0xB8C4D0), 2.5);
}

// Tweezers from (x0, y0) (the hinge) to the tips at (x1, y1).
void tweezers(cairo_t* cr, double x0, double y0, double x1, double y1, double spread) {
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double nx = -dy / len * spread, ny = dx / len * spread;
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + dx * 0.4 + side * nx, y0 + dy * 0.4 + side * ny, x0 + dx * 0.8 + side * nx * 0.8,
                       y0 + dy * 0.8 + side * ny * 0.8, x1 + side * nx * 0.15, y1 + side * ny * 0.15);
        stroke_round(cr, palette::ink, 11);
    }
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + dx * 0.4 + side * nx, y0 + dy * 0.4 + side * ny, x0 + dx * 0.8 + side * nx * 0.8,
                       y0 + dy * 0.8 + side * ny * 0.8, x1 + side * nx * 0.15, y1 + side * ny * 0.15);
        stroke_round(cr, darker(kSteel, 0.1), 6);
    }
}

void draw_cotton_jar(cairo_t* cr, double w, double h) {
    rounded_rect_path(cr, 8, 34, w - 16, h - 40, 16);
    fill_and_outline(cr, with_alpha(hex(0xDFF3FF), 0.9), palette::ink, 4);
    for (double x : {28.0, 50.0, 68.0}) cotton_ball(cr, x, 48, 16);
    cotton_ball(cr, 40, 30, 16);
    rounded_rect_path(cr, 18, h - 44, w - 36, 26, 8);
    fill_and_outline(cr, palette::pink, palette::ink, 3);
    draw_text(cr, "+", w / 2, h - 23, 24, palette::white, palette::ink, 1.5);
}

void draw_plucker_on_tray(cairo_t* cr, double w, double h) {
    tweezers(cr, 14, h - 16, w - 30, 24, 8);
    cotton_ball(cr, w - 26, 24, 16);
}

void draw_plucker_in_hand(cairo_t* cr, double w, double h) {
    tweezers(cr, w / 2, h - 8, w / 2, 18, 10);
    cotton_ball(cr, w / 2, 16, 15);
}

// A syringe along the x axis from x0 (plunger end) to x1 (needle tip), centred on y.
void syringe(cairo_t* cr, double x0, double x1, double y, double thick) {
    const double len = x1 - x0;
    const double barrel0 = x0 + len * 0.18, barrel1 = x0 + len * 0.72;
    cairo_move_to(cr, barrel1, y);
    cairo_line_to(cr, x1, y);
    stroke_round(cr, palette::ink, 5);
    cairo_move_to(cr, barrel1, y);
    cairo_line_to(cr, x1 - 2, y);
    stroke_round(cr, kSteel, 2.5);
    cairo_rectangle(cr, x0 + 4, y - thick * 0.16, barrel0 - x0 + 10, thick * 0.32);
    fill_and_outline(cr, palette::white, palette::ink, 3);
    rounded_rect_path(cr, x0, y - thick * 0.5, 10, thick, 4);
    fill_and_outline(cr, palette::white, palette::ink, 3);
    rounded_rect_path(cr, barrel0, y - thick * 0.36, barrel1 - barrel0, thick * 0.72, 6);
    fill_and_outline(cr, kBarrel, palette::ink, 3.5);
    const double barrel = barrel1 - barrel0;
    cairo_rectangle(cr, barrel0 + barrel * 0.25, y - thick * 0.28, barrel * 0.72, thick * 0.56);
    set_colour(cr, with_alpha(kSerum, 0.85));
    cairo_fill(cr);
    for (int k = 1; k < 5; ++k) {
        const double x = barrel0 + (barrel1 - barrel0) * k / 5;
        cairo_move_to(cr, x, y - thick * 0.36);
        cairo_line_to(cr, x, y - thick * 0.1);
    }
    stroke_round(cr, palette::ink, 1.5);
}

void draw_syringe_on_tray(cairo_t* cr, double w, double h) { syringe(cr, 6, w - 6, h / 2, h * 0.8); }

void draw_syringe_in_hand(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    rotate_about(cr, w / 2, h / 2, -90);
    // Rotated a quarter turn: the needle tip ends at the top of the image.
    syringe(cr, w / 2 - h / 2 + 6, w / 2 + h / 2 - 6, h / 2, w * 0.75);
    cairo_restore(cr);
}

// The syringe set down at a zone lies with its needle up and left; d is that direction in
// image pixels (y down), about (-0.8, -0.6).
constexpr double kDx = -0.8, kDy = -0.6;

void along(cairo_t* cr, double cx, double cy, double from, double to) {
    cairo_move_to(cr, cx + kDx * from, cy + kDy * from);
    cairo_line_to(cr, cx + kDx * to, cy + kDy * to);
}

// Barrel from 40 units behind the centre to 40 ahead, needle on to 90: a clear glass barrel
// (the serum sprite shows through it) with finger grips at its back, a scale, a hub and the needle.
void draw_syringe_front(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, std::atan2(kDy, kDx));
    // Needle and hub.
    cairo_move_to(cr, 50, 0);
    cairo_line_to(cr, 90, 0);
    stroke_round(cr, palette::ink, 5);
    cairo_move_to(cr, 50, 0);
    cairo_line_to(cr, 88, 0);
    stroke_round(cr, kSteel, 2.5);
    cairo_move_to(cr, 39, -9);
    cairo_line_to(cr, 52, -4);
    cairo_line_to(cr, 52, 4);
    cairo_line_to(cr, 39, 9);
    cairo_close_path(cr);
    fill_and_outline(cr, hex(0xB9E4F5), palette::ink, 2.5);
    // Finger grips, then the glass barrel.
    rounded_rect_path(cr, -46, -27, 9, 54, 4);
    fill_and_outline(cr, palette::white, palette::ink, 3);
    rounded_rect_path(cr, -40, -15, 80, 30, 6);
    fill_and_outline(cr, kBarrel, palette::ink, 3.5);
    // A shine along the glass and the scale.
    cairo_move_to(cr, -32, -9);
    cairo_line_to(cr, 32, -9);
    stroke_round(cr, with_alpha(palette::white, 0.85), 3.5);
    for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, k * 10, 15);
        cairo_line_to(cr, k * 10, k % 2 == 0 ? 6 : 9);
    }
    stroke_round(cr, with_alpha(palette::ink, 0.75), 1.5);
    cairo_restore(cr);
}

void draw_liquid(cairo_t* cr, double w, double h) {
    along(cr, w / 2, h / 2, -30, 30);
    stroke_round(cr, with_alpha(kSerum, 0.95), 22);
}

// The plunger: a thumb rest behind the centre and a rod reaching 70 units ahead.
void draw_syringe_handle(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    along(cr, cx, cy, -10, 70);
    stroke_round(cr, palette::ink, 12);
    along(cr, cx, cy, -10, 70);
    stroke_round(cr, palette::white, 7);
    const double bx = cx - kDx * 14, by = cy - kDy * 14;
    cairo_move_to(cr, bx - kDy * 24, by + kDx * 24);
    cairo_line_to(cr, bx + kDy * 24, by - kDx * 24);
    stroke_round(cr, palette::ink, 14);
    cairo_move_to(cr, bx - kDy * 24, by + kDx * 24);
    cairo_line_to(cr, bx + kDy * 24, by - kDx * 24);
    stroke_round(cr, palette::white, 8);
}

// A surgical marker pen from (x0, y0) (its cap end) to its tip at (x1, y1).
void marker(cairo_t* cr, double x0, double y0, double x1, double y1, double thick) {
    const double dx = x1 - x0, dy = y1 - y0;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + dx * 0.82, y0 + dy * 0.82);
    stroke_round(cr, palette::ink, thick + 6);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + dx * 0.82, y0 + dy * 0.82);
    stroke_round(cr, kMarker, thick);
    cairo_move_to(cr, x0 + dx * 0.05, y0 + dy * 0.05);
    cairo_line_to(cr, x0 + dx * 0.3, y0 + dy * 0.3);
    stroke_round(cr, lighter(kMarker, 0.5), thick * 0.9);
    cairo_move_to(cr, x0 + dx * 0.82, y0 + dy * 0.82);
    cairo_line_to(cr, x1, y1);
    stroke_round(cr, palette::ink, thick * 0.5 + 4);
    cairo_move_to(cr, x0 + dx * 0.82, y0 + dy * 0.82);
    cairo_line_to(cr, x1, y1);
    stroke_round(cr, palette::cream, thick * 0.5);
    cairo_arc(cr, x1, y1, thick * 0.18, 0, 2 * kPi);
    set_colour(cr, kPencil);
    cairo_fill(cr);
}

void draw_pencil_on_tray(cairo_t* cr, double w, double h) { marker(cr, w - 14, h / 2 + 4, 14, h / 2 - 4, 22); }

// Tip 30 left of and 80 above the centre.
void draw_pencil_in_hand(cairo_t* cr, double w, double h) { marker(cr, w - 18, h - 12, w / 2 - 30, h / 2 - 80, 20); }

// An eye-smoothing visor: two round lenses on a band.
void visor(cairo_t* cr, double lx, double ly, double rx, double ry, double r) {
    cairo_move_to(cr, lx, ly);
    cairo_line_to(cr, rx, ry);
    stroke_round(cr, palette::ink, r * 0.62);
    cairo_move_to(cr, lx, ly);
    cairo_line_to(cr, rx, ry);
    stroke_round(cr, palette::lavender, r * 0.46);
    for (const auto& [x, y] : {std::pair{lx, ly}, std::pair{rx, ry}}) {
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        fill_and_outline(cr, palette::purple, palette::ink, 4);
        cairo_arc(cr, x, y, r * 0.7, 0, 2 * kPi);
        cairo_pattern_t* glass = cairo_pattern_create_radial(x - r * 0.2, y - r * 0.2, r * 0.1, x, y, r * 0.7);
        cairo_pattern_add_color_stop_rgba(glass, 0, 0.85, 0.97, 1.0, 0.95);
        cairo_pattern_add_color_stop_rgba(glass, 1, 0.45, 0.75, 0.95, 0.9);
        cairo_set_source(cr, glass);
        cairo_fill(cr);
        cairo_pattern_destroy(glass);
        draw_sparkle(cr, x - r * 0.3, y - r * 0.3, r * 0.45, palette::white);
    }
}

void draw_eye_tool(cairo_t* cr, double w, double h) { visor(cr, w * 0.27, h / 2, w * 0.73, h / 2, h * 0.4); }

// Lying on both eyes of the lady: lenses over (282, 588) and (473, 592).
void draw_eye_tool_applied(cairo_t* cr, double w, double h) {
    const Frame f{design_point(layout::surgery::kEyeToolApplied), w, h};
    visor(cr, f.px(kLeftEye.x), f.py(kLeftEye.y), f.px(kRightEye.x), f.py(kRightEye.y), 58);
}

// A laser pen with its emitter at (x1, y1) and its back end at (x0, y0).
void laser_pen(cairo_t* cr, double x0, double y0, double x1, double y1, double thick) {
    const double dx = x1 - x0, dy = y1 - y0;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke_round(cr, palette::ink, thick + 6);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke_round(cr, kLaserBody, thick);
    cairo_move_to(cr, x0 + dx * 0.55, y0 + dy * 0.55);
    cairo_line_to(cr, x0 + dx * 0.7, y0 + dy * 0.7);
    stroke_round(cr, palette::red, thick * 0.55);
    cairo_move_to(cr, x0 + dx * 0.1, y0 + dy * 0.1);
    cairo_line_to(cr, x0 + dx * 0.45, y0 + dy * 0.45);
    stroke_round(cr, lighter(kLaserBody, 0.35), thick * 0.3);
    cairo_arc(cr, x1, y1, thick * 0.42, 0, 2 * kPi);
    fill_and_outline(cr, kSteel, palette::ink, 3);
}

void draw_laser_on_tray(cairo_t* cr, double w, double h) {
    laser_pen(cr, w - 16, h / 2 + 6, 22, h / 2 - 6, 30);
    fill_glow(cr, 16, h / 2 - 7, 14, with_alpha(palette::red, 0.8));
}

// The grip point (the anchor, 0.5 and 0.8 of the image up from its bottom) lies on the pen;
// the red beam runs from the emitter to the spot 100 left of and 170 above it.
void draw_laser_in_hand(cairo_t* cr, double w, double h) {
    const double ax = w / 2, ay = h * 0.2;
    const double tx = ax - 100, ty = ay - 170;
    const double ex = ax - 40, ey = ay - 70;
    cairo_move_to(cr, ex, ey);
    cairo_line_to(cr, tx, ty);
    stroke_round(cr, with_alpha(palette::red, 0.35), 12);
    cairo_move_to(cr, ex, ey);
    cairo_line_to(cr, tx, ty);
    stroke_round(cr, hex(0xFF2D3C), 4);
    fill_glow(cr, tx, ty, 16, with_alpha(hex(0xFF4050), 0.9));
    laser_pen(cr, ax + 60, ay + 110, ex, ey, 30);
}

// A squeeze tube of gel, nozzle up, the nozzle's tip 80 above the centre.
void draw_gel_tube(cairo_t* cr, double w, double h) {
    const double cx = w / 2, top = h / 2 - 80;
    cairo_move_to(cr, cx - 30, h - 16);
    cairo_line_to(cr, cx + 30, h - 16);
    cairo_line_to(cr, cx + 24, top + 44);
    cairo_line_to(cr, cx - 24, top + 44);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, top + 44, hex(0xE9FBFF), h - 16, hex(0x9FE3F5), palette::ink, 4);
    rounded_rect_path(cr, cx - 34, h - 22, 68, 14, 4);
    fill_and_outline(cr, kSteel, palette::ink, 3);
    rounded_rect_path(cr, cx - 14, top + 20, 28, 26, 5);
    fill_and_outline(cr, palette::teal, palette::ink, 3);
    cairo_move_to(cr, cx - 6, top + 22);
    cairo_line_to(cr, cx - 2, top + 2);
    cairo_line_to(cr, cx + 2, top + 2);
    cairo_line_to(cr, cx + 6, top + 22);
    cairo_close_path(cr);
    fill_and_outline(cr, palette::teal, palette::ink, 2.5);
    // A drop on the label.
    const double dy = h * 0.62;
    cairo_move_to(cr, cx, dy - 16);
    cairo_curve_to(cr, cx + 14, dy, cx + 12, dy + 12, cx, dy + 12);
    cairo_curve_to(cr, cx - 12, dy + 12, cx - 14, dy, cx, dy - 16);
    fill_and_outline(cr, kSerum, palette::ink, 2.5);
}

void draw_flash(cairo_t* cr, double w, double h) {
    fill_glow(cr, w / 2, h / 2, w / 2, with_alpha(hex(0xFFF6C8), 0.9));
    draw_sparkle(cr, w / 2, h / 2, w * 0.42, palette::white);
    draw_sparkle(cr, w / 2, h / 2, w * 0.2, palette::sunny);
}

// A surgery lamp in the image's centre (off the top left corner), its beam towards the face.
void draw_lamp_light(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, w, cy + h * 0.08);
    cairo_line_to(cr, w * 0.82, h);
    cairo_line_to(cr, cx - 10, h);
    cairo_close_path(cr);
    cairo_pattern_t* beam = cairo_pattern_create_radial(cx, cy, 20, cx, cy, w * 0.55);
    cairo_pattern_add_color_stop_rgba(beam, 0, 1.0, 0.98, 0.8, 0.75);
    cairo_pattern_add_color_stop_rgba(beam, 1, 1.0, 0.96, 0.7, 0.0);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    cairo_arc(cr, cx, cy, 90, 0, 2 * kPi);
    fill_and_outline(cr, hex(0xE6EEF3), palette::ink, 6);
    cairo_arc(cr, cx, cy, 62, 0, 2 * kPi);
    fill_and_outline(cr, hex(0xFFF8D6), palette::ink, 4);
}

void draw_hint_arrow(cairo_t* cr, double w, double h) { draw_arrow(cr, 0, 0, w, h, false, palette::sunny); }

// An invisible hit target in the stage; drawn as a ring so a debug view can show it.
void draw_target(cairo_t* cr, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 2 * kPi);
    stroke_round(cr, palette::rose, 5);
    cairo_move_to(cr, w * 0.3, h * 0.3);
    cairo_line_to(cr, w * 0.7, h * 0.7);
    cairo_move_to(cr, w * 0.7, h * 0.3);
    cairo_line_to(cr, w * 0.3, h * 0.7);
    stroke_round(cr, palette::rose, 5);
}

// "Well Done!" when the surgery is finished: a ribbon across her chest under the chin and
// stars and glints around her head, leaving the face the player mended in view. The image
// is centred on the screen's centre, design point (384, 512); popup_y maps a design y into it.
constexpr int kPopupW = 768, kPopupH = 800;
constexpr double popup_y(double design_y) { return 512 + kPopupH / 2.0 - design_y; }

void draw_popup(cairo_t* cr, double w, double) {
    const double top = popup_y(322), bottom = popup_y(192), mid = (top + bottom) / 2;
    // The ribbon's folded tails behind its ends, notched.
    for (const double side : {-1.0, 1.0}) {
        const double inner = w / 2 + side * 200, outer = w / 2 + side * 300;
        cairo_move_to(cr, inner, top + 26);
        cairo_line_to(cr, outer, top + 26);
        cairo_line_to(cr, outer - side * 30, mid + 13);
        cairo_line_to(cr, outer, bottom + 22);
        cairo_line_to(cr, inner, bottom + 22);
        cairo_close_path(cr);
        fill_and_outline(cr, palette::rose, palette::ink, 5);
    }
    rounded_rect_path(cr, w / 2 - 240, top, 480, bottom - top, 26);
    fill_gradient_and_outline(cr, top, lighter(palette::pink, 0.25), bottom, palette::rose, palette::ink, 5);
    rounded_rect_path(cr, w / 2 - 226, top + 10, 452, bottom - top - 20, 18);
    stroke_dashed(cr, with_alpha(palette::white, 0.7), 2.5, 10);
    draw_text(cr, "Well Done!", w / 2, popup_y(262), 54, palette::white, palette::ink, 4.5);
    draw_text(cr, "Her skin looks young again", w / 2, popup_y(220), 23, palette::cream, palette::ink, 3);
    // Stars on the ribbon's ends and around her head, clear of her face.
    draw_star(cr, w / 2 - 240, top + 4, 26, palette::sunny);
    draw_star(cr, w / 2 + 240, top + 4, 26, palette::sunny);
    draw_star(cr, 132, popup_y(840), 28, palette::sunny);
    draw_star(cr, 628, popup_y(800), 24, palette::sunny);
    draw_star(cr, 84, popup_y(560), 20, palette::sunny);
    draw_star(cr, 686, popup_y(600), 22, palette::sunny);
    draw_glint(cr, 226, popup_y(880), 20, 2);
    draw_glint(cr, 506, popup_y(884), 18, 2);
    draw_glint(cr, 70, popup_y(700), 16, 1.8);
    draw_glint(cr, 700, popup_y(450), 18, 2);
    draw_glint(cr, 100, popup_y(400), 16, 1.8);
}

const AssetRegistrar surgery_tool_assets{
    image_asset("Tray.png", 560, 150, draw_tray),
    image_asset("Plucker_With_Cotton_Bottle.png", 90, 120, draw_cotton_jar),
    image_asset("Plucker_With_Cotton.png", 150, 64, draw_plucker_on_tray),
    image_asset("Use_Plucker.png", 90, 170, with_margin(3, draw_plucker_in_hand)),
    image_asset("Injection1.png", 220, 60, draw_syringe_on_tray),
    image_asset("Injection.png", 70, 240, draw_syringe_in_hand),
    image_asset("Injection_front.png", 200, 170, draw_syringe_front),
    image_asset("Liquid.png", 90, 80, draw_liquid),
    image_asset("Injection_handle.png", 170, 150, draw_syringe_handle),
    image_asset("Panel_Pencil_Tools.png", 240, 50, with_margin(3, draw_pencil_on_tray)),
    image_asset("Use_Pencil.png", 150, 190, with_margin(3, draw_pencil_in_hand)),
    image_asset("Panel_Tools_eye.png", 160, 80, draw_eye_tool),
    image_asset("use_tools_eye.png", 420, 150, draw_eye_tool_applied),
    image_asset("Panel_Laser_Tools.png", 240, 70, with_margin(3, draw_laser_on_tray)),
    image_asset("Use_Laser_Tools.png", 260, 950, draw_laser_in_hand),
    image_asset("Use_Tube.png", 80, 180, draw_gel_tube),
    image_asset("Flash.png", 120, 120, draw_flash),
    image_asset("Light.png", 700, 700, draw_lamp_light),
    image_asset("Hint_arrow.png", 60, 44, draw_hint_arrow),
    image_asset("CloseNormal.png", 80, 80, draw_target),
    image_asset("Surgery_pop.png", kPopupW, kPopupH, draw_popup),
};

}  // namespace
}  // namespace assetgen
