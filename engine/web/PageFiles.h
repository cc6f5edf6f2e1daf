// The asset pack as the browser gets it: the page fetches its groups one after another and
// they are put into the file system as they arrive; which scenes have all their files; and
// music that waits for its file.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioService.h"
#include "platform/StageFiles.h"

namespace engine {

// The groups the page holds go into `folder` now (the first one, with the pack's manifest,
// is there before the program starts), each later one once it arrives.
void openPageFiles(const std::string& folder);
// Calls arrived(to) after each later group is in.
void listenToArrivedFiles(void (*arrived)(void* to), void* to);

// Which scenes' files have arrived, as the page tells; a wait is shown on the page.
std::unique_ptr<StageFiles> makePageStageFiles();

// Plays through `device`, but music whose file has not arrived yet is started, paused or
// not, once retry() finds its file.
class LateMusicDevice : public AudioDevice {
public:
    explicit LateMusicDevice(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}
    void playMusic(const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override { device_->setMusicVolume(volume); }
    void pauseMusic() override;
    void resumeMusic() override;
    void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override {
        device_->playEffect(path, loop, pitch, pan, gain);
    }
    void stopAllEffects() override { device_->stopAllEffects(); }
    void pauseEffects() override { device_->pauseEffects(); }
    void resumeEffects() override { device_->resumeEffects(); }
    // Starts the waiting music if its file is here now.
    void retry();

private:
    std::unique_ptr<AudioDevice> device_;
    std::string waitingPath_;
    bool waitingLoop_ = false;
    bool paused_ = false;
};

}  // namespace engine
