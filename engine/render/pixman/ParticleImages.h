// Particle images as software drawing composites them: a tinted copy of an image per
// colour, kept while in use, and whether an image looks the same turned (a soft disc),
// so that turned particles of it can be drawn upright, on pixman's fast scaled path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/Geometry.h"

union pixman_image;

namespace engine {

class Texture;

class ParticleImages {
public:
    ParticleImages() = default;
    ~ParticleImages();
    ParticleImages(const ParticleImages&) = delete;
    ParticleImages& operator=(const ParticleImages&) = delete;

    // The texture's premultiplied pixels with each colour channel times the colour's (the
    // alpha channel as it is): the texture's own image for white. Null without pixels.
    union pixman_image* tinted(Texture& texture, Color4B colour);
    // Whether the texture looks the same, to within a few levels a channel, turned about
    // its centre by any angle or mirrored: a square image of something round.
    bool turnInvariant(Texture& texture);
    // Forgets every copy and answer (their images may be gone).
    void clear();

private:
    // Tinted copies past this many bytes are all dropped before another is made.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    std::map<std::pair<std::uint64_t, std::uint32_t>, union pixman_image*> tinted_;
    std::map<std::uint64_t, bool> turnInvariant_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
