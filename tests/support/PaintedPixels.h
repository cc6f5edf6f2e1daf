// What one node paints on screen, read from the picture with it shown and hidden, and the
// luminance contrast of colours (as WCAG 2 defines it), for tests of how art reads.
#pragma once

#include <vector>

#include "platform/Geometry.h"
#include "platform/Node.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"

// The relative luminance of an sRGB colour, 0 (black) to 1 (white); alpha is ignored.
double relativeLuminance(engine::Color4B c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(engine::Color4B a, engine::Color4B b);

// A pixel the node paints: where it is (scene pixels, y up) and its colour with the node
// and without it.
struct PaintedPixel {
    int x, y;
    engine::Color4B with, without;
};

// The pixels that differ, by more than `tolerance` levels in a channel, between two
// pictures of one size.
std::vector<PaintedPixel> changedPixels(const Screen& with, const Screen& without, int tolerance = 8);
// Draws the running scene with the node shown and with it hidden, and returns the pixels
// it paints; its visibility is left as it was.
std::vector<PaintedPixel> paintedBy(GameHarness& game, engine::Node& node);

// The mean colour of the pixels, with the node or without it.
engine::Color4B meanWith(const std::vector<PaintedPixel>& pixels);
engine::Color4B meanWithout(const std::vector<PaintedPixel>& pixels);
