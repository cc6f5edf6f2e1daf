// Sound assets: a synthesis function whose result is encoded as MP3.
#pragma once

#include "asset_registry.h"
#include "sound_kit.h"

#include <functional>
#include <string>

namespace assetgen {

// Builds the whole sound in memory.
using SoundSynth = std::function<Pcm()>;

Asset sound_asset(std::string name, SoundSynth synth);

}  // namespace assetgen
