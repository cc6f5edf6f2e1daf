// The game's icon: Rosabel's smiling head on a rounded pink tile, for desktop menus and the
// window (256 pixels) and for the browser version's home-screen icons (192 and 512 pixels).
#include <cairo.h>

#include "draw_kit.h"
#include "image_asset.h"

namespace assetgen {
namespace {

// The tile is drawn in a square of this many units, scaled to each icon's pixels.
constexpr double kTileUnits = 256;

void draw_icon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / kTileUnits, h / kTileUnits);
    const double s = kTileUnits;
    rounded_rect_path(cr, 8, 8, s - 16, s - 16, 48);
    fill_gradient_and_outline(cr, 8, lighter(palette::pink, 0.45), s - 8, palette::rose, darker(palette::rose, 0.35),
                              6);
    fill_glow(cr, s / 2, s * 0.55, s * 0.45, with_alpha(palette::white, 0.5));
    draw_sparkle(cr, 46, 58, 22, palette::white);
    draw_sparkle(cr, 212, 196, 18, palette::white);
    draw_star(cr, 210, 52, 16, palette::sunny);

    // Her head spans about 220 x 212 units of a 156-unit face, the bun reaching 121 above the centre
    // and the chin 91 below, so this size and centre leave a margin inside the tile.
    LadyLook look;
    look.mouth_open = true;
    const double face_width = 156 * 0.84;
    draw_lady_head(cr, s / 2, s / 2 + 22 * 0.84, face_width, look);
    cairo_restore(cr);
}

// An icon: in the pack's folder, not in its manifest.
Asset icon(std::string name, int side) {
    Asset a = image_asset(std::move(name), side, side, draw_icon);
    a.listed = false;
    return a;
}

const AssetRegistrar icons{
    icon("makeover_icon.png", 256),
    icon("makeover_icon_192.png", 192),
    icon("makeover_icon_512.png", 512),
};

}  // namespace
}  // namespace assetgen
