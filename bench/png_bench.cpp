// Cost of turning a screen into PNG bytes: the engine's encoder against SDL_image's writer
// (libpng at its default settings), on the title screen at the design size.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <vector>

#include "app/EntryHook.h"
#include "app/Globals.h"
#include "engine/Engine.h"
#include "engine/render/PngEncode.h"
#include "platform/Application.h"

namespace {

// The title screen as drawn after a second of play.
engine::Picture titleScreen() {
    resetGlobals();
    engine::EngineOptions options;
    options.assetDir = MAKEOVER_BENCH_ASSET_DIR;
    engine::Engine game(std::move(options));
    gameEntryHook();
    for (int i = 0; i < 60; ++i) game.frame(1.0 / 60);
    engine::Picture shot = game.captureScreen();
    engine::Application::install(nullptr);
    return shot;
}

// The argument "writer": 0 SDL_image's IMG_SavePNG_RW into memory, 1 engine::encodePng.
void BM_ScreenToPng(benchmark::State& state) {
    engine::Picture shot = titleScreen();
    if (shot.empty()) {
        state.SkipWithError("no screen");
        return;
    }
    const engine::RgbaImage image{shot.rgba.data(), shot.width, shot.height, shot.pitch()};
    // SDL_image writes from a surface over the same pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(shot.rgba.data(), shot.width, shot.height, 32,
                                                              static_cast<int>(shot.pitch()), SDL_PIXELFORMAT_ABGR8888);
    std::vector<std::uint8_t> room(16 << 20);
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            SDL_RWops* rw = SDL_RWFromMem(room.data(), static_cast<int>(room.size()));
            IMG_SavePNG_RW(surface, rw, 0);
            bytes = static_cast<std::size_t>(SDL_RWtell(rw));
            SDL_RWclose(rw);
        } else {
            const std::vector<std::uint8_t> png = engine::encodePng(image);
            bytes = png.size();
            benchmark::DoNotOptimize(png.data());
        }
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_ScreenToPng)->ArgName("writer")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
