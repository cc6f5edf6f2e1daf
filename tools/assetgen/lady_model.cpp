// Rosabel's head, ears, hair and eyes, drawn once for every stage.
#include "lady_model.h"

#include "makeup_art.h"
#include "makeup_face.h"

namespace assetgen::lady {

// Moves the origin to the middle of the face before scaling, so the centre is in canvas units. On
// a y-down canvas the negative y scale keeps her upright: at scale 0.5 the top of the face, y =
// 232, lands 116 above the centre.
void enter_head_units(cairo_t* cr, const Placement& at) {
    cairo_translate(cr, at.centre.x, at.centre.y);
    cairo_scale(cr, at.scale, at.y_down ? -at.scale : at.scale);
}

void head_path(cairo_t* cr) {
    cairo_new_path(cr);
    ellipse_path(cr, 0, 0, kHeadRx, kHeadRy);
}

void draw_face(cairo_t* cr, double outline) {
    head_path(cr);
    fill_and_outline(cr, kSkin, kOutline, outline);
}

void draw_ears(cairo_t* cr, bool pearls, double outline) {
    for (double side : {-1.0, 1.0}) {
        // Each ear spans 166 to 218 from the middle while the face reaches 190, so the face has to
        // be drawn afterwards to cover the inner part.
        ellipse_path(cr, side * 192, 0, 26, 46);
        fill_and_outline(cr, kSkin, kOutline, outline * 0.8);
        cairo_new_path(cr);
        cairo_arc(cr, side * 194, 4, 13, 0, 2 * kPi);
        stroke_round(cr, kSkinLine, 2.5);
        if (pearls) {
            ellipse_path(cr, side * 196, -40, 10, 10);
            fill_and_outline(cr, palette::white, kOutline, outline * 0.5);
        }
    }
}

void draw_hair(cairo_t* cr) {
    // Her hair is the first style of the makeup stage's hair list, laid out round the makeup
    // portrait's head.
    cairo_save(cr);
    // The makeup hair is laid out round that portrait's head centre, and this shift brings the
    // centre to the head-unit origin.
    cairo_translate(cr, -face::kHeadCentre.x, -face::kHeadCentre.y);
    makeup::draw_hair(cr, makeup::hair_look(1));
    cairo_restore(cr);
}

void draw_iris(cairo_t* cr, double x, double y, double r, bool y_down, Colour colour) {
    // Keeps the shading the same way up on both canvases. With y down, y = 100 and r = 20, the
    // dark end is at 80, the light end at 120 and the shine at 93.6, above the middle.
    const double up = y_down ? -1 : 1;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fill_gradient_and_outline(cr, y + up * r, darker(colour, 0.25), y - up * r, lighter(colour, 0.25),
                              darker(colour, 0.5), r * 0.1);
    cairo_arc(cr, x, y, r * 0.42, 0, 2 * kPi);
    set_colour(cr, hex(0x1A1218));
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.32, y + up * r * 0.32, r * 0.24, 0, 2 * kPi);
    set_colour(cr, palette::white);
    cairo_fill(cr);
}

}  // namespace assetgen::lady
