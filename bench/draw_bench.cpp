// Drawing cost of real frames against a pixman reference, measured in the same run and
// interleaved: each iteration draws through the engine, then the reference draws the same
// display list into a 768 x 1024 a8r8g8b8 buffer. Counters give both times and the ratio.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "platform/Canvas.h"
#include "platform/Sprite.h"
#include "support/ReferenceDrawing.h"

namespace {

using namespace engine;
using bench::BenchGame;
using Clock = std::chrono::steady_clock;

constexpr int kW = 768, kH = 1024;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Times a call, adding its seconds to sum.
template <class Call>
void timed(double& sum, Call call) {
    const auto t0 = Clock::now();
    call();
    sum += seconds(t0, Clock::now());
}

double perIteration(const benchmark::State& state, double sum) { return sum / static_cast<double>(state.iterations()); }

// The particles' part of a list: the union of its batches of quads.
PixelRect particlesBox(const DisplayList& list) {
    PixelRect box;
    for (const DrawOp& op : list.ops) {
        if (op.kind == DrawKind::Quads) box = box.unite(op.box);
    }
    return box;
}

// A whole frame drawn again, against the reference drawing the same list; then how far
// the engine's picture lies from the reference's, over the screen (the largest difference
// of a channel) and over the particles (the mean).
void fullFrame(benchmark::State& state, BenchGame& game, pixman_filter_t filter) {
    ReferenceDrawing reference(kW, kH, filter);
    reference.takeCanvases(game.engine().renderer().lastList(), game.device());
    double engineTime = 0, referenceTime = 0;
    for (auto _ : state) {
        timed(engineTime, [&] {
            game.engine().renderer().redrawAll();
            game.engine().render();
        });
        timed(referenceTime, [&] { reference.draw(game.engine().renderer().lastList()); });
    }
    state.counters["engine_us"] = perIteration(state, engineTime) * 1e6;
    state.counters["pixman_us"] = perIteration(state, referenceTime) * 1e6;
    state.counters["ratio"] = engineTime / referenceTime;
    // Pixels against the reference with the particles' colours too (the timed one leaves
    // their tints out), and against the timed one as it is.
    ReferenceDrawing tinted(kW, kH, filter, QuadColour::Tinted);
    tinted.takeCanvases(game.engine().renderer().lastList(), game.device());
    tinted.draw(game.engine().renderer().lastList());
    const ScreenPixels drawn = game.device().screenPixels();
    const PixelRect whole{0, 0, kW, kH}, particles = particlesBox(game.engine().renderer().lastList());
    state.counters["max_diff"] = compareScreens(drawn, tinted.pixels(), whole).largest;
    state.counters["untinted_max_diff"] = compareScreens(drawn, reference.pixels(), whole).largest;
    if (!particles.empty()) {
        state.counters["particle_mean_diff"] = compareScreens(drawn, tinted.pixels(), particles).mean;
        state.counters["untinted_particle_mean_diff"] = compareScreens(drawn, reference.pixels(), particles).mean;
    }
}

// Frames as the game runs them: the step (input, actions, the scene's own drawing into
// canvases) and then the drawing of what changed, timed apart. The drawing is set
// against the reference clipped to the same changed rectangles (ratio), and the whole
// frame against the reference redrawing the whole screen (ratio_full).
template <class Step>
void runningFrames(benchmark::State& state, BenchGame& game, Step step) {
    ReferenceDrawing clipped(kW, kH, PIXMAN_FILTER_BILINEAR), full(kW, kH, PIXMAN_FILTER_BILINEAR);
    clipped.takeCanvases(game.engine().renderer().lastList(), game.device());
    full.takeCanvases(game.engine().renderer().lastList(), game.device());
    double stepTime = 0, drawTime = 0, clippedTime = 0, fullTime = 0;
    long drawn = 0;
    for (auto _ : state) {
        timed(stepTime, [&] {
            step();
            game.engine().frame(1.0 / 60);
        });
        timed(drawTime, [&] { game.engine().render(); });
        const DrawStats& stats = game.engine().renderer().lastDraw();
        drawn += stats.pixels;
        if (!stats.areas.empty())
            timed(clippedTime, [&] { clipped.draw(game.engine().renderer().lastList(), stats.areas); });
        timed(fullTime, [&] { full.draw(game.engine().renderer().lastList()); });
    }
    state.counters["step_us"] = perIteration(state, stepTime) * 1e6;
    state.counters["engine_us"] = perIteration(state, drawTime) * 1e6;
    state.counters["pixman_us"] = perIteration(state, clippedTime) * 1e6;
    state.counters["pixman_full_us"] = perIteration(state, fullTime) * 1e6;
    if (clippedTime > 0) state.counters["ratio"] = drawTime / clippedTime;
    state.counters["ratio_full"] = (stepTime + drawTime) / fullTime;
    state.counters["drawn_px"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
}

// Step 8 of the spa, the steamer over the face with its particles: the busiest frame.
void BM_SpaSteamerFull(benchmark::State& state) {
    BenchGame game("spa.txt", 757);
    state.counters["ops"] = static_cast<double>(game.engine().renderer().lastList().ops.size());
    state.counters["quads"] = static_cast<double>(game.engine().renderer().lastList().quads.size());
    fullFrame(state, game, state.range(0) ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST);
}
BENCHMARK(BM_SpaSteamerFull)->ArgName("bilinear")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The dress-up stage 0.1 s into the star burst of a dress put on: thirty large glints of
// an image that is not round, over the lady.
void BM_DressUpBurstFull(benchmark::State& state) {
    BenchGame game("dressup.txt", 27);
    state.counters["quads"] = static_cast<double>(game.engine().renderer().lastList().quads.size());
    fullFrame(state, game, PIXMAN_FILTER_BILINEAR);
}
BENCHMARK(BM_DressUpBurstFull)->Unit(benchmark::kMillisecond);

void BM_TitleFull(benchmark::State& state) {
    BenchGame game("menus.txt", 0);
    fullFrame(state, game, PIXMAN_FILTER_BILINEAR);
}
BENCHMARK(BM_TitleFull)->Unit(benchmark::kMillisecond);

// The title animating by itself: frames as the window runs them.
void BM_TitleRunning(benchmark::State& state) {
    BenchGame game("menus.txt", 0);
    runningFrames(state, game, [] {});
}
BENCHMARK(BM_TitleRunning)->Unit(benchmark::kMicrosecond);

// The blush brush moving to and fro over the left cheek: the move and the stroke's
// painting in the step, then the drawing.
void BM_MakeupPaintMove(benchmark::State& state) {
    BenchGame game("makeup.txt", 30);  // the finger is down on the cheek, mid-stroke
    int i = 0;
    runningFrames(state, game, [&] {
        const float x = 240.f + static_cast<float>(i++ % 40) * 2.f;
        game.touch(TouchPhase::Moved, x, 425.f + static_cast<float>(i % 2) * 4.f);
    });
}
BENCHMARK(BM_MakeupPaintMove)->Unit(benchmark::kMicrosecond);

// The makeup stage with nothing happening.
void BM_MakeupStill(benchmark::State& state) {
    BenchGame game("makeup.txt", 20);
    for (int i = 0; i < 180; ++i) game.engine().frame(1.0 / 60);
    runningFrames(state, game, [] {});
}
BENCHMARK(BM_MakeupStill)->Unit(benchmark::kMicrosecond);

// The same frames on their own, caches warm: what the still stage costs the window.
void BM_MakeupStillAlone(benchmark::State& state) {
    BenchGame game("makeup.txt", 20);
    for (int i = 0; i < 180; ++i) game.engine().frame(1.0 / 60);
    for (auto _ : state) {
        game.engine().frame(1.0 / 60);
        game.engine().render();
    }
}
BENCHMARK(BM_MakeupStillAlone)->Unit(benchmark::kMicrosecond);

// One 55 x 55 alpha-only erase stamp into a full-screen canvas, against pixman clearing
// the same box.
void BM_PaintStamp(benchmark::State& state) {
    BenchGame game("makeup.txt", 20);
    auto canvas = Canvas::create(kW, kH);
    canvas->clear({200, 100, 50, 255});
    Node holder;
    auto sprite = Sprite::create("Main_BG.png");
    sprite->setScale(55.f / sprite->contentSize().width, 55.f / sprite->contentSize().height);
    sprite->setBlendFunc({BlendFactor::Zero, BlendFactor::Zero});
    Sprite* s = holder.addChild(std::move(sprite));
    std::vector<std::uint32_t> bits(std::size_t(kW) * kH, 0xff336699u);
    pixman_image_t* ref = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, bits.data(), kW * 4);
    const pixman_color_t clear{0, 0, 0, 0};
    double engineTime = 0, referenceTime = 0;
    int i = 0;
    for (auto _ : state) {
        const float x = 100.f + static_cast<float>(i++ % 500);
        timed(engineTime, [&] {
            s->setPosition(x, 500);
            canvas->begin();
            canvas->setColorMask(false, false, false, true);
            canvas->draw(*s);
            canvas->setColorMask(true, true, true, true);
            canvas->end();
        });
        timed(referenceTime, [&] {
            const int px = static_cast<int>(x) - 27, py = kH - 500 - 27;
            const pixman_box32_t box{px, py, px + 55, py + 55};
            pixman_image_fill_boxes(PIXMAN_OP_SRC, ref, &clear, 1, &box);
        });
    }
    pixman_image_unref(ref);
    state.counters["engine_us"] = perIteration(state, engineTime) * 1e6;
    state.counters["pixman_us"] = perIteration(state, referenceTime) * 1e6;
    state.counters["ratio"] = engineTime / referenceTime;
}
BENCHMARK(BM_PaintStamp)->Unit(benchmark::kMicrosecond);

}  // namespace
