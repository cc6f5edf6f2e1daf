// A PNG whose chunks are whole but whose content is not: each fault is one error line with
// the decoder's own reason, and nothing of the decoder's reaches the terminal beside it.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetManifest.h"
#include "engine/assets/PackCheck.h"
#include "engine/render/PngEncode.h"
#include "platform/Sprite.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"
#include "support/TempAssets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds PNG files with one deliberate fault each and checks what the engine reports for them. The
// helpers start from a valid generated image, find a chunk by its type, change its bytes and,
// where the checksum is not the fault, compute it anew so that the decoder gets as far as the
// intended one. The faults are then loaded as sprites in an engine within the test, and two of the
// damaged files are also played by the game's own program, where exit status and standard error
// are compared.
void putBigEndian(std::string& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// A 64 x 64 PNG of varied pixels, so that its image data is long enough to cut.
std::string noisePng() {
    std::vector<std::uint8_t> px(64 * 64 * 4);
    unsigned state = 7;
    for (std::uint8_t& b : px) {
        // A fixed seed gives the same picture on every run, and unsigned overflow wraps by
        // definition. The byte is taken from bits 16 to 23, since the low bits of such a sequence
        // repeat quickly.
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 16);
    }
    const std::vector<std::uint8_t> png = encodePng({px.data(), 64, 64, 64 * 4});
    return std::string(png.begin(), png.end());
}

// The offset of the first chunk of that type (its length field).
std::size_t chunkAt(const std::string& png, const char* type) {
    // The type follows the four length bytes, hence the step back: IHDR is found at 12 and its
    // chunk starts at 8. If the type is absent the result is a huge offset, which the check below
    // reports.
    const std::size_t at = png.find(type) - 4;
    EXPECT_LT(at, png.size());
    return at;
}

void fixCrc(std::string& png, std::size_t at) {
    const std::uint32_t length = static_cast<std::uint8_t>(png[at]) << 24 |
                                 static_cast<std::uint8_t>(png[at + 1]) << 16 |
                                 static_cast<std::uint8_t>(png[at + 2]) << 8 | static_cast<std::uint8_t>(png[at + 3]);
    // The checksum covers type and data but not the length, and is stored after the data. The
    // length field is read to find that place, so it must be final before this is called. For IHDR
    // at 8 with 13 bytes, 17 bytes from 12 are summed and the result goes to 29.
    const auto* data = reinterpret_cast<const Bytef*>(png.data() + at + 4);
    putBigEndian(png, at + 8 + length, static_cast<std::uint32_t>(crc32(0, data, length + 4)));
}

// The image data cut to a quarter, its chunk's length and checksum made to match.
std::string imageDataCutShort() {
    std::string png = noisePng();
    const std::size_t at = chunkAt(png, "IDAT");
    const std::uint32_t length = static_cast<std::uint8_t>(png[at]) << 24 |
                                 static_cast<std::uint8_t>(png[at + 1]) << 16 |
                                 static_cast<std::uint8_t>(png[at + 2]) << 8 | static_cast<std::uint8_t>(png[at + 3]);
    const std::uint32_t kept = length / 4;
    // Keeps length, type and the first quarter of the data, then leaves four bytes for the new
    // checksum and goes on after the old one. Without that room fixCrc would write over the next
    // chunk.
    std::string cut = png.substr(0, at + 8 + kept) + std::string(4, '\0') + png.substr(at + 12 + length);
    putBigEndian(cut, at, kept);
    fixCrc(cut, at);
    return cut;
}

std::string headerCrcBroken() {
    std::string png = noisePng();
    // Skips length and type (8) and the header's 13 data bytes to reach the checksum, so the
    // header's values stay valid and only the sum is wrong.
    png[chunkAt(png, "IHDR") + 8 + 13] ^= 0x01;
    return png;
}

std::string withSize(std::uint32_t width, std::uint32_t height) {
    std::string png = noisePng();
    const std::size_t at = chunkAt(png, "IHDR");
    putBigEndian(png, at + 8, width);
    putBigEndian(png, at + 12, height);
    // With the checksum right again, the size is the only thing left to refuse.
    fixCrc(png, at);
    return png;
}

// A text chunk that fails its checksum after the header: libpng warns and decodes the image.
std::string textChunkCrcBroken() {
    std::string png = noisePng();
    const std::size_t after = chunkAt(png, "IHDR") + 8 + 13 + 4;
    // The count of 4 is needed because the string would otherwise end at the first zero byte. The
    // length of 5 is that of Hello.
    std::string chunk = std::string("\0\0\0\x05", 4) + "tEXtHello" + std::string(4, '\0');
    fixCrc(chunk, 0);
    // Flipping a bit of the correct checksum makes it certain to be wrong.
    chunk[chunk.size() - 1] ^= 0x01;
    return png.substr(0, after) + chunk + png.substr(after);
}

struct Fault {
    const char* what;
    std::string bytes;
    const char* reason;
};

std::vector<Fault> faults() {
    return {
        {"image data cut short", imageDataCutShort(), "Not enough image data"},
        {"a header that fails its checksum", headerCrcBroken(), "IHDR: CRC error"},
        {"a width of zero", withSize(0, 64), "PNG image of 0 x 64 pixels has no pixels: a side of zero"},
        {"a height of zero", withSize(64, 0), "PNG image of 64 x 0 pixels has no pixels: a side of zero"},
    };
}

TEST(PngDecodeFault, EachIsOneErrorLineWithItsReason) {
    for (const Fault& f : faults()) {
        SCOPED_TRACE(f.what);
        TempAssets pack;
        pack.text("Main_BG.png", f.bytes);
        EngineOptions options;
        options.assetDir = pack.dir();
        options.recordTrace = true;
        Engine engine(std::move(options));
        EXPECT_EQ(Sprite::create("Main_BG.png")->contentSize().width, 0);
        // Asking a second time must still give an empty sprite but no second error line, as the
        // count below shows.
        EXPECT_EQ(Sprite::create("Main_BG.png")->contentSize().width, 0);
        const std::vector<std::string> errors = errorLines(engine.trace());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("image \"Main_BG.png\" could not be loaded: ") + f.reason);
    }
}

// Runs three frames with the pack's Main_BG.png in these bytes, vouched for by the manifest;
// the exit status and what standard error got.
std::pair<int, std::string> playWithBackdrop(const std::string& png, const std::string& options) {
    TempAssets pack;
    pack.linkedCopyOf(testAssetDir());
    pack.text("Main_BG.png", png);
    std::vector<PackEntry> entries;
    std::string why;
    EXPECT_TRUE(readAssetManifest(pack.dir(), entries, why)) << why;
    for (PackEntry& e : entries) {
        if (e.name == "Main_BG.png") {
            // The entry is described anew after the image was replaced; otherwise the manifest
            // would still describe the pack's own file.
            EXPECT_TRUE(describePackFile(pack.dir(), e.name, e, why)) << why;
        }
    }
    pack.text(kAssetManifestFile, formatAssetManifest(entries));
    pack.text("frames.txt", "frames 3\n");
    // Running inside the pack lets the script, the assets and err.txt be named by relative paths,
    // so the messages hold no temporary directory. The time limit turns a hang into a failing
    // status.
    const std::string cmd = "cd '" + pack.dir() +
                            "' && timeout 60 '" MAKEOVER_BINARY "' --headless --replay frames.txt --assets . " +
                            options + " 2> err.txt";
    const int raw = std::system(cmd.c_str());
    std::stringstream err;
    err << std::ifstream(fs::path(pack.dir()) / "err.txt").rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err.str()};
}

TEST(PngDecodeFault, NothingOfTheDecoderReachesTheTerminalBesideTheLine) {
    const auto [status, err] = playWithBackdrop(imageDataCutShort(), "");
    EXPECT_EQ(status, 3);
    // The whole text is compared, so a single extra line from the decoder fails the test.
    EXPECT_EQ(err,
              "E/engine: image \"Main_BG.png\" could not be loaded: Not enough image data\n"
              "frames.txt: played to its end with 1 asset error\n");
}

TEST(PngDecodeFault, ADecoderWarningIsAnEngineNoteAndTheImageIsUsed) {
    const auto [quiet, quietErr] = playWithBackdrop(textChunkCrcBroken(), "");
    EXPECT_EQ(quiet, 0);
    EXPECT_EQ(quietErr, "");
    const auto [status, err] = playWithBackdrop(textChunkCrcBroken(), "--verbose");
    EXPECT_EQ(status, 0);
    EXPECT_NE(err.find("I/engine: image \"Main_BG.png\": tEXt: CRC error\n"), std::string::npos) << err;
    // The library's default handlers begin their messages with this word, so its absence shows
    // that they printed nothing.
    EXPECT_EQ(err.find("libpng"), std::string::npos) << err;
}

}  // namespace
