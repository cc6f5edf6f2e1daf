// The decoders a backend hands the engine: images by libpng itself on the desktop and by
// SDL_image in the browser, sounds by SDL_mixer. Declared without SDL's headers.
#pragma once

#include <memory>

#include "engine/audio/SoundCheck.h"
#include "engine/render/ImageDecode.h"

namespace engine {

// libpng, whose errors become the reason an image is refused and whose warnings go to the
// caller: palettes, grey, transparency chunks and 16-bit channels expanded or reduced to
// 8-bit RGBA, interlacing undone, no gamma applied. The desktop's only.
std::unique_ptr<ImageDecoder> makeLibpngDecoder();
// SDL_image's reader, which reports no warnings.
std::unique_ptr<ImageDecoder> makeSdlImageDecoder();
// This build's decoder: libpng on the desktop, SDL_image in the browser.
std::unique_ptr<ImageDecoder> makeImageDecoder();
// SDL_mixer on SDL's dummy audio driver, whatever SDL_AUDIODRIVER says (engine/decode/SoundDecodeCheck.h).
std::unique_ptr<SoundCheck> makeSoundCheck();

}  // namespace engine
