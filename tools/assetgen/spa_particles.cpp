// Particle definitions of the spa stage: water falling from the shower head and steam
// rising from the steamer.
#include "particle_asset.h"

namespace assetgen {
namespace {

engine::ParticleDefinition shower_water() {
    engine::ParticleDefinition d;
    d.maxParticles = 160;
    d.emissionRate = 150;
    d.life = 0.7;
    d.lifeVariance = 0.2;
    d.speed = 260;
    d.speedVariance = 50;
    d.angle = 270;  // straight down
    d.angleVariance = 12;
    d.gravityY = -500;
    d.positionVarianceX = 28;
    d.startSize = 12;
    d.startSizeVariance = 4;
    d.endSize = 7;
    d.startColor = {0.30, 0.68, 1.0, 1.0};
    d.endColor = {0.55, 0.82, 1.0, 0.35};
    return d;
}

engine::ParticleDefinition steamer_smoke() {
    engine::ParticleDefinition d;
    d.maxParticles = 70;
    d.emissionRate = 35;
    d.life = 1.8;
    d.lifeVariance = 0.4;
    d.speed = 70;
    d.speedVariance = 20;
    d.angle = 90;  // straight up
    d.angleVariance = 18;
    d.positionVarianceX = 10;
    d.startSize = 26;
    d.startSizeVariance = 8;
    d.endSize = 80;
    d.startColor = {1.0, 1.0, 1.0, 0.55};
    d.endColor = {0.95, 0.97, 1.0, 0.0};
    d.rotationPerSecond = 40;
    return d;
}

const AssetRegistrar spa_particles{
    particle_asset("Water_Shawer.plist", shower_water()),
    particle_asset("Smoke.plist", steamer_smoke()),
};

}  // namespace
}  // namespace assetgen
