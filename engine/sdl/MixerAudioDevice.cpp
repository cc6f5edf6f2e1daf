// SDL_mixer device: one music stream, effects on free channels, files loaded once.
#include "engine/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/audio/SoundFile.h"
#include "engine/diag/LogService.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Plays one music track at a time, streamed from bytes held in memory, over effects that are
// decoded once and kept by path until the device is destroyed. Both kinds of file are read by
// readSoundFile and wrapped as SDL sources. Failures are remembered, so a bad file is logged once
// and then stays silent. The destructor closes the mixer and SDL's audio, so an instance is made
// only after both have been opened.
class MixerAudioDevice : public AudioDevice {
public:
    ~MixerAudioDevice() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : chunks_) {
            // A null entry marks an effect that failed to load.
            if (chunk) Mix_FreeChunk(chunk);
        }
        freeMusic();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) override {
        // Runs before the broken check, so asking for a broken file still ends the previous music;
        // it also detaches the old stream before musicBytes_ is refilled.
        freeMusic();
        if (brokenMusic_.count(path)) return;
        // The music streams from the file's bytes, kept with their source for as long as it
        // plays; the source is closed here, since the mixer leaves it open on some failures.
        std::string why;
        if (readSoundFile(path, musicBytes_, why)) {
            musicSource_ = SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
            music_ = musicSource_ ? Mix_LoadMUSType_RW(musicSource_, MUS_MP3, 0) : nullptr;
            if (!music_) why = Mix_GetError();
        }
        if (!music_) {
            freeMusic();
            brokenMusic_.insert(path);
            logAssetError("sound \"%s\" could not be loaded: %s", path.c_str(), why.c_str());
            return;
        }
        // The two play calls count differently: here 1 plays once, while Mix_PlayChannel takes 0
        // for once; -1 repeats in both.
        Mix_PlayMusic(music_, loop ? -1 : 1);
    }
    void setMusicVolume(float v) override { Mix_VolumeMusic(static_cast<int>(std::lround(v * MIX_MAX_VOLUME))); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    void playEffect(const std::string& path, bool loop, float, float pan, float gain) override {
        Mix_Chunk* chunk = load(path);
        if (!chunk) return;
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        // Negative when no channel is free: the effect is dropped and the others play on.
        if (channel < 0) return;
        Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
        // Pan runs from -1 (left) to 1 (right), and the two sides add up to 255: pan 0 gives right
        // 128 and left 127.
        const int right = static_cast<int>(std::lround((pan + 1.0f) * 127.5f));
        Mix_SetPanning(channel, static_cast<Uint8>(255 - right), static_cast<Uint8>(right));
    }
    void stopAllEffects() override { Mix_HaltChannel(-1); }
    void pauseEffects() override { Mix_Pause(-1); }
    void resumeEffects() override { Mix_Resume(-1); }

private:
    // Releases in order of use: the music reads from the source, and the source from the bytes.
    void freeMusic() {
        if (music_) Mix_FreeMusic(music_);
        if (musicSource_) SDL_RWclose(musicSource_);
        music_ = nullptr;
        musicSource_ = nullptr;
        musicBytes_.clear();
    }

    Mix_Chunk* load(const std::string& path) {
        auto it = chunks_.find(path);
        if (it != chunks_.end()) return it->second;
        // Closed here: Mix_LoadWAV leaves the source open when it is shorter than a header.
        std::string bytes, why;
        Mix_Chunk* chunk = nullptr;
        if (readSoundFile(path, bytes, why)) {
            SDL_RWops* src = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            chunk = src ? Mix_LoadWAV_RW(src, 0) : nullptr;
            if (src) SDL_RWclose(src);
            if (!chunk) why = Mix_GetError();
        }
        if (!chunk) logAssetError("sound \"%s\" could not be loaded: %s", path.c_str(), why.c_str());
        // Failures are stored too, as null, so the file is not read again.
        chunks_[path] = chunk;
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    // Music files that did not decode, reported once.
    std::set<std::string> brokenMusic_;
    Mix_Music* music_ = nullptr;
    SDL_RWops* musicSource_ = nullptr;
    std::string musicBytes_;
};

}  // namespace

std::unique_ptr<AudioDevice> openMixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logError("no audio output (%s); the game runs silent", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    // At most 32 effects sound at once.
    Mix_AllocateChannels(32);
    return std::make_unique<MixerAudioDevice>();
}

}  // namespace engine
