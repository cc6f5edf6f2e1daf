// Cost of a share's picture on the finished look at the design size, made into PNG bytes as
// the desktop and the page keep it: the screen read back against the share card.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BenchGame.h"
#include "engine/render/PngEncode.h"

namespace {

// The dress-up script up to the finished look, just before its share tap.
constexpr int kFinishedLookLines = 53;

// The argument "picture": 0 the whole screen redrawn and read back, 1 the share card.
void BM_SharePicture(benchmark::State& state) {
    bench::BenchGame game("dressup.txt", kFinishedLookLines);
    engine::Engine& engine = game.engine();
    std::size_t bytes = 0;
    int width = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) engine.renderer().redrawAll();
        const engine::Picture picture = state.range(0) == 0 ? engine.captureScreen() : engine.shareCard();
        if (picture.empty()) {
            state.SkipWithError("no picture");
            return;
        }
        const std::vector<std::uint8_t> png =
            engine::encodePng({picture.rgba.data(), picture.width, picture.height, picture.pitch()});
        bytes = png.size();
        width = picture.width;
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
    state.counters["width"] = width;
}
BENCHMARK(BM_SharePicture)->ArgName("picture")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The card's drawing alone, without the PNG.
void BM_ShareCardDrawing(benchmark::State& state) {
    bench::BenchGame game("dressup.txt", kFinishedLookLines);
    for (auto _ : state) {
        const engine::Picture card = game.engine().shareCard();
        benchmark::DoNotOptimize(card.rgba.data());
    }
}
BENCHMARK(BM_ShareCardDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
