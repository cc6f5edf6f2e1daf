// The pack's palette images against the truecolour pack the same drawings make: each image,
// decoded by the engine, close to its drawing over white and over black, seen up close and
// from afar (banding); never a larger file, and kept byte for byte where not quantised; and
// the whole game's screenshots close to those drawn from truecolour art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/decode/Decoders.h"
#include "engine/render/ImageDecode.h"
#include "support/GameHarness.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;

struct Rgba {
    int width = 0, height = 0;
    std::vector<std::uint8_t> px;  // straight RGBA, rows from the top
};

Rgba decoded(const fs::path& path) {
    Rgba out;
    std::string why;
    const auto s = engine::loadImageFile(*engine::makeImageDecoder(), path.string(), why);
    if (!s) {
        ADD_FAILURE() << path << ": " << why;
        return out;
    }
    out.width = s->width();
    out.height = s->height();
    for (int y = 0; y < s->height(); ++y) {
        const auto* row = s->pixels().pixels + y * s->pixels().pitch;
        out.px.insert(out.px.end(), row, row + s->width() * 4);
    }
    return out;
}

// The picture over an opaque grey backdrop, three channels a pixel; smoothed: each the mean of
// the 3 x 3 pixels around it that lie inside the picture.
std::vector<double> over(const Rgba& im, double backdrop, bool smoothed) {
    std::vector<double> flat(static_cast<std::size_t>(im.width) * im.height * 3);
    for (std::size_t i = 0; i * 3 < flat.size(); ++i) {
        const double a = im.px[i * 4 + 3] / 255.0;
        for (int c = 0; c < 3; ++c) flat[i * 3 + c] = im.px[i * 4 + c] * a + backdrop * (1 - a);
    }
    if (!smoothed) return flat;
    std::vector<double> out(flat.size());
    for (int y = 0; y < im.height; ++y) {
        for (int x = 0; x < im.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                int n = 0;
                for (int yy = std::max(0, y - 1); yy <= std::min(im.height - 1, y + 1); ++yy) {
                    for (int xx = std::max(0, x - 1); xx <= std::min(im.width - 1, x + 1); ++xx) {
                        sum += flat[(static_cast<std::size_t>(yy) * im.width + xx) * 3 + c];
                        ++n;
                    }
                }
                out[(static_cast<std::size_t>(y) * im.width + x) * 3 + c] = sum / n;
            }
        }
    }
    return out;
}

double psnr(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum == 0 ? std::numeric_limits<double>::infinity() : 10 * std::log10(255.0 * 255.0 * a.size() / sum);
}

// The lower PSNR of the two pictures laid over white and over black.
double worstOverBackdrops(const Rgba& a, const Rgba& b, bool smoothed) {
    return std::min(psnr(over(a, 255, smoothed), over(b, 255, smoothed)),
                    psnr(over(a, 0, smoothed), over(b, 0, smoothed)));
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Whether the PNG's header names colour type 3 (palette).
bool isPalettePng(const std::string& bytes) { return bytes.size() > 25 && bytes[25] == 3; }

std::vector<std::string> imageNames(const fs::path& pack) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(pack)) {
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

const fs::path kPalettePack = MAKEOVER_TEST_ASSET_DIR;
const fs::path kTruecolourPack = MAKEOVER_TRUECOLOUR_ASSET_DIR;

TEST(PaletteArt, EveryImageStaysCloseToItsDrawingOverWhiteAndOverBlack) {
    const std::vector<std::string> names = imageNames(kPalettePack);
    ASSERT_EQ(names, imageNames(kTruecolourPack));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string palette = bytesOf(kPalettePack / name), truecolour = bytesOf(kTruecolourPack / name);
        EXPECT_LE(palette.size(), truecolour.size());
        if (!isPalettePng(palette)) {
            EXPECT_EQ(palette, truecolour) << "an image not quantised is kept as drawn";
            continue;
        }
        const Rgba a = decoded(kTruecolourPack / name), b = decoded(kPalettePack / name);
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.height, b.height);
        // Up close, where dither's grain counts; from afar, where banding does.
        EXPECT_GE(worstOverBackdrops(a, b, false), 40.0);
        EXPECT_GE(worstOverBackdrops(a, b, true), 44.0);
    }
    // The quantiser was at work at all: the title's background, one of the largest files, is a
    // palette image.
    EXPECT_TRUE(isPalettePng(bytesOf(kPalettePack / "Main_BG.png")));
}

// The shot lines of a replay script, in order.
std::vector<std::string> shotsOf(const std::string& script) {
    std::ifstream in(script);
    std::vector<std::string> shots;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command, file;
        if (words >> command >> file && command == "shot") shots.push_back(file);
    }
    return shots;
}

TEST(PaletteArt, TheWholeGameLooksAsWithTruecolourArt) {
    const std::string script = MAKEOVER_SOURCE_DIR "/replays/full_game.txt";
    const std::vector<std::string> shots = shotsOf(script);
    ASSERT_FALSE(shots.empty());
    for (const fs::path& pack : {kPalettePack, kTruecolourPack}) {
        GameHarness game(engine::kDesignSize, "", pack.string());
        game.launch();
        std::string err;
        ASSERT_EQ(game.playScript(script, "palette_art_" + pack.filename().string(), err, shots), 0) << err;
    }
    const fs::path quantised = scratchPath("palette_art_" + kPalettePack.filename().string());
    const fs::path reference = scratchPath("palette_art_" + kTruecolourPack.filename().string());
    for (const std::string& shot : shots) {
        SCOPED_TRACE(shot);
        const Rgba a = decoded(reference / shot), b = decoded(quantised / shot);
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.height, b.height);
        EXPECT_GE(psnr(over(a, 0, false), over(b, 0, false)), 45.0);
    }
}

}  // namespace
