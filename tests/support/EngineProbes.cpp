// Reading back from the headless engine for tests.
#include "support/EngineProbes.h"

#include "engine/Engine.h"

std::vector<std::string> errorLines(const engine::Trace& trace) {
    std::vector<std::string> out;
    for (const auto& e : trace.events()) {
        if (e["ev"] == "error") out.push_back(e["msg"]);
    }
    return out;
}

engine::Color4B Screen::at(int x, int y) const {
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

Screen captureScreen(engine::Engine& engine) {
    engine.render();
    SDL_Surface* shot = engine.director().renderView()->device()->capture();
    Screen screen;
    if (!shot) return screen;
    screen.width = shot->w;
    screen.height = shot->h;
    for (int y = 0; y < shot->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch;
        screen.rgba.insert(screen.rgba.end(), row, row + shot->w * 4);
    }
    SDL_FreeSurface(shot);
    return screen;
}

bool same(engine::Color4B a, engine::Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
