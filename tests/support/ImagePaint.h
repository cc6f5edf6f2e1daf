// What a picture of the asset pack is painted with: the coverage-weighted mean colour of its
// pixels and how much of it is painted, so that art tests compare images drawn at other sizes.
#pragma once

#include <array>

namespace engine {
class Texture;
}

using Rgb = std::array<double, 3>;

// The painted pixels of an image: coverage-weighted mean colour (channels 0 to 1) and the
// painted area in pixels (the sum of the coverage).
struct Paint {
    Rgb mean{0, 0, 0};
    double area = 0;
};

Paint paintOf(const engine::Texture& image);

// Euclidean distance between two colours (channels 0 to 1).
double distance(const Rgb& a, const Rgb& b);
