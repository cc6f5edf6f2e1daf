// PNG decoding with libpng itself, on the desktop: its errors become the reason the image is
// refused and its warnings go to the caller, instead of libpng printing them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/ImageDecode.h"

namespace engine {

// Decodes the PNG file's bytes into a new RGBA surface (SDL_PIXELFORMAT_ABGR8888): palettes,
// grey, transparency chunks and 16-bit channels expanded or reduced to 8-bit RGBA, interlacing
// undone, no gamma applied. Null, with libpng's reason in SDL_GetError, when it cannot; each
// warning of libpng's goes to warn when it is set.
SDL_Surface* decodePngWithLibpng(const std::vector<std::uint8_t>& bytes, const DecodeWarningSink& warn);

}  // namespace engine
