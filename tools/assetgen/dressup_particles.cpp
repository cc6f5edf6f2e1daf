// The dress-up star burst ("star_1.plist") and its glint: bright golden stars that
// spread out from an item as it lands, twinkle and fade.
#include "image_asset.h"
#include "particle_asset.h"

namespace assetgen {
namespace {

constexpr char kGlint[] = "Sparkle_Glint.png";
constexpr int kGlintSide = 96;

// A four-pointed glint with concave sides, its tips r from the centre.
void glint_path(cairo_t* cr, double cx, double cy, double r, double waist) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + waist, cy - waist, cx + waist, cy - waist, cx + r, cy);
    cairo_curve_to(cr, cx + waist, cy + waist, cx + waist, cy + waist, cx, cy + r);
    cairo_curve_to(cr, cx - waist, cy + waist, cx - waist, cy + waist, cx - r, cy);
    cairo_curve_to(cr, cx - waist, cy - waist, cx - waist, cy - waist, cx, cy - r);
    cairo_close_path(cr);
}

// The particle image, in its own colours: a warm halo, a short pale glint across a long
// golden one, each with an amber rim so that a star still reads on white or pale cloth,
// and a white-hot centre.
void draw_glint(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    const Colour rim = hex(0xC77A12, 0.95);
    fill_glow(cr, cx, cy, w * 0.46, hex(0xFFE27A, 0.55));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, kPi / 4);
    glint_path(cr, 0, 0, w * 0.26, w * 0.05);
    cairo_restore(cr);
    fill_and_outline(cr, hex(0xFFF2B0), rim, 2);
    glint_path(cr, cx, cy, w * 0.44, w * 0.07);
    fill_and_outline(cr, palette::sunny, rim, 2.5);
    fill_glow(cr, cx, cy, w * 0.16, palette::white);
}

// Thirty glints at once over a patch a little larger than a dress, so that they stand
// around any item, drifting out and down as they spin, shrink and fade. The spread comes
// from where they start rather than from their speeds: a burst draws the same numbers
// every time, and its first thirty directions lean to two sides. White: the image is drawn
// in its own colours.
engine::ParticleDefinition star_burst() {
    engine::ParticleDefinition d;
    d.texture = kGlint;
    d.maxParticles = 30;
    d.emissionRate = 600;
    d.duration = 0.05;
    d.life = 1.1;
    d.lifeVariance = 0.25;
    d.speed = 80;
    d.speedVariance = 50;
    d.angle = 90;
    d.angleVariance = 180;
    d.gravityY = -40;
    d.positionVarianceX = 120;
    d.positionVarianceY = 140;
    d.startSize = 54;
    d.startSizeVariance = 16;
    d.endSize = 10;
    d.rotationPerSecond = 120;
    d.startColor = {1.0, 1.0, 1.0, 1.0};
    d.endColor = {1.0, 1.0, 1.0, 0.5};
    return d;
}

const AssetRegistrar dressup_particles{
    image_asset(kGlint, kGlintSide, kGlintSide, draw_glint),
    particle_asset("star_1.plist", star_burst()),
};

}  // namespace
}  // namespace assetgen
