// The audio front: traces every request and hands it to a device (SDL_mixer on the
// desktop, a silent recorder headless).
#pragma once

#include <memory>
#include <string>

#include "platform/Audio.h"

namespace engine {

class SoundCheck;
class Trace;

// What actually makes (or does not make) the sound.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
};

// A device that plays nothing; it still decodes each file on first use with the check and
// reports a missing or undecodable one once (no file is checked without a check).
std::unique_ptr<AudioDevice> makeSilentAudioDevice(std::shared_ptr<SoundCheck> check);

class AudioService : public Audio {
public:
    AudioService(std::string assetDir, Trace& trace, std::unique_ptr<AudioDevice> device);
    ~AudioService() override;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return volume_; }
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

private:
    std::string path(const std::string& file) const;

    std::string assetDir_;
    Trace& trace_;
    std::unique_ptr<AudioDevice> device_;
    float volume_ = 1.0f;
    unsigned nextEffect_ = 0;
};

}  // namespace engine
