// Where the dress-up lady's body parts sit, in design units (y up), so that every dress-up
// image lines up with the others at the positions the stage places them.
#pragma once

#include "image_asset.h"

#include <string>
#include <utility>

namespace assetgen::dressup {

// Her body, a soft elderly figure: the middle line, the neck, the shoulders' outer points,
// then the half widths of the bust, waist and hips at their heights, a knee-length hem, and
// the joints of her arms and legs. The slip, every dress and the shoes follow these lines.
constexpr double kMiddleX = 382;
constexpr Point kNeck{382, 690};
constexpr double kNeckHalfWidth = 21;
constexpr double kShoulderY = 660, kShoulderDx = 92;
constexpr double kBustY = 592, kBustHalf = 74;
constexpr double kWaistY = 530, kWaistHalf = 63;
constexpr double kHipY = 448, kHipHalf = 86;
constexpr double kHemY = 338, kHemHalf = 100;
// Arms: the viewer's left one holds the bag, its forearm and fist in the hand sprite; the
// other hangs relaxed at her side.
constexpr Point kLeftShoulder{301, 630};
constexpr Point kLeftElbow{279, 558};
constexpr Point kLeftFist{303, 478};
constexpr Point kRightShoulder{463, 630};
constexpr Point kRightElbow{490, 558};
constexpr Point kRightHand{496, 474};
// Legs: hip joints, knees, ankles; the feet stand where the shoes are drawn.
constexpr Point kLeftHipJoint{350, 430}, kRightHipJoint{414, 430};
constexpr Point kLeftKnee{348, 292}, kRightKnee{410, 292};
constexpr Point kLeftAnkle{341, 102}, kRightAnkle{401, 102};
constexpr Point kLeftFoot{340, 76};
constexpr Point kRightFoot{400, 76};
constexpr double kFootRx = 24, kFootRy = 14;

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

// One foot seen from the front as a fresh path, the toes turned a little outwards (side -1 for
// the viewer's left foot), grown by `grow` on every side: the shoes are cut from this outline.
inline void foot_path(cairo_t* cr, Point foot, double side, double grow = 0) {
    const double x = foot.x + side * 3, y = foot.y;
    const double rx = kFootRx + grow, ry = kFootRy + grow, ankle = 11 + grow, top = y + 26 + grow;
    cairo_new_path(cr);
    cairo_move_to(cr, foot.x - ankle, top);
    cairo_curve_to(cr, foot.x - ankle - 1, y + 14, x - rx, y + 12, x - rx, y + 4);
    cairo_curve_to(cr, x - rx, y - ry * 0.6, x - rx * 0.6, y - ry, x, y - ry);
    cairo_curve_to(cr, x + rx * 0.6, y - ry, x + rx, y - ry * 0.6, x + rx, y + 4);
    cairo_curve_to(cr, x + rx, y + 12, foot.x + ankle + 1, y + 14, foot.x + ankle, top);
    cairo_close_path(cr);
}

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
