#include "engine/audio/LateOpenedDevice.h"

namespace engine {

void LateOpenedDevice::open(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    if (volumeSet_) device_->setMusicVolume(volume_);
    if (!musicPath_.empty()) device_->playMusic(musicPath_, musicLoop_);
    if (musicPaused_) device_->pauseMusic();
    if (effectsPaused_) device_->pauseEffects();
}

void LateOpenedDevice::playMusic(const std::string& path, bool loop) {
    if (device_) {
        device_->playMusic(path, loop);
        return;
    }
    musicPath_ = path;
    musicLoop_ = loop;
}

void LateOpenedDevice::setMusicVolume(float volume) {
    if (device_) {
        device_->setMusicVolume(volume);
        return;
    }
    volumeSet_ = true;
    volume_ = volume;
}

void LateOpenedDevice::pauseMusic() {
    if (device_) {
        device_->pauseMusic();
        return;
    }
    musicPaused_ = true;
}

void LateOpenedDevice::resumeMusic() {
    if (device_) {
        device_->resumeMusic();
        return;
    }
    musicPaused_ = false;
}

void LateOpenedDevice::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (device_) device_->playEffect(path, loop, pitch, pan, gain);
}

void LateOpenedDevice::stopAllEffects() {
    if (device_) device_->stopAllEffects();
}

void LateOpenedDevice::pauseEffects() {
    if (device_) {
        device_->pauseEffects();
        return;
    }
    effectsPaused_ = true;
}

void LateOpenedDevice::resumeEffects() {
    if (device_) {
        device_->resumeEffects();
        return;
    }
    effectsPaused_ = false;
}

}  // namespace engine
