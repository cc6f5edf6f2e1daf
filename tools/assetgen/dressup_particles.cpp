// The dress-up star burst ("star_1.plist") and its glint: bright golden stars that
// spread out from an item as it lands, twinkle and fade.
#include "image_asset.h"
#include "particle_asset.h"

namespace assetgen {
namespace {

constexpr char kGlint[] = "Sparkle_Glint.png";
constexpr int kGlintSide = 96;

// The particle image: a warm halo around a golden glint (see draw_glint).
void draw_glint_image(cairo_t* cr, double w, double) {
    fill_glow(cr, w / 2, w / 2, w * 0.46, hex(0xFFE27A, 0.55));
    draw_glint(cr, w / 2, w / 2, w * 0.44, 2.5);
}

// Thirty glints at once over a patch larger than a long dress's middle, so that they stand
// around any item, drifting out and down as they shrink and fade. The spread comes from
// where they start rather than from their speeds: a burst draws the same numbers every
// time, and its first thirty directions lean to two sides. White: the image is drawn in
// its own colours. Upright: a turned glint costs software drawing about three times as
// much as an upright one.
engine::ParticleDefinition star_burst() {
    engine::ParticleDefinition d;
    d.texture = kGlint;
    d.maxParticles = 30;
    d.emissionRate = 600;
    d.duration = 0.05;
    d.life = 0.8;
    d.lifeVariance = 0.25;
    d.speed = 110;
    d.speedVariance = 50;
    d.angle = 90;
    d.angleVariance = 180;
    d.gravityY = -40;
    d.positionVarianceX = 150;
    d.positionVarianceY = 190;
    d.startSize = 54;
    d.startSizeVariance = 16;
    d.endSize = 10;
    d.startColor = {1.0, 1.0, 1.0, 1.0};
    d.endColor = {1.0, 1.0, 1.0, 0.7};
    return d;
}

const AssetRegistrar dressup_particles{
    image_asset(kGlint, kGlintSide, kGlintSide, draw_glint_image),
    particle_asset("star_1.plist", star_burst()),
};

}  // namespace
}  // namespace assetgen
