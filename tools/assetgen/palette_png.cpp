// Quantises images with libimagequant and writes the palette PNG with libpng.
#include "palette_png.h"

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <limits>
#include <memory>

namespace assetgen {
namespace {

// The picture laid over an opaque grey `backdrop` (0-255), three reals a pixel; smoothed: each
// the mean of the 3 x 3 pixels around it (of those inside the picture).
std::vector<float> laid_over(const RgbaImage& im, int backdrop, bool smoothed) {
    const int w = im.width, h = im.height;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    std::vector<float> flat(n * 3);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* px = &im.rgba[i * 4];
        const float a = px[3] / 255.0f;
        for (int c = 0; c < 3; ++c) flat[i * 3 + c] = px[c] * a + backdrop * (1.0f - a);
    }
    if (!smoothed) return flat;
    // Separable: means along each row, then along each column.
    std::vector<float> across(n * 3), out(n * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int x0 = x > 0 ? x - 1 : x, x1 = x + 1 < w ? x + 1 : x;
            const std::size_t row = static_cast<std::size_t>(y) * w;
            for (int c = 0; c < 3; ++c) {
                float sum = 0;
                for (int xx = x0; xx <= x1; ++xx) sum += flat[(row + xx) * 3 + c];
                across[(row + x) * 3 + c] = sum / (x1 - x0 + 1);
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        const int y0 = y > 0 ? y - 1 : y, y1 = y + 1 < h ? y + 1 : y;
        for (std::size_t i = 0; i < static_cast<std::size_t>(w) * 3; ++i) {
            float sum = 0;
            for (int yy = y0; yy <= y1; ++yy) sum += across[static_cast<std::size_t>(yy) * w * 3 + i];
            out[static_cast<std::size_t>(y) * w * 3 + i] = sum / (y1 - y0 + 1);
        }
    }
    return out;
}

double psnr_of(const std::vector<float>& a, const std::vector<float>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += double(a[i] - b[i]) * double(a[i] - b[i]);
    if (sum == 0 || a.empty()) return std::numeric_limits<double>::infinity();
    return 10.0 * std::log10(255.0 * 255.0 / (sum / a.size()));
}

// An original laid over white and over black, plain and smoothed, made once for every
// candidate compared with it.
struct Layers {
    std::vector<float> white, black, white_smooth, black_smooth;
    explicit Layers(const RgbaImage& im)
        : white(laid_over(im, 255, false)),
          black(laid_over(im, 0, false)),
          white_smooth(laid_over(im, 255, true)),
          black_smooth(laid_over(im, 0, true)) {}
    double worst(const RgbaImage& other, bool smoothed) const {
        return std::min(psnr_of(smoothed ? white_smooth : white, laid_over(other, 255, smoothed)),
                        psnr_of(smoothed ? black_smooth : black, laid_over(other, 0, smoothed)));
    }
};

// The palette image's pixels as straight RGBA.
RgbaImage expanded(const liq_palette& palette, const std::vector<std::uint8_t>& indices, int width, int height) {
    RgbaImage out{width, height, std::vector<std::uint8_t>(indices.size() * 4)};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const liq_color& c = palette.entries[indices[i]];
        out.rgba[i * 4 + 0] = c.r;
        out.rgba[i * 4 + 1] = c.g;
        out.rgba[i * 4 + 2] = c.b;
        out.rgba[i * 4 + 3] = c.a;
    }
    return out;
}

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A palette image as libpng takes it.
struct PngPalette {
    int width = 0, height = 0, depth = 8, count = 0, translucent = 0;  // tRNS entries
    png_color colours[256];
    png_byte alphas[256];
    std::vector<png_bytep> rows;
};

// libpng's calls, with no object of their own that a longjmp could skip.
bool write_png(const PngPalette& p, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append_bytes, nullptr);
    png_set_IHDR(png, info, p.width, p.height, p.depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, p.colours, p.count);
    if (p.translucent > 0) png_set_tRNS(png, info, p.alphas, p.translucent, nullptr);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    if (p.depth < 8) png_set_packing(png);
    png_write_image(png, const_cast<png_bytepp>(p.rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The PNG encoding of a palette image: the fewest bits a pixel the palette needs, a tRNS
// chunk up to the last entry that is not opaque, no row filters (which rarely help palette
// rows), the strongest compression. False when libpng fails.
bool encode(const liq_palette& palette, std::vector<std::uint8_t>& indices, int width, int height, std::string& out) {
    PngPalette p;
    p.width = width;
    p.height = height;
    p.count = static_cast<int>(palette.count);
    p.depth = p.count <= 2 ? 1 : p.count <= 4 ? 2 : p.count <= 16 ? 4 : 8;
    for (int i = 0; i < p.count; ++i) {
        p.colours[i] = {palette.entries[i].r, palette.entries[i].g, palette.entries[i].b};
        p.alphas[i] = palette.entries[i].a;
        if (p.alphas[i] != 255) p.translucent = i + 1;
    }
    p.rows.resize(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) p.rows[y] = &indices[static_cast<std::size_t>(y) * width];
    return write_png(p, out);
}

template <typename T, void (*Free)(T*)>
struct Freed {
    void operator()(T* p) const { Free(p); }
};
using Attr = std::unique_ptr<liq_attr, Freed<liq_attr, liq_attr_destroy>>;
using Image = std::unique_ptr<liq_image, Freed<liq_image, liq_image_destroy>>;
using Result = std::unique_ptr<liq_result, Freed<liq_result, liq_result_destroy>>;

// One remap of the quantised palette, at a dithering level, with the palette as that remap
// left it (libimagequant refines the palette while it remaps).
struct Remap {
    std::vector<std::uint8_t> indices;
    liq_palette palette;
    RgbaImage pixels;
};

bool remap(liq_result* result, liq_image* image, float dither, int width, int height, Remap& out) {
    liq_set_dithering_level(result, dither);
    out.indices.assign(static_cast<std::size_t>(width) * height, 0);
    if (liq_write_remapped_image(result, image, out.indices.data(), out.indices.size()) != LIQ_OK) return false;
    out.palette = *liq_get_palette(result);
    out.pixels = expanded(out.palette, out.indices, width, height);
    return true;
}

}  // namespace

PaletteResult palette_png(const RgbaImage& image, std::size_t truecolour_bytes, const PaletteLimits& limits) {
    PaletteResult out;
    Attr attr(liq_attr_create());
    if (!attr || liq_set_quality(attr.get(), limits.min_quality, limits.max_quality) != LIQ_OK) return out;
    // The slowest speeds search longer for little gain on drawn art.
    liq_set_speed(attr.get(), 3);
    Image liq(liq_image_create_rgba(attr.get(), image.rgba.data(), image.width, image.height, 0));
    liq_result* raw = nullptr;
    const liq_error status = liq ? liq_image_quantize(liq.get(), attr.get(), &raw) : LIQ_OUT_OF_MEMORY;
    Result result(raw);
    // Under the quality floor (LIQ_QUALITY_TOO_LOW) or failed: the drawing is kept as it is.
    if (status != LIQ_OK) return out;

    // Dithering breaks up the bands a smooth gradient falls into, at the price of grain and a
    // larger file: it is taken when it leaves the picture, seen from afar, closer to the original.
    Remap plain, dithered;
    if (!remap(result.get(), liq.get(), 0.0f, image.width, image.height, plain) ||
        !remap(result.get(), liq.get(), 1.0f, image.width, image.height, dithered)) {
        return out;
    }
    const Layers original(image);
    const double plain_smooth = original.worst(plain.pixels, true);
    const double dithered_smooth = original.worst(dithered.pixels, true);
    // Half a decibel of smoothness is not worth dither's grain.
    out.dithered = dithered_smooth > plain_smooth + 0.5;
    Remap& chosen = out.dithered ? dithered : plain;
    if (original.worst(chosen.pixels, false) < limits.min_psnr) return out;
    if (!encode(chosen.palette, chosen.indices, image.width, image.height, out.png) ||
        out.png.size() >= truecolour_bytes) {
        out.png.clear();
        return out;
    }
    out.taken = true;
    return out;
}

}  // namespace assetgen
