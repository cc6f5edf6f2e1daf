// What one node paints on screen, and luminance contrast.
#include "support/PaintedPixels.h"

#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

// Undoes the sRGB curve, since luminance is a weighted sum of linear light. Channel 10 (0.039)
// still falls on the straight part; 11 (0.043) takes the power.
double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Alpha is not compared, and the limit itself still counts as equal: at tolerance 8 a difference
// of 8 passes and 9 does not.
bool differs(Color4B a, Color4B b, int tolerance) {
    return std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance;
}

template <class Pick>
Color4B mean(const std::vector<PaintedPixel>& pixels, Pick pick) {
    // No pixels give alpha 0, while a real mean has alpha 255, so a caller can tell an empty set
    // from black.
    if (pixels.empty()) return {0, 0, 0, 0};
    double r = 0, g = 0, b = 0;
    for (const PaintedPixel& p : pixels) {
        const Color4B c = pick(p);
        r += c.r;
        g += c.g;
        b += c.b;
    }
    const double n = static_cast<double>(pixels.size());
    return {static_cast<std::uint8_t>(std::lround(r / n)), static_cast<std::uint8_t>(std::lround(g / n)),
            static_cast<std::uint8_t>(std::lround(b / n)), 255};
}

}  // namespace

double relativeLuminance(Color4B c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

// The order of the arguments does not matter. Black and white give 1.05 / 0.05 = 21.
double contrastRatio(Color4B a, Color4B b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<PaintedPixel> changedPixels(const Screen& with, const Screen& without, int tolerance) {
    std::vector<PaintedPixel> pixels;
    // Pictures of different sizes give an empty result, the same as equal pictures.
    if (with.width != without.width || with.height != without.height) return pixels;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const Color4B a = with.at(x, y), b = without.at(x, y);
            if (differs(a, b, tolerance)) pixels.push_back({x, y, a, b});
        }
    }
    return pixels;
}

// The node is forced visible for the first picture, so a hidden node can be measured too. Whatever
// else changes between the two captures is counted as painted by the node.
std::vector<PaintedPixel> paintedBy(GameHarness& game, Node& node) {
    const bool visible = node.isVisible();
    node.setVisible(true);
    const Screen with = captureScreen(game.engine());
    node.setVisible(false);
    const Screen without = captureScreen(game.engine());
    node.setVisible(visible);
    return changedPixels(with, without);
}

Color4B meanWith(const std::vector<PaintedPixel>& pixels) {
    return mean(pixels, [](const PaintedPixel& p) { return p.with; });
}

Color4B meanWithout(const std::vector<PaintedPixel>& pixels) {
    return mean(pixels, [](const PaintedPixel& p) { return p.without; });
}
