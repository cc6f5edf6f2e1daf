// What software drawing keeps of one image, in the image's device slot: a pixman image over
// its premultiplied pixels, a tinted copy per colour and a copy scaled to each whole-pixel
// size and half-pixel offset (under one budget for all of a device's images), whether it
// looks the same turned (a soft disc), and the drawing of an upright particle from a scaled copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "engine/render/DisplayList.h"
#include "engine/render/Texture.h"
#include "platform/Geometry.h"

union pixman_image;

namespace engine {

class SoftwareImage;

// The tinted and scaled copies of one device's images, counted together: past the budget
// every image's copies are dropped before another is made.
class DerivedCopies {
public:
    static constexpr std::size_t kMaxBytes = 4u << 20;

    // Makes room for a copy of `bytes` (dropping every copy when they would pass the budget).
    void room(std::size_t bytes);
    // Drops every image's copies and answers (images were released).
    void forget();
    std::size_t bytes() const { return bytes_; }

private:
    friend class SoftwareImage;
    std::size_t bytes_ = 0;
    std::set<SoftwareImage*> images_;
};

class SoftwareImage : public Texture::DeviceCopy {
public:
    // Premultiplies the texture's pixels when they are not yet.
    SoftwareImage(Texture& texture, std::shared_ptr<DerivedCopies> copies);
    ~SoftwareImage() override;
    SoftwareImage(const SoftwareImage&) = delete;
    SoftwareImage& operator=(const SoftwareImage&) = delete;

    // The premultiplied pixels; null when the texture has none.
    union pixman_image* image() const {
        return image_;
    }
    // Whether every pixel is opaque.
    bool opaque() const { return opaque_; }
    // The pixels with each colour channel times the colour's (the alpha channel as it is):
    // the image itself for white. Null without pixels.
    union pixman_image* tinted(Color4B colour);
    // The pixels scaled to w x h (bilinear, as the particle would be drawn straight from the
    // image), half a pixel right and down where halfX and halfY are 1, in a copy of
    // w + 1 x h + 1 pixels. Null without pixels.
    union pixman_image* scaled(int w, int h, int halfX, int halfY);
    // Whether the image looks the same, to within a few levels a channel, turned about its
    // centre by any angle or mirrored: a square image of something round.
    bool turnInvariant();

private:
    friend class DerivedCopies;
    // Drops the tinted and scaled copies (and with forget, the turn answer).
    void dropCopies(bool forget);
    // Keeps a copy of `bytes` under key in copies.
    union pixman_image* keep(std::map<std::uint32_t, union pixman_image*>& copies, std::uint32_t key,
                             union pixman_image* copy, std::size_t bytes);

    union pixman_image* image_ = nullptr;
    bool opaque_ = false;
    std::shared_ptr<DerivedCopies> copies_;
    std::map<std::uint32_t, union pixman_image*> tinted_;
    std::map<std::uint32_t, union pixman_image*> scaled_;
    // -1 until asked, then 0 or 1.
    int turnInvariant_ = -1;
};

// The texture's software image for device (made on first use and kept in its slot).
SoftwareImage& softwareImageOf(Texture& texture, const void* device, const std::shared_ptr<DerivedCopies>& copies);

// Composites a scaled copy (premultiplied a8r8g8b8) over dst with its top-left pixel at
// (x, y) of dst, each colour channel times `colour`'s and all four times its alpha, inside
// `area` of dst only.
void overScaled(union pixman_image* dst, union pixman_image* copy, int x, int y, Color4B colour, const PixelRect& area);

}  // namespace engine
