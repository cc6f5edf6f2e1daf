// A seeded random stream for scattering decorations: the same seed gives the same picture every run.
#pragma once

#include <cstdint>
#include <random>

namespace assetgen {

class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    // Uniform in [lo, hi). Mapped by hand: the standard's distributions differ between libraries.
    double uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(engine_()) / 4294967296.0); }

private:
    std::mt19937 engine_;
};

}  // namespace assetgen
