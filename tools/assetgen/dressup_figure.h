// Where the dress-up lady's body parts sit, in design units (y up), so that every dress-up
// image lines up with the others at the positions the stage places them.
#pragma once

#include "image_asset.h"
#include "scenes/layout/DressUpLayout.h"

#include <string>
#include <utility>

namespace assetgen::dressup {

// Her body, on the title lady's model: short and stout, a broad soft frame with sloping
// shoulders and full upper arms, a thick waist and round hips, sturdy legs under a skirt. The
// middle line, the base of her short neck, the tops of her shoulders, then the half widths of
// the bust (between her arms), waist and hips at their heights. The slip, every dress and the
// shoes follow these lines.
constexpr double kMiddleX = 382;
constexpr Point kNeck{382, 688};
constexpr double kNeckHalfWidth = 25;
constexpr double kShoulderY = 664, kShoulderDx = 84;
constexpr double kBustY = 604, kBustHalf = 66;
constexpr double kWaistY = 508, kWaistHalf = 86;
constexpr double kHipY = 412, kHipHalf = 106;
// Arms: joints and half widths. The viewer's left arm is bent, its forearm and fist in the
// hand sprite, holding the bag in front of her; the other hangs relaxed at her side, its hand
// open. Dresses keep clear of both arms except where a sleeve covers the upper arm.
constexpr Point kLeftShoulder{300, 644}, kLeftElbow{288, 556}, kLeftWrist{316, 506};
constexpr Point kRightShoulder{464, 644}, kRightElbow{480, 556}, kRightWrist{501, 486};
constexpr double kShoulderHalf = 23, kElbowHalf = 18, kWristHalf = 13;
// The fist closed round the bag's handle, and the hanging hand's middle.
constexpr Point kLeftFist{327, 486};
constexpr double kFistRx = 18, kFistRy = 19;
constexpr Point kRightHand{505, 462};
// Legs: hip joints, knees, ankles; the feet stand where the shoes are drawn.
constexpr Point kLeftHipJoint{348, 400}, kRightHipJoint{416, 400};
constexpr Point kLeftKnee{348, 238}, kRightKnee{416, 238};
constexpr Point kLeftAnkle{346, 112}, kRightAnkle{418, 112};
constexpr Point kLeftFoot{345, 84};
constexpr Point kRightFoot{419, 84};
constexpr double kFootRx = 24, kFootRy = 14;

// The outline of the fist as a fresh path: the hand sprite draws it, and the bag's handle
// stops at it, since the bag is drawn over the hand.
inline void fist_path(cairo_t* cr, double grow = 0) {
    cairo_new_path(cr);
    ellipse_path(cr, kLeftFist.x, kLeftFist.y, kFistRx + grow, kFistRy + grow);
}

// Image boxes: the centre the stage places each image at (scenes/layout/DressUpLayout.h), and
// its size in pixels.
struct Box {
    Point centre;
    int width, height;
};
constexpr Box kCharacterBox{design_point(layout::dressup::kCharacter), 360, 900};
constexpr Box kHandBox{design_point(layout::dressup::kHand), 120, 130};
// The face parts' boxes are big enough to hold the makeup stage's picture of the same part
// (see dressup_head.h), with room below for long hair and drop earrings.
constexpr Box kEyeBox{design_point(layout::dressup::kEyes), 116, 40};
constexpr Box kLipsBox{design_point(layout::dressup::kLips), 70, 42};
constexpr Box kHairBox{design_point(layout::dressup::kHair), 260, 320};
constexpr Box kEyeshadowBox{design_point(layout::dressup::kEyeshadow), 136, 46};
constexpr Box kEyebrowBox{design_point(layout::dressup::kEyebrow), 124, 40};
constexpr Box kEyelashBox{design_point(layout::dressup::kEyelash), 140, 44};
constexpr Box kEyelinerBox{design_point(layout::dressup::kEyeliner), 140, 36};
constexpr Box kBlushBox{design_point(layout::dressup::kBlush), 166, 106};
constexpr Box kEarringBox{design_point(layout::dressup::kEarring), 190, 90};
constexpr Box kDressBox{design_point(layout::dressup::kDress), 330, 770};
constexpr Box kShoesBox{design_point(layout::dressup::kShoes), 190, 76};
constexpr Box kBagBox{design_point(layout::dressup::kBag), 170, 200};
constexpr Box kNecklaceBox{design_point(layout::dressup::kNecklace), 130, 110};

// One foot seen from the front as a fresh path, the toes turned a little outwards (side -1 for
// the viewer's left foot), grown by `grow` on every side: the shoes are cut from this outline.
inline void foot_path(cairo_t* cr, Point foot, double side, double grow = 0) {
    const double x = foot.x + side * 3, y = foot.y;
    const double rx = kFootRx + grow, ry = kFootRy + grow, ankle = 14 + grow, top = y + 30 + grow;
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
