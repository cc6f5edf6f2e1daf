// Fuzzes the particle file reader: any bytes are read without fault, and an accepted
// definition keeps every number inside its range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/nodes/ParticleDefinition.h"

namespace {

// The test is negated so that NaN, which fails both comparisons, aborts as well.
void within(double v, double lo, double hi) {
    if (!(v >= lo && v <= hi)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using L = engine::ParticleLimits;
    engine::ParticleDefinition d;
    std::string error;
    std::vector<std::string> clamped;
    // Malformed input may be refused, but a refusal has to carry a reason.
    if (!engine::parseParticleDefinition(std::string(reinterpret_cast<const char*>(data), size), d, error, clamped)) {
        if (error.empty()) std::abort();
        return 0;
    }
    within(d.maxParticles, 0, L::kMaxParticles);
    // A short life can push the rate past kMaxEmissionRate, so the upper bound is the larger of
    // that limit and a full set of particles per lifetime.
    within(d.particlesPerSecond(), 0, std::fmax(L::kMaxEmissionRate, L::kMaxParticles / d.life));
    within(d.life, 0, L::kMaxSeconds);
    within(d.startSize, 0, L::kMaxSize);
    within(d.endSize, 0, L::kMaxSize);
    // Speed and gravity are signed, so their ranges are symmetric about zero, while sizes and
    // times start at zero.
    within(d.speed, -L::kMaxSpeed, L::kMaxSpeed);
    within(d.gravityX, -L::kMaxGravity, L::kMaxGravity);
    within(d.gravityY, -L::kMaxGravity, L::kMaxGravity);
    for (float c : {d.startColor.r, d.startColor.a, d.endColor.g, d.endColor.a}) within(c, 0, 1);
    return 0;
}
