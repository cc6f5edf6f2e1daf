// The in-memory PNG encoder: what it writes decodes to exactly the pixels given, opaque or not,
// with any row stride, and it refuses what is no image.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PngEncode.h"
#include "support/EngineProbes.h"

using engine::encodePng;
using engine::RgbaImage;

namespace {

struct PngCase {
    const char* name;
    int width, height;
    std::size_t padding;  // bytes after each row
    bool translucent;     // some pixels with alpha below 255
};

void PrintTo(const PngCase& c, std::ostream* out) { *out << c.name; }

// Pixels that change from one to the next in every channel, so that a byte put in the wrong
// place, row or channel shows.
std::vector<std::uint8_t> pattern(const PngCase& c, std::size_t stride) {
    std::vector<std::uint8_t> px(stride * static_cast<std::size_t>(c.height), 0xEE);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            std::uint8_t* p = &px[static_cast<std::size_t>(y) * stride + 4 * static_cast<std::size_t>(x)];
            p[0] = static_cast<std::uint8_t>(x * 7 + y);
            p[1] = static_cast<std::uint8_t>(y * 13 + x / 3);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 5);
            p[3] = c.translucent ? static_cast<std::uint8_t>((x + 2 * y) % 256) : 255;
        }
    }
    return px;
}

Screen decoded(const std::vector<std::uint8_t>& png) {
    // IMG_Load_RW with freesrc closes the stream, which IMG_LoadPNG_RW leaves open.
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    const Screen picture = screenOf(s);
    SDL_FreeSurface(s);
    return picture;
}

class PngRoundTrip : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixels) {
    const PngCase c = GetParam();
    const std::size_t stride = static_cast<std::size_t>(c.width) * 4 + c.padding;
    const std::vector<std::uint8_t> px = pattern(c, stride);
    const std::vector<std::uint8_t> png = encodePng({px.data(), c.width, c.height, stride});
    ASSERT_FALSE(png.empty());
    const Screen back = decoded(png);
    ASSERT_EQ(back.width, c.width) << IMG_GetError();
    ASSERT_EQ(back.height, c.height);
    for (int y = 0; y < c.height; ++y) {
        const std::uint8_t* row = &px[static_cast<std::size_t>(y) * stride];
        const std::vector<std::uint8_t> want(row, row + 4 * c.width);
        const auto* got = &back.rgba[static_cast<std::size_t>(y) * 4 * static_cast<std::size_t>(c.width)];
        ASSERT_EQ(std::vector<std::uint8_t>(got, got + 4 * c.width), want) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, PngRoundTrip,
    ::testing::Values(PngCase{"OnePixel", 1, 1, 0, false}, PngCase{"OneTranslucentPixel", 1, 1, 0, true},
                      PngCase{"OddSizeWithPaddedRows", 7, 5, 12, false},
                      PngCase{"TranslucentWithPaddedRows", 9, 3, 4, true},
                      // More rows than one block handed to the compressor, and not a multiple of it.
                      PngCase{"RowsPastABlock", 40, 97, 0, false}, PngCase{"ScreenSize", 768, 1024, 0, true},
                      PngCase{"OneLongRow", 5000, 1, 0, false}),
    [](const ::testing::TestParamInfo<PngCase>& c) { return std::string(c.param.name); });

TEST(PngEncode, NoPixelsOrAStrideShorterThanARowGiveNothing) {
    std::vector<std::uint8_t> px(64, 255);
    EXPECT_TRUE(encodePng({nullptr, 2, 2, 8}).empty());
    EXPECT_TRUE(encodePng({px.data(), 0, 2, 8}).empty());
    EXPECT_TRUE(encodePng({px.data(), 2, -1, 8}).empty());
    EXPECT_TRUE(encodePng({px.data(), 2, 2, 7}).empty());
}

}  // namespace
