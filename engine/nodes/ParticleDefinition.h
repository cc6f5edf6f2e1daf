// What a particle definition file says, with the defaults of every key it may leave out
// (the keys are listed in platform/ParticleEmitter.h).
#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace engine {

// Red, green, blue, alpha from 0 to 1.
struct ColourF {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleDefinition {
    std::string texture;  // empty: a soft round dot
    int maxParticles = 100;
    float emissionRate = -1;  // per second; negative: maxParticles / life
    float duration = -1;      // seconds; negative: endless
    float life = 1, lifeVariance = 0;
    float speed = 100, speedVariance = 0;
    float angle = 90, angleVariance = 0;  // degrees, 90 is straight up
    Vec2 gravity;                         // points per second squared
    Vec2 positionVariance;                // points
    float startSize = 16, startSizeVariance = 0;
    float endSize = 16;  // startSize when the file leaves it out
    ColourF startColor;
    ColourF endColor;
    bool hasEndColor = false;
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

// Reads a definition from an XML property list (a regular file of at most 64 KiB). False,
// with the reason in error, when the file is missing, is no XML property list, holds more
// than 16 dictionaries and arrays, or holds a key of the wrong type, a life that is not
// positive or a fractional maxParticles. A number outside its
// range is brought to the nearest end of it, with a note for each such key in clamped.
bool readParticleDefinition(const std::string& path, ParticleDefinition& out, std::string& error,
                            std::vector<std::string>& clamped);
// The same for a file's contents.
bool parseParticleDefinition(const std::string& data, ParticleDefinition& out, std::string& error,
                             std::vector<std::string>& clamped);

}  // namespace engine
