// Images that several stages share: the next button and the cucumber slice (a spa
// eye pad, and the stamp the painting canvases erase with).
#include "draw_kit.h"
#include "image_asset.h"

namespace assetgen {
namespace {

const AssetRegistrar shared_stage_assets{
    image_asset("Main_Next.png", 130, 130,
                [](cairo_t* cr, double w, double h) { draw_round_button(cr, w, h, palette::mint, Glyph::Play); }),
    image_asset("Use_Cuke_1.png", 92, 92, draw_cucumber_pad),
};

}  // namespace
}  // namespace assetgen
