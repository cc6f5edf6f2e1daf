// Where the dress-up stage's pictures of the lady sit on the design screen: the scene places
// its sprites at these points and the asset generator draws each picture to fit its point.
#pragma once

#include "scenes/layout/DesignPoint.h"

namespace layout::dressup {

// Her figure: x is the screen's middle, wherever the scene stands her.
constexpr DesignPoint kCharacter{384, 470};
constexpr DesignPoint kHand{298, 514};
// The face the makeup stage made: the eye whites and irises, then each part.
constexpr DesignPoint kEyes{382, 801};
constexpr DesignPoint kLips{382, 740};
constexpr DesignPoint kHair{383, 818};
constexpr DesignPoint kEyeshadow{385, 811};
constexpr DesignPoint kEyebrow{381, 818};
constexpr DesignPoint kEyelash{382, 804};
constexpr DesignPoint kEyeliner{382, 802};
constexpr DesignPoint kBlush{382, 754};
constexpr DesignPoint kEarring{383, 770};
// Where each wardrobe item comes to rest on her.
constexpr DesignPoint kDress{376, 508};
constexpr DesignPoint kShoes{370, 90};
constexpr DesignPoint kBag{339, 399};
constexpr DesignPoint kNecklace{384, 642};

}  // namespace layout::dressup
