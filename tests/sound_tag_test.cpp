// Sound files led by ID3v2 tags: the mixer's own tag reader copies as many bytes as a text
// frame claims out of a small buffer, so a frame claiming more than the tag holds would crash
// the game. The reader drops leading tags, and such a sound loads and plays as the game's
// own, in the headless check and in the window's mixer; a tag running past the file's end
// leaves nothing to play and is one error line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"
#include "support/Scratch.h"
#include "support/TempAssets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string bigEndian(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

std::string synchsafe(std::uint32_t v) {
    return {char(v >> 21 & 0x7f), char(v >> 14 & 0x7f), char(v >> 7 & 0x7f), char(v & 0x7f)};
}

// An ID3v2 tag of the version with one title frame whose own size field says `claimed`
// while the frame holds a short title.
std::string tag(char version, std::uint32_t claimed, bool footer = false) {
    const std::string title = std::string(1, '\0') + "Press";
    const std::string size = version == 4 ? synchsafe(claimed) : bigEndian(claimed);
    const std::string frames = "TIT2" + size + std::string(2, '\0') + title;
    const std::string flags(1, footer ? '\x10' : '\0');
    std::string t =
        "ID3" + std::string{version, 0} + flags + synchsafe(static_cast<std::uint32_t>(frames.size())) + frames;
    if (footer) t += "3DI" + std::string{version, 0} + flags + synchsafe(static_cast<std::uint32_t>(frames.size()));
    return t;
}

struct TagCase {
    const char* name;
    std::string (*lead)();  // what comes before the game's own sound
    bool plays;
};

void PrintTo(const TagCase& c, std::ostream* out) { *out << c.name; }

class SoundLedByTags : public ::testing::TestWithParam<TagCase> {
protected:
    // The pack's button sound after the case's tags, as Tagged.mp3.
    void SetUp() override {
        pack_.text("Tagged.mp3", GetParam().lead() + fileContents(fs::path(testAssetDir()) / "Button.mp3"));
    }
    // Plays the sound as an effect and as music on the engine; its error lines.
    std::vector<std::string> play(EngineOptions options) {
        options.assetDir = pack_.dir();
        options.recordTrace = true;
        Engine engine(std::move(options));
        engine.audio().playEffect("Tagged.mp3", false, 1, 0, 1);
        engine.audio().playBackgroundMusic("Tagged.mp3", false);
        return errorLines(engine.trace());
    }
    void expectOutcome(const std::vector<std::string>& errors) {
        if (GetParam().plays) {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            ASSERT_FALSE(errors.empty());
            EXPECT_NE(errors[0].find("Tagged.mp3\" could not be loaded"), std::string::npos) << errors[0];
        }
    }
    TempAssets pack_;
};

TEST_P(SoundLedByTags, PlaysInTheHeadlessCheck) { expectOutcome(play({})); }

TEST_P(SoundLedByTags, PlaysInTheWindowsMixer) {
    EngineOptions options;
    options.audioDevice = openMixerAudioDevice();
    ASSERT_NE(options.audioDevice, nullptr) << "SDL_AUDIODRIVER=dummy gives the mixer a device";
    expectOutcome(play(std::move(options)));
}

INSTANTIATE_TEST_SUITE_P(
    Tags, SoundLedByTags,
    ::testing::Values(TagCase{"TitleClaimingAGigabyte", [] { return tag(3, 0x3d000005); }, true},
                      TagCase{"SynchsafeTitleClaimingMoreThanItsTag", [] { return tag(4, 0x0fffffff); }, true},
                      TagCase{"TwoTagsWithAFooter", [] { return tag(4, 4000, true) + tag(3, 2000); }, true},
                      TagCase{"WholeAndSensible", [] { return tag(3, 6); }, true},
                      TagCase{"RunningPastTheEnd", [] { return std::string("ID3\3\0\0\x7f\x7f\x7f\x7f", 10); }, false}),
    [](const ::testing::TestParamInfo<TagCase>& c) { return std::string(c.param.name); });

}  // namespace
