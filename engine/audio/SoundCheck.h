// Whether a sound file decodes: the service the backend hands the engine, so that a run
// without a sound card reports the same broken files as the window does.
#pragma once

#include <string>

namespace engine {

class SoundCheck {
public:
    virtual ~SoundCheck() = default;
    // Decodes the file (a regular file within the sound budget) as music (streamed) or as an
    // effect (whole). False, with the reason in why, when it cannot be.
    virtual bool decodes(const std::string& path, bool music, std::string& why) = 0;
};

}  // namespace engine
