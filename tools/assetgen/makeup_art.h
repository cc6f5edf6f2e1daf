// The makeup stage's face features and item looks, drawn in design units (y up, after
// enter_design_space or a zoom onto one feature), shared by the face layers and
// the list items so that an item shows exactly what it puts on.
#pragma once

#include <cairo.h>

#include "draw_kit.h"
#include "makeup_face.h"
#include "scenes/catalog/Categories.h"

namespace assetgen {
namespace makeup {

// ---- item looks (1-based item numbers) ---------------------------------------------------
// One look per item of the category (scenes/catalog/Categories.h); an item outside it
// throws std::out_of_range, which stops the generator.

Colour blush_colour(int item);
Colour eyeshadow_colour(int item);
Colour lips_colour(int item);
Colour iris_colour(int item);

struct BrowLook {
    Colour colour;
    double thickness;
    double arch;  // how far the middle rises above the ends
};
BrowLook eyebrow_look(int item);
// The thin grey brows she has before any makeup.
BrowLook natural_brows();

struct LashLook {
    Colour colour;
    double length;
    int count;
};
LashLook eyelash_look(int item);

struct LinerLook {
    Colour colour;
    double width;
    double wing;  // length of the flick past the outer corner, 0 for none
};
LinerLook eyeliner_look(int item);
// The fine dark line along her upper lids before any makeup.
LinerLook natural_liner();

enum class EarringShape { Stud, Hoop, Drop, Star, Heart };
struct EarringLook {
    EarringShape shape;
    Colour metal;
    Colour gem;
    double size;
};
EarringLook earring_look(int item);

enum class HairShape { Bun, Curls, Bob, Long, Pixie };
struct HairLook {
    HairShape shape;
    Colour colour;
};
HairLook hair_look(int item);

// ---- features in design units ------------------------------------------------------------

// The almond outline of one eye opening, grown by `grow` units on every side.
void eye_path(cairo_t* cr, Point centre, double grow = 0);
// The upper rim of one eye, inner to outer corner or the other way (as a fresh path).
void upper_rim_path(cairo_t* cr, Point centre);

// The white of one eye with its soft lid shadow, a little larger than the opening.
void draw_eye_white(cairo_t* cr, Point centre);
// One iris with pupil and shine, clipped to the eye opening.
void draw_iris(cairo_t* cr, Point centre, Colour colour);
void draw_brow(cairo_t* cr, Point centre, double side, const BrowLook& look);
void draw_lashes(cairo_t* cr, Point eye, double side, const LashLook& look);
void draw_liner(cairo_t* cr, Point eye, double side, const LinerLook& look);
void draw_eyeshadow(cairo_t* cr, Point eye, Colour colour);
void draw_cheek_blush(cairo_t* cr, Point cheek, Colour colour);
// Her lips in a gentle closed smile, the corners lifted, in the colour given.
void draw_lips(cairo_t* cr, Colour colour);
// One earring hanging from a lobe.
void draw_earring(cairo_t* cr, Point lobe, const EarringLook& look);
// The hairstyle around her head, with the face left clear.
void draw_hair(cairo_t* cr, const HairLook& look);
// Her bare head and shoulders (smooth skin, ears, nose, the salon cape), with the eye
// openings cut out so the eye whites beneath show through.
// Her outlines are `outline` wide in design units.
void draw_bare_lady(cairo_t* cr, double outline = 5);
// Her bare head alone (ears, smooth skin with rosy cheeks, eye openings, nose), as draw_bare_lady
// draws it.
void draw_bare_head(cairo_t* cr, double outline = 5);

// Zooms the context so that design point `focus` lands at the image centre, `scale`
// image pixels per design unit (y up).
void zoom_on(cairo_t* cr, double width, double height, Point focus, double scale);

}  // namespace makeup
}  // namespace assetgen
