// Reading back from the headless engine for tests.
#include "support/EngineProbes.h"

#include <SDL.h>

#include "engine/Engine.h"

// Turns what an engine holds after a run into plain values that tests can compare: the error texts
// in its trace, and pictures as rows of rgba bytes. captureScreen draws first and then goes
// through readScreen, so a test that wants the picture as it already stands calls readScreen
// alone.
std::vector<std::string> errorLines(const engine::Trace& trace) {
    std::vector<std::string> out;
    for (const auto& e : trace.events()) {
        if (e["ev"] == "error") out.push_back(e["msg"]);
    }
    return out;
}

engine::Color4B Screen::at(int x, int y) const {
    // Rows are stored top first while y counts up from the bottom, hence the flip: in a picture 4
    // wide and 3 high, at(1, 0) reads row 2 and starts at byte (2 * 4 + 1) * 4 = 36. The point
    // must lie inside the picture.
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

Screen screenOf(SDL_Surface* surface) {
    Screen screen;
    if (!surface) return screen;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return screen;
    screen.width = rgba->w;
    screen.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // Copied row by row because pitch may exceed w * 4; padding bytes in rgba would shift the
        // rows that at() looks up.
        screen.rgba.insert(screen.rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return screen;
}

Screen readScreen(engine::Engine& engine) {
    engine::Picture shot = engine.renderer().device()->capture();
    Screen screen;
    screen.width = shot.width;
    screen.height = shot.height;
    screen.rgba = std::move(shot.rgba);
    return screen;
}

Screen captureScreen(engine::Engine& engine) {
    engine.render();
    return readScreen(engine);
}

bool same(engine::Color4B a, engine::Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
