// A sound device opened once the game is already on the screen: in the browser, setting up
// the sound holds the page for tens of milliseconds, which the title's first frame should not
// wait for, and nothing can be heard before the player's first tap anyway.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioService.h"

namespace engine {

// Until open(), the music's volume, its last request and whether music and effects are paused
// are kept and given to the device as it opens; an effect asked for meanwhile is not played.
class LateOpenedDevice : public AudioDevice {
public:
    void open(std::unique_ptr<AudioDevice> device);
    void playMusic(const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void pauseEffects() override;
    void resumeEffects() override;

private:
    std::unique_ptr<AudioDevice> device_;
    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    bool volumeSet_ = false;
    float volume_ = 1.0f;
    bool effectsPaused_ = false;
};

}  // namespace engine
