// Dress-up buttons and icons: the four wardrobe category tabs and the share button.
#include "draw_kit.h"
#include "dressup_wardrobe.h"
#include "image_asset.h"

namespace assetgen {
namespace {

// Registers the images for the dress-up buttons: four round category tabs, a share button and a
// poster. Each tab paints a shadow and a gradient disc, then has the wardrobe code shrink one of
// its items onto it, so the tabs follow changes to the wardrobe's own drawings. The poster is one
// fixed scene with captions.
constexpr int kIconSize = 112;

// A round pink tab with the category's first item on it.
ImageDrawer category_icon(WardrobeCategory category) {
    return [category](cairo_t* cr, double w, double h) {
        const double r = w / 2;
        // The shadow sits 2 lower than the disc and just reaches the image's edge: at size 112, 58
        // + 54 = 112.
        cairo_arc(cr, r, h / 2 + 2, r - 2, 0, 2 * kPi);
        set_colour(cr, with_alpha(palette::ink, 0.3));
        cairo_fill(cr);
        cairo_arc(cr, r, h / 2, r - 5, 0, 2 * kPi);
        fill_gradient_and_outline(cr, 0, palette::white, h, lighter(palette::pink, 0.55), palette::rose, 5);
        cairo_save(cr);
        // Margins of 0.18 on both sides of 0.64 centre the item.
        cairo_translate(cr, w * 0.18, h * 0.18);
        draw_wardrobe_icon_item(cr, w * 0.64, h * 0.64, category);
        cairo_restore(cr);
    };
}

const AssetRegistrar dressup_button_assets{
    image_asset("Dress_Icon.png", kIconSize, kIconSize, category_icon(WardrobeCategory::Dress)),
    image_asset("Necklace.png", kIconSize, kIconSize, category_icon(WardrobeCategory::Necklace)),
    image_asset("Shoes_icon.png", kIconSize, kIconSize, category_icon(WardrobeCategory::Shoes)),
    image_asset("Beg_Icon.png", kIconSize, kIconSize, category_icon(WardrobeCategory::Bag)),
    image_asset("Main_Share.png", 96, 96,
                [](cairo_t* cr, double w, double h) { draw_round_button(cr, w, h, palette::sky, Glyph::Share); }),
};

}  // namespace
}  // namespace assetgen
