// Particle images as software drawing composites them: a tinted copy of an image per
// colour and a copy scaled to each whole-pixel size and half-pixel offset, kept while in use; whether an image
// looks the same turned (a soft disc), so that turned particles of it can be drawn upright;
// and the drawing of an upright particle from its scaled copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/render/DisplayList.h"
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
    // The texture's premultiplied pixels scaled to w x h (bilinear, as the particle would
    // be drawn straight from the texture), half a pixel right and down where halfX and
    // halfY are 1, in a copy of w + 1 x h + 1 pixels. Null without pixels.
    union pixman_image* scaled(Texture& texture, int w, int h, int halfX, int halfY);
    // Whether the texture looks the same, to within a few levels a channel, turned about
    // its centre by any angle or mirrored: a square image of something round.
    bool turnInvariant(Texture& texture);
    // Forgets every copy and answer (their images may be gone).
    void clear();

private:
    // Tinted copies past this many bytes are all dropped before another is made.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    // Makes room for a copy of `bytes` (dropping every copy when they would pass the budget).
    void room(std::size_t bytes);

    std::map<std::pair<std::uint64_t, std::uint32_t>, union pixman_image*> tinted_;
    std::map<std::pair<std::uint64_t, std::uint32_t>, union pixman_image*> scaled_;
    std::map<std::uint64_t, bool> turnInvariant_;
    std::size_t bytes_ = 0;
};

// Composites a scaled copy (premultiplied a8r8g8b8) over dst with its top-left pixel at
// (x, y) of dst, each colour channel times `colour`'s and all four times its alpha, inside
// `area` of dst only.
void overScaled(union pixman_image* dst, union pixman_image* copy, int x, int y, Color4B colour, const PixelRect& area);

}  // namespace engine
