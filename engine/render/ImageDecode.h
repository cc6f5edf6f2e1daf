// Decoding an image file's bytes into the pixel layout every texture uses.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// The largest image side taken, in pixels, whatever the screen's size: the game's largest is
// the 768 x 1024 backdrop, and a 4096 x 4096 image already takes 64 MiB once decoded.
constexpr int kMaxImageSide = 4096;

// What a decoder says of a file it decodes all the same (libpng's warnings).
using DecodeWarningSink = std::function<void(const char* message)>;

// Decodes the PNG image in src (closed afterwards) into an RGBA surface
// (SDL_PIXELFORMAT_ABGR8888); null with the reason in SDL_GetError when it cannot.
// The file's chunks are checked first: SDL_image's reader loops forever on a chunk
// that runs past the end of the file, so such a file never reaches it. The decoder's
// warnings go to warn when it is set.
SDL_Surface* decodeImage(SDL_RWops* src, const DecodeWarningSink& warn = nullptr);

// Reads and decodes the image file at path, a regular file only (a folder, a device or a
// pipe is refused without being read); null with the reason in SDL_GetError when it cannot.
SDL_Surface* loadImageFile(const std::string& path, const DecodeWarningSink& warn = nullptr);

// A texture's decoded pixels from an RGBA surface (SDL_PIXELFORMAT_ABGR8888), which it takes
// over and frees.
std::unique_ptr<DecodedImage> decodedImageOf(SDL_Surface* rgba);

}  // namespace engine
