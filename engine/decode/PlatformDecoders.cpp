// This build's image decoder and sound check.
#include "engine/decode/Decoders.h"
#include "engine/decode/SoundDecodeCheck.h"

namespace engine {

std::unique_ptr<ImageDecoder> makeImageDecoder() {
#if defined(__EMSCRIPTEN__)
    return makeSdlImageDecoder();
#else
    return makeLibpngDecoder();
#endif
}

std::unique_ptr<SoundCheck> makeSoundCheck() { return std::make_unique<SoundDecodeCheck>(); }

}  // namespace engine
