// Where the surgery stage's pictures sit on the design screen: the scene places its sprites
// at these points and the asset generator draws each picture to fit its point.
#pragma once

#include "scenes/layout/DesignPoint.h"

namespace layout::surgery {

constexpr DesignPoint kChair{383, 270};
constexpr DesignPoint kCharacter{383, 437};
// The eye openings: the eye whites and the lenses behind them.
constexpr DesignPoint kLeftEye{282, 588};
constexpr DesignPoint kRightEye{473, 592};
// The lids and lashes over both eyes, and the closed lids of a blink.
constexpr DesignPoint kEyeliner{376, 594};
constexpr DesignPoint kEyeBlink{377, 600};
constexpr DesignPoint kEyebrows{380, 647};
// The eye tool's visor as it rests over both eyes.
constexpr DesignPoint kEyeToolApplied{374, 581};

}  // namespace layout::surgery
