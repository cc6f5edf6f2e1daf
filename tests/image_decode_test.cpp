// Decoding PNGs of every colour type the pack and the tests write into the textures' RGBA:
// palettes with and without transparency (one transparent entry decodes through a colour
// key, translucent entries through an alpha channel), truecolour with and without alpha.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/decode/Decoders.h"
#include "engine/render/ImageDecode.h"
#include "support/Scratch.h"

namespace {

struct Rgba8 {
    std::uint8_t r, g, b, a;
};

struct Case {
    const char* name;
    Uint32 format;               // of the surface saved
    std::vector<Rgba8> colours;  // the palette, or the pixels' colours in turn
};

// Four pixels a row, two rows: pixel i shows colour i % count.
constexpr int kW = 4, kH = 2;

SDL_Surface* surfaceOf(const Case& c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, SDL_BITSPERPIXEL(c.format), c.format);
    if (!s) return nullptr;
    const int count = static_cast<int>(c.colours.size());
    if (s->format->palette) {
        std::vector<SDL_Color> palette;
        for (const Rgba8& k : c.colours) palette.push_back({k.r, k.g, k.b, k.a});
        SDL_SetPaletteColors(s->format->palette, palette.data(), 0, count);
        s->format->palette->ncolors = count;
    }
    for (int y = 0; y < kH; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kW; ++x) {
            const int i = (y * kW + x) % count;
            const Rgba8& k = c.colours[i];
            if (s->format->palette) {
                row[x] = static_cast<std::uint8_t>(i);
            } else {
                const Uint32 v = SDL_MapRGBA(s->format, k.r, k.g, k.b, k.a);
                std::memcpy(row + x * s->format->BytesPerPixel, &v, s->format->BytesPerPixel);
            }
        }
    }
    return s;
}

// What the pixel should decode to: its colour, opaque where the format has no alpha.
Rgba8 expected(const Case& c, int i) {
    Rgba8 k = c.colours[i % c.colours.size()];
    if (!SDL_ISPIXELFORMAT_ALPHA(c.format) && c.format != SDL_PIXELFORMAT_INDEX8) k.a = 255;
    return k;
}

TEST(ImageDecode, EveryColourTypeDecodesToItsColours) {
    const std::vector<Case> cases = {
        {"palette, opaque", SDL_PIXELFORMAT_INDEX8, {{250, 10, 20, 255}, {0, 128, 255, 255}, {7, 8, 9, 255}}},
        {"palette, one fully transparent entry (a colour key)",
         SDL_PIXELFORMAT_INDEX8,
         {{90, 80, 70, 0}, {200, 150, 100, 255}, {1, 2, 3, 255}}},
        {"palette, translucent entries",
         SDL_PIXELFORMAT_INDEX8,
         {{90, 80, 70, 0}, {200, 150, 100, 128}, {1, 2, 3, 255}, {40, 50, 60, 0}, {255, 255, 255, 1}}},
        {"palette, a transparent entry after opaque ones",
         SDL_PIXELFORMAT_INDEX8,
         {{10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 0}}},
        {"truecolour", SDL_PIXELFORMAT_RGB24, {{250, 10, 20, 255}, {0, 128, 255, 255}, {7, 8, 9, 255}}},
        {"truecolour with alpha", SDL_PIXELFORMAT_RGBA32, {{250, 10, 20, 255}, {0, 128, 255, 77}, {7, 8, 9, 0}}},
    };
    const auto folder = freshScratchDir("image_decode");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* saved = surfaceOf(c);
        ASSERT_NE(saved, nullptr) << SDL_GetError();
        const std::string path = (folder / "image.png").string();
        ASSERT_EQ(IMG_SavePNG(saved, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(saved);

        // The desktop's decoder and the browser's give the same pixels.
        for (const auto& [decoderName, decoder] : {std::pair{"libpng", engine::makeLibpngDecoder()},
                                                   std::pair{"SDL_image", engine::makeSdlImageDecoder()}}) {
            SCOPED_TRACE(decoderName);
            std::string why;
            const auto got = engine::loadImageFile(*decoder, path, why);
            ASSERT_NE(got, nullptr) << why;
            ASSERT_EQ(got->width(), kW);
            ASSERT_EQ(got->height(), kH);
            for (int y = 0; y < kH; ++y) {
                const auto* row = got->pixels().pixels + y * got->pixels().pitch;
                for (int x = 0; x < kW; ++x) {
                    const Rgba8 want = expected(c, y * kW + x);
                    const std::uint8_t* p = row + x * 4;
                    // The colour of a fully transparent pixel is never seen: textures premultiply it.
                    if (want.a == 0) {
                        EXPECT_EQ(p[3], 0) << "pixel " << x << "," << y;
                        continue;
                    }
                    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}),
                              (std::vector<int>{want.r, want.g, want.b, want.a}))
                        << "pixel " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
