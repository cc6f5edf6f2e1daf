// The browser's sound, late in two ways. Music asked for before its file is here starts once
// the file arrives, in the state the music is in by then; music whose file is here plays at
// once; a later request replaces a waiting one. A device opened after the game started gets
// the music's state as it opens, and the effects' pause; effects asked for before are not played.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/LateMusicDevice.h"
#include "engine/audio/LateOpenedDevice.h"
#include "support/Scratch.h"

using namespace engine;

namespace {

// Checks two wrappers around an audio device by recording what reaches the device inside. CallLog
// turns each call into a short string in a list the test owns, so a check compares the calls,
// their arguments and their order in one go. The LateMusic tests wrap a CallLog from the start and
// create files in a scratch directory between calls to retry(). The OpenedLate cases make their
// requests first and hand the CallLog over through open(), then compare what it was told.
class CallLog : public AudioDevice {
public:
    // Holds the caller's vector by reference, as the wrapper takes ownership of the logger and the
    // test still has to read the calls. The vector must outlive the device.
    explicit CallLog(std::vector<std::string>& calls) : calls_(calls) {}
    void playMusic(const std::string& path, bool loop) override {
        // Logs the file name without its directory, so expectations don't depend on where the
        // scratch directory lies.
        calls_.push_back("play " + std::filesystem::path(path).filename().string() + (loop ? " loop" : ""));
    }
    // Tenths, cut to a whole number, keep the text short: 0.5 gives "volume 5" and 1.0 gives
    // "volume 10".
    void setMusicVolume(float volume) override { calls_.push_back("volume " + std::to_string(int(volume * 10))); }
    void pauseMusic() override { calls_.push_back("pause"); }
    void resumeMusic() override { calls_.push_back("resume"); }
    // The loop flag and the three numbers are left out of the log, so these tests don't check
    // them.
    void playEffect(const std::string& path, bool, float, float, float) override { calls_.push_back("effect " + path); }
    void stopAllEffects() override { calls_.push_back("stop effects"); }
    void pauseEffects() override { calls_.push_back("pause effects"); }
    void resumeEffects() override { calls_.push_back("resume effects"); }

private:
    std::vector<std::string>& calls_;
};

class LateMusic : public ::testing::Test {
protected:
    LateMusic() : dir(freshScratchDir("late-music")), device(std::make_unique<CallLog>(calls)) {}
    std::string path(const char* name) const { return (dir / name).string(); }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the next retry() looks for it.
    void arrive(const char* name) const { std::ofstream(dir / name) << "mp3"; }
    std::filesystem::path dir;
    std::vector<std::string> calls;
    // Declared after calls, so the list exists before the logger refers to it and is destroyed
    // after it.
    LateMusicDevice device;
};

TEST_F(LateMusic, StartsWhenItsFileArrives) {
    device.playMusic(path("BG_Sound.mp3"), true);
    device.setMusicVolume(1.0f);
    device.retry();
    // The volume goes through at once while the music still waits, and a retry without the file
    // starts nothing.
    EXPECT_EQ(calls, std::vector<std::string>{"volume 10"});
    arrive("BG_Sound.mp3");
    device.retry();
    // A second retry must not start the music again, which would add another "play" to the log.
    device.retry();
    EXPECT_EQ(calls, (std::vector<std::string>{"volume 10", "play BG_Sound.mp3 loop"}));
}

TEST_F(LateMusic, PausedMeanwhileStartsPaused) {
    device.playMusic(path("BG_Sound.mp3"), true);
    device.pauseMusic();
    arrive("BG_Sound.mp3");
    device.retry();
    // The first "pause" is passed on when it is asked for. Starting the music comes after it, so
    // the pause is given again behind "play".
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "play BG_Sound.mp3 loop", "pause"}));
    calls.clear();
    device.resumeMusic();
    EXPECT_EQ(calls, std::vector<std::string>{"resume"});
}

TEST_F(LateMusic, MusicWhoseFileIsHerePlaysAtOnceAndReplacesAWaitingOne) {
    arrive("Here.mp3");
    device.playMusic(path("Later.mp3"), true);
    device.playMusic(path("Here.mp3"), false);
    arrive("Later.mp3");
    device.retry();
    // Later.mp3 has its file by the time of the retry, yet stays silent because the request for
    // Here.mp3 took its place.
    EXPECT_EQ(calls, std::vector<std::string>{"play Here.mp3"});
}

struct OpenedLateCase {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*before)(AudioDevice& device);  // what the game asks for before the device opens
    std::vector<std::string> atOpen;      // what the device is told as it opens
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const OpenedLateCase& c, std::ostream* out) { *out << c.name; }

class OpenedLate : public ::testing::TestWithParam<OpenedLateCase> {};

TEST_P(OpenedLate, TheDeviceGetsTheStateAsItOpens) {
    std::vector<std::string> calls;
    LateOpenedDevice device;
    GetParam().before(device);
    EXPECT_TRUE(calls.empty());
    device.open(std::make_unique<CallLog>(calls));
    EXPECT_EQ(calls, GetParam().atOpen);
    // Open, it passes everything on.
    calls.clear();
    // The same two calls are expected after every case, even with effects paused or no music asked
    // for: once open, the wrapper doesn't filter by the state it kept.
    device.playEffect("Button.mp3", false, 1, 0, 1);
    device.resumeMusic();
    EXPECT_EQ(calls, (std::vector<std::string>{"effect Button.mp3", "resume"}));
}

// Each case's name becomes part of its test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(LateOpenedDevice, OpenedLate,
                         ::testing::Values(OpenedLateCase{"Nothing", [](AudioDevice&) {}, {}},
                                           OpenedLateCase{"MusicItsVolumeAndTheLastRequest",
                                                          [](AudioDevice& d) {
                                                              d.playMusic("Old.mp3", false);
                                                              d.setMusicVolume(0.5f);
                                                              // Replaces Old.mp3, which the device never hears of.
                                                              // The volume, though set between the two requests,
                                                              // is told before "play".
                                                              d.playMusic("BG_Sound.mp3", true);
                                                          },
                                                          {"volume 5", "play BG_Sound.mp3 loop"}},
                                           OpenedLateCase{"MusicPausedMeanwhile",
                                                          [](AudioDevice& d) {
                                                              d.playMusic("BG_Sound.mp3", true);
                                                              d.pauseMusic();
                                                          },
                                                          {"play BG_Sound.mp3 loop", "pause"}},
                                           OpenedLateCase{"MusicPausedAndResumed",
                                                          [](AudioDevice& d) {
                                                              d.playMusic("BG_Sound.mp3", true);
                                                              d.pauseMusic();
                                                              // Cancels the pause, so the device is told of
                                                              // neither.
                                                              d.resumeMusic();
                                                          },
                                                          {"play BG_Sound.mp3 loop"}},
                                           OpenedLateCase{"AnEffectIsNotPlayedLate",
                                                          [](AudioDevice& d) {
                                                              d.playEffect("Button.mp3", false, 1, 0, 1);
                                                              // Leaves no trace either: with no effect carried
                                                              // over, there is nothing to stop at opening.
                                                              d.stopAllEffects();
                                                          },
                                                          {}},
                                           OpenedLateCase{"EffectsPausedWithThePageInTheBackground",
                                                          [](AudioDevice& d) {
                                                              d.pauseEffects();
                                                              d.resumeEffects();
                                                              // Three calls shrink to the last state, a single
                                                              // "pause effects".
                                                              d.pauseEffects();
                                                          },
                                                          {"pause effects"}}),
                         [](const ::testing::TestParamInfo<OpenedLateCase>& c) { return std::string(c.param.name); });

}  // namespace
