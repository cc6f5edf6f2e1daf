// Fuzzes image decoding: any bytes give RGBA pixels of sensible size or none, with a reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/decode/Decoders.h"
#include "engine/render/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto decoder = engine::makeLibpngDecoder();
    std::string why;
    const auto image = engine::decodeImage(*decoder, std::vector<std::uint8_t>(data, data + size), why);
    if (!image) {
        if (why.empty()) std::abort();
        return 0;
    }
    if (image->width() <= 0 || image->height() <= 0 || image->width() > engine::kMaxImageSide ||
        image->height() > engine::kMaxImageSide || image->pixels().pitch != image->width() * 4)
        std::abort();
    // Touch the last pixel row: the image must hold every row it claims.
    volatile std::uint8_t last =
        image->pixels().pixels[static_cast<std::size_t>(image->height() - 1) * image->pixels().pitch];
    (void)last;
    return 0;
}
