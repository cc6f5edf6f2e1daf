// A point of the design screen (768 x 1024 units, origin bottom left, y up), as the stage
// layouts name them for both the scenes and the asset generator.
#pragma once

namespace layout {

struct DesignPoint {
    float x, y;
};

}  // namespace layout
