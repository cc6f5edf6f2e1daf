// The MP3 check every sound passes before a decoder sees it: the pack's sounds pass, and
// files that are not MP3 streams are named for what they are, in one line each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/Mp3Check.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"
#include "support/TempAssets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs the MP3 check over whole files held as strings and compares its verdict and its one-line
// reason. fileBytes supplies real sounds and images of the pack, id3Tag and firstFrameLength build
// or cut streams at exact places, and a table pairs such bytes with the expected reason, where an
// empty reason means a pass. The last test takes the same faults through an engine's audio and
// reads the error lines from its trace.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An ID3v2.4 tag holding `size` bytes after its header.
std::string id3Tag(std::size_t size) {
    std::string tag = "ID3\x04";
    tag += std::string(2, '\0');
    // The size goes in four bytes of seven bits, highest first, so no byte has its top bit set:
    // 300 becomes 0, 0, 2, 44, since 2 * 128 + 44 = 300.
    for (int shift = 21; shift >= 0; shift -= 7) tag += static_cast<char>((size >> shift) & 0x7f);
    return tag + std::string(size, ' ');
}

// The length of a stream's first frame, from its header (MPEG-1 Layer III, as the pack's
// sounds are: 144 bytes a kbps per kHz, and the padding byte).
std::size_t firstFrameLength(const std::string& mp3) {
    static const int kKbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kRates[] = {44100, 48000, 32000};
    // The string must begin with the frame header itself, not a tag. Its third byte holds the
    // bitrate index, rate index and padding bit: index 9 at 44100 Hz gives 144 * 128000 / 44100 =
    // 417 bytes, or 418 with padding.
    const auto flags = static_cast<unsigned char>(mp3.at(2));
    return static_cast<std::size_t>(144 * 1000 * kKbps[flags >> 4] / kRates[(flags >> 2) & 3] + ((flags >> 1) & 1));
}

TEST(Mp3Check, EverySoundOfThePackPasses) {
    int sounds = 0;
    for (const fs::directory_entry& f : fs::directory_iterator(testAssetDir())) {
        if (f.path().extension() != ".mp3") continue;
        ++sounds;
        std::string why;
        EXPECT_TRUE(checkMp3Stream(fileBytes(f.path()), why)) << f.path().filename() << ": " << why;
    }
    // A directory without sounds would otherwise pass with nothing checked.
    EXPECT_GT(sounds, 0);
}

TEST(Mp3Check, EachKindOfFaultIsNamed) {
    const std::string mp3 = fileBytes(fs::path(testAssetDir()) / "Button.mp3");
    const std::string png = fileBytes(fs::path(testAssetDir()) / "Main_Play.png");
    // The cases cut the stream exactly here, so that what follows the first frame is the only
    // thing in question.
    const std::size_t frame = firstFrameLength(mp3);
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;  // empty: passes
    };
    const Case cases[] = {
        {"a stream behind an ID3 tag and zero padding", id3Tag(300) + std::string(16, '\0') + mp3, ""},
        {"one whole frame and an ID3v1 tag", mp3.substr(0, frame) + "TAG" + std::string(125, ' '), ""},
        {"an empty file", "", "is empty"},
        {"a PNG image", png, "is a PNG image, not an MP3 sound"},
        {"a WAV file", "RIFF\x24\0\0\0WAVEfmt ", "is a RIFF (WAV) file, not an MP3 sound"},
        {"text", "not a sound at all\n", "is not an MP3 sound: no MPEG audio frame where its sound should start"},
        {"a stream cut inside its first frame", mp3.substr(0, 100), "is cut short inside its first MPEG audio frame"},
        {"a tag alone", id3Tag(40), "holds no MPEG audio frames"},
        {"a tag cut short", id3Tag(400).substr(0, 200), "is cut short inside its ID3 tag"},
        {"a frame followed by junk", mp3.substr(0, frame) + std::string(600, 'x'),
         "is not an MP3 sound: its first MPEG audio frame is not followed by another"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(checkMp3Stream(c.bytes, why), std::string(c.why).empty()) << c.what << ": " << why;
        // Compared for passing cases too, so a passing stream must leave the reason empty.
        EXPECT_EQ(why, c.why) << c.what;
    }
}

TEST(Mp3Check, ASoundThatIsNoMp3IsOneLineSayingWhatItIs) {
    TempAssets pack;
    pack.text("Button.mp3", fileBytes(fs::path(testAssetDir()) / "Main_Play.png"));
    pack.text("BG_Sound.mp3", "");
    EngineOptions options;
    options.assetDir = pack.dir();
    options.recordTrace = true;
    Engine engine(std::move(options));
    engine.audio().playEffect("Button.mp3", false, 1, 0, 1);
    // The same sound is played twice on purpose: the two errors expected below are one for each
    // file, not one for each attempt.
    engine.audio().playEffect("Button.mp3", false, 1, 0, 1);
    engine.audio().playBackgroundMusic("BG_Sound.mp3", true);
    const std::vector<std::string> errors = errorLines(engine.trace());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "sound \"" + pack.dir() + "/Button.mp3\" could not be loaded: is a PNG image, not an MP3 sound");
    EXPECT_EQ(errors[1], "sound \"" + pack.dir() + "/BG_Sound.mp3\" could not be loaded: is empty");
}

}  // namespace
