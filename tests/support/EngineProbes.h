// What engine tests read back from an engine: its error lines, the picture on screen,
// and colours compared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"

struct SDL_Surface;

namespace engine {
class Engine;
class Trace;
}  // namespace engine

// The messages of the trace's error events, in order.
std::vector<std::string> errorLines(const engine::Trace& trace);

// A picture read back from the screen: 4 bytes (r, g, b, a) a pixel, top row first.
struct Screen {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // The pixel at a point in scene coordinates: x from the left, y up from the bottom row.
    engine::Color4B at(int x, int y) const;
};
// A surface's pixels as a Screen, in any pixel format; empty for a null surface. The surface
// stays the caller's.
Screen screenOf(SDL_Surface* surface);
// Reads back the picture last drawn, without drawing; empty when the view gives none.
Screen readScreen(engine::Engine& engine);
// Draws the running scene now and reads the picture back; empty when the view gives none.
Screen captureScreen(engine::Engine& engine);

// Whether two colours match in all four channels.
bool same(engine::Color4B a, engine::Color4B b);
