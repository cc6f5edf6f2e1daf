// A small seeded random stream (splitmix64): the same seed gives the same numbers on
// every platform and every run. Effects draw from their own streams, never from rand(),
// and so do the asset generator's scattered decorations.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    // A seed derived from a name (FNV-1a), so that each effect file has its own stream.
    static std::uint64_t seedFor(const std::string& name) {
        std::uint64_t h = 1469598103934665603ull;
        for (unsigned char ch : name) h = (h ^ ch) * 1099511628211ull;
        return h;
    }

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1), from the top 24 bits so that the float is exact.
    float symmetric() { return static_cast<float>(next() >> 40) / 8388608.0f - 1.0f; }
    // Uniform in [lo, hi), from the top 53 bits.
    double uniform(double lo, double hi) {
        return lo + (hi - lo) * (static_cast<double>(next() >> 11) / 9007199254740992.0);
    }

    // Uniform whole number in [lo, hi] (lo <= hi), without modulo bias: draws that fall in
    // the short last stretch of the 64-bit range are drawn again.
    std::int64_t between(std::int64_t lo, std::int64_t hi) {
        const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
        if (span == 0) return static_cast<std::int64_t>(next());  // the whole 64-bit range
        const std::uint64_t limit = ~std::uint64_t(0) - (~std::uint64_t(0) % span + 1) % span;
        std::uint64_t draw = next();
        while (draw > limit) draw = next();
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + draw % span);
    }

private:
    std::uint64_t state_;
};

}  // namespace engine
