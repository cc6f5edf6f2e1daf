// Where the title picture sits on the design screen: the title screen places it there and
// the asset generator centres the background's rays behind it.
#pragma once

#include "scenes/layout/DesignPoint.h"

namespace layout::title {

constexpr DesignPoint kTitle{405, 789};

}  // namespace layout::title
