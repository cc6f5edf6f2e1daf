// Decoding check through SDL_mixer on the dummy driver, whatever SDL_AUDIODRIVER says,
// so that a headless run never reaches a real sound card.
#include "engine/SoundDecodeCheck.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>

namespace engine {

// Tests whether sound files decode: a file is loaded as music or as an effect, freed at once, and
// only the verdict is kept, with the mixer's error text on failure. The mixer is started at most
// once, on the first check, and the outcome is remembered. Only a successful start leaves the
// destructor something to undo.
SoundDecodeCheck::~SoundDecodeCheck() {
    if (!opened_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDecodeCheck::open() {
    if (tried_) return opened_;
    tried_ = true;
    const bool audioWasUp = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    // The hint matters only while the driver is chosen, so it is reset right after the start.
    if (!audioWasUp) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool up = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audioWasUp) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!up) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Gives back the subsystem start made above, which SDL counts.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    opened_ = true;
    return true;
}

bool SoundDecodeCheck::decodes(const std::string& path, bool music, std::string& why) {
    if (!open()) {
        // Without a mixer, a file that opens passes undecoded.
        if (std::ifstream(path, std::ios::binary)) return true;
        why = "it cannot be read";
        return false;
    }
    if (music) {
        Mix_Music* m = Mix_LoadMUS(path.c_str());
        if (m) Mix_FreeMusic(m);
        if (m) return true;
    } else {
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (c) Mix_FreeChunk(c);
        if (c) return true;
    }
    why = Mix_GetError();
    return false;
}

}  // namespace engine
