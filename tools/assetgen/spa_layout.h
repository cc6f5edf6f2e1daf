// Where the spa stage's images sit in the design space, so that every face part is drawn
// onto the spot of the face the scene places it at.
#pragma once

#include "image_asset.h"

namespace assetgen {
namespace spa {

// The face of the lady in the spa chair, in design units.
constexpr Point kFaceCentre{392, 548};
constexpr double kFaceRx = 172, kFaceRy = 208;
constexpr Point kLeftEye{299, 587}, kRightEye{486, 587};
constexpr double kEyeRx = 44, kEyeRy = 25;
constexpr Point kMouth{393, 415};
// The stray hairs sit on the brows at these points (inner end first).
constexpr Point kLeftBrowHairs[5] = {{338, 652}, {311, 660}, {279, 667}, {256, 661}, {243, 648}};
constexpr Point kRightBrowHairs[5] = {{439, 651}, {470, 660}, {497, 666}, {519, 663}, {532, 649}};

}  // namespace spa
}  // namespace assetgen
