// Where the makeup stage's face pictures sit on the design screen: the scene places its
// sprites at these points and the asset generator draws each picture to fit its point.
#pragma once

#include "scenes/layout/DesignPoint.h"

namespace layout::makeup {

constexpr DesignPoint kCharacter{397, 432};
// The eye openings, where the eye whites sit; the face art draws her eyes around them.
constexpr DesignPoint kLeftEye{299, 587};
constexpr DesignPoint kRightEye{486, 587};
// Her own features before any makeup.
constexpr DesignPoint kEyebrows{389, 642};
constexpr DesignPoint kEyeliner{392, 590};
// Her lips before any lipstick: lipstick 1's picture, drawn for kLipsLayer, one unit off.
constexpr DesignPoint kBareLips{393, 415};
// The instant items: irises, hair, earrings.
constexpr DesignPoint kEyeball{390, 589};
constexpr DesignPoint kHair{386, 622};
constexpr DesignPoint kEarring{392, 489};
// The painted layers of the six painted categories.
constexpr DesignPoint kBlushLayer{387, 423};
constexpr DesignPoint kEyebrowLayer{389, 641};
constexpr DesignPoint kEyelashLayer{394, 601};
constexpr DesignPoint kEyelinerLayer{391, 592};
constexpr DesignPoint kEyeshadowLayer{391, 618};
constexpr DesignPoint kLipsLayer{394, 416};

}  // namespace layout::makeup
