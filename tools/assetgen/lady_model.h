// Rosabel as every stage draws her: her colours, the shape and outline of her head, her ears
// and her own silver hair with its bun. The shapes are in head units: origin at the middle of
// her face, y up, the face 380 x 464 units; each stage places the head where its layout puts
// her eyes, at its own size.
#pragma once

#include <cairo.h>

#include "draw_kit.h"

namespace assetgen::lady {

constexpr Colour kSkin = palette::skin;
const Colour kSkinShade = darker(palette::skin, 0.12);
// Lines drawn on the skin: wrinkles, nose, the ears' inner curl.
const Colour kSkinLine = darker(palette::skin, 0.28);
constexpr Colour kOutline = palette::ink;
// Warm brown eyes, silver hair, soft grey brows, her own rosy lips.
constexpr Colour kEyes = hex(0x6B4226);
constexpr Colour kHair = palette::silver_hair;
constexpr Colour kBrows = hex(0xA8A0B4);
constexpr Colour kLips = hex(0xD98C8C);

// The face's half sizes and the outline's width, in head units.
constexpr double kHeadRx = 190, kHeadRy = 232;
constexpr double kOutlineWidth = 5;
// Her eyes' centres: half the distance between them, and their height above the middle.
constexpr double kEyeDx = 93.5, kEyeDy = 27;
// The top of her hair (the bun), above the middle of the face.
constexpr double kHairTop = 286;

// Where a stage draws her head: the middle of her face on the stage's canvas, canvas units per
// head unit, and whether the canvas runs y down (image pixels) rather than y up (design units).
struct Placement {
    Point centre;
    double scale;
    bool y_down;
};

// Switches cairo to head units for the placement (save and restore around it).
void enter_head_units(cairo_t* cr, const Placement& at);

// The outline of her face as a fresh path.
void head_path(cairo_t* cr);
// Her face's skin with its outline, `outline` wide in head units.
void draw_face(cairo_t* cr, double outline = kOutlineWidth);
// Both ears behind the face, with pearl studs on the lobes when `pearls` is set.
void draw_ears(cairo_t* cr, bool pearls, double outline = kOutlineWidth);
// Her own hair: silver curls framing the face from the hairline up, and a bun on top.
void draw_hair(cairo_t* cr);

// An iris of her eyes (or of another colour) centred at (x, y), radius r, y up or down alike:
// a graded ring, the pupil and a shine towards the upper left.
void draw_iris(cairo_t* cr, double x, double y, double r, bool y_down, Colour colour = kEyes);

}  // namespace assetgen::lady
