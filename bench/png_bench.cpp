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
SDL_Surface* titleScreen() {
    resetGlobals();
    engine::EngineOptions options;
    options.assetDir = MAKEOVER_BENCH_ASSET_DIR;
    engine::Engine game(std::move(options));
    gameEntryHook();
    for (int i = 0; i < 60; ++i) game.frame(1.0 / 60);
    SDL_Surface* shot = game.captureScreen();
    engine::Application::install(nullptr);
    return shot;
}

// The argument "writer": 0 SDL_image's IMG_SavePNG_RW into memory, 1 engine::encodePng.
void BM_ScreenToPng(benchmark::State& state) {
    SDL_Surface* shot = titleScreen();
    if (!shot) {
        state.SkipWithError("no screen");
        return;
    }
    const engine::RgbaImage image{static_cast<const std::uint8_t*>(shot->pixels), shot->w, shot->h,
                                  static_cast<std::size_t>(shot->pitch)};
    std::vector<std::uint8_t> room(16 << 20);
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            SDL_RWops* rw = SDL_RWFromMem(room.data(), static_cast<int>(room.size()));
            IMG_SavePNG_RW(shot, rw, 0);
            bytes = static_cast<std::size_t>(SDL_RWtell(rw));
            SDL_RWclose(rw);
        } else {
            const std::vector<std::uint8_t> png = engine::encodePng(image);
            bytes = png.size();
            benchmark::DoNotOptimize(png.data());
        }
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
    SDL_FreeSurface(shot);
}
BENCHMARK(BM_ScreenToPng)->ArgName("writer")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
