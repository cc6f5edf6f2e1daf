// Tinted copies made once per image and colour, scaled copies once per image and size, the
// turn test (the image turned by a few angles and mirrored, sampled bilinearly, against
// itself), and the shifted composite of a scaled copy.
#include "engine/render/pixman/ParticleImages.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// How far, in levels of a premultiplied channel, an image turned may lie from itself and
// still count as the same picture. Bilinear sampling of a soft disc differs by about one
// level on average and up to 15 where its edge ends; anything that is not round differs
// by far more on average.
constexpr double kTurnMeanTolerance = 2;
// One channel of one pixel beyond this ends the test at once, while the mean is judged at the end
// of each turn.
constexpr double kTurnLargestTolerance = 32;

// In a8r8g8b8 words shift 0 is blue, 8 green, 16 red and 24 alpha.
std::uint32_t channel(std::uint32_t word, int shift) { return word >> shift & 0xffu; }

// v times by over 255, rounded as pixman multiplies two 8-bit values.
std::uint32_t times(std::uint32_t v, std::uint32_t by) {
    // Avoids a division: 200 by 128 is 25600, plus 128 is 25728, and (25728 + 100) >> 8 = 100. A
    // factor of 255 leaves v unchanged and 0 gives 0.
    const std::uint32_t t = v * by + 0x80;
    return (t + (t >> 8)) >> 8;
}

// The image's premultiplied word at (x, y), transparent outside it.
std::uint32_t texel(const std::uint32_t* bits, int w, int h, int stride, int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x)];
}

// One channel sampled bilinearly at (u, v) in texel units (texel centres at halves).
double sample(const std::uint32_t* bits, int w, int h, int stride, double u, double v, int shift) {
    // The half moves texel centres onto whole numbers: u = 3.5 reads texel 3 alone, u = 4 mixes
    // texels 3 and 4 equally.
    const double x = u - 0.5, y = v - 0.5;
    // A cast alone would round towards zero. At u = 0.2, x is -0.3, and floor gives texel -1 with
    // a fraction of 0.7, so the edge blends with the transparent outside.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int dx, int dy) {
        return static_cast<double>(channel(texel(bits, w, h, stride, x0 + dx, y0 + dy), shift));
    };
    return (at(0, 0) * (1 - fx) + at(1, 0) * fx) * (1 - fy) + (at(0, 1) * (1 - fx) + at(1, 1) * fx) * fy;
}

bool looksTheSameTurned(pixman_image_t* image) {
    const int w = pixman_image_get_width(image), h = pixman_image_get_height(image);
    if (w != h || w < 2) return false;
    const auto* bits = reinterpret_cast<const std::uint32_t*>(pixman_image_get_data(image));
    // Pixman gives the stride in bytes; the code here steps in 32-bit words.
    const int stride = pixman_image_get_stride(image) / 4;
    const double centre = w / 2.0;
    struct Turn {
        double cs, sn, mirror;
    };
    const double kDegrees = M_PI / 180.0;
    // None of the angles is a multiple of 90 degrees, so a filled square cannot pass merely by
    // repeating every quarter turn. The last entry turns nothing and swaps left and right.
    const Turn turns[] = {{std::cos(25 * kDegrees), std::sin(25 * kDegrees), 1},
                          {std::cos(45 * kDegrees), std::sin(45 * kDegrees), 1},
                          {std::cos(70 * kDegrees), std::sin(70 * kDegrees), 1},
                          {1, 0, -1}};
    for (const Turn& t : turns) {
        double sum = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Offsets run from the image's centre to the pixel's centre. In an image 4 wide,
                // column 0 lies at -1.5; mirrored it samples u = 3.5, exactly the centre of column
                // 3.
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
        // The sum covers four channels of each pixel and starts anew for each turn: at 32 x 32
        // that is 4096 values, so a sum above 8192 fails.
        if (sum / (4.0 * w * h) > kTurnMeanTolerance) return false;
    }
    return true;
}

}  // namespace

ParticleImages::~ParticleImages() { clear(); }

// The caller gets a borrowed image: either the texture's own, when white changes nothing, or a
// copy this cache owns. A later tinted() or scaled() call may free the copy through room(), so it
// must not be kept across them. The colour's alpha is ignored here, so colours that differ only in
// alpha share a copy.
pixman_image_t* ParticleImages::tinted(Texture& texture, Color4B colour) {
    pixman_image_t* own = texture.premultiplied();
    if (!own || (colour.r == 255 && colour.g == 255 && colour.b == 255)) return own;
    const std::uint32_t rgb = std::uint32_t(colour.r) << 16 | std::uint32_t(colour.g) << 8 | colour.b;
    const auto key = std::make_pair(texture.serial(), rgb);
    if (auto it = tinted_.find(key); it != tinted_.end()) return it->second;

    const int w = pixman_image_get_width(own), h = pixman_image_get_height(own);
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // Comes after the lookup, so finding an existing copy never empties the cache.
    room(bytes);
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
            // Alpha stays and the colours can only shrink, so no channel rises above its alpha and
            // the word remains validly premultiplied. Red 100 tinted by 128 becomes 50.
            to[x] = (p & 0xff000000u) | times(channel(p, 16), colour.r) << 16 | times(channel(p, 8), colour.g) << 8 |
                    times(channel(p, 0), colour.b);
        }
    }
    tinted_[key] = copy;
    bytes_ += bytes;
    return copy;
}

// The copy is borrowed under the same terms as a tinted one. No colour enters the key, because
// overShifted applies it while drawing.
pixman_image_t* ParticleImages::scaled(Texture& texture, int w, int h) {
    pixman_image_t* own = texture.premultiplied();
    if (!own || w <= 0 || h <= 0) return nullptr;
    // The width takes the upper 16 bits and the height the lower: 64 x 32 gives 0x00400020. Sides
    // below 65536 keep the keys of different sizes apart.
    const auto key = std::make_pair(texture.serial(), std::uint32_t(w) << 16 | std::uint32_t(h));
    if (auto it = scaled_.find(key); it != scaled_.end()) return it->second;
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    room(bytes);
    pixman_image_t* copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
    if (!copy) return nullptr;
    // Each of the copy's pixel centres samples the texture where the particle's would.
    pixman_transform_t t;
    // Pixman's transform leads from destination to source, so the factor is the texture's size
    // over the copy's: 64 pixels shrunk to 16 give 4.
    pixman_transform_init_scale(&t, pixman_double_to_fixed(double(pixman_image_get_width(own)) / w),
                                pixman_double_to_fixed(double(pixman_image_get_height(own)) / h));
    pixman_image_set_transform(own, &t);
    pixman_image_set_filter(own, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, own, nullptr, copy, 0, 0, 0, 0, 0, 0, w, h);
    // The transform and filter were set on the texture's own image, which tinted() also hands out.
    // Left in place, they would distort the next composite that reads it.
    pixman_image_set_transform(own, nullptr);
    pixman_image_set_filter(own, PIXMAN_FILTER_NEAREST, nullptr, 0);
    scaled_[key] = copy;
    bytes_ += bytes;
    return copy;
}

// The test samples each pixel for up to four turns, so its answer is kept by serial, a false one
// for a missing image included.
bool ParticleImages::turnInvariant(Texture& texture) {
    if (auto it = turnInvariant_.find(texture.serial()); it != turnInvariant_.end()) return it->second;
    pixman_image_t* own = texture.premultiplied();
    const bool same = own && looksTheSameTurned(own);
    turnInvariant_[texture.serial()] = same;
    return same;
}

// Makes room by dropping all copies at once, not the oldest. An image larger than the whole limit
// is still made by the caller afterwards. The turn answers stay, since they hold no pixels and do
// not count in bytes_.
void ParticleImages::room(std::size_t bytes) {
    if (bytes_ + bytes <= kMaxBytes) return;
    for (auto& [key, image] : tinted_) pixman_image_unref(image);
    for (auto& [key, image] : scaled_) pixman_image_unref(image);
    tinted_.clear();
    scaled_.clear();
    bytes_ = 0;
}

// Unlike room() this also forgets the turn answers. A second call finds the maps empty and does
// nothing.
void ParticleImages::clear() {
    for (auto& [key, image] : tinted_) pixman_image_unref(image);
    for (auto& [key, image] : scaled_) pixman_image_unref(image);
    tinted_.clear();
    scaled_.clear();
    turnInvariant_.clear();
    bytes_ = 0;
}

// Draws the copy over dst with its top-left corner at (x, y), which may be fractional or negative.
// Both images hold premultiplied words; colour is straight, and its alpha acts as the opacity.
void overShifted(pixman_image_t* dst, pixman_image_t* scaled, double x, double y, Color4B colour,
                 const PixelRect& area) {
    const int w = pixman_image_get_width(scaled), h = pixman_image_get_height(scaled);
    // Floor keeps the fraction at or above zero for negative positions too: x = -0.25 gives ix =
    // -1 and a fraction of 0.75.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    // Output pixel (px, py) takes the copy's pixels (px - ix - 1 .. px - ix) across, weighted
    // by the fraction: the weights of the left and upper ones, in 256ths.
    const std::uint32_t fx = static_cast<std::uint32_t>(std::lround((x - ix) * 256));
    const std::uint32_t fy = static_cast<std::uint32_t>(std::lround((y - iy) * 256));
    // The four weights add up to 65536. With x = 10.25 and a whole y, fx is 64 and fy is 0, so w01
    // is 16384, w11 is 49152 and the others are 0. A fraction that rounds up to 256 still leaves
    // the other weight at 0, not below.
    const std::uint32_t w00 = fx * fy, w10 = (256 - fx) * fy, w01 = fx * (256 - fy), w11 = (256 - fx) * (256 - fy);
    // A fractional shift spreads the copy over one more column and row, so 8 pixels can touch 9.
    // Clipping to dst as well as to area keeps the writes below inside the image.
    const PixelRect cover = PixelRect{ix, iy, ix + w + 1, iy + h + 1}.intersect(area).intersect(
        {0, 0, pixman_image_get_width(dst), pixman_image_get_height(dst)});
    if (cover.empty()) return;
    // In the order of the shifts: blue, green, red, alpha. The colours are multiplied by the
    // opacity to match premultiplied pixels, so red 200 at alpha 128 gives a factor of 100.
    const std::uint32_t factor[4] = {times(colour.b, colour.a), times(colour.g, colour.a), times(colour.r, colour.a),
                                     colour.a};
    const auto* src = reinterpret_cast<const std::uint32_t*>(pixman_image_get_data(scaled));
    const int srcStride = pixman_image_get_stride(scaled) / 4;
    auto* out = reinterpret_cast<std::uint32_t*>(pixman_image_get_data(dst));
    const int outStride = pixman_image_get_stride(dst) / 4;
    auto at = [&](int sx, int sy) -> std::uint32_t {
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) return 0;
        return src[static_cast<std::size_t>(sy) * static_cast<std::size_t>(srcStride) + static_cast<std::size_t>(sx)];
    };
    for (int py = cover.y0; py < cover.y1; ++py) {
        const int sy = py - iy;
        std::uint32_t* row = out + static_cast<std::size_t>(py) * static_cast<std::size_t>(outStride);
        for (int px = cover.x0; px < cover.x1; ++px) {
            const int sx = px - ix;
            const std::uint32_t p00 = at(sx - 1, sy - 1), p10 = at(sx, sy - 1), p01 = at(sx - 1, sy), p11 = at(sx, sy);
            // Four transparent neighbours would leave the destination as it is, so the mixing is
            // skipped.
            if ((p00 | p10 | p01 | p11) == 0) continue;
            std::uint32_t s[4];
            for (int c = 0; c < 4; ++c) {
                const int shift = 8 * c;
                // The largest sum, 255 * 65536 + 32768, fits in 32 bits and shifts down to 255.
                // The 32768 rounds to nearest.
                const std::uint32_t mixed = (w00 * channel(p00, shift) + w10 * channel(p10, shift) +
                                             w01 * channel(p01, shift) + w11 * channel(p11, shift) + 32768) >>
                                            16;
                s[c] = times(mixed, factor[c]);
            }
            // Source over destination. No channel of s exceeds s[3], and the destination adds at
            // most keep, so a sum cannot pass 255 and carry into the next channel. With source red
            // 100 at alpha 128, keep is 127, and a destination red of 255 gives 100 + 127 = 227.
            const std::uint32_t d = row[px], keep = 255 - s[3];
            row[px] = (s[3] + times(channel(d, 24), keep)) << 24 | (s[2] + times(channel(d, 16), keep)) << 16 |
                      (s[1] + times(channel(d, 8), keep)) << 8 | (s[0] + times(channel(d, 0), keep));
        }
    }
}

}  // namespace engine
