// Decoding check through SDL_mixer on the dummy driver, whatever SDL_AUDIODRIVER says,
// so that a headless run never reaches a real sound card.
#include "engine/audio/SoundDecodeCheck.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/SoundFile.h"

namespace engine {
namespace {

// About 3 ms of sound at 44.1 kHz.
constexpr int kChunkFrames = 128;

}  // namespace

SoundDecodeCheck::~SoundDecodeCheck() {
    if (!opened_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDecodeCheck::open() {
    if (tried_) return opened_;
    tried_ = true;
    const bool audioWasUp = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (!audioWasUp) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool up = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audioWasUp) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!up) return false;
    // Nothing is played here, so the buffer is small: SDL's audio thread sleeps a buffer's
    // time between wakes and twice that when the device closes, which ends the program.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    opened_ = true;
    return true;
}

bool SoundDecodeCheck::decodes(const std::string& path, bool music, std::string& why) {
    std::string bytes;
    if (!readSoundFile(path, bytes, why)) return false;
    if (!open()) return true;
    return decodes(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), music, why);
}

bool SoundDecodeCheck::decodes(SDL_RWops* src, bool music, std::string& why) {
    if (!src) {
        why = SDL_GetError();
        return false;
    }
    // The source is closed here, not by the mixer: on some malformed files the mixer's
    // loaders return without closing it, which would leak it and its open file.
    bool ok = false;
    SDL_ClearError();
    if (music) {
        // The MP3 decoder only: the bytes were checked as MP3.
        if (Mix_Music* m = Mix_LoadMUSType_RW(src, MUS_MP3, 0)) {
            Mix_FreeMusic(m);
            ok = true;
        }
    } else if (Mix_Chunk* c = Mix_LoadWAV_RW(src, 0)) {
        Mix_FreeChunk(c);
        ok = true;
    }
    if (!ok) {
        // Some loaders refuse a file without a word (SDL_mixer's VOC reader, for one).
        why = Mix_GetError();
        if (why.empty()) why = "not a sound the mixer can decode";
    }
    SDL_RWclose(src);
    return ok;
}

}  // namespace engine
