// Decoding an image file's bytes into the pixel layout every texture uses, through the
// decoder the backend hands the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// The largest image side taken, in pixels, whatever the screen's size: the game's largest is
// the 768 x 1024 backdrop, and a 4096 x 4096 image already takes 64 MiB once decoded.
constexpr int kMaxImageSide = 4096;

// What a decoder says of a file it decodes all the same (libpng's warnings).
using DecodeWarningSink = std::function<void(const char* message)>;

// Straight RGBA pixels in memory (bytes R, G, B, A), rows from the top without gaps.
class RgbaPixels : public DecodedImage {
public:
    RgbaPixels(int width, int height);

    // Null when the memory could not be had.
    static std::unique_ptr<RgbaPixels> make(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    StraightPixels pixels() const override { return {pixels_.data(), width_ * 4}; }
    std::size_t bytes() const override { return pixels_.size(); }
    std::uint8_t* row(int y) {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4;
    }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// Turns a PNG file's bytes, whose chunks were already checked to lie inside the file, into
// RGBA pixels; null, with the reason in why, when it cannot.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    virtual std::unique_ptr<RgbaPixels> decodePng(const std::vector<std::uint8_t>& bytes, const DecodeWarningSink& warn,
                                                  std::string& why) const = 0;
};

// Decodes the PNG image in bytes; null with the reason in why when it cannot. The file's
// chunks are checked first: SDL_image's reader loops forever on a chunk that runs past the
// end of the file, so such a file never reaches a decoder. The decoder's warnings go to warn
// when it is set.
std::unique_ptr<RgbaPixels> decodeImage(const ImageDecoder& decoder, const std::vector<std::uint8_t>& bytes,
                                        std::string& why, const DecodeWarningSink& warn = nullptr);

// Reads and decodes the image file at path, a regular file only (a folder, a device or a
// pipe is refused without being read); null with the reason in why when it cannot.
std::unique_ptr<RgbaPixels> loadImageFile(const ImageDecoder& decoder, const std::string& path, std::string& why,
                                          const DecodeWarningSink& warn = nullptr);

}  // namespace engine
