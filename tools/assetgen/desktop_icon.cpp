// The game's icon for desktop menus and the window: Rosabel's smiling head on a rounded pink tile.
#include "draw_kit.h"
#include "image_asset.h"

namespace assetgen {
namespace {

constexpr int kIconSize = 256;

void draw_icon(cairo_t* cr, double w, double h) {
    rounded_rect_path(cr, 8, 8, w - 16, h - 16, 48);
    fill_gradient_and_outline(cr, 8, lighter(palette::pink, 0.45), h - 8, palette::rose, darker(palette::rose, 0.35),
                              6);
    fill_glow(cr, w / 2, h * 0.55, w * 0.45, with_alpha(palette::white, 0.5));
    draw_sparkle(cr, 46, 58, 22, palette::white);
    draw_sparkle(cr, 212, 196, 18, palette::white);
    draw_star(cr, 210, 52, 16, palette::sunny);

    // Her head spans about 220 x 212 units of a 156-unit face, the bun reaching 121 above the centre
    // and the chin 91 below, so this size and centre leave a margin inside the tile.
    LadyLook look;
    look.mouth_open = true;
    const double face_width = 156 * 0.84;
    draw_lady_head(cr, w / 2, h / 2 + 22 * 0.84, face_width, look);
}

const AssetRegistrar desktop_icon{image_asset("makeover_icon.png", kIconSize, kIconSize, draw_icon)};

}  // namespace
}  // namespace assetgen
