// Where the eye close-up's wrinkles lie on the design screen: the scene's wrinkle target
// sits there and the asset generator draws the wrinkles around it.
#pragma once

#include "scenes/layout/DesignPoint.h"

namespace layout::zoom {

constexpr DesignPoint kWrinkleTarget{426, 516};

}  // namespace layout::zoom
