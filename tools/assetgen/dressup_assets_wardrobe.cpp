// Dress-up wardrobe: each dress, bag, necklace and pair of shoes drawn once in design space,
// as worn on the lady ("Dressup_Use_*") and fitted into a list item ("Dressup_Side_*").
#include "draw_kit.h"
#include "dressup_figure.h"
#include "dressup_wardrobe.h"
#include "image_asset.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {
namespace {

using namespace dressup;

// Turns four style tables (dresses, shoes, bags, necklaces) into wardrobe images. One drawing
// function per category takes a table row and paints it where it is worn on the lady's body, in
// design units whose y grows upwards. For each row add_item lists that drawing twice: as the worn
// image for the category's box, and as a list image that draw_thumbnail shrinks. Image numbers are
// table positions plus one, so inserting or moving a row renumbers the images after it.
// draw_wardrobe_icon_item sends single rows through the same draw_thumbnail for the category tabs.
constexpr double kLine = 3.5;

// ---- Dresses --------------------------------------------------------------------------------

enum class Trim { Dots, Belt, Flowers, Gown, Ruffles, Bow, Stripes };

struct DressStyle {
    Colour colour;
    Trim trim;
};

// The table is a function-local static, so it is built on the first call and can be used while
// namespace-scope objects, such as the registrar near the end, are still being initialised. The
// shoe, bag and necklace tables work the same way.
const std::vector<DressStyle>& dress_styles() {
    static const std::vector<DressStyle> styles = {
        {palette::red, Trim::Dots},     {hex(0x4E7FD8), Trim::Belt},     {palette::mint, Trim::Flowers},
        {palette::purple, Trim::Gown},  {palette::sunny, Trim::Ruffles}, {palette::pink, Trim::Bow},
        {palette::teal, Trim::Stripes},
    };
    return styles;
}

// A sleeveless dress on her figure: a scoop neck on broad straps, armholes clear of her upper
// arms, fitted over the bust and waist, easing over the hips into an A-line skirt.
void dress_outline(cairo_t* cr, double hemY, double hemHalf) {
    // Each half width is a few units more than the body's, while the slip in the lady's own
    // picture stays 2 inside it, so the dress covers the slip by 5 or 6 units a side at bust,
    // waist and hips.
    const double x = kMiddleX, b = kBustHalf + 4, w = kWaistHalf + 3, h = kHipHalf + 4;
    // The path runs from the left strap along the neckline, down the right side and back up the
    // left. The left half mirrors the right, so a change to one side needs the same change to its
    // twin. Nothing is painted here; the caller fills the path or clips to it.
    cairo_move_to(cr, x - 32, 664);
    // With both control points at 626 the neckline dips three quarters of the way to them: 664 -
    // 0.75 * 38 = 635.5.
    cairo_curve_to(cr, x - 22, 626, x + 22, 626, x + 32, 664);
    cairo_line_to(cr, x + 58, 662);
    cairo_curve_to(cr, x + 60, 634, x + b + 2, 618, x + b, kBustY);
    // The control points before and after the waist share its x, so the outline passes the waist
    // vertically, without a corner.
    cairo_curve_to(cr, x + b - 2, 566, x + w, 552, x + w, kWaistY);
    cairo_curve_to(cr, x + w, 500, x + h, 482, x + h, kHipY);
    cairo_curve_to(cr, x + h + 4, 410, x + hemHalf, 372, x + hemHalf, hemY);
    // The hem sags by three quarters of the 10 units its control points lie lower, so a gown with
    // hemY 332 reaches down to 324.5, plus half the outline's width.
    cairo_curve_to(cr, x + hemHalf * 0.4, hemY - 10, x - hemHalf * 0.4, hemY - 10, x - hemHalf, hemY);
    cairo_curve_to(cr, x - hemHalf, 372, x - h - 4, 410, x - h, kHipY);
    cairo_curve_to(cr, x - h, 482, x - w, 500, x - w, kWaistY);
    cairo_curve_to(cr, x - w, 552, x - b + 2, 566, x - b, kBustY);
    cairo_curve_to(cr, x - b - 2, 618, x - 60, 634, x - 58, 662);
    cairo_close_path(cr);
}

void draw_dress(cairo_t* cr, const DressStyle& style) {
    const Colour line = darker(style.colour, 0.45);
    const bool gown = style.trim == Trim::Gown;
    // The gown reaches a little lower and wider; both hems stay inside the dress's picture.
    const double hemY = gown ? 332 : kHemY, hemHalf = gown ? 112 : kHemHalf;
    dress_outline(cr, hemY, hemHalf);
    fill_gradient_and_outline(cr, 664, lighter(style.colour, 0.25), hemY, darker(style.colour, 0.1), line, kLine);
    // The outline is traced again to become the clip, which keeps trims drawn wider than the
    // dress, such as the 280-unit stripes, inside it. Cairo can only narrow a clip, so the save
    // here and the restore after the switch are what lift it again.
    dress_outline(cr, hemY, hemHalf);
    cairo_save(cr);
    cairo_clip(cr);
    const double x = kMiddleX;
    switch (style.trim) {
        case Trim::Dots:
            for (double dy = 640; dy > hemY; dy -= 34) {
                // The offset shifts alternate rows by half the 34-unit spacing: dy 640 gives 28 /
                // 2 = 14, dy 606 gives 62 / 2 = 31, and dy 572 gives 14 again.
                for (double dx = -120 + std::fmod(dy, 68) / 2; dx < 120; dx += 34) {
                    cairo_arc(cr, x + dx, dy, 6, 0, 2 * kPi);
                    set_colour(cr, palette::white);
                    cairo_fill(cr);
                }
            }
            break;
        case Trim::Belt:
            // The clip trims any part of the band that is wider than the waist. The buckle shares
            // the band's centre line, kWaistY + 1.
            cairo_rectangle(cr, x - 80, kWaistY - 10, 160, 22);
            fill_and_outline(cr, palette::ink, palette::ink, 1);
            rounded_rect_path(cr, x - 12, kWaistY - 8, 24, 18, 4);
            fill_and_outline(cr, palette::sunny, darker(palette::sunny, 0.4), 2.5);
            break;
        case Trim::Flowers:
            for (int k = 0; k < 14; ++k) {
                // Multiplying by 53 and wrapping at 180 scatters the flowers sideways, yet gives
                // the same picture on each run: k = 4 gives 212 % 180 = 32, so x - 58 at height
                // 540.
                const double fx = x - 90 + (k * 53) % 180, fy = 620 - k * 20.0;
                for (int petal = 0; petal < 5; ++petal) {
                    const double a = petal * 2 * kPi / 5;
                    cairo_arc(cr, fx + 6 * std::cos(a), fy + 6 * std::sin(a), 5, 0, 2 * kPi);
                    set_colour(cr, k % 2 ? palette::white : palette::pink);
                    cairo_fill(cr);
                }
                // Painted after the petals, to cover the gap they leave in the middle.
                cairo_arc(cr, fx, fy, 3.5, 0, 2 * kPi);
                set_colour(cr, palette::sunny);
                cairo_fill(cr);
            }
            break;
        case Trim::Gown:
            for (int k = 0; k < 40; ++k) {
                // Another fixed scatter, from x - 100 to x + 99 and heights 341 to 640: k = 9
                // lands at x + 33, 601. The sash is drawn afterwards and so stays free of
                // sparkles.
                draw_sparkle(cr, x - 100 + (k * 37) % 200, 640 - (k * 71) % 300, 10, with_alpha(palette::white, 0.8));
            }
            cairo_rectangle(cr, x - 80, kWaistY - 6, 160, 10);
            set_colour(cr, palette::sunny);
            cairo_fill(cr);
            break;
        case Trim::Ruffles:
            for (double ry : {470.0, 410.0, hemY + 14}) {
                for (double dx = -130; dx < 130; dx += 22) {
                    cairo_new_sub_path(cr);
                    // Angles from pi to 2 pi pass through the low side when y grows upwards, so
                    // the scallops hang down; radius 11 at a step of 22 makes neighbours touch.
                    cairo_arc(cr, x + dx, ry, 11, kPi, 2 * kPi);
                }
                cairo_set_line_width(cr, 3);
                set_colour(cr, palette::white);
                cairo_stroke(cr);
            }
            break;
        case Trim::Bow:
            cairo_rectangle(cr, x - 80, kWaistY - 8, 160, 16);
            set_colour(cr, palette::rose);
            cairo_fill(cr);
            break;
        case Trim::Stripes:
            // The bands are gathered into one path and filled once after the loop. Each is 12 high
            // and they repeat every 36, so they never overlap and the see-through white stays
            // even.
            for (double sy = 660; sy > hemY; sy -= 36) {
                cairo_rectangle(cr, x - 140, sy - 10, 280, 12);
            }
            set_colour(cr, with_alpha(palette::white, 0.75));
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
    // The loops and knot come after the clip is lifted, so they keep their full outline, and they
    // lie over the sash drawn inside it. The knot goes last to hide the point where the loops
    // meet.
    if (style.trim == Trim::Bow) {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, x, kWaistY);
            cairo_line_to(cr, x + side * 30, kWaistY + 16);
            cairo_line_to(cr, x + side * 30, kWaistY - 16);
            cairo_close_path(cr);
            fill_and_outline(cr, palette::rose, darker(palette::rose, 0.4), 2.5);
        }
        cairo_arc(cr, x, kWaistY, 7, 0, 2 * kPi);
        fill_and_outline(cr, lighter(palette::rose, 0.3), darker(palette::rose, 0.4), 2.5);
    }
}

// ---- Shoes --------------------------------------------------------------------------------

struct ShoeStyle {
    Colour colour;
    double heel;  // heel height in design units; 0 for flats
    // A boot swaps the low-cut upper for a shaft and a whole foot; a strap is drawn over either
    // kind, though no row sets both flags.
    bool boot;
    bool strap;
};

const std::vector<ShoeStyle>& shoe_styles() {
    static const std::vector<ShoeStyle> styles = {
        {palette::red, 14, false, false},   {palette::ink, 0, false, true},    {palette::pink, 18, false, false},
        {hex(0x8B5A3C), 6, true, false},    {palette::white, 0, false, false}, {palette::purple, 12, false, true},
        {palette::sunny, 16, false, false}, {palette::teal, 0, true, false},   {hex(0xC0C0D0), 20, false, true},
        {palette::orange, 4, false, true},
    };
    return styles;
}

// Shoes cut from her feet's outline: the upper covers the toes and the sides up to a curved
// top line, a strap crosses the instep, a boot's shaft rises round the ankle, and a heel shows
// below the back of the foot.
void draw_shoes(cairo_t* cr, const ShoeStyle& style) {
    const Colour line = darker(style.colour, 0.5);
    for (const Point& foot : {kLeftFoot, kRightFoot}) {
        // -1 for the foot on the viewer's left and 1 for the other, to mirror the shapes below.
        const double side = foot.x < kMiddleX ? -1 : 1;
        if (style.heel > 0) {
            // The heel sits 12 units towards the body's middle and is drawn first, so the shoe
            // goes over its top. Only half the heel height counts below foot.y - 10: a heel of 20
            // ends at foot.y - 20, one of 4 at foot.y - 12.
            const double hx = foot.x - side * 12;
            cairo_move_to(cr, hx - 6, foot.y - 4);
            cairo_line_to(cr, hx + 6, foot.y - 4);
            cairo_line_to(cr, hx + 3, foot.y - 10 - style.heel * 0.5);
            cairo_line_to(cr, hx - 3, foot.y - 10 - style.heel * 0.5);
            cairo_close_path(cr);
            fill_and_outline(cr, darker(style.colour, 0.3), line, 2.5);
        }
        if (style.boot) {
            // The shaft stops below the top of the shoes' picture.
            rounded_rect_path(cr, foot.x - 16, foot.y + 4, 32, 44, 8);
            fill_gradient_and_outline(cr, foot.y + 48, lighter(style.colour, 0.15), foot.y, style.colour, line, kLine);
            // Drawn after the shaft, so the foot lies in front where the two overlap.
            foot_path(cr, foot, side, 3);
            fill_and_outline(cr, style.colour, line, kLine);
        } else {
            // The upper: the foot's outline below a top line that dips over the toes.
            cairo_save(cr);
            // Saving the state does not set the current path aside, so the clip shape starts from
            // an explicitly empty one.
            cairo_new_path(cr);
            cairo_move_to(cr, foot.x - 40, foot.y + 12);
            cairo_curve_to(cr, foot.x - 14, foot.y + 12, foot.x - 10, foot.y + 2, foot.x + side * 3, foot.y + 2);
            cairo_curve_to(cr, foot.x + 10, foot.y + 2, foot.x + 14, foot.y + 12, foot.x + 40, foot.y + 12);
            cairo_line_to(cr, foot.x + 40, foot.y - 40);
            cairo_line_to(cr, foot.x - 40, foot.y - 40);
            cairo_close_path(cr);
            // The clip's upper edge is the shoe's top line. The whole foot shape is then painted
            // through it, which leaves the instep above bare.
            cairo_clip(cr);
            foot_path(cr, foot, side, 3);
            fill_gradient_and_outline(cr, foot.y + 12, lighter(style.colour, 0.15), foot.y - 16, style.colour, line,
                                      kLine);
            cairo_restore(cr);
            // This strokes the top edge that the clip had no outline for. The curve repeats the
            // clip's middle points but starts 23 units out instead of 40, so the line does not run
            // on past the shoe; the two curves have to change together.
            cairo_move_to(cr, foot.x - 23, foot.y + 11);
            cairo_curve_to(cr, foot.x - 14, foot.y + 12, foot.x - 10, foot.y + 2, foot.x + side * 3, foot.y + 2);
            cairo_curve_to(cr, foot.x + 10, foot.y + 2, foot.x + 14, foot.y + 12, foot.x + 23, foot.y + 11);
            stroke_round(cr, line, kLine);
        }
        // The shine lies 7 units left of the toe centre on both feet instead of being mirrored, so
        // the light seems to come from one side.
        ellipse_path(cr, foot.x + side * 3 - 7, foot.y - 4, 6, 3);
        set_colour(cr, with_alpha(palette::white, 0.5));
        cairo_fill(cr);
        if (style.strap) {
            // The strap is stroked twice along one curve, 6 wide in the line colour and then 3
            // wide in the shoe's colour, leaving a 1.5-unit border on each side.
            cairo_move_to(cr, foot.x - 13, foot.y + 17);
            cairo_curve_to(cr, foot.x - 5, foot.y + 13, foot.x + 5, foot.y + 13, foot.x + 13, foot.y + 17);
            stroke_round(cr, line, 6);
            cairo_move_to(cr, foot.x - 13, foot.y + 17);
            cairo_curve_to(cr, foot.x - 5, foot.y + 13, foot.x + 5, foot.y + 13, foot.x + 13, foot.y + 17);
            stroke_round(cr, style.colour, 3);
        }
    }
}

// ---- Bags ---------------------------------------------------------------------------------

enum class BagShape { Handbag, Purse, Tote, Bucket };

struct BagStyle {
    Colour colour;
    BagShape shape;
};

const std::vector<BagStyle>& bag_styles() {
    static const std::vector<BagStyle> styles = {
        {palette::rose, BagShape::Handbag}, {hex(0x8B5A3C), BagShape::Tote},      {palette::sunny, BagShape::Purse},
        {palette::teal, BagShape::Bucket},  {palette::purple, BagShape::Handbag}, {palette::ink, BagShape::Purse},
        {palette::mint, BagShape::Tote},    {palette::orange, BagShape::Bucket},
    };
    return styles;
}

void draw_bag(cairo_t* cr, const BagStyle& style) {
    const Colour line = darker(style.colour, 0.5);
    // The handle runs up into the lady's fist (the hand sprite covers its top), so she holds it.
    cairo_move_to(cr, 298, 420);
    // The two handle curves meet in the fist, and the control points next to that point share its
    // height, kLeftFist.y + 4, so the handle runs level through the hand without a corner.
    cairo_curve_to(cr, 292, 460, kLeftFist.x - 8, kLeftFist.y + 4, kLeftFist.x, kLeftFist.y + 4);
    cairo_curve_to(cr, kLeftFist.x + 14, kLeftFist.y + 4, 372, 450, 378, 420);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 9);
    set_colour(cr, line);
    // Preserving the path lets the narrower stroke follow the same line: 5 over 9 leaves a 2-unit
    // dark border on each side. The second stroke then clears the path, so the handle is not
    // filled along with the bag's body.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    set_colour(cr, lighter(style.colour, 0.1));
    cairo_stroke(cr);
    // The cases only build a closed path; the one fill after the switch paints it, with the same
    // shading heights for each shape.
    switch (style.shape) {
        case BagShape::Handbag:
            rounded_rect_path(cr, 284, 318, 110, 104, 16);
            break;
        case BagShape::Tote:
            cairo_move_to(cr, 290, 424);
            cairo_line_to(cr, 388, 424);
            cairo_line_to(cr, 398, 316);
            cairo_line_to(cr, 280, 316);
            cairo_close_path(cr);
            break;
        case BagShape::Purse:
            cairo_move_to(cr, 284, 400);
            cairo_curve_to(cr, 300, 428, 378, 428, 394, 400);
            cairo_curve_to(cr, 404, 330, 374, 318, 339, 318);
            cairo_curve_to(cr, 304, 318, 274, 330, 284, 400);
            cairo_close_path(cr);
            break;
        case BagShape::Bucket:
            ellipse_path(cr, 339, 366, 56, 54);
            break;
    }
    fill_gradient_and_outline(cr, 424, lighter(style.colour, 0.2), 316, darker(style.colour, 0.12), line, kLine);
    // Flap and clasp.
    cairo_move_to(cr, 290, 404);
    // The flap's edge dips to 386 at x 339, so the clasp, drawn over it at 339, 388, covers its
    // lowest point.
    cairo_curve_to(cr, 310, 380, 368, 380, 388, 404);
    cairo_set_line_width(cr, 3);
    set_colour(cr, line);
    cairo_stroke(cr);
    cairo_arc(cr, 339, 388, 7, 0, 2 * kPi);
    fill_and_outline(cr, palette::sunny, palette::ink, 2);
}

// ---- Necklaces ----------------------------------------------------------------------------

enum class Pendant { None, Heart, Gem, Star, Locket };

struct NecklaceStyle {
    // Pearls are filled with this colour, while a thin chain is stroked only in its darkened line
    // colour.
    Colour beads;
    bool pearls;  // a string of beads; else a thin chain
    Pendant pendant;
    // Has no effect with Pendant::None; those rows just repeat the bead colour.
    Colour pendantColour;
};

const std::vector<NecklaceStyle>& necklace_styles() {
    static const std::vector<NecklaceStyle> styles = {
        {palette::white, true, Pendant::None, palette::white}, {palette::sunny, false, Pendant::Heart, palette::rose},
        {palette::sunny, false, Pendant::Gem, palette::teal},  {palette::pink, true, Pendant::None, palette::pink},
        {hex(0xD8D8E8), false, Pendant::Star, palette::sunny}, {palette::sunny, false, Pendant::Locket, palette::sunny},
        {palette::sky, true, Pendant::Gem, palette::purple},   {palette::red, true, Pendant::Heart, palette::red},
    };
    return styles;
}

Point chain_point(double t) {
    // A curve round the base of the neck: t = 0 and 1 at the sides, 0.5 at the lowest point.
    const double a = kPi * (1 - t);
    // Half an ellipse, 30 wide to each side and 44 deep: t = 0 gives kNeck.x - 30 at height 676, t
    // = 0.25 about kNeck.x - 21 at 645, and t = 0.5 gives kNeck.x at 632.
    return {kNeck.x + 30 * std::cos(a), 676 - 44 * std::sin(a)};
}

void draw_necklace(cairo_t* cr, const NecklaceStyle& style) {
    const Colour line = darker(style.beads, 0.45);
    if (style.pearls) {
        // Both ends count, so there are fifteen beads. Bead 7 falls on t = 0.5, right above the
        // pendant, and neighbours are less than 10 units apart, so each bead overlaps the one
        // before.
        for (int i = 0; i <= 14; ++i) {
            const Point p = chain_point(i / 14.0);
            cairo_arc(cr, p.x, p.y, 5, 0, 2 * kPi);
            fill_and_outline(cr, style.beads, line, 1.6);
        }
    } else {
        for (int i = 0; i <= 40; ++i) {
            const Point p = chain_point(i / 40.0);
            if (i == 0) {
                cairo_move_to(cr, p.x, p.y);
            } else {
                cairo_line_to(cr, p.x, p.y);
            }
        }
        cairo_set_line_width(cr, 3);
        set_colour(cr, line);
        cairo_stroke(cr);
    }
    const Point bottom = chain_point(0.5);
    // The pendant's centre hangs 12 below the curve's lowest point: 632 - 12 = 620.
    const double py = bottom.y - 12;
    cairo_save(cr);
    cairo_translate(cr, bottom.x, py);
    // Turns y downwards for the pendant's path, so the gem's long point at 13 hangs below its
    // centre, at 620 - 13 = 607.
    cairo_scale(cr, 1, -1);
    switch (style.pendant) {
        case Pendant::None:
            break;
        case Pendant::Heart:
            heart_path(cr, 0, 0, 22);
            break;
        case Pendant::Gem:
            cairo_move_to(cr, 0, -10);
            cairo_line_to(cr, 9, 0);
            cairo_line_to(cr, 0, 13);
            cairo_line_to(cr, -9, 0);
            cairo_close_path(cr);
            break;
        case Pendant::Star:
            star_path(cr, 0, 0, 12, 6);
            break;
        case Pendant::Locket:
            ellipse_path(cr, 0, 0, 9, 11);
            break;
    }
    // Cairo keeps the path outside the saved state, so the pendant's shape survives this restore
    // and is painted afterwards with the flip gone.
    cairo_restore(cr);
    if (style.pendant != Pendant::None) fill_and_outline(cr, style.pendantColour, darker(style.pendantColour, 0.5), 2);
}

// ---- Registration ----------------------------------------------------------------------------

// Draws a worn item fitted into a w x h list image, centred, with a little margin.
void draw_thumbnail(cairo_t* cr, double w, double h, const Box& box, const std::function<void(cairo_t*)>& item) {
    // The smaller ratio wins, so the item keeps its proportions and at least 4 units of margin: a
    // 200 x 100 box in a 110 x 110 image scales by 102 / 200 = 0.51.
    const double scale = std::min((w - 8) / box.width, (h - 8) / box.height);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, scale, scale);
    // Cairo applies the latest transform to a point first, so these steps read backwards: centre
    // the box on the origin, scale it, then move it to the image's middle.
    cairo_translate(cr, -box.width / 2.0, -box.height / 2.0);
    enter_design_space(cr, box);
    item(cr);
    // There are two restores for the one save above, because the first pairs with the state that
    // enter_design_space leaves saved.
    cairo_restore(cr);
    cairo_restore(cr);
}

// The worn image and the list image of item `number` (from 1) of a category.
void add_item(std::vector<Asset>& assets, const char* worn, const char* side, int number, const Box& box, int sideWidth,
              int sideHeight, std::function<void(cairo_t*)> item) {
    assets.push_back(box_image(numbered(worn, number), box, item));
    // The lambda holds box and item by value, so it can still draw after this call's arguments are
    // gone.
    assets.push_back(
        image_asset(numbered(side, number), sideWidth, sideHeight,
                    [box, item](cairo_t* cr, double w, double h) { draw_thumbnail(cr, w, h, box, item); }));
}

// 7 dresses, 10 pairs of shoes, 8 bags and 8 necklaces make 33 items and 66 images. Each loop
// takes its count from its table, so a new row needs no change here. The two numbers after the box
// are the list image's width and height.
std::vector<Asset> wardrobe_assets() {
    std::vector<Asset> assets;
    for (std::size_t i = 0; i < dress_styles().size(); ++i) {
        // The lambda gets its own copy of the row, so the drawing depends on neither the table nor
        // the loop.
        const DressStyle s = dress_styles()[i];
        add_item(assets, "Dressup_Use_Dress_", "Dressup_Side_Dress_", static_cast<int>(i) + 1, kDressBox, 100, 136,
                 [s](cairo_t* cr) { draw_dress(cr, s); });
    }
    for (std::size_t i = 0; i < shoe_styles().size(); ++i) {
        const ShoeStyle s = shoe_styles()[i];
        add_item(assets, "Dressup_Use_Shoes_", "Dressup_Side_Shoes_", static_cast<int>(i) + 1, kShoesBox, 120, 80,
                 [s](cairo_t* cr) { draw_shoes(cr, s); });
    }
    for (std::size_t i = 0; i < bag_styles().size(); ++i) {
        const BagStyle s = bag_styles()[i];
        add_item(assets, "Dressup_Use_Bag_", "Dressup_Side_Bag_", static_cast<int>(i) + 1, kBagBox, 110, 120,
                 [s](cairo_t* cr) { draw_bag(cr, s); });
    }
    for (std::size_t i = 0; i < necklace_styles().size(); ++i) {
        const NecklaceStyle s = necklace_styles()[i];
        add_item(assets, "Dressup_Use_Nacklash_", "Dressup_Side_Nack_", static_cast<int>(i) + 1, kNecklaceBox, 110, 110,
                 [s](cairo_t* cr) { draw_necklace(cr, s); });
    }
    return assets;
}

// Initialising this constant is what runs wardrobe_assets(), which has no other caller.
const AssetRegistrar dressup_wardrobe_assets{wardrobe_assets()};

}  // namespace

// Stands outside the unnamed namespace so that the button drawings can call it. It draws from the
// current origin, so the caller translates first, and draw_thumbnail's margin still applies: a
// 112-unit tab passes 71.68, and the item gets at most 63.68. A value outside the four categories
// draws nothing.
void draw_wardrobe_icon_item(cairo_t* cr, double w, double h, WardrobeCategory category) {
    switch (category) {
        case WardrobeCategory::Dress:
            draw_thumbnail(cr, w, h, kDressBox, [](cairo_t* c) { draw_dress(c, dress_styles()[0]); });
            break;
        case WardrobeCategory::Necklace:
            // The necklace tab shows the second row, the chain with a heart, while the other tabs
            // show their table's first row.
            draw_thumbnail(cr, w, h, kNecklaceBox, [](cairo_t* c) { draw_necklace(c, necklace_styles()[1]); });
            break;
        case WardrobeCategory::Shoes:
            draw_thumbnail(cr, w, h, kShoesBox, [](cairo_t* c) { draw_shoes(c, shoe_styles()[0]); });
            break;
        case WardrobeCategory::Bag:
            draw_thumbnail(cr, w, h, kBagBox, [](cairo_t* c) { draw_bag(c, bag_styles()[0]); });
            break;
    }
}

}  // namespace assetgen
