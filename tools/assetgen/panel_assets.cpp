// Settings corner buttons (gear, sound on and off, menu), also used by the title screen's sound button.
#include "draw_kit.h"
#include "image_asset.h"

namespace assetgen {
namespace {

// When the panel is open the three buttons stand 98 and 95 design units apart, centre to centre,
// and each is hit-tested on its whole image: sizes stay below that so no tap lands on two buttons.
constexpr int kGearSize = 96;
constexpr int kSoundSize = 96;
constexpr int kMenuSize = 92;

ImageDrawer button(Colour base, Glyph glyph) {
    return [base, glyph](cairo_t* cr, double w, double h) { draw_round_button(cr, w, h, base, glyph); };
}

const AssetRegistrar panel_assets{
    image_asset("Main_Setting.png", kGearSize, kGearSize, button(palette::teal, Glyph::Gear)),
    image_asset("Main_Sound_On.png", kSoundSize, kSoundSize, button(palette::purple, Glyph::SoundOn)),
    image_asset("Main_Sound_Off.png", kSoundSize, kSoundSize, button(palette::purple, Glyph::SoundOff)),
    image_asset("Main_Menu.png", kMenuSize, kMenuSize, button(palette::pink, Glyph::Menu)),
};

}  // namespace
}  // namespace assetgen
