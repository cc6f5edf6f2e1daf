// The dress-up star burst ("star_1.plist"): a short golden puff around an item as it lands.
#include "particle_asset.h"

namespace assetgen {
namespace {

engine::ParticleDefinition star_burst() {
    engine::ParticleDefinition d;
    d.maxParticles = 36;
    d.emissionRate = 240;
    d.duration = 0.15;
    d.life = 0.8;
    d.lifeVariance = 0.3;
    d.speed = 170;
    d.speedVariance = 70;
    d.angle = 90;
    d.angleVariance = 180;
    d.gravityY = -160;
    d.positionVarianceX = 24;
    d.positionVarianceY = 24;
    d.startSize = 20;
    d.startSizeVariance = 8;
    d.endSize = 4;
    d.rotationPerSecond = 240;
    d.startColor = {1.0, 0.88, 0.3, 1.0};
    d.endColor = {1.0, 0.55, 0.85, 0.0};
    return d;
}

const AssetRegistrar dressup_particles{particle_asset("star_1.plist", star_burst())};

}  // namespace
}  // namespace assetgen
