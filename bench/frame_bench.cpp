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

// The argument "draw": 0 steps only, 1 also draws every frame as the desktop loop does.
void BM_TitleFrame(benchmark::State& state) {
    resetGlobals();
    engine::Engine game(benchOptions());
    gameEntryHook();
    game.setDrawEveryFrame(state.range(0) != 0);
    for (auto _ : state) game.frame(1.0 / 60);
    engine::Application::install(nullptr);
}
BENCHMARK(BM_TitleFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
