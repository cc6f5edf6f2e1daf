// Fuzzes sound decoding as the game's first use of a sound does it: any bytes, once the
// reader has dropped their leading tags, decode as an effect and as music, or are refused
// with a reason.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/SoundFile.h"
#include "engine/decode/SoundDecodeCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SoundDecodeCheck* check = [] {
        auto* c = new engine::SoundDecodeCheck();
        if (!c->open()) std::abort();
        return c;
    }();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::dropLeadingTags(bytes);
    for (bool music : {false, true}) {
        std::string why;
        if (!check->decodes(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), music, why) &&
            why.empty())
            std::abort();
    }
    return 0;
}
