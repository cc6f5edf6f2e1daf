// How GoogleTest prints the engine's value types in test names and failure messages, instead
// of their bytes.
#pragma once

#include <ostream>

#include "platform/Geometry.h"

namespace engine {

inline void PrintTo(const Size& size, std::ostream* out) { *out << size.width << "x" << size.height; }
inline void PrintTo(const Vec2& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

}  // namespace engine
