// Face features and item looks of the makeup stage, in design units.
#include "makeup_art.h"

#include "lady_model.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {
namespace makeup {
namespace {

using lady::kSkinLine;

// Item `item` of a category's looks: one look per item, checked when it is built.
template <const catalog::Category& kCategory, class T, std::size_t N>
const T& pick(const T (&table)[N], int item) {
    static_assert(N == static_cast<std::size_t>(kCategory.items), "one look per item of the category");
    // Tested before the table is touched: items count from 1, so item 0 would read the entry
    // before the first. The error names the category's image and its range, to show which look was
    // asked for.
    if (!kCategory.has(item)) {
        throw std::out_of_range(std::string(kCategory.stageImage) + ": no item " + std::to_string(item) + " (1.." +
                                std::to_string(kCategory.items) + ")");
    }
    return table[item - 1];
}

// A point on the upper rim's Bezier curve, t = 0 at the inner-left corner.
Point rim_point(Point c, double t) {
    const double rx = face::kEyeRadiusX, ry = face::kEyeRadiusY;
    // The same control points as upper_rim_path and as the upper half of eye_path with no growth.
    // Change them together, or the lash roots leave the lid. At t = 0.5 the height is 0.75 * 1.33
    // = 0.9975 of ry, so the lid peaks almost exactly one eye radius above the centre.
    const Point p0{c.x - rx, c.y}, p1{c.x - rx * 0.5, c.y + ry * 1.33}, p2{c.x + rx * 0.5, c.y + ry * 1.33},
        p3{c.x + rx, c.y};
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
            u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

// The hair may cover everything but this window: the face from the hairline down.
void face_window_path(cairo_t* cr) {
    // The window is symmetric about x = 392, the axis the hair circles are mirrored on, and its
    // straight sides give way to rounded corners at the shoulder height.
    const double left = 212, right = 572, top = 712, shoulder = 640, bottom = 200;
    cairo_new_path(cr);
    cairo_move_to(cr, left, bottom);
    cairo_line_to(cr, left, shoulder);
    cairo_curve_to(cr, left, top - 20, left + 40, top, left + 90, top);
    // A slight arch for the hairline: with both control points 14 above `top`, the middle rises
    // 0.75 * 14 = 10.5, to y = 722.5.
    cairo_curve_to(cr, 340, top + 14, 444, top + 14, right - 90, top);
    cairo_curve_to(cr, right - 40, top, right, top - 20, right, shoulder);
    cairo_line_to(cr, right, bottom);
    cairo_close_path(cr);
}

// The crown every style starts from: close over the head, so that her own hair and its bun stay
// within lady::kHairTop of the middle of her face.
std::vector<Circle> hair_cap() {
    // One large disc fills the crown, and eleven smaller ones along a half ellipse give it a
    // scalloped edge. The middle one, k = 5, sits at (392, 766) and reaches y = 812.
    std::vector<Circle> circles = {{392, 640, 166}};
    for (int k = 0; k <= 10; ++k) {
        const double a = kPi * (0.02 + 0.96 * k / 10.0);
        circles.push_back({392 + 198 * std::cos(a), 640 + 126 * std::sin(a), 46});
    }
    return circles;
}

// Adds the circles of one style to the common cap; draw_hair merges them into one outlined blob
// and then cuts the face out, so circles may overlap each other and the face freely.
std::vector<Circle> hair_shape(HairShape shape) {
    std::vector<Circle> circles = hair_cap();
    const auto both_sides = [&circles](double dx, double y, double r) {
        circles.push_back({392 - dx, y, r});
        circles.push_back({392 + dx, y, r});
    };
    switch (shape) {
        case HairShape::Bun:
            // With radius 40 the bun's top lies 284 above the middle of her face, 2 short of
            // lady::kHairTop. draw_hair computes the same centre for the curl on the bun, so move
            // both together.
            circles.push_back({392, face::kHeadCentre.y + lady::kHairTop - 42, 40});
            break;
        case HairShape::Curls:
            for (int k = 0; k <= 14; ++k) {
                // The angles run from -0.12 to 1.12 of pi, a little past the half circle at both
                // ends, so the curls come down beside the face to about y = 546 before the last
                // pair rounds them off.
                const double a = kPi * (-0.12 + 1.24 * k / 14.0);
                circles.push_back({392 + 212 * std::cos(a), 620 + 200 * std::sin(a), 44});
            }
            both_sides(205, 560, 42);
            break;
        case HairShape::Bob:
            // Six rows, from y = 640 down to 450. The step of 38 is less than the radius of 40, so
            // neighbours overlap and the side has no gaps; the extra pair below sits closer in and
            // turns the ends under.
            for (double y = 640; y >= 450; y -= 38) both_sides(198, y, 40);
            both_sides(170, 440, 36);
            break;
        // Rows run from y = 640 to 400, as the next step, 360, is below the limit. The sides drift
        // outwards by 0.05 per unit, from 200 to 212, and the lowest circles end at 400 - 46 =
        // 354.
        case HairShape::Long:
            // Down to the shoulders, ending above the bottom of the hair's picture.
            for (double y = 640; y >= 380; y -= 40) both_sides(200 + (640 - y) * 0.05, y, 46);
            break;
        case HairShape::Pixie:
            // Seven tufts from x = 270 to 510 whose heights alternate between 780 and 796, for a
            // ragged top edge.
            for (int k = 0; k < 7; ++k) circles.push_back({270 + k * 40.0, 780 + (k % 2) * 16.0, 34});
            break;
    }
    return circles;
}

}  // namespace

// ---- item looks ------------------------------------------------------------------------------

Colour blush_colour(int item) {
    // The position in the table is the item number less one, here and in the tables below, so
    // reordering entries changes the look an existing item gets.
    static const Colour colours[] = {hex(0xF48FB1), hex(0xFF8A80), hex(0xFFB38A), hex(0xFF6FAE),
                                     hex(0xD81B60), hex(0xC98BB9), hex(0xFFA06B), hex(0xB0507A)};
    return pick<catalog::kBlush>(colours, item);
}

Colour eyeshadow_colour(int item) {
    static const Colour colours[] = {hex(0xA98BEA), hex(0x2FB3B8), hex(0xE0B440), hex(0xF07FA6), hex(0x6B6478)};
    return pick<catalog::kEyeshadow>(colours, item);
}

Colour lips_colour(int item) {
    // Item 1 is her own lip colour: the stage shows it from the start.
    static const Colour colours[] = {lady::kLips,   hex(0xD3122F), hex(0xFF5FA2), hex(0xFF7A5A),
                                     hex(0x9C1E5B), hex(0x6E2A6E), hex(0xC9826B)};
    return pick<catalog::kLips>(colours, item);
}

Colour iris_colour(int item) {
    // Item 1 is her own eye colour.
    static const Colour colours[] = {lady::kEyes,   hex(0x3C8DDE), hex(0x3FA34D), hex(0x9A7B3A),
                                     hex(0x8B98A8), hex(0x8A4FD0), hex(0xD08A1E), hex(0x1FA59B)};
    return pick<catalog::kEyeball>(colours, item);
}

BrowLook eyebrow_look(int item) {
    static const BrowLook looks[] = {
        {hex(0x5B3A29), 8, 12}, {hex(0x2B2024), 9, 14}, {hex(0x8B5A3C), 11, 10}, {hex(0xA0522D), 8, 16},
        {hex(0xC9A86A), 9, 12}, {hex(0x6F6A78), 12, 8}, {hex(0x3E2723), 7, 18},  {hex(0x7B4A8E), 10, 13},
    };
    return pick<catalog::kEyebrow>(looks, item);
}

// Her look before an item is chosen. It is no item of the category, so it does not go through pick
// and has no number.
BrowLook natural_brows() { return {lady::kBrows, 5, 10}; }

LashLook eyelash_look(int item) {
    static const LashLook looks[] = {
        {hex(0x1E1420), 10, 5}, {hex(0x1E1420), 14, 7}, {hex(0x1E1420), 18, 9},  {hex(0x4A2A1A), 13, 7},
        {hex(0x1F3F8F), 15, 8}, {hex(0x5E2A7E), 16, 8}, {hex(0x1E1420), 22, 11}, {hex(0x7A1F4A), 12, 9},
    };
    return pick<catalog::kEyelash>(looks, item);
}

LinerLook eyeliner_look(int item) {
    static const LinerLook looks[] = {
        {hex(0x1E1420), 4, 0},  {hex(0x1E1420), 5, 14}, {hex(0x5B3A29), 4, 10}, {hex(0x1F3F8F), 5, 12},
        {hex(0x6A2FA0), 5, 16}, {hex(0x1F8A5A), 4, 12}, {hex(0xC9A227), 5, 14}, {hex(0x8E1F3F), 6, 18},
    };
    return pick<catalog::kEyeliner>(looks, item);
}

LinerLook natural_liner() { return {hex(0x5A4050), 2.5, 0}; }

EarringLook earring_look(int item) {
    static const EarringLook looks[] = {
        {EarringShape::Stud, hex(0xF2F0EA), hex(0xFFFFFF), 9},  {EarringShape::Stud, hex(0xE5B93B), hex(0x3FA9F5), 9},
        {EarringShape::Hoop, hex(0xE5B93B), hex(0xE5B93B), 26}, {EarringShape::Hoop, hex(0xC9CDD6), hex(0xFF6FAE), 22},
        {EarringShape::Drop, hex(0xE5B93B), hex(0xF7F3EA), 16}, {EarringShape::Drop, hex(0xC9CDD6), hex(0xD3122F), 16},
        {EarringShape::Star, hex(0xE5B93B), hex(0xFFD23F), 18}, {EarringShape::Heart, hex(0xC9CDD6), hex(0xFF5FA2), 16},
    };
    return pick<catalog::kEarring>(looks, item);
}

HairLook hair_look(int item) {
    // Five shapes, each used twice in different colours. Item 1 is her own bun in her own silver.
    static const HairLook looks[] = {
        {HairShape::Bun, lady::kHair},     {HairShape::Curls, hex(0xD7D3E0)}, {HairShape::Bob, hex(0x8B5A3C)},
        {HairShape::Long, hex(0xE9C46A)},  {HairShape::Pixie, hex(0x3A3038)}, {HairShape::Curls, hex(0xB5522E)},
        {HairShape::Bob, hex(0xB9A2E8)},   {HairShape::Bun, hex(0xF29BC0)},   {HairShape::Long, hex(0x9E9AA6)},
        {HairShape::Pixie, hex(0x6A3F2A)},
    };
    return pick<catalog::kHair>(looks, item);
}

// ---- features --------------------------------------------------------------------------------

void eye_path(cairo_t* cr, Point c, double grow) {
    // Goes from the left corner over the upper lid to the right one and back along the lower lid,
    // which is a little flatter (1.2 against 1.33). A positive `grow` widens the shape on all
    // sides, a negative one shrinks it.
    const double rx = face::kEyeRadiusX + grow, ry = face::kEyeRadiusY + grow;
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - rx, c.y);
    cairo_curve_to(cr, c.x - rx * 0.5, c.y + ry * 1.33, c.x + rx * 0.5, c.y + ry * 1.33, c.x + rx, c.y);
    cairo_curve_to(cr, c.x + rx * 0.5, c.y - ry * 1.2, c.x - rx * 0.5, c.y - ry * 1.2, c.x - rx, c.y);
    cairo_close_path(cr);
}

// The upper lid alone, left open for stroking. It starts with a new path, so whatever the caller
// has built but not yet stroked is lost.
void upper_rim_path(cairo_t* cr, Point c) {
    const double rx = face::kEyeRadiusX, ry = face::kEyeRadiusY;
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - rx, c.y);
    cairo_curve_to(cr, c.x - rx * 0.5, c.y + ry * 1.33, c.x + rx * 0.5, c.y + ry * 1.33, c.x + rx, c.y);
}

void draw_eye_white(cairo_t* cr, Point c) {
    // Six units larger than the eye itself, so that the white reaches under the skin around the
    // opening and leaves no gap along its edge.
    eye_path(cr, c, 6);
    set_colour(cr, hex(0xFBFAF7));
    cairo_fill(cr);
    // A soft shadow under the upper lid.
    cairo_save(cr);
    eye_path(cr, c, 6);
    cairo_clip(cr);
    // The gradient holds its end colours beyond its ends: full strength above c.y + 30, nothing
    // below c.y + 10, and about half of it at c.y + 20. The paint covers everything, so the clip
    // above is what keeps the shadow inside the eye.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, c.y + 30, 0, c.y + 10);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.55, 0.45, 0.55, 0.45);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.55, 0.45, 0.55, 0);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    // Cairo's context holds its own reference to the source, so this one has to be given up here
    // or the pattern leaks.
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

void draw_iris(cairo_t* cr, Point c, Colour colour) {
    cairo_save(cr);
    // The clip lets the lids cut off the top and bottom of a round iris, one unit inside the rim
    // so that it does not run over the edge; the restore below lifts it again.
    eye_path(cr, c, -1);
    cairo_clip(cr);
    lady::draw_iris(cr, c.x, c.y - 1, face::kIrisRadius, false, colour);
    cairo_restore(cr);
}

void draw_brow(cairo_t* cr, Point c, double side, const BrowLook& look) {
    const double l = face::kBrowHalfLength;
    // `side` is -1 or 1 and points away from the nose, so one formula serves both brows: the inner
    // end is always the one nearer the nose.
    const double inner = c.x - side * l, outer = c.x + side * l;
    cairo_new_path(cr);
    cairo_move_to(cr, inner, c.y - 4);
    // The ends lie 4 and 8 below the centre while both control points lie `arch` above it. An arch
    // of 12 therefore lifts the middle by 0.75 * 12 - 1.5 = 7.5, not by 12.
    cairo_curve_to(cr, c.x - side * l * 0.3, c.y + look.arch, c.x + side * l * 0.4, c.y + look.arch, outer, c.y - 8);
    stroke_round(cr, look.colour, look.thickness);
    // Hair strokes on the inner end make it read as a brow, not a line.
    for (int k = 0; k < 4; ++k) {
        // Strokes start 4, 9, 14 and 19 units in from the inner end and lean outwards; their
        // height follows the brow's thickness.
        const double x = inner + side * (4 + k * 5);
        cairo_move_to(cr, x, c.y - 4 - look.thickness * 0.4);
        cairo_line_to(cr, x + side * 4, c.y + look.thickness * 0.6);
    }
    stroke_round(cr, darker(look.colour, 0.2), 1.6);
}

void draw_lashes(cairo_t* cr, Point eye, double side, const LashLook& look) {
    // `f` runs from 0 at the first lash to 1 at the last. A single lash takes f = 1, which avoids
    // dividing by zero and puts it at the outer corner. With a count of 0 only the lid line is
    // drawn.
    for (int k = 0; k < look.count; ++k) {
        // From the middle of the lid to the outer corner, longest towards the outside.
        const double f = look.count == 1 ? 1.0 : static_cast<double>(k) / (look.count - 1);
        // rim_point runs from left to right, so the outer corner is at small t for the left eye
        // and at large t for the right: 0.45 down to 0.05, against 0.55 up to 0.95, a mirror
        // image.
        const double t = side < 0 ? 0.45 - 0.4 * f : 0.55 + 0.4 * f;
        const Point root = rim_point(eye, t);
        // Lashes grow from 0.75 to 1.1 of the look's length and lean further out as they go. For a
        // length of 10 the last one has len 11 and ends 0.95 * 11 = 10.45 to the side of its root.
        const double len = look.length * (0.75 + 0.35 * f);
        const double lean = side * (0.35 + 0.6 * f);
        cairo_move_to(cr, root.x, root.y);
        cairo_curve_to(cr, root.x + lean * len * 0.2, root.y + len * 0.6, root.x + lean * len * 0.7, root.y + len * 0.9,
                       root.x + lean * len, root.y + len * 0.85);
    }
    // The lashes share one path and one stroke. This has to come before upper_rim_path, whose new
    // path would throw them away.
    stroke_round(cr, look.colour, 2.6);
    upper_rim_path(cr, eye);
    stroke_round(cr, look.colour, 3);
}

void draw_liner(cairo_t* cr, Point eye, double side, const LinerLook& look) {
    upper_rim_path(cr, eye);
    stroke_round(cr, look.colour, look.width);
    // The wing is a filled triangle from just inside the outer corner to a tip beyond it. A wing
    // of 14 puts the tip 14 units out and 7.7 up; a wing of 0 leaves the plain lid line.
    if (look.wing > 0) {
        const double ox = eye.x + side * face::kEyeRadiusX;
        cairo_move_to(cr, ox - side * 10, eye.y + 6);
        cairo_line_to(cr, ox + side * look.wing, eye.y + look.wing * 0.55);
        cairo_line_to(cr, ox, eye.y);
        cairo_close_path(cr);
        set_colour(cr, look.colour);
        cairo_fill(cr);
    }
}

void draw_eyeshadow(cairo_t* cr, Point eye, Colour colour) {
    const double rx = face::kEyeRadiusX + 4, ry = face::kEyeRadiusY;
    cairo_new_path(cr);
    cairo_move_to(cr, eye.x - rx, eye.y + 2);
    // The lower edge follows the upper lid a few units above it, so the colour does not cover the
    // eye.
    cairo_curve_to(cr, eye.x - rx * 0.5, eye.y + ry * 1.33 + 4, eye.x + rx * 0.5, eye.y + ry * 1.33 + 4, eye.x + rx,
                   eye.y + 2);
    // With control points 66 above the eye's centre, the upper edge peaks at 0.25 * 2 + 0.75 * 66
    // = 50 above it. The colour is full near the lid and thins out towards the brow.
    cairo_curve_to(cr, eye.x + rx * 0.8, eye.y + 66, eye.x - rx * 0.8, eye.y + 66, eye.x - rx, eye.y + 2);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, eye.y + 56, with_alpha(colour, 0.55), eye.y + 24, colour, palette::white, 0);
}

void draw_cheek_blush(cairo_t* cr, Point cheek, Colour colour) {
    fill_glow(cr, cheek.x, cheek.y, face::kCheekRadius, with_alpha(colour, 0.8));
    // A second, smaller glow over the first deepens the middle of the cheek while the edge stays
    // soft.
    fill_glow(cr, cheek.x, cheek.y, face::kCheekRadius * 0.6, with_alpha(colour, 0.45));
}

void draw_lips(cairo_t* cr, Colour colour) {
    const double mx = face::kMouth.x, my = face::kMouth.y, w = face::kMouthHalfWidth;
    const double up = face::kUpperLipHeight, low = face::kLowerLipHeight;
    // The corners sit higher than the middle of the mouth: a smile, lips closed.
    const double lift = 9, dip = 7;
    const Point left{mx - w, my + lift}, right{mx + w, my + lift};
    // The line where the lips meet, from the left corner down through the middle and up again.
    const auto meeting_line = [&](bool from_left) {
        const double s = from_left ? 1 : -1;
        const Point start = from_left ? left : right, end = from_left ? right : left;
        // The control points on both sides of the middle share its height, my - dip, so the two
        // halves join without a kink.
        cairo_curve_to(cr, start.x + s * w * 0.3, start.y - lift * 0.9, mx - s * w * 0.3, my - dip, mx, my - dip);
        cairo_curve_to(cr, mx + s * w * 0.3, my - dip, end.x - s * w * 0.3, end.y - lift * 0.9, end.x, end.y);
    };
    // The upper lip: a soft bow over the meeting line, thin towards the corners.
    cairo_new_path(cr);
    cairo_move_to(cr, left.x, left.y);
    // The two peaks, at 0.26 of the half width from the middle, reach the full lip height, and the
    // notch between them drops to 0.66 of it.
    cairo_curve_to(cr, mx - w * 0.78, my + up * 0.72, mx - w * 0.5, my + up, mx - w * 0.26, my + up);
    cairo_curve_to(cr, mx - w * 0.12, my + up, mx - w * 0.05, my + up * 0.74, mx, my + up * 0.66);
    cairo_curve_to(cr, mx + w * 0.05, my + up * 0.74, mx + w * 0.12, my + up, mx + w * 0.26, my + up);
    cairo_curve_to(cr, mx + w * 0.5, my + up, mx + w * 0.78, my + up * 0.72, right.x, right.y);
    meeting_line(false);
    cairo_close_path(cr);
    fill_and_outline(cr, colour, darker(colour, 0.35), 2.5);
    // The lower lip: a full crescent under the meeting line.
    cairo_new_path(cr);
    cairo_move_to(cr, left.x, left.y);
    meeting_line(true);
    cairo_curve_to(cr, mx + w * 0.62, my - low * 1.15, mx + w * 0.3, my - low * 1.25, mx, my - low * 1.25);
    cairo_curve_to(cr, mx - w * 0.3, my - low * 1.25, mx - w * 0.62, my - low * 1.15, left.x, left.y);
    cairo_close_path(cr);
    fill_and_outline(cr, lighter(colour, 0.06), darker(colour, 0.35), 2.5);
    // The meeting line is stroked again after both fills, as each lip's fill and outline run along
    // it and would cover an earlier stroke.
    cairo_move_to(cr, left.x, left.y);
    meeting_line(true);
    stroke_round(cr, darker(colour, 0.45), 2.5);
    // Small tucks curling round the corners, no higher than the corners themselves.
    for (const double s : {-1.0, 1.0}) {
        const Point c = s < 0 ? left : right;
        // Each tuck starts 3 units inside its corner and ends 6 outside and 7 below it.
        cairo_move_to(cr, c.x - s * 3, c.y);
        cairo_curve_to(cr, c.x + s * 3, c.y + 1, c.x + s * 6, c.y - 2, c.x + s * 6, c.y - 7);
    }
    stroke_round(cr, darker(colour, 0.4), 2.5);
    ellipse_path(cr, mx + w * 0.15, my - low * 0.62, w * 0.22, 4);
    set_colour(cr, with_alpha(palette::white, 0.45));
    cairo_fill(cr);
}

void draw_earring(cairo_t* cr, Point lobe, const EarringLook& look) {
    // The size means something different for each shape: a stud's or hoop's radius, or the unit in
    // which a hanging earring's wire and gem are measured. y points up, so what hangs is
    // subtracted from the lobe's height.
    const double s = look.size;
    switch (look.shape) {
        case EarringShape::Stud:
            ellipse_path(cr, lobe.x, lobe.y, s, s);
            fill_and_outline(cr, look.metal, darker(look.metal, 0.4), 2);
            ellipse_path(cr, lobe.x - s * 0.3, lobe.y + s * 0.3, s * 0.35, s * 0.35);
            set_colour(cr, with_alpha(look.gem, 0.9));
            cairo_fill(cr);
            break;
        case EarringShape::Hoop:
            cairo_new_path(cr);
            // Centred one radius below the lobe, so that the ring passes through it; the gem sits
            // at the lowest point, 52 below the lobe for a size of 26.
            cairo_arc(cr, lobe.x, lobe.y - s, s, 0, 2 * kPi);
            stroke_round(cr, darker(look.metal, 0.35), 7);
            // The arc is built again because stroking used up the path. The narrower bright ring
            // over the dark one leaves 1.5 units of edge on either side.
            cairo_arc(cr, lobe.x, lobe.y - s, s, 0, 2 * kPi);
            stroke_round(cr, look.metal, 4);
            ellipse_path(cr, lobe.x, lobe.y - 2 * s, 5, 5);
            fill_and_outline(cr, look.gem, darker(look.gem, 0.4), 1.5);
            break;
        case EarringShape::Drop:
            ellipse_path(cr, lobe.x, lobe.y, 5, 5);
            fill_and_outline(cr, look.metal, darker(look.metal, 0.4), 1.5);
            cairo_move_to(cr, lobe.x, lobe.y - 4);
            // The wire ends at 1.6 sizes while the gem's top is at 2.4 - 0.9 = 1.5, so the gem,
            // drawn later, covers the end. For a size of 16 that is 25.6 against 24.
            cairo_line_to(cr, lobe.x, lobe.y - s * 1.6);
            stroke_round(cr, darker(look.metal, 0.2), 2.5);
            ellipse_path(cr, lobe.x, lobe.y - s * 2.4, s * 0.7, s * 0.9);
            fill_and_outline(cr, look.gem, darker(look.gem, 0.35), 2);
            ellipse_path(cr, lobe.x - s * 0.25, lobe.y - s * 2.1, s * 0.2, s * 0.25);
            set_colour(cr, with_alpha(palette::white, 0.8));
            cairo_fill(cr);
            break;
        case EarringShape::Star:
        case EarringShape::Heart: {
            ellipse_path(cr, lobe.x, lobe.y, 5, 5);
            fill_and_outline(cr, look.metal, darker(look.metal, 0.4), 1.5);
            cairo_move_to(cr, lobe.x, lobe.y - 4);
            cairo_line_to(cr, lobe.x, lobe.y - s * 1.4);
            stroke_round(cr, darker(look.metal, 0.2), 2.5);
            const double cy = lobe.y - s * 2.3;
            if (look.shape == EarringShape::Star) {
                // Stars and hearts are drawn upright, so they flip with the y-up space.
                cairo_save(cr);
                cairo_translate(cr, lobe.x, cy);
                cairo_scale(cr, 1, -1);
                star_path(cr, 0, 0, s, s * 0.45);
                fill_and_outline(cr, look.gem, darker(look.metal, 0.4), 2);
                cairo_restore(cr);
            } else {
                cairo_save(cr);
                cairo_translate(cr, lobe.x, cy);
                cairo_scale(cr, 1, -1);
                heart_path(cr, 0, 0, s * 1.8);
                fill_and_outline(cr, look.gem, darker(look.gem, 0.4), 2);
                cairo_restore(cr);
            }
            break;
        }
    }
}

void draw_hair(cairo_t* cr, const HairLook& look) {
    // Outlined in ink like her face; strands and curls in a darker shade of the hair.
    const Colour line = lady::kOutline;
    const Colour strand = with_alpha(darker(look.colour, 0.22), 0.75);
    // The hair is put together in a layer of its own: the operators below erase and mask by what
    // is already drawn, and on the caller's surface they would cut into the picture beneath.
    cairo_push_group(cr);
    draw_blob(cr, hair_shape(look.shape), look.colour, line, 5);
    // Strands over the crown.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // Seven strands fan out from near the parting. The outermost runs from x = 428 to 578 on the
    // right and is mirrored on the left; the ATOP operator keeps them within the hair.
    for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, 392 + k * 12, 805);
        cairo_curve_to(cr, 392 + k * 40, 790, 392 + k * 60, 760, 392 + k * 62, 700);
    }
    stroke_round(cr, strand, 3);
    if (look.shape == HairShape::Bun) {
        const double y = face::kHeadCentre.y + lady::kHairTop - 42;
        cairo_new_path(cr);
        // An open curl of 1.4 pi, about 250 degrees, well inside the bun's radius of 40.
        cairo_arc(cr, 396, y, 18, kPi * 0.9, kPi * 2.3);
        stroke_round(cr, strand, 3.5);
    }
    // Clear the face, then outline the hairline on the hair's side.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    face_window_path(cr);
    // DEST_OUT uses only the source's alpha, so any opaque colour would clear the window just as
    // well.
    set_colour(cr, palette::white);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    face_window_path(cr);
    // ATOP paints only where hair remains, so the half of this stroke inside the cleared window
    // vanishes and 4 of its 8 units show. Where no hair borders the window, no line appears.
    stroke_round(cr, line, 8);
    // Popping the group also restores the state saved when it was pushed, so the paint below uses
    // the caller's operator rather than ATOP.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void draw_bare_lady(cairo_t* cr, double outline) {
    const Point head = face::kHeadCentre;
    // The salon cape over her shoulders.
    cairo_new_path(cr);
    // Drawn from back to front: cape, neck, collar, then the head, which covers whatever part of
    // the neck it overlaps.
    cairo_move_to(cr, 120, -10);
    cairo_curve_to(cr, 120, 200, 200, face::kShoulderY + 40, 392, face::kShoulderY + 50);
    cairo_curve_to(cr, 584, face::kShoulderY + 40, 664, 200, 664, -10);
    cairo_close_path(cr);
    fill_gradient_and_outline(cr, face::kShoulderY + 50, lighter(palette::pink, 0.35), 0, palette::rose, palette::ink,
                              4.5);
    // Neck and the cape's collar.
    cairo_rectangle(cr, head.x - face::kNeckHalfWidth, face::kShoulderY + 20, 2 * face::kNeckHalfWidth, 150);
    fill_and_outline(cr, darker(palette::skin, 0.05), lady::kOutline, outline * 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, head.x - 110, face::kShoulderY + 38);
    cairo_curve_to(cr, head.x - 60, face::kShoulderY - 10, head.x + 60, face::kShoulderY - 10, head.x + 110,
                   face::kShoulderY + 38);
    // This curve ends where the collar began, which closes the shape without cairo_close_path.
    cairo_curve_to(cr, head.x + 60, face::kShoulderY + 20, head.x - 60, face::kShoulderY + 20, head.x - 110,
                   face::kShoulderY + 38);
    fill_and_outline(cr, palette::white, palette::ink, 3);
    draw_bare_head(cr, outline);
}

void draw_bare_head(cairo_t* cr, double outline) {
    const Point head = face::kHeadCentre;
    // Ears, then the head, as every stage draws her.
    cairo_save(cr);
    // Only a translation: one head unit is one design unit here, and y points up in both.
    cairo_translate(cr, head.x, head.y);
    lady::draw_ears(cr, false, outline);
    lady::draw_face(cr, outline);
    cairo_restore(cr);
    // Soft rosy cheeks, as the surgery left her skin: no lines under or beside the eyes.
    for (const Point cheek : {face::kLeftCheek, face::kRightCheek}) {
        // Painted before the eyes are opened, so any glow that reaches an eye is removed with the
        // skin.
        fill_glow(cr, cheek.x, cheek.y, face::kCheekRadius, with_alpha(palette::pink, 0.3));
    }
    // The eye openings: the eye whites beneath show through.
    for (const Point eye : {face::kLeftEye, face::kRightEye}) {
        // CLEAR erases everything on the target, not just the face. The head therefore needs a
        // surface or group of its own, with the eye whites and irises in a separate picture below.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        eye_path(cr, eye);
        cairo_fill(cr);
        // Back to normal painting before the rim is stroked, which would otherwise be erased as
        // well. The path is built anew because the fill consumed it.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        eye_path(cr, eye);
        stroke_round(cr, kSkinLine, 2);
    }
    // The nose: its bridge down one side and the soft curve under the tip.
    cairo_new_path(cr);
    cairo_move_to(cr, face::kNose.x - 4, face::kNose.y + 60);
    cairo_curve_to(cr, face::kNose.x - 14, face::kNose.y + 20, face::kNose.x - 22, face::kNose.y, face::kNose.x - 8,
                   face::kNose.y - 6);
    cairo_move_to(cr, face::kNose.x - 22, face::kNose.y - 2);
    cairo_curve_to(cr, face::kNose.x - 8, face::kNose.y - 14, face::kNose.x + 8, face::kNose.y - 14, face::kNose.x + 22,
                   face::kNose.y - 2);
    stroke_round(cr, kSkinLine, 3);
    fill_glow(cr, face::kNose.x, face::kNose.y + 2, 16, with_alpha(hex(0xF3A3A0), 0.5));
}

void zoom_on(cairo_t* cr, double width, double height, Point focus, double scale) {
    // Cairo applies these to a point in reverse order: move the focus to the origin, scale and
    // flip y, then shift to the picture's centre. In a 200 x 100 picture at scale 2, a point 10
    // right of and 10 above the focus lands on (120, 30). The state is not saved here, so that is
    // up to the caller.
    cairo_translate(cr, width / 2, height / 2);
    cairo_scale(cr, scale, -scale);
    cairo_translate(cr, -focus.x, -focus.y);
}

}  // namespace makeup
}  // namespace assetgen
