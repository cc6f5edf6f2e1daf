// Where the spa stage's pictures sit on the design screen: the scene places its sprites at
// these points and the asset generator draws each picture to fit its point.
#pragma once

#include "scenes/layout/DesignPoint.h"

namespace layout::spa {

constexpr DesignPoint kChair{384, 304};
constexpr DesignPoint kBottomPanel{384, 113};
constexpr DesignPoint kHanger{81, 808};
constexpr DesignPoint kCharacter{397, 432};
// The eye openings: the eye whites and the irises behind them.
constexpr DesignPoint kLeftEye{299, 587};
constexpr DesignPoint kRightEye{486, 587};
constexpr DesignPoint kEyeliner{392, 590};
constexpr DesignPoint kEyeBlink{390, 591};
constexpr DesignPoint kEyebrows{389, 642};
// Her lips, drawn around this point.
constexpr DesignPoint kLips{393, 415};
constexpr DesignPoint kCap{390, 754};
// The two layers the treatments reveal: the mask and the foam.
constexpr DesignPoint kMask{391, 552};
constexpr DesignPoint kFoam{397, 537};
// The stray hairs on the brows (inner end first), each picture drawn around its point.
constexpr int kBrowHairs = 5;
constexpr DesignPoint kLeftBrowHairs[kBrowHairs] = {{338, 652}, {311, 660}, {279, 667}, {256, 661}, {243, 648}};
constexpr DesignPoint kRightBrowHairs[kBrowHairs] = {{439, 651}, {470, 660}, {497, 666}, {519, 663}, {532, 649}};

}  // namespace layout::spa
