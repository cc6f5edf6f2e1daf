// Where the dress-up lady's body parts sit, in design units (y up), so that every dress-up
// image lines up with the others at the positions the stage places them.
#pragma once

#include "image_asset.h"

#include <string>
#include <utility>

namespace assetgen::dressup {

// The body: neck, shoulders, waist, hem of a knee-length dress, feet.
constexpr Point kNeck{382, 690};
constexpr double kNeckHalfWidth = 22;
constexpr double kShoulderY = 660, kShoulderDx = 78;
constexpr double kWaistY = 540;
constexpr Point kLeftElbow{282, 572};  // the viewer's left; the hand sprite carries the forearm
constexpr Point kLeftFist{306, 478};
constexpr Point kRightElbow{512, 575};
constexpr Point kRightHand{462, 522};
constexpr double kHipY = 440;
constexpr double kKneeY = 300;
constexpr Point kLeftFoot{340, 76};
constexpr Point kRightFoot{400, 76};

// Image boxes: the centre the stage places each image at, and its size in pixels.
struct Box {
    Point centre;
    int width, height;
};
constexpr Box kCharacterBox{{384, 470}, 360, 900};
constexpr Box kHandBox{{298, 514}, 80, 130};
// The face parts' boxes are big enough to hold the makeup stage's picture of the same part
// (see dressup_head.h), with room below for long hair and drop earrings.
constexpr Box kEyeBox{{382, 801}, 116, 40};
constexpr Box kLipsBox{{382, 740}, 70, 42};
constexpr Box kHairBox{{383, 818}, 260, 320};
constexpr Box kEyeshadowBox{{385, 811}, 136, 46};
constexpr Box kEyebrowBox{{381, 818}, 124, 40};
constexpr Box kEyelashBox{{382, 804}, 140, 44};
constexpr Box kEyelinerBox{{382, 802}, 140, 36};
constexpr Box kBlushBox{{382, 754}, 166, 106};
constexpr Box kEarringBox{{383, 770}, 190, 90};
constexpr Box kDressBox{{376, 508}, 250, 380};
constexpr Box kShoesBox{{370, 90}, 190, 76};
constexpr Box kBagBox{{339, 399}, 130, 190};
constexpr Box kNecklaceBox{{384, 642}, 110, 84};

// Moves cairo's origin so that drawing in design units (y up) lands right in the image of
// the box (y down). Pair with cairo_restore.
inline void enter_design_space(cairo_t* cr, const Box& box) {
    cairo_save(cr);
    assetgen::enter_design_space(cr, box.width, box.height, box.centre);
}

// The image of the box, drawn in design units.
inline Asset box_image(std::string name, const Box& box, DesignDrawer draw) {
    return placed_image(std::move(name), box.centre, box.width, box.height, std::move(draw));
}

}  // namespace assetgen::dressup
