// Every call keeps what the device must be told as it opens, and tells an open device at once.
#include "engine/audio/LateOpenedDevice.h"

namespace engine {

// Stands in for a device that does not exist yet by recording state and replaying it when open()
// supplies one. The replay order matters: volume goes first so the music starts at the right
// level, and the music pause follows the play request it has to act on. The device passed in must
// not be null.
void LateOpenedDevice::open(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    if (volumeSet_) device_->setMusicVolume(volume_);
    if (!musicPath_.empty()) device_->playMusic(musicPath_, musicLoop_);
    if (musicPaused_) device_->pauseMusic();
    if (effectsPaused_) device_->pauseEffects();
}

void LateOpenedDevice::playMusic(const std::string& path, bool loop) {
    musicPath_ = path;
    musicLoop_ = loop;
    if (device_) device_->playMusic(path, loop);
}

void LateOpenedDevice::setMusicVolume(float volume) {
    // The flag tells a volume that was asked for from the initial 1.0, so an untouched device
    // keeps its own level.
    volumeSet_ = true;
    volume_ = volume;
    if (device_) device_->setMusicVolume(volume);
}

void LateOpenedDevice::pauseMusic() {
    musicPaused_ = true;
    if (device_) device_->pauseMusic();
}

void LateOpenedDevice::resumeMusic() {
    musicPaused_ = false;
    if (device_) device_->resumeMusic();
}

void LateOpenedDevice::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // An effect is not recorded, since played at opening it would come long after its cue.
    if (device_) device_->playEffect(path, loop, pitch, pan, gain);
}

void LateOpenedDevice::stopAllEffects() {
    // Nothing to remember here: no effect is kept before opening, so there is none to cancel.
    if (device_) device_->stopAllEffects();
}

void LateOpenedDevice::pauseEffects() {
    effectsPaused_ = true;
    if (device_) device_->pauseEffects();
}

void LateOpenedDevice::resumeEffects() {
    effectsPaused_ = false;
    if (device_) device_->resumeEffects();
}

}  // namespace engine
