// Palette PNGs: an image quantised to at most 256 colours (libimagequant) and written with its
// transparency, taken only where it is smaller than the truecolour file and close enough to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Straight (not premultiplied) RGBA, four bytes a pixel, rows from the top without gaps.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// How far a quantised image may stray from its original.
struct PaletteLimits {
    // libimagequant's quality scale (0-100): below `min_quality` the image is not quantised,
    // and colours are not spent past `max_quality`.
    int min_quality = 80;
    int max_quality = 98;
    // The least PSNR, in dB, of the image laid over white and over black (the lower of the two).
    double min_psnr = 40.0;
};

// What quantising made of an image.
struct PaletteResult {
    bool taken = false;     // false: the truecolour file is kept
    std::string png;        // the palette PNG's bytes, when taken
    bool dithered = false;  // whether the remap dithers
};

// Quantises `image` and encodes it as a palette PNG; taken only when the result is within
// `limits` and smaller than `truecolour_bytes`. Dithering is chosen by the error it leaves
// after smoothing: gradients and skin keep their smoothness, flat art keeps clean edges.
PaletteResult palette_png(const RgbaImage& image, std::size_t truecolour_bytes, const PaletteLimits& limits);

}  // namespace assetgen
