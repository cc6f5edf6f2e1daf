// Music asked for before its file is here starts once the file arrives, in the state the
// music is in by then; music whose file is here plays at once; a later request replaces a
// waiting one.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/LateMusicDevice.h"
#include "support/Scratch.h"

using namespace engine;

namespace {

class CallLog : public AudioDevice {
public:
    explicit CallLog(std::vector<std::string>& calls) : calls_(calls) {}
    void playMusic(const std::string& path, bool loop) override {
        calls_.push_back("play " + std::filesystem::path(path).filename().string() + (loop ? " loop" : ""));
    }
    void setMusicVolume(float volume) override { calls_.push_back("volume " + std::to_string(int(volume * 10))); }
    void pauseMusic() override { calls_.push_back("pause"); }
    void resumeMusic() override { calls_.push_back("resume"); }
    void playEffect(const std::string&, bool, float, float, float) override { calls_.push_back("effect"); }
    void stopAllEffects() override {}
    void pauseEffects() override {}
    void resumeEffects() override {}

private:
    std::vector<std::string>& calls_;
};

class LateMusic : public ::testing::Test {
protected:
    LateMusic() : dir(freshScratchDir("late-music")), device(std::make_unique<CallLog>(calls)) {}
    std::string path(const char* name) const { return (dir / name).string(); }
    void arrive(const char* name) const { std::ofstream(dir / name) << "mp3"; }
    std::filesystem::path dir;
    std::vector<std::string> calls;
    LateMusicDevice device;
};

TEST_F(LateMusic, StartsWhenItsFileArrives) {
    device.playMusic(path("BG_Sound.mp3"), true);
    device.setMusicVolume(1.0f);
    device.retry();
    EXPECT_EQ(calls, std::vector<std::string>{"volume 10"});
    arrive("BG_Sound.mp3");
    device.retry();
    device.retry();
    EXPECT_EQ(calls, (std::vector<std::string>{"volume 10", "play BG_Sound.mp3 loop"}));
}

TEST_F(LateMusic, PausedMeanwhileStartsPaused) {
    device.playMusic(path("BG_Sound.mp3"), true);
    device.pauseMusic();
    arrive("BG_Sound.mp3");
    device.retry();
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
    EXPECT_EQ(calls, std::vector<std::string>{"play Here.mp3"});
}

}  // namespace
