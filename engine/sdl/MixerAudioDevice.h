// Sound through SDL_mixer: mp3 music and effects.
#pragma once

#include <memory>

#include "engine/audio/AudioService.h"

namespace engine {

// Opens the audio output; null (after one log line) when there is none, so the
// caller can fall back to silence.
std::unique_ptr<AudioDevice> openMixerAudioDevice();

}  // namespace engine
