// Music that may be asked for before its file is here (the browser fetches it after the
// title's pictures): it starts once the file is in, paused if the music was paused meanwhile.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioService.h"

namespace engine {

// Plays through `device`; music whose file is not there yet is started, paused or not, once
// retry() finds its file.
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
