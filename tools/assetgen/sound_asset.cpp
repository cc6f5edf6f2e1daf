// Turns a synthesis function into an asset writer that encodes MP3.
#include "sound_asset.h"

#include <utility>

namespace assetgen {

Asset sound_asset(std::string name, SoundSynth synth) {
    AssetWriter write = [synth = std::move(synth)](const std::string& path, std::string& error) {
        return write_mp3(synth(), path, error);
    };
    return Asset{std::move(name), AssetKind::Sound, std::move(write)};
}

}  // namespace assetgen
