// The particle definition file's format: what a definition holds, the value of each key a
// file leaves out, and the keys with their ranges, once for the engine's reader and the
// asset generator's writer.
#pragma once

#include <string>

namespace engine {

// Red, green, blue, alpha from 0 to 1.
struct ColourF {
    float r = 1, g = 1, b = 1, a = 1;
};

// A definition; each member starts at the value its key takes when a file leaves it out.
struct ParticleDefinition {
    std::string texture;  // empty: a soft round dot
    int maxParticles = 100;
    float emissionRate = -1;  // per second; negative: maxParticles / life (a file leaves the key out)
    float duration = -1;      // seconds; negative: endless
    float life = 1, lifeVariance = 0;
    float speed = 100, speedVariance = 0;
    float angle = 90, angleVariance = 0;                 // degrees, 90 is straight up
    float gravityX = 0, gravityY = 0;                    // points per second squared
    float positionVarianceX = 0, positionVarianceY = 0;  // points
    float startSize = 16, startSizeVariance = 0;
    float endSize = 16;  // startSize when a file leaves it out
    ColourF startColor;
    ColourF endColor;             // startColor when a file leaves it out
    float rotationPerSecond = 0;  // degrees of spin per second, clockwise

    // The emission rate after its default.
    float particlesPerSecond() const { return emissionRate >= 0 ? emissionRate : float(maxParticles) / life; }
};

// The ranges of a definition's numbers (platform/ParticleEmitter.h lists them). They
// keep an outside file from costing more than a few of the game's own emitters.
struct ParticleLimits {
    static constexpr double kMaxParticles = 1000;
    static constexpr double kMaxEmissionRate = 1000;  // per second
    static constexpr double kMaxSeconds = 600;        // duration, life and its variance
    static constexpr double kMaxSpeed = 5000;         // points per second
    static constexpr double kMaxAngle = 3600;         // degrees
    static constexpr double kMaxGravity = 10000;      // points per second squared
    static constexpr double kMaxSpread = 2000;        // points
    static constexpr double kMaxSize = 128;           // points
    static constexpr double kMaxSpin = 3600;          // degrees per second
};

// The image of one particle, a string.
inline constexpr char kParticleTextureKey[] = "texture";
// Particles alive at once, a whole number from 0 to kMaxParticles.
inline constexpr char kParticleCountKey[] = "maxParticles";

// Every other key, in the order a file is read: a real (or integer) within lo to hi, or,
// where colour is set, an array of four reals from 0 to 1. A key a file leaves out keeps
// its member's starting value, or takes the value of its leftOutAs member.
struct ParticleKey {
    const char* name;
    float ParticleDefinition::*number;
    ColourF ParticleDefinition::*colour;
    double lo, hi;
    float ParticleDefinition::*numberLeftOutAs;
    ColourF ParticleDefinition::*colourLeftOutAs;
};

constexpr ParticleKey numberKey(const char* name, float ParticleDefinition::*number, double lo, double hi,
                                float ParticleDefinition::*leftOutAs = nullptr) {
    return {name, number, nullptr, lo, hi, leftOutAs, nullptr};
}
constexpr ParticleKey colourKey(const char* name, ColourF ParticleDefinition::*colour,
                                ColourF ParticleDefinition::*leftOutAs = nullptr) {
    return {name, nullptr, colour, 0, 1, nullptr, leftOutAs};
}

inline constexpr ParticleKey kParticleKeys[] = {
    numberKey("emissionRate", &ParticleDefinition::emissionRate, 0, ParticleLimits::kMaxEmissionRate),
    numberKey("duration", &ParticleDefinition::duration, -1e300, ParticleLimits::kMaxSeconds),
    numberKey("life", &ParticleDefinition::life, -1e300, ParticleLimits::kMaxSeconds),
    numberKey("lifeVariance", &ParticleDefinition::lifeVariance, 0, ParticleLimits::kMaxSeconds),
    numberKey("speed", &ParticleDefinition::speed, -ParticleLimits::kMaxSpeed, ParticleLimits::kMaxSpeed),
    numberKey("speedVariance", &ParticleDefinition::speedVariance, 0, ParticleLimits::kMaxSpeed),
    numberKey("angle", &ParticleDefinition::angle, -ParticleLimits::kMaxAngle, ParticleLimits::kMaxAngle),
    numberKey("angleVariance", &ParticleDefinition::angleVariance, 0, 360),
    numberKey("gravityX", &ParticleDefinition::gravityX, -ParticleLimits::kMaxGravity, ParticleLimits::kMaxGravity),
    numberKey("gravityY", &ParticleDefinition::gravityY, -ParticleLimits::kMaxGravity, ParticleLimits::kMaxGravity),
    numberKey("positionVarianceX", &ParticleDefinition::positionVarianceX, 0, ParticleLimits::kMaxSpread),
    numberKey("positionVarianceY", &ParticleDefinition::positionVarianceY, 0, ParticleLimits::kMaxSpread),
    numberKey("startSize", &ParticleDefinition::startSize, 0, ParticleLimits::kMaxSize),
    numberKey("startSizeVariance", &ParticleDefinition::startSizeVariance, 0, ParticleLimits::kMaxSize),
    numberKey("endSize", &ParticleDefinition::endSize, 0, ParticleLimits::kMaxSize, &ParticleDefinition::startSize),
    colourKey("startColor", &ParticleDefinition::startColor),
    colourKey("endColor", &ParticleDefinition::endColor, &ParticleDefinition::startColor),
    numberKey("rotationPerSecond", &ParticleDefinition::rotationPerSecond, -ParticleLimits::kMaxSpin,
              ParticleLimits::kMaxSpin),
};

}  // namespace engine
