// SDL_mixer device: one music stream, effects on free channels, files loaded once.
#include "engine/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/Log.h"

namespace engine {
namespace {

class MixerAudioDevice : public AudioDevice {
public:
    ~MixerAudioDevice() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        if (music_) Mix_FreeMusic(music_);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) override {
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        if (brokenMusic_.count(path)) return;
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            brokenMusic_.insert(path);
            logError("sound \"%s\" could not be loaded: %s", path.c_str(), Mix_GetError());
            return;
        }
        Mix_PlayMusic(music_, loop ? -1 : 1);
    }
    void setMusicVolume(float v) override { Mix_VolumeMusic(static_cast<int>(std::lround(v * MIX_MAX_VOLUME))); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    void playEffect(const std::string& path, bool loop, float, float pan, float gain) override {
        Mix_Chunk* chunk = load(path);
        if (!chunk) return;
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return;
        Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
        const int right = static_cast<int>(std::lround((pan + 1.0f) * 127.5f));
        Mix_SetPanning(channel, static_cast<Uint8>(255 - right), static_cast<Uint8>(right));
    }
    void stopAllEffects() override { Mix_HaltChannel(-1); }
    void pauseEffects() override { Mix_Pause(-1); }
    void resumeEffects() override { Mix_Resume(-1); }

private:
    Mix_Chunk* load(const std::string& path) {
        auto it = chunks_.find(path);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) logError("sound \"%s\" could not be loaded: %s", path.c_str(), Mix_GetError());
        chunks_[path] = chunk;
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    // Music files that did not decode, reported once.
    std::set<std::string> brokenMusic_;
    Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioDevice> openMixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logError("no audio output (%s); the game runs silent", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(32);
    return std::make_unique<MixerAudioDevice>();
}

}  // namespace engine
