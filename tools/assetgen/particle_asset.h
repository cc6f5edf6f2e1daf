// Particle assets: an emitter definition written as an XML property list (.plist) with the
// keys the game's particle emitter reads.
#pragma once

#include "asset_registry.h"

#include <string>

namespace assetgen {

// Red, green, blue, alpha, each 0 to 1.
struct ParticleColour {
    double r = 1, g = 1, b = 1, a = 1;
};

// One emitter, with the emitter's own defaults. Sizes and speeds are in points (one per design
// unit), angles in degrees with 90 straight up, times in seconds.
struct ParticleDef {
    std::string texture;  // image of one particle; empty draws a dot
    int maxParticles = 100;
    double emissionRate = 100;  // particles per second
    double duration = -1;       // seconds of emission; -1 emits for ever
    double life = 1, lifeVariance = 0;
    double speed = 100, speedVariance = 0;
    double angle = 90, angleVariance = 0;
    double gravityX = 0, gravityY = 0;
    double positionVarianceX = 0, positionVarianceY = 0;
    double startSize = 16, startSizeVariance = 0, endSize = 16;
    ParticleColour startColor, endColor;
    double rotationPerSecond = 0;
};

Asset particle_asset(std::string name, ParticleDef def);

}  // namespace assetgen
