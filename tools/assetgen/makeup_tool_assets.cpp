// The makeup stage's carousel pages and painting tools. A tool is held with its centre
// under the finger and paints 50 units above it, so each tool's tip is at its top edge.

#include "image_asset.h"
#include "makeup_art.h"

namespace assetgen {
namespace {

using namespace makeup;

// Draws each picture with cairo and registers it under a file name and pixel size. A drawer takes
// the context, width and height: the page functions have that shape already, and tool() gives it
// to draw_stick_tool by binding a tip and two colours. Pages first lay down a tile, then paint
// their things over it, often reusing draw_stick_tool under a moved and turned context. The
// context is the only state passed along, so changes of axes sit between cairo_save and
// cairo_restore. Many offsets are fixed numbers that suit the registered 260 by 150 size.
enum class Tip { Brush, Pencil, Wand, Pen, Sponge, Lipstick };

// An upright tool in the box (x, y, w, h), image space (y down), tip at the top.
void draw_stick_tool(cairo_t* cr, double x, double y, double w, double h, Tip tip, Colour body, Colour head) {
    const double cx = x + w / 2;
    // The tip gets the top 34% of the height. A box at y = 2, 96 high, has its neck at 2 + 32.64 =
    // 34.64.
    const double neck = y + h * 0.34;
    // Handle.
    rounded_rect_path(cr, cx - w * 0.16, neck, w * 0.32, y + h - neck - 2, w * 0.12);
    fill_gradient_and_outline(cr, neck, lighter(body, 0.3), y + h, darker(body, 0.15), palette::ink, 2.5);
    // The collar spans neck - 4 to neck + 8 and hides the handle's top end. Pencil, pen, wand and
    // lipstick shapes end at neck - 4, so moving the collar's upper edge means moving them too.
    cairo_rectangle(cr, cx - w * 0.2, neck - 4, w * 0.4, 12);
    fill_and_outline(cr, hex(0xE5B93B), palette::ink, 2);
    switch (tip) {
        case Tip::Brush:
            draw_blob(cr,
                      {{cx, y + h * 0.16, w * 0.3},
                       {cx - w * 0.14, y + h * 0.24, w * 0.2},
                       {cx + w * 0.14, y + h * 0.24, w * 0.2}},
                      head, darker(head, 0.35), 2.5);
            break;
        case Tip::Pencil:
        case Tip::Pen:
            cairo_move_to(cr, cx - w * 0.16, neck - 4);
            cairo_line_to(cr, cx, y + 2);
            cairo_line_to(cr, cx + w * 0.16, neck - 4);
            cairo_close_path(cr);
            fill_and_outline(cr, tip == Tip::Pencil ? hex(0xF3D9A4) : body, palette::ink, 2);
            // The coloured point shares the cone's apex and nearly its slope: at 96 high the cone
            // is about 0.057w to each side here, against 0.06w for the point. It has no outline,
            // so it also covers the ink along the cone's upper edges.
            cairo_move_to(cr, cx - w * 0.06, y + h * 0.12);
            cairo_line_to(cr, cx, y + 2);
            cairo_line_to(cr, cx + w * 0.06, y + h * 0.12);
            cairo_close_path(cr);
            set_colour(cr, head);
            cairo_fill(cr);
            break;
        case Tip::Wand:
            rounded_rect_path(cr, cx - w * 0.12, y + 2, w * 0.24, neck - y - 6, w * 0.1);
            fill_and_outline(cr, head, palette::ink, 2);
            // Bristles are wider than the core (0.2w against 0.12w to each side) and slant by 3.
            // They gather in one path, stroked once after the loop. With y = 2 and neck = 34.64, t
            // takes 10, 16, 22 and 28.
            for (double t = y + 8; t < neck - 6; t += 6) {
                cairo_move_to(cr, cx - w * 0.2, t);
                cairo_line_to(cr, cx + w * 0.2, t + 3);
            }
            cairo_set_line_width(cr, 2);
            set_colour(cr, palette::ink);
            cairo_stroke(cr);
            break;
        case Tip::Sponge:
            // The ellipse reaches from 0.01h to 0.33h below the top, so its foot overlaps the
            // collar and leaves no gap.
            ellipse_path(cr, cx, y + h * 0.17, w * 0.22, h * 0.16);
            fill_and_outline(cr, head, darker(head, 0.35), 2.5);
            break;
        case Tip::Lipstick:
            // The slanted cut puts the highest point at the right edge, not on the centre line.
            cairo_move_to(cr, cx - w * 0.16, neck - 4);
            cairo_line_to(cr, cx - w * 0.16, y + h * 0.1);
            cairo_line_to(cr, cx + w * 0.16, y + 2);
            cairo_line_to(cr, cx + w * 0.16, neck - 4);
            cairo_close_path(cr);
            fill_and_outline(cr, head, darker(head, 0.4), 2);
            break;
    }
}

ImageDrawer tool(Tip tip, Colour body, Colour head) {
    // Captured by value, because the drawer is called after tool() has returned. The inset leaves
    // room for outlines: 60 by 100 gives a box of 52 by 96.
    return [tip, body, head](cairo_t* cr, double w, double h) {
        draw_stick_tool(cr, 4, 2, w - 8, h - 4, tip, body, head);
    };
}

// The brow page, which is also the pencil the brows are painted with: the pencil on a tile of
// its own like every other page, its tip at the top edge.
void brow_page(cairo_t* cr, double w, double h);

// A carousel page: a pastel tile with the category's things on it.
void tile(cairo_t* cr, double w, double h, Colour base) {
    // Cairo centres a stroke on its path, so with the 4 inset half of the outline falls outside
    // the shape and still stays within the image.
    rounded_rect_path(cr, 4, 4, w - 8, h - 8, 26);
    fill_gradient_and_outline(cr, 4, lighter(base, 0.55), h - 4, lighter(base, 0.2), palette::ink, 4);
}

void brow_page(cairo_t* cr, double w, double h) {
    tile(cr, w, h, palette::sunny);
    ellipse_path(cr, w / 2, h * 0.62, w * 0.3, h * 0.2);
    set_colour(cr, with_alpha(palette::white, 0.45));
    cairo_fill(cr);
    // The box starts at 3 and the pencil's apex lies 2 lower, at 5, almost level with the tile's
    // top edge at 4.
    draw_stick_tool(cr, w * 0.26, 3, w * 0.48, h - 14, Tip::Pencil, hex(0x8B5A3C), hex(0x3E2723));
}

void compact(cairo_t* cr, double cx, double cy, double r, Colour powder) {
    ellipse_path(cr, cx, cy, r, r);
    fill_gradient_and_outline(cr, cy - r, hex(0xF3D27A), cy + r, hex(0xC99A2E), palette::ink, 3);
    ellipse_path(cr, cx, cy, r * 0.75, r * 0.75);
    fill_and_outline(cr, powder, darker(powder, 0.3), 2);
}

void blusher_page(cairo_t* cr, double w, double h) {
    tile(cr, w, h, palette::pink);
    compact(cr, w * 0.34, h / 2, 48, blush_colour(1));
    cairo_save(cr);
    // The brush's box is centred on the origin, so it turns about its own middle. A positive angle
    // is clockwise with y down: 0.5 radians, about 29 degrees, leans the tip right.
    cairo_translate(cr, w * 0.72, h / 2);
    cairo_rotate(cr, 0.5);
    draw_stick_tool(cr, -28, -62, 56, 124, Tip::Brush, palette::purple, hex(0xF6D7C3));
    cairo_restore(cr);
}

void earring_page(cairo_t* cr, double w, double h) {
    tile(cr, w, h, palette::lavender);
    cairo_rectangle(cr, w * 0.15, 30, w * 0.7, 10);
    fill_and_outline(cr, hex(0xE5B93B), palette::ink, 2.5);
    cairo_rectangle(cr, w / 2 - 5, 40, 10, h - 70);
    fill_and_outline(cr, hex(0xE5B93B), palette::ink, 2.5);
    ellipse_path(cr, w / 2, h - 28, 40, 9);
    fill_and_outline(cr, hex(0xE5B93B), palette::ink, 2.5);
    // The earrings hang in design space: flip to y up around each hook.
    for (int k = 0; k < 4; ++k) {
        // The extra 12 pushes the pairs away from the post. At w = 260 the hooks are at 40, 92,
        // 168 and 220, with the post from 125 to 135 and the bar from 39 to 221.
        const double x = w * (0.2 + 0.2 * k) + (k >= 2 ? 12 : -12);
        cairo_save(cr);
        cairo_translate(cr, x, 44);
        cairo_scale(cr, 1, -1);
        draw_earring(cr, {0, 0}, earring_look(3 + k));
        cairo_restore(cr);
    }
}

void lens_page(cairo_t* cr, double w, double h) {
    tile(cr, w, h, palette::sky);
    for (int k = 0; k < 2; ++k) {
        const double cx = w * (0.3 + 0.4 * k), cy = h / 2;
        ellipse_path(cr, cx, cy, 44, 44);
        fill_and_outline(cr, palette::white, palette::ink, 4);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Iris and pupil use the face's own radii, enlarged 1.4 times; the white disc was drawn
        // before the scaling, so its 44 is in page units.
        cairo_scale(cr, 1.4, -1.4);
        ellipse_path(cr, 0, 0, face::kIrisRadius, face::kIrisRadius);
        fill_and_outline(cr, iris_colour(2 + 4 * k), darker(iris_colour(2 + 4 * k), 0.5), 2);
        ellipse_path(cr, 0, 0, face::kPupilRadius, face::kPupilRadius);
        set_colour(cr, hex(0x1A1218));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void lash_page(cairo_t* cr, double w, double h) {
    tile(cr, w, h, palette::mint);
    cairo_save(cr);
    cairo_translate(cr, w * 0.24, h / 2);
    cairo_rotate(cr, -0.35);
    draw_stick_tool(cr, -22, -58, 44, 116, Tip::Wand, palette::teal, hex(0x2B2024));
    // The wand's turn is undone here, so the lashes start from the page's own axes.
    cairo_restore(cr);
    cairo_save(cr);
    makeup::zoom_on(cr, w * 1.3, h * 1.1, {299, 600}, 1.2);
    draw_lashes(cr, face::kLeftEye, -1, eyelash_look(3));
    cairo_restore(cr);
}

void liner_page(cairo_t* cr, double w, double h) {
    tile(cr, w, h, palette::purple);
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, w * (0.28 + 0.22 * k), h / 2);
        // Angles of -0.25, 0 and 0.25 fan the pens out at the top; the looks shown are 1, 4 and 7.
        cairo_rotate(cr, 0.25 * (k - 1));
        draw_stick_tool(cr, -16, -60, 32, 120, Tip::Pen, eyeliner_look(1 + 3 * k).colour,
                        eyeliner_look(1 + 3 * k).colour);
        cairo_restore(cr);
    }
}

void hair_page(cairo_t* cr, double w, double h) {
    tile(cr, w, h, palette::peach);
    // A paddle brush and a comb.
    ellipse_path(cr, w * 0.33, h * 0.42, 44, 34);
    fill_and_outline(cr, palette::rose, palette::ink, 3);
    for (int k = -3; k <= 3; ++k) {
        for (int j = -1; j <= 1; ++j) {
            ellipse_path(cr, w * 0.33 + k * 10, h * 0.42 + j * 12, 2.4, 2.4);
            set_colour(cr, palette::white);
            cairo_fill(cr);
        }
    }
    // The handle starts 30 below the head's centre, inside its 34 radius, and is drawn later, so
    // the two join without a gap.
    rounded_rect_path(cr, w * 0.33 - 9, h * 0.42 + 30, 18, 46, 8);
    fill_and_outline(cr, palette::rose, palette::ink, 3);
    rounded_rect_path(cr, w * 0.6, h * 0.3, 80, 18, 6);
    fill_and_outline(cr, palette::sunny, palette::ink, 2.5);
    // Twelve teeth at 6.2 apart run from 5 to 73.2 along the 80 wide spine, leaving similar
    // margins at both ends.
    for (int k = 0; k < 12; ++k) {
        cairo_move_to(cr, w * 0.6 + 5 + k * 6.2, h * 0.3 + 18);
        cairo_line_to(cr, w * 0.6 + 5 + k * 6.2, h * 0.3 + 44);
    }
    cairo_set_line_width(cr, 3.5);
    set_colour(cr, palette::ink);
    cairo_stroke(cr);
}

void eyeshadow_page(cairo_t* cr, double w, double h) {
    tile(cr, w, h, palette::lavender);
    rounded_rect_path(cr, 22, 30, w - 44, h - 60, 14);
    fill_and_outline(cr, hex(0x3A3038), palette::ink, 3);
    for (int k = 0; k < catalog::kEyeshadow.items; ++k) {
        // Adding 0.5 centres each pan in an equal share of the case. The spacing follows the
        // catalogue's count but the radius stays 18: at w = 260 the case is 216 wide, so six pans
        // would just touch.
        const double cx = 22 + (w - 44) * (k + 0.5) / catalog::kEyeshadow.items;
        ellipse_path(cr, cx, h / 2, 18, 18);
        fill_and_outline(cr, eyeshadow_colour(k + 1), darker(eyeshadow_colour(k + 1), 0.35), 2);
    }
}

// Built during static initialisation, when lips_colour(2) and the colours handed to tool() are
// evaluated. Page functions look up their colours only when they draw.
const AssetRegistrar makeup_tool_assets{
    image_asset("MakeUp_Blusher_Panel.png", 260, 150, blusher_page),
    image_asset("MakeUp_Earing_Stand_Panel.png", 260, 150, earring_page),
    image_asset("MakeUp_Eyelance_panel.png", 260, 150, lens_page),
    image_asset("MakeUp_Eyelash_panel.png", 260, 150, lash_page),
    image_asset("MakeUp_Eyeliner_panel.png", 260, 150, liner_page),
    image_asset("MakeUp_hair_brush_panel.png", 260, 150, hair_page),
    image_asset("MakeUp_eyeshadow_panel.png", 260, 150, eyeshadow_page),
    // These two pages are also the tools that paint brows and lips.
    image_asset("MakeUp_Eyebrow_Pencil_panel.png", 84, 124, brow_page),
    image_asset("MakeUp_Lipstick_panel.png", 84, 124, tool(Tip::Lipstick, hex(0xE5B93B), lips_colour(2))),
    image_asset("MakeUp_Blusher_move.png", 70, 100, with_margin(3, tool(Tip::Brush, palette::purple, hex(0xF6C2C8)))),
    image_asset("MakeUp_Eyelash_Move.png", 60, 100, tool(Tip::Wand, palette::teal, hex(0x2B2024))),
    image_asset("MakeUp_eyeliner_move.png", 60, 100, tool(Tip::Pen, hex(0x3A3038), hex(0x1E1420))),
    image_asset("MakeUp_eyeshadow_Move.png", 60, 100, tool(Tip::Sponge, palette::lavender, hex(0xD9C6F5))),
};

}  // namespace
}  // namespace assetgen
