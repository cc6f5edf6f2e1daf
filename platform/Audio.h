// Background music and sound effects.
#pragma once

#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    // 0 (silent) to 1.
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float backgroundMusicVolume() const = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // Returns an id for the playing effect; a file that cannot be loaded plays silence.
    virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;
    // Holds every playing effect where it is, and lets them play on (the lifecycle).
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
};

Audio& audio();

}  // namespace engine
