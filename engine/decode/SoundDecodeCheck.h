// The sound check tried with SDL_mixer on SDL's dummy audio driver: the headless stand-in
// for a sound card reports the same broken files as the window does.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/audio/SoundCheck.h"

namespace engine {

class SoundDecodeCheck : public SoundCheck {
public:
    SoundDecodeCheck() = default;
    ~SoundDecodeCheck() override;
    SoundDecodeCheck(const SoundDecodeCheck&) = delete;
    SoundDecodeCheck& operator=(const SoundDecodeCheck&) = delete;

    // The mixer opens on first use; if it cannot open, only whether the file can be read is
    // checked.
    bool decodes(const std::string& path, bool music, std::string& why) override;
    // The same for a file's bytes in src (closed afterwards); needs the mixer open.
    bool decodes(SDL_RWops* src, bool music, std::string& why);
    // Opens the mixer on the dummy driver if it is not open yet; false when it cannot be.
    bool open();

private:
    bool tried_ = false;
    bool opened_ = false;
};

}  // namespace engine
