// Frame cost of the title screen headless: stepping only, and stepping plus drawing.
#include <benchmark/benchmark.h>

#include "app/EntryHook.h"
#include "app/Globals.h"
#include "engine/Engine.h"
#include "platform/Application.h"

namespace {

engine::EngineOptions benchOptions() {
    engine::EngineOptions options;
    options.assetDir = MAKEOVER_BENCH_ASSET_DIR;
    return options;
}

void BM_TitleFrameStep(benchmark::State& state) {
    resetGlobals();
    engine::Engine game(benchOptions());
    gameEntryHook();
    for (auto _ : state) game.frame(1.0 / 60);
    engine::Application::install(nullptr);
}
BENCHMARK(BM_TitleFrameStep);

void BM_TitleFrameDraw(benchmark::State& state) {
    resetGlobals();
    engine::Engine game(benchOptions());
    gameEntryHook();
    game.setDrawEveryFrame(true);
    for (auto _ : state) game.frame(1.0 / 60);
    engine::Application::install(nullptr);
}
BENCHMARK(BM_TitleFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
