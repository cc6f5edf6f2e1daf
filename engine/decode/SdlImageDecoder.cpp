// The browser's PNG decoder: SDL_image, whose surfaces are converted here once to the
// textures' pixel layout (not by SDL's surface blitters, which would bring all of their code
// into the browser's program for this one use).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/decode/Decoders.h"

namespace engine {
namespace {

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

// The decoded surface as RGBA pixels; null with the reason in why for a format of less than
// a byte a pixel (SDL_image unpacks those).
std::unique_ptr<RgbaPixels> toRgba(SDL_Surface* loaded, std::string& why) {
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(loaded, &key) == 0;
    if (loaded->format->BitsPerPixel < 8 || SDL_MUSTLOCK(loaded)) {
        why = std::string("decoded image in an unexpected pixel format (") +
              SDL_GetPixelFormatName(loaded->format->format) + ")";
        return nullptr;
    }
    auto rgba = RgbaPixels::make(loaded->w, loaded->h);
    if (!rgba) {
        why = "no memory for the decoded image";
        return nullptr;
    }
    // A PNG with an alpha channel decodes to the textures' layout already.
    const bool same = loaded->format->format == SDL_PIXELFORMAT_ABGR8888 && !keyed;
    for (int y = 0; y < loaded->h; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(loaded->pixels) + y * loaded->pitch;
        if (same) {
            std::memcpy(rgba->row(y), in, static_cast<std::size_t>(loaded->w) * 4);
        } else {
            convertRow(loaded->format, in, loaded->w, keyed, key, rgba->row(y));
        }
    }
    return rgba;
}

class SdlImageDecoder : public ImageDecoder {
public:
    std::unique_ptr<RgbaPixels> decodePng(const std::vector<std::uint8_t>& bytes, const DecodeWarningSink&,
                                          std::string& why) const override {
        SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* loaded = memory ? IMG_LoadPNG_RW(memory) : nullptr;
        if (memory) SDL_RWclose(memory);
        if (!loaded) {
            why = SDL_GetError();
            return nullptr;
        }
        auto rgba = toRgba(loaded, why);
        SDL_FreeSurface(loaded);
        return rgba;
    }
};

}  // namespace

std::unique_ptr<ImageDecoder> makeSdlImageDecoder() { return std::make_unique<SdlImageDecoder>(); }

}  // namespace engine
