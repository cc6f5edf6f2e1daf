// Software drawing's slot of an image: tinted copies made once per colour, scaled copies once
// per size and half-pixel offset, the turn test (the image turned by a few angles and
// mirrored, sampled bilinearly, against itself), and the composite of a scaled copy.
#include "engine/render/pixman/SoftwareImage.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far, in levels of a premultiplied channel, an image turned may lie from itself and
// still count as the same picture. Bilinear sampling of a soft disc differs by about one
// level on average and up to 15 where its edge ends; anything that is not round differs
// by far more on average.
constexpr double kTurnMeanTolerance = 2;
// One channel of one pixel past this ends the test at once, while the mean is judged after a whole
// turn.
constexpr double kTurnLargestTolerance = 32;

std::uint32_t channel(std::uint32_t word, int shift) { return word >> shift & 0xffu; }

// v times by over 255, rounded as pixman multiplies two 8-bit values.
std::uint32_t times(std::uint32_t v, std::uint32_t by) {
    // Adding t >> 8 before the last shift turns a division by 256 into a rounded one by 255: 200
    // by 128 gives 25728, then 25828 >> 8 = 100. By 255 leaves v as it is.
    const std::uint32_t t = v * by + 0x80;
    return (t + (t >> 8)) >> 8;
}

// All four channels of a word times by over 255, two channels a multiply (as pixman's
// UN8x4_MUL_UN8 does).
std::uint32_t scaleAll(std::uint32_t word, std::uint32_t by) {
    // Each channel gets a 16-bit lane. The largest lane value, 255 * 255 + 128 = 65153, still fits
    // after the correction below, so nothing carries into its neighbour.
    std::uint32_t rb = (word & 0x00ff00ffu) * by + 0x00800080u;
    rb = ((rb + (rb >> 8 & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t ag = (word >> 8 & 0x00ff00ffu) * by + 0x00800080u;
    // Alpha and green were shifted down for the multiply, so their results already stand in the
    // high byte of each lane and need no last shift.
    ag = (ag + (ag >> 8 & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// The image's premultiplied word at (x, y), transparent outside it.
std::uint32_t texel(const std::uint32_t* bits, int w, int h, int stride, int x, int y) {
    // The turned corners of a square fall outside the image and read as 0 here, which is what
    // makes an opaque square fail the turn test.
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x)];
}

// One channel sampled bilinearly at (u, v) in texel units (texel centres at halves).
double sample(const std::uint32_t* bits, int w, int h, int stride, double u, double v, int shift) {
    const double x = u - 0.5, y = v - 0.5;
    // Floor, not a cast, so that places left of or above the first centre use texel -1: u = 0.25
    // gives x0 = -1 and fx = 0.75, a quarter transparent and the rest texel 0.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int dx, int dy) {
        return static_cast<double>(channel(texel(bits, w, h, stride, x0 + dx, y0 + dy), shift));
    };
    return (at(0, 0) * (1 - fx) + at(1, 0) * fx) * (1 - fy) + (at(0, 1) * (1 - fx) + at(1, 1) * fx) * fy;
}

// Samples the image where each pixel centre lands after a turn about the middle and compares that
// with the pixel itself. Every turn has to pass by itself, as the sum starts again for each.
bool looksTheSameTurned(pixman_image_t* image) {
    const int w = pixman_image_get_width(image), h = pixman_image_get_height(image);
    if (w != h || w < 2) return false;
    const auto* bits = reinterpret_cast<const std::uint32_t*>(pixman_image_get_data(image));
    const int stride = pixman_image_get_stride(image) / 4;
    const double centre = w / 2.0;
    struct Turn {
        double cs, sn, mirror;
    };
    const double kDegrees = M_PI / 180.0;
    // A plain square matches itself at 90 degrees, so such an angle would tell nothing. The last
    // entry turns by nothing and only mirrors left to right.
    const Turn turns[] = {{std::cos(25 * kDegrees), std::sin(25 * kDegrees), 1},
                          {std::cos(45 * kDegrees), std::sin(45 * kDegrees), 1},
                          {std::cos(70 * kDegrees), std::sin(70 * kDegrees), 1},
                          {1, 0, -1}};
    for (const Turn& t : turns) {
        double sum = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const double px = (x + 0.5 - centre) * t.mirror, py = y + 0.5 - centre;
                const double u = centre + t.cs * px - t.sn * py, v = centre + t.sn * px + t.cs * py;
                const std::uint32_t own = texel(bits, w, h, stride, x, y);
                for (int shift = 0; shift < 32; shift += 8) {
                    const double off = std::fabs(sample(bits, w, h, stride, u, v, shift) - channel(own, shift));
                    if (off > kTurnLargestTolerance) return false;
                    sum += off;
                }
            }
        }
        // The mean is over four channels of every pixel: a 64 x 64 image has 16384 samples and
        // fails once they add up to more than 32768.
        if (sum / (4.0 * w * h) > kTurnMeanTolerance) return false;
    }
    return true;
}

}  // namespace

// The budget is shared, so this drops the copies of every registered image, the caller's too. A
// pointer from tinted() or scaled() therefore holds only until another copy is made. A copy larger
// than the whole budget is still made, after everything else is dropped. Turn answers stay, as
// they rest on the image's own pixels.
void DerivedCopies::room(std::size_t bytes) {
    if (bytes_ + bytes <= kMaxBytes) return;
    for (SoftwareImage* image : images_) image->dropCopies(false);
    bytes_ = 0;
}

void DerivedCopies::forget() {
    for (SoftwareImage* image : images_) image->dropCopies(true);
    bytes_ = 0;
}

SoftwareImage::SoftwareImage(Texture& texture, std::shared_ptr<DerivedCopies> copies) : copies_(std::move(copies)) {
    const PremultipliedPixels px = texture.premultiplied();
    if (px.pixels) {
        // pixman only reads the pixels, which stay the texture's.
        image_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, texture.width(), texture.height(),
                                          const_cast<std::uint32_t*>(px.pixels), texture.width() * 4);
    }
    opaque_ = px.opaque;
    // The parameter was moved from above, so only the member may be used here. The set holds plain
    // pointers, which the destructor has to take out again.
    copies_->images_.insert(this);
}

SoftwareImage::~SoftwareImage() {
    dropCopies(true);
    copies_->images_.erase(this);
    if (image_) pixman_image_unref(image_);
}

// Leaves the set of images alone, because room() and forget() call this while walking it.
void SoftwareImage::dropCopies(bool forget) {
    for (auto* copies : {&tinted_, &scaled_}) {
        for (auto& [key, copy] : *copies) {
            // The size is worked out again from the copy and matches what keep() was given. The
            // min stops the unsigned count from wrapping below zero.
            copies_->bytes_ -=
                std::min<std::size_t>(copies_->bytes_, static_cast<std::size_t>(pixman_image_get_width(copy)) *
                                                           static_cast<std::size_t>(pixman_image_get_height(copy)) * 4);
            pixman_image_unref(copy);
        }
        copies->clear();
    }
    if (forget) turnInvariant_ = -1;
}

// Takes over the caller's reference to the copy. The key must not be in the map yet, or the older
// copy would be overwritten without being released.
pixman_image_t* SoftwareImage::keep(std::map<std::uint32_t, pixman_image_t*>& copies, std::uint32_t key,
                                    pixman_image_t* copy, std::size_t bytes) {
    copies[key] = copy;
    copies_->bytes_ += bytes;
    return copy;
}

pixman_image_t* SoftwareImage::tinted(Color4B colour) {
    pixman_image_t* own = image_;
    if (!own || (colour.r == 255 && colour.g == 255 && colour.b == 255)) return own;
    // The colour's alpha is left out of the key, so a particle that fades keeps using one copy;
    // the caller applies the opacity when compositing.
    const std::uint32_t rgb = std::uint32_t(colour.r) << 16 | std::uint32_t(colour.g) << 8 | colour.b;
    if (auto it = tinted_.find(rgb); it != tinted_.end()) return it->second;

    const int w = pixman_image_get_width(own), h = pixman_image_get_height(own);
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // Room is made before the new copy is stored, otherwise the copy could be dropped along with
    // the rest.
    copies_->room(bytes);
    pixman_image_t* copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
    if (!copy) return nullptr;
    const auto* in = reinterpret_cast<const std::uint32_t*>(pixman_image_get_data(own));
    auto* out = reinterpret_cast<std::uint32_t*>(pixman_image_get_data(copy));
    const int inStride = pixman_image_get_stride(own) / 4, outStride = pixman_image_get_stride(copy) / 4;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = in + static_cast<std::size_t>(y) * static_cast<std::size_t>(inStride);
        std::uint32_t* to = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(outStride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            // The factors are at most 255, so no colour channel grows past the unchanged alpha and
            // the word stays premultiplied.
            to[x] = (p & 0xff000000u) | times(channel(p, 16), colour.r) << 16 | times(channel(p, 8), colour.g) << 8 |
                    times(channel(p, 0), colour.b);
        }
    }
    return keep(tinted_, rgb, copy, bytes);
}

pixman_image_t* SoftwareImage::scaled(int w, int h, int halfX, int halfY) {
    pixman_image_t* own = image_;
    // Sizes are held to 14 bits so that the key's fields can't overlap: width from bit 16, height
    // from bit 2, then the two half flags, which must be 0 or 1. 24 x 20 with halfX set gives
    // 1572864 + 80 + 2 = 1572946.
    if (!own || w <= 0 || h <= 0 || w > 0x3fff || h > 0x3fff) return nullptr;
    const std::uint32_t key =
        std::uint32_t(w) << 16 | std::uint32_t(h) << 2 | std::uint32_t(halfX) << 1 | std::uint32_t(halfY);
    if (auto it = scaled_.find(key); it != scaled_.end()) return it->second;
    // A column and a row more than the picture, for a picture half a pixel in.
    const std::size_t bytes = static_cast<std::size_t>(w + 1) * static_cast<std::size_t>(h + 1) * 4;
    copies_->room(bytes);
    pixman_image_t* copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, w + 1, h + 1, nullptr, 0);
    if (!copy) return nullptr;
    // Each of the copy's pixel centres samples the image where the particle's would.
    const double sx = double(pixman_image_get_width(own)) / w, sy = double(pixman_image_get_height(own)) / h;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(sx);
    // The matrix leads from copy pixels to image texels, so moving the picture right means a
    // negative offset. A 64-pixel image scaled to 32 has sx = 2 and an offset of -1: the first
    // centre, 0.5, then samples texel place 0, the image's left edge.
    t.matrix[0][2] = pixman_double_to_fixed(-0.5 * halfX * sx);
    t.matrix[1][1] = pixman_double_to_fixed(sy);
    t.matrix[1][2] = pixman_double_to_fixed(-0.5 * halfY * sy);
    pixman_image_set_transform(own, &t);
    pixman_image_set_filter(own, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, own, nullptr, copy, 0, 0, 0, 0, 0, 0, w + 1, h + 1);
    // The same image is handed out by tinted() for white and drawn directly, so the scaling must
    // not stay on it.
    pixman_image_set_transform(own, nullptr);
    pixman_image_set_filter(own, PIXMAN_FILTER_NEAREST, nullptr, 0);
    return keep(scaled_, key, copy, bytes);
}

bool SoftwareImage::turnInvariant() {
    // -1 means not tested yet. The test reads every pixel up to four times over, so its answer is
    // kept until forget(); an image without pixels counts as not round.
    if (turnInvariant_ < 0) turnInvariant_ = image_ && looksTheSameTurned(image_) ? 1 : 0;
    return turnInvariant_ == 1;
}

SoftwareImage& softwareImageOf(Texture& texture, const void* device, const std::shared_ptr<DerivedCopies>& copies) {
    if (auto* kept = static_cast<SoftwareImage*>(texture.deviceCopy(device))) return *kept;
    auto made = std::make_unique<SoftwareImage>(texture, copies);
    // Taken before the move: the texture then owns the slot, and the reference lasts only as long
    // as the texture keeps it.
    SoftwareImage& image = *made;
    texture.keepDeviceCopy(device, std::move(made));
    return image;
}

void overScaled(pixman_image_t* dst, pixman_image_t* copy, int x, int y, Color4B colour, const PixelRect& area) {
    // Clipping to the copy, the area and the target here is what lets the loops below index raw
    // pixels without checks.
    const PixelRect cover =
        PixelRect{x, y, x + pixman_image_get_width(copy), y + pixman_image_get_height(copy)}.intersect(area).intersect(
            {0, 0, pixman_image_get_width(dst), pixman_image_get_height(dst)});
    if (cover.empty()) return;
    const bool white = colour.r == 255 && colour.g == 255 && colour.b == 255;
    // In the order blue, green, red, with the opacity already multiplied in: red 200 at alpha 128
    // gives 100. The alpha channel takes the opacity alone.
    const std::uint32_t factor[3] = {times(colour.b, colour.a), times(colour.g, colour.a), times(colour.r, colour.a)};
    const auto* src = reinterpret_cast<const std::uint32_t*>(pixman_image_get_data(copy));
    const std::size_t srcStride = static_cast<std::size_t>(pixman_image_get_stride(copy) / 4);
    auto* out = reinterpret_cast<std::uint32_t*>(pixman_image_get_data(dst));
    const std::size_t outStride = static_cast<std::size_t>(pixman_image_get_stride(dst) / 4);
    for (int py = cover.y0; py < cover.y1; ++py) {
        // Shifted back by x so that the target's column number indexes the copy's row directly.
        const std::uint32_t* from = src + static_cast<std::size_t>(py - y) * srcStride - x;
        std::uint32_t* row = out + static_cast<std::size_t>(py) * outStride;
        for (int px = cover.x0; px < cover.x1; ++px) {
            const std::uint32_t p = from[px];
            if (p == 0) continue;
            const std::uint32_t s = white ? scaleAll(p, colour.a)
                                          : times(p >> 24, colour.a) << 24 | times(channel(p, 16), factor[2]) << 16 |
                                                times(channel(p, 8), factor[1]) << 8 | times(p & 0xff, factor[0]);
            // The plain addition can't carry between channels while the copy is premultiplied: no
            // channel of s exceeds its alpha, and the target's share is at most 255 less that
            // alpha. With alpha 100 over a full channel, that is at most 100 + 155 = 255.
            row[px] = s + scaleAll(row[px], 255 - (s >> 24));
        }
    }
}

}  // namespace engine
