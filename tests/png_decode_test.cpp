// The desktop's PNG decoder gives the pixels SDL_image gives, converted to RGBA: every image
// of the pack, and the kinds of PNG a pack may hold (palette with transparency, grey at few
// bits, 16-bit channels, interlaced rows), written here with libpng.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/ImageDecode.h"
#include "support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// Decodes the same PNG bytes twice, with the engine's decoder and with SDL_image, and compares the
// pixels. compare does this in memory and returns a text that is empty when both agree, so a
// failing test prints the first difference. One test feeds it the pack's images; the other feeds
// it small images that writeVariant encodes with libpng into a string, one for each combination of
// colour type, depth, interlacing and transparency in a table.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Differences between the two decodes, as text; empty when they agree. Colour is compared
// only where a pixel is not wholly transparent, since nothing of it is drawn there.
std::string compare(const std::string& bytes) {
    SDL_Surface* ours = engine::decodeImage(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    // A second stream is opened so that SDL_image reads from the start. Neither stream copies the
    // bytes, so the string must outlive both decodes.
    SDL_RWops* src = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = IMG_LoadPNG_RW(src);
    SDL_RWclose(src);
    // The loaded surface may be palette, grey or RGB; converting it gives four bytes a pixel, so
    // both pictures can be compared by the same offsets.
    SDL_Surface* theirs = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    std::string out;
    // A failure on either side counts as a difference, so two decoders failing alike do not pass
    // as agreeing.
    if (!ours || !theirs) {
        out = std::string("not decoded: ") + SDL_GetError();
    } else if (ours->w != theirs->w || ours->h != theirs->h) {
        out = "sizes differ";
    } else {
        for (int y = 0; y < ours->h && out.empty(); ++y) {
            // Rows are reached through each surface's own pitch, as the two may pad their rows
            // differently.
            const auto* a = static_cast<const std::uint8_t*>(ours->pixels) + y * ours->pitch;
            const auto* b = static_cast<const std::uint8_t*>(theirs->pixels) + y * theirs->pitch;
            for (int x = 0; x < ours->w && out.empty(); ++x) {
                // Where SDL_image gives alpha 0 the loop starts at channel 3 and compares alpha
                // alone; elsewhere it starts at 0 and compares all four. A pixel transparent on
                // one side only therefore still differs.
                const int channels = b[4 * x + 3] == 0 ? 1 : 4;
                for (int c = 4 - channels; c < 4; ++c) {
                    if (a[4 * x + c] != b[4 * x + c]) {
                        out = "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
                        break;
                    }
                }
            }
        }
    }
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
    return out;
}

struct Variant {
    const char* what;
    int colourType, depth;
    bool interlaced, transparency;
};

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    // libpng hands over the file in pieces, in order, so each is added to the end of the string
    // given to png_set_write_fn.
    out->append(reinterpret_cast<const char*>(data), size);
}

// A 37 x 23 image of the variant (odd sides, so that interlacing passes are uneven), its
// samples a pattern over the whole range.
std::string writeVariant(const Variant& v) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error inside libpng jumps back to this point; the empty string returned then is what the
    // test checks for before comparing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    const int width = 37, height = 23;
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, width, height, v.depth, v.colourType,
                 v.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (v.colourType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(16);
        std::vector<png_byte> alpha(16);
        for (int i = 0; i < 16; ++i) {
            palette[i] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 16),
                          static_cast<png_byte>(i * 7)};
            // Sixteen steps from fully transparent (0) to fully opaque (15 * 17 = 255), so partial
            // transparency is covered too.
            alpha[i] = static_cast<png_byte>(i * 17);
        }
        png_set_PLTE(png, info, palette.data(), 16);
        if (v.transparency) png_set_tRNS(png, info, alpha.data(), 16, nullptr);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    // Rounded up to whole bytes: 37 pixels of 1 bit take 5 bytes, and 37 RGBA pixels of 16 bits
    // take 296.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * channels * v.depth + 7) / 8;
    std::vector<png_byte> row(rowBytes);
    // Seven passes when interlaced, otherwise one. libpng wants the full rows again in each pass
    // and picks the pixels itself, so a row's content must depend on y and not on the pass.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            for (std::size_t i = 0; i < rowBytes; ++i) row[i] = static_cast<png_byte>((i * 37 + y * 11) & 0xff);
            if (v.colourType == PNG_COLOR_TYPE_PALETTE) {
                // Every index must lie within the 16 palette entries. A byte of 11 is index 11 at
                // 8 bits, and the two indices 0 and 11 at 4 bits.
                for (std::size_t i = 0; i < rowBytes; ++i) row[i] = static_cast<png_byte>((i + y) % 16);
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PngDecode, EveryImageOfThePackDecodesAsSdlImageDecodesIt) {
    int images = 0;
    for (const fs::directory_entry& f : fs::directory_iterator(testAssetDir())) {
        if (f.path().extension() != ".png") continue;
        ++images;
        EXPECT_EQ(compare(fileBytes(f.path())), "") << f.path().filename();
    }
    // Guards against a pass over a directory that holds no images.
    EXPECT_GT(images, 0);
}

TEST(PngDecode, EachKindOfPngDecodesAsSdlImageDecodesIt) {
    const Variant variants[] = {
        {"palette with transparency", PNG_COLOR_TYPE_PALETTE, 8, false, true},
        {"palette of 4 bits, interlaced", PNG_COLOR_TYPE_PALETTE, 4, true, false},
        {"grey of 1 bit", PNG_COLOR_TYPE_GRAY, 1, false, false},
        {"grey of 16 bits", PNG_COLOR_TYPE_GRAY, 16, false, false},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
        {"RGB, interlaced", PNG_COLOR_TYPE_RGB, 8, true, false},
        {"RGBA of 16 bits", PNG_COLOR_TYPE_RGBA, 16, false, false},
    };
    for (const Variant& v : variants) {
        const std::string bytes = writeVariant(v);
        ASSERT_FALSE(bytes.empty()) << v.what;
        EXPECT_EQ(compare(bytes), "") << v.what;
    }
}

}  // namespace
