// Where the spa stage's images sit in the design space, so that every face part is drawn
// onto the spot of the face the scene places it at.
#pragma once

#include "image_asset.h"
#include "scenes/layout/SpaLayout.h"

namespace assetgen {
namespace spa {

// The face of the lady in the spa chair, in design units.
constexpr Point kFaceCentre{392, 548};
constexpr double kFaceRx = 172, kFaceRy = 208;
constexpr Point kLeftEye = design_point(layout::spa::kLeftEye), kRightEye = design_point(layout::spa::kRightEye);
constexpr double kEyeRx = 44, kEyeRy = 25;
constexpr Point kMouth = design_point(layout::spa::kLips);
// The stray hairs sit on the brows at these points (inner end first).
static_assert(layout::spa::kBrowHairs == 5, "five stray hairs a brow");
constexpr Point kLeftBrowHairs[5] = {
    design_point(layout::spa::kLeftBrowHairs[0]), design_point(layout::spa::kLeftBrowHairs[1]),
    design_point(layout::spa::kLeftBrowHairs[2]), design_point(layout::spa::kLeftBrowHairs[3]),
    design_point(layout::spa::kLeftBrowHairs[4])};
constexpr Point kRightBrowHairs[5] = {
    design_point(layout::spa::kRightBrowHairs[0]), design_point(layout::spa::kRightBrowHairs[1]),
    design_point(layout::spa::kRightBrowHairs[2]), design_point(layout::spa::kRightBrowHairs[3]),
    design_point(layout::spa::kRightBrowHairs[4])};

}  // namespace spa
}  // namespace assetgen
