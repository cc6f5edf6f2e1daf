// A particle emitter read from a ".plist" definition file of the asset pack.
//
// The file is an XML property list whose root dictionary may hold these keys (all
// optional; defaults in brackets; ranges in braces):
//   texture          string  image file of one particle                  [none: a dot]
//   maxParticles     integer particles alive at once                     [100] {0 to 1000}
//   emissionRate     real    particles emitted per second    [maxParticles / life] {0 to 1000}
//   duration         real    seconds of emission, negative for endless   [-1] {up to 600}
//   life, lifeVariance                  real  seconds          [1, 0] {above 0 to 600, 0 to 600}
//   speed, speedVariance                real  points per second  [100, 0] {-5000 to 5000, 0 to 5000}
//   angle, angleVariance                real  degrees, 90 is straight up [90, 0] {-3600 to 3600, 0 to 360}
//   gravityX, gravityY                  real  points per second squared  [0, 0] {-10000 to 10000}
//   positionVarianceX, positionVarianceY real points around the emitter  [0, 0] {0 to 2000}
//   startSize, startSizeVariance, endSize  real points           [16, 0, startSize] {0 to 128}
//   startColor, endColor     array of 4 reals (red, green, blue, alpha) [1,1,1,1; startColor] {0 to 1}
//   rotationPerSecond        real  degrees of each particle's spin, clockwise [0] {-3600 to 3600}
// Numbers may be written as <real> or <integer>. Particles live in the emitter's own
// space, so they move with it, and draw from a seeded random stream of their own.
// A number outside its range is brought to the nearer end, with one error line naming
// the file and the key; the ranges keep an outside file from slowing the game down.
// A missing or malformed file (no dictionary at the root, a key of the wrong type,
// life not positive, maxParticles not a whole number) gives an emitter that emits
// nothing, and one error line. A missing texture image draws dots instead.
#pragma once

#include <memory>
#include <string>

#include "platform/Node.h"

namespace engine {

class ParticleEmitter : public Node {
public:
    // An emitter from a definition file of the asset folder, emitting from the start.
    static std::unique_ptr<ParticleEmitter> create(const std::string& plistFile);
    ~ParticleEmitter() override;

    // Starts emitting again from the beginning; stop ends emission (live particles
    // finish their life).
    void resetSystem();
    void stopSystem();
    // Whether it still emits (false after stopSystem, or once its duration is over).
    bool isActive() const;
    // Particles alive now.
    int particleCount() const;
    const std::string& file() const { return file_; }

    const char* kind() const override { return "ParticleEmitter"; }
    std::string imageName() const override { return file_; }

    struct Impl;

private:
    void tick(float dt) override;
    void draw(RenderContext& ctx, const Affine& world) override;
    ParticleEmitter();
    std::string file_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
