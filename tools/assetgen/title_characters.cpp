// Title screen characters: the two frames of the lady and of the little girl.
#include "draw_kit.h"
#include "image_asset.h"

namespace assetgen {
namespace {

// The lady's sprite is centred at design (214, 118), so only the top 398 rows show on screen; the
// sound button covers the top-right corner, so her hair stays clear of it.
void lady(cairo_t* cr, double w, double h, bool second_frame) {
    LadyLook look;
    look.eyes_closed = second_frame;
    look.mouth_open = second_frame;
    look.waving = second_frame;
    draw_lady(cr, 0, 0, w, h, look);
}

void girl(cairo_t* cr, double w, double h, bool second_frame) {
    GirlLook look;
    look.eyes_closed = second_frame;
    look.waving = second_frame;
    draw_girl(cr, 0, 0, w, h, look);
}

const AssetRegistrar title_characters{
    image_asset("Main_Grandma1.png", 380, 560, [](cairo_t* cr, double w, double h) { lady(cr, w, h, false); }),
    image_asset("Main_Grandma2.png", 380, 560, [](cairo_t* cr, double w, double h) { lady(cr, w, h, true); }),
    image_asset("Main_baby_Girl1.png", 230, 300, [](cairo_t* cr, double w, double h) { girl(cr, w, h, false); }),
    image_asset("Main_baby_Girl2.png", 230, 300, [](cairo_t* cr, double w, double h) { girl(cr, w, h, true); }),
};

}  // namespace
}  // namespace assetgen
