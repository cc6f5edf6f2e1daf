// Decoding an image file's bytes into the pixel layout every texture uses.
#pragma once

#include <SDL.h>

namespace engine {

// The largest image side taken, in pixels; the game's largest is the 768 x 1024 backdrop.
constexpr int kMaxImageSide = 8192;

// Decodes the PNG image in src (closed afterwards) into an RGBA surface
// (SDL_PIXELFORMAT_ABGR8888); null with the reason in SDL_GetError when it cannot.
// The file's chunks are checked first: SDL_image's reader loops forever on a chunk
// that runs past the end of the file, so such a file never reaches it.
SDL_Surface* decodeImage(SDL_RWops* src);

}  // namespace engine
