// The lady's face in design units (768 x 1024, y up, origin bottom left), as she sits in
// the makeup chair: every face image (her portrait, the eye whites, irises, hair, earrings
// and each makeup layer) is drawn from these points so that they line up on screen.
#pragma once

#include "draw_kit.h"
#include "scenes/layout/MakeupLayout.h"

namespace assetgen {
namespace face {

// Head: an ellipse; the hair frames its upper half.
constexpr Point kHeadCentre{392, 560};
constexpr double kHeadRadiusX = 190;
constexpr double kHeadRadiusY = 232;

// Eyes: centres of the two openings (the eye-white sprites sit there) and their half sizes.
constexpr Point kLeftEye = design_point(layout::makeup::kLeftEye);
constexpr Point kRightEye = design_point(layout::makeup::kRightEye);
constexpr double kEyeRadiusX = 44;
constexpr double kEyeRadiusY = 26;
constexpr double kIrisRadius = 19;
constexpr double kPupilRadius = 8;

// Brows: the middle of each arch, half its length, and how high the arch rises.
constexpr Point kLeftBrow{299, 648};
constexpr Point kRightBrow{486, 648};
constexpr double kBrowHalfLength = 52;
constexpr double kBrowArch = 12;

// Mouth: the centre of the lips, half the width and the heights of the two lips.
constexpr Point kMouth{393, 418};
constexpr double kMouthHalfWidth = 62;
constexpr double kUpperLipHeight = 18;
constexpr double kLowerLipHeight = 24;

// Cheeks: the centres of the blush.
constexpr Point kLeftCheek{280, 492};
constexpr Point kRightCheek{505, 492};
constexpr double kCheekRadius = 52;

// Nose tip and ear lobes (earrings hang from the lobes).
constexpr Point kNose{392, 500};
constexpr Point kLeftEar{200, 560};
constexpr Point kRightEar{584, 560};
constexpr double kEarRadiusX = 26;
constexpr double kEarRadiusY = 46;
constexpr Point kLeftLobe{196, 520};
constexpr Point kRightLobe{588, 520};

// The neck and shoulders under the head.
constexpr double kNeckHalfWidth = 70;
constexpr double kShoulderY = 250;

}  // namespace face
}  // namespace assetgen
