// PNG encoding into memory: 8-bit RGBA pixels in, the bytes of a PNG file out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Pixels as bytes R, G, B, A (straight alpha), rows from the top, `stride` bytes apart.
struct RgbaImage {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
};

// The image as a PNG whose decoded pixels are exactly these. An image whose every pixel is
// opaque is stored as RGB. Rows are left unfiltered and compressed at zlib's fastest level:
// on the game's flat art that is four to five times quicker than the usual settings and no
// larger. Empty when the image has no pixels, is beyond PNG's sizes, or memory runs out.
std::vector<std::uint8_t> encodePng(const RgbaImage& image);

}  // namespace engine
