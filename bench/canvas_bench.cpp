// Canvas cost at 768 x 1024 headless: one alpha-only erase stamp, and a full snapshot
// (clear and eight full-screen sprites), as the painting stages do per move and per pick.
#include <benchmark/benchmark.h>

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Canvas.h"
#include "platform/Sprite.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Both benchmarks draw through a CanvasScene of their own, built before the timed loop so that
// set-up stays out of the figures. The scene starts an engine on a folder of PNGs that the first
// call of benchAssets writes and later calls reuse. Its sprites and canvas hang under one root
// node, and each timed pass draws between the canvas's begin and end.
constexpr int kW = 768, kH = 1024;

// A full-screen image per layer and a stamp, written once into the process's scratch
// folder (removed at exit). A file that cannot be written ends the run.
std::string benchAssets() {
    static const std::string dir = [] {
        const fs::path path = freshScratchDir("canvas_bench");
        auto write = [&](const std::string& name, int w, int h, Uint8 shade) {
            const fs::path file = path / name;
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            // Layer shades step by 30, so layer 7 has red 210 and green 45; alpha 200 leaves the
            // images partly transparent.
            if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, shade, 255 - shade, 128, 200));
            const bool written = s && IMG_SavePNG(s, file.c_str()) == 0;
            if (s) SDL_FreeSurface(s);
            if (!written) {
                std::fprintf(stderr, "canvas bench: cannot write %s: %s\n", file.c_str(), IMG_GetError());
                std::exit(EXIT_FAILURE);
            }
        };
        for (int i = 0; i < 8; ++i) write("layer" + std::to_string(i) + ".png", kW, kH, Uint8(i * 30));
        write("stamp.png", 90, 90, 255);
        return path.string();
    }();
    return dir;
}

struct CanvasScene {
    CanvasScene() : engine(options()) {
        for (int i = 0; i < 8; ++i) {
            auto s = Sprite::create("layer" + std::to_string(i) + ".png");
            s->setPosition(kW / 2.f, kH / 2.f);
            layers.push_back(root.addChild(std::move(s)));
        }
        auto c = Canvas::create(kW, kH);
        c->setPosition(kW / 2.f, kH / 2.f);
        canvas = root.addChild(std::move(c), 3);
        eraser = root.addChild(Sprite::create("stamp.png"), -1);
        // Zero for both factors makes the result 0 whatever the stamp's own pixels are; with only
        // alpha unmasked, the colours underneath stay.
        eraser->setBlendFunc({BlendFactor::Zero, BlendFactor::Zero});
        eraser->setScale(0.6f);
    }
    static EngineOptions options() {
        EngineOptions o;
        o.visibleSize = {kW, kH};
        o.assetDir = benchAssets();
        return o;
    }
    void snapshot() {
        canvas->clear({0, 0, 0, 255});
        canvas->begin();
        for (Sprite* s : layers) canvas->draw(*s);
        canvas->end();
    }

    // Declared first, so it is built before the nodes and destroyed after them; the pointers below
    // are borrowed from root.
    Engine engine;
    Layer root;
    std::vector<Sprite*> layers;
    Canvas* canvas = nullptr;
    Sprite* eraser = nullptr;
};

void BM_CanvasEraseStamp(benchmark::State& state) {
    CanvasScene scene;
    // Gives the stamps a painted canvas to cut into, outside the timing.
    scene.snapshot();
    int step = 0;
    for (auto _ : state) {
        // x runs from 100 to 599 and starts over, so a stamp 54 wide (90 x 0.6) stays within the
        // canvas's 768.
        scene.eraser->setPosition(100.f + float(step++ % 500), 500);
        scene.canvas->begin();
        scene.canvas->setColorMask(false, false, false, true);
        scene.canvas->draw(*scene.eraser);
        scene.canvas->setColorMask(true, true, true, true);
        scene.canvas->end();
    }
}
BENCHMARK(BM_CanvasEraseStamp)->Unit(benchmark::kMicrosecond);

void BM_CanvasSnapshot(benchmark::State& state) {
    CanvasScene scene;
    for (auto _ : state) scene.snapshot();
}
BENCHMARK(BM_CanvasSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
