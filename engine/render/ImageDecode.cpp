// Image decoding: the PNG's chunk layout checked here, the pixels decoded by libpng on the
// desktop (PngDecode.cpp) and by SDL_image in the browser, and converted here once to the
// textures' pixel layout (not by SDL's surface blitters, which would bring all of their code
// into the browser's program for this one use).
#include "engine/render/ImageDecode.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/files/FileRead.h"
#if defined(MAKEOVER_DECODE_PNG_WITH_LIBPNG)
#include "engine/render/PngDecode.h"
#endif

namespace engine {
namespace {

// Far beyond any image of the pack; a larger file is not read at all.
constexpr std::size_t kMaxFileBytes = 64 << 20;

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

bool readAll(SDL_RWops* src, std::vector<std::uint8_t>& out) {
    const Sint64 size = SDL_RWsize(src);
    if (size < 0 || size > static_cast<Sint64>(kMaxFileBytes)) {
        return SDL_SetError("image file of unknown or too large size") == 0;
    }
    out.resize(static_cast<std::size_t>(size));
    return size == 0 || SDL_RWread(src, out.data(), 1, out.size()) == out.size();
}

// Whether the bytes are a PNG whose every chunk lies inside the file, from IHDR (of a
// sensible size) to IEND; sets the SDL error when not.
bool wholePng(const std::vector<std::uint8_t>& b) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) return SDL_SetError("not a PNG file") == 0;
    std::size_t at = 8;
    bool first = true;
    while (true) {
        if (b.size() - at < 12) return SDL_SetError("PNG file cut short before its end chunk") == 0;
        const std::uint32_t length = bigEndian(&b[at]);
        const char* type = reinterpret_cast<const char*>(&b[at + 4]);
        if (length > b.size() - at - 12) return SDL_SetError("PNG file cut short inside a chunk") == 0;
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13)
                return SDL_SetError("PNG file without a header") == 0;
            const std::uint32_t w = bigEndian(&b[at + 8]), h = bigEndian(&b[at + 12]);
            if (w == 0 || h == 0) {
                return SDL_SetError("PNG image of %u x %u pixels has no pixels: a side of zero", unsigned(w),
                                    unsigned(h)) == 0;
            }
            if (w > kMaxImageSide || h > kMaxImageSide) {
                return SDL_SetError("PNG image of %u x %u pixels is larger than the %d x %d taken", unsigned(w),
                                    unsigned(h), kMaxImageSide, kMaxImageSide) == 0;
            }
            first = false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
}

// Copies one decoded row to RGBA bytes: palette entries (with their alpha), 24-bit RGB or
// any other format of whole bytes a pixel; a colour-keyed pixel becomes fully transparent.
void convertRow(const SDL_PixelFormat* format, const std::uint8_t* in, int width, bool keyed, Uint32 key,
                std::uint8_t* out) {
    const SDL_Palette* palette = format->palette;
    if (palette) {
        for (int x = 0; x < width; ++x, out += 4) {
            const Uint8 index = in[x];
            if ((keyed && index == key) || index >= palette->ncolors) {
                std::memset(out, 0, 4);
                continue;
            }
            const SDL_Color& c = palette->colors[index];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
        }
        return;
    }
    if (format->format == SDL_PIXELFORMAT_RGB24 && !keyed) {
        for (int x = 0; x < width; ++x, in += 3, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = 255;
        }
        return;
    }
    const int bytes = format->BytesPerPixel;
    for (int x = 0; x < width; ++x, in += bytes, out += 4) {
        Uint32 value = 0;
        std::memcpy(&value, in, static_cast<std::size_t>(bytes));
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
        value >>= 8 * (4 - bytes);
#endif
        if (keyed && value == key) {
            std::memset(out, 0, 4);
            continue;
        }
        SDL_GetRGBA(value, format, &out[0], &out[1], &out[2], &out[3]);
    }
}

// The decoded surface as RGBA (SDL_PIXELFORMAT_ABGR8888), freeing the one given; null with
// the reason in SDL_GetError for a format of less than a byte a pixel (SDL_image unpacks those).
SDL_Surface* toRgba(SDL_Surface* loaded) {
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(loaded, &key) == 0;
    // A PNG with an alpha channel decodes to the textures' layout already.
    if (loaded->format->format == SDL_PIXELFORMAT_ABGR8888 && !keyed) return loaded;
    SDL_Surface* rgba = nullptr;
    if (loaded->format->BitsPerPixel < 8 || SDL_MUSTLOCK(loaded)) {
        SDL_SetError("decoded image in an unexpected pixel format (%s)",
                     SDL_GetPixelFormatName(loaded->format->format));
    } else {
        rgba = SDL_CreateRGBSurfaceWithFormat(0, loaded->w, loaded->h, 32, SDL_PIXELFORMAT_ABGR8888);
    }
    for (int y = 0; rgba && y < loaded->h; ++y) {
        convertRow(loaded->format, static_cast<const std::uint8_t*>(loaded->pixels) + y * loaded->pitch, loaded->w,
                   keyed, key, static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
    }
    SDL_FreeSurface(loaded);
    return rgba;
}

}  // namespace

SDL_Surface* decodeImage(SDL_RWops* src, const DecodeWarningSink& warn) {
    if (!src) return nullptr;
    std::vector<std::uint8_t> bytes;
    const bool read = readAll(src, bytes);
    SDL_RWclose(src);
    if (!read || !wholePng(bytes)) return nullptr;
#if defined(MAKEOVER_DECODE_PNG_WITH_LIBPNG)
    SDL_Surface* loaded = decodePngWithLibpng(bytes, warn);
#else
    (void)warn;
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = memory ? IMG_LoadPNG_RW(memory) : nullptr;
    if (memory) SDL_RWclose(memory);
#endif
    return loaded ? toRgba(loaded) : nullptr;
}

SDL_Surface* loadImageFile(const std::string& path, const DecodeWarningSink& warn) {
    std::string bytes, why;
    if (!readRegularFile(path, kMaxFileBytes, "image", bytes, why)) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    return decodeImage(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), warn);
}

namespace {

// Pixels SDL decoded, freed with the surface.
class SurfaceImage : public DecodedImage {
public:
    explicit SurfaceImage(SDL_Surface* surface) : surface_(surface) {}
    ~SurfaceImage() override { SDL_FreeSurface(surface_); }
    SurfaceImage(const SurfaceImage&) = delete;
    SurfaceImage& operator=(const SurfaceImage&) = delete;

    int width() const override { return surface_->w; }
    int height() const override { return surface_->h; }
    StraightPixels pixels() const override {
        return {static_cast<const std::uint8_t*>(surface_->pixels), surface_->pitch};
    }
    std::size_t bytes() const override {
        return static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h);
    }

private:
    SDL_Surface* surface_;
};

}  // namespace

std::unique_ptr<DecodedImage> decodedImageOf(SDL_Surface* rgba) { return std::make_unique<SurfaceImage>(rgba); }

}  // namespace engine
