// Drawing cost of real frames against a pixman reference, measured in the same run and
// interleaved: each iteration draws through the engine, then the reference draws the same
// display list into a 768 x 1024 a8r8g8b8 buffer. Counters give both times and the ratio.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/EntryHook.h"
#include "app/Globals.h"
#include "engine/Engine.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/replay/Replay.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Sprite.h"
#include "support/Scratch.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kW = 768, kH = 1024;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// ---- the reference: each operation as one pixman composite, no shortcuts ----------

class Reference {
public:
    explicit Reference(pixman_filter_t filter) : filter_(filter), pixels_(std::size_t(kW) * kH) {
        screen_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, pixels_.data(), kW * 4);
    }
    ~Reference() {
        pixman_image_unref(screen_);
        for (auto& [target, image] : canvases_) pixman_image_unref(image);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    // Copies the pixels of the list's canvases once, as the reference's own sources.
    void takeCanvases(const DisplayList& list, RenderDevice& device) {
        for (const DrawOp& op : list.ops) {
            if (op.kind != DrawKind::Target || canvasOf(op.target)) continue;
            const int w = op.target->width(), h = op.target->height();
            pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
            auto* bits = reinterpret_cast<std::uint32_t*>(pixman_image_get_data(image));
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const Color4B c = device.readPixel(*op.target, x, y);
                    auto mul = [&c](std::uint32_t v) { return (v * c.a + 127) / 255; };
                    bits[y * w + x] = std::uint32_t(c.a) << 24 | mul(c.r) << 16 | mul(c.g) << 8 | mul(c.b);
                }
            }
            canvases_.push_back({op.target, image});
        }
    }

    void draw(const DisplayList& list) {
        for (const DrawOp& op : list.ops) {
            const PixelRect r = op.box;
            switch (op.kind) {
                case DrawKind::Fill: {
                    const pixman_color_t c{std::uint16_t(op.colour.r * op.colour.a / 255 * 257),
                                           std::uint16_t(op.colour.g * op.colour.a / 255 * 257),
                                           std::uint16_t(op.colour.b * op.colour.a / 255 * 257),
                                           std::uint16_t(op.colour.a * 257)};
                    pixman_image_t* solid = pixman_image_create_solid_fill(&c);
                    pixman_image_composite32(op.blend == BlendMode::Replace ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, solid,
                                             nullptr, screen_, 0, 0, 0, 0, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
                    pixman_image_unref(solid);
                    break;
                }
                case DrawKind::Image:
                    if (op.texture) {
                        composite(op.texture->premultiplied(), op.texture->width(), op.texture->height(), op, r);
                    }
                    break;
                case DrawKind::Target:
                    composite(canvasOf(op.target), op.target->width(), op.target->height(), op, r);
                    break;
                case DrawKind::Quads:
                    for (std::size_t k = 0; k < op.quadCount; ++k) quad(list.quads[op.firstQuad + k], *op.texture, r);
                    break;
                case DrawKind::Erase:
                    break;
            }
        }
    }

private:
    pixman_image_t* canvasOf(const RenderTarget* t) const {
        for (const auto& [target, image] : canvases_) {
            if (target == t) return image;
        }
        return nullptr;
    }

    void transformed(pixman_image_t* src, double a, double b, double c, double d, double tx, double ty,
                     pixman_image_t* mask, const PixelRect& r) {
        // Target pixels to source pixels: the inverse of the source-to-target map.
        const double det = a * d - b * c;
        if (det == 0 || !src) return;
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        pixman_transform_t t;
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(ia);
        t.matrix[0][1] = pixman_double_to_fixed(ic);
        t.matrix[0][2] = pixman_double_to_fixed(-(ia * tx + ic * ty));
        t.matrix[1][0] = pixman_double_to_fixed(ib);
        t.matrix[1][1] = pixman_double_to_fixed(id);
        t.matrix[1][2] = pixman_double_to_fixed(-(ib * tx + id * ty));
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, filter_, nullptr, 0);
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, screen_, r.x0, r.y0, 0, 0, r.x0, r.y0, r.x1 - r.x0,
                                 r.y1 - r.y0);
        pixman_image_set_transform(src, nullptr);
    }

    pixman_image_t* alphaMask(std::uint8_t alpha) {
        if (alpha == 255) return nullptr;
        const pixman_color_t c{0, 0, 0, std::uint16_t(alpha * 257)};
        mask_ = pixman_image_create_solid_fill(&c);
        return mask_;
    }
    void dropMask() {
        if (mask_) pixman_image_unref(mask_);
        mask_ = nullptr;
    }

    void composite(pixman_image_t* src, int texW, int texH, const DrawOp& op, const PixelRect& r) {
        const double w = op.size.width, h = op.size.height, su = w / texW, sv = h / texH;
        const double ca = op.flipX ? -su : su, ctx = op.flipX ? w : 0;
        const Affine& m = op.toPixels;
        // Texture pixels (y down) to content (y up) to target pixels.
        transformed(src, m.a * ca, m.b * ca, m.c * -sv, m.d * -sv, m.a * ctx + m.c * h + m.tx,
                    m.b * ctx + m.d * h + m.ty, alphaMask(op.colour.a), r);
        dropMask();
    }

    void quad(const PixelQuad& q, Texture& texture, const PixelRect& clip) {
        const Vec2& o = q.corners[3];
        const double tw = texture.width(), th = texture.height();
        const PixelRect r = coverOf(q.corners).intersect(clip);
        if (r.empty()) return;
        transformed(texture.premultiplied(), (q.corners[2].x - o.x) / tw, (q.corners[2].y - o.y) / tw,
                    (q.corners[0].x - o.x) / th, (q.corners[0].y - o.y) / th, o.x, o.y, alphaMask(q.colour.a), r);
        dropMask();
    }

    pixman_filter_t filter_;
    std::vector<std::uint32_t> pixels_;
    pixman_image_t* screen_ = nullptr;
    pixman_image_t* mask_ = nullptr;
    std::vector<std::pair<const RenderTarget*, pixman_image_t*>> canvases_;
};

// ---- real frames ----------------------------------------------------------------

// The game played headlessly through the first lines of a replay script.
struct Game {
    Game(const std::string& replay, int lines) {
        resetGlobals();
        EngineOptions options;
        options.assetDir = MAKEOVER_BENCH_ASSET_DIR;
        engine = std::make_unique<Engine>(std::move(options));
        gameEntryHook();
        std::ifstream in(std::string(MAKEOVER_BENCH_SOURCE_DIR "/replays/") + replay);
        const auto path = freshScratchDir("draw_bench") / "prefix.txt";
        std::ofstream out(path);
        std::string line;
        for (int i = 0; i < lines && std::getline(in, line); ++i) {
            // Shots are left out: they would only write files.
            if (line.rfind("shot", 0) != 0) out << line << '\n';
        }
        out.close();
        std::ostringstream err;
        if (runReplay(*engine, path.string(), err) != 0) std::fprintf(stderr, "draw bench: %s", err.str().c_str());
        engine->redrawAll();
        engine->render();
    }
    ~Game() {
        engine.reset();
        Application::install(nullptr);
    }
    RenderDevice& device() { return *engine->director().renderView()->device(); }
    void touch(TouchPhase phase, float x, float y) { engine->queueTouch(phase, {x, y}); }

    std::unique_ptr<Engine> engine;
};

struct Figures {
    double engine = 0, reference = 0;
    // Adds the engine's time from start until now, then the reference's time drawing the list.
    void add(Clock::time_point start, Reference& drawing, const DisplayList& list) {
        const auto drawn = Clock::now();
        drawing.draw(list);
        const auto done = Clock::now();
        engine += seconds(start, drawn);
        reference += seconds(drawn, done);
    }
    void report(benchmark::State& state) {
        const double n = static_cast<double>(state.iterations());
        state.counters["engine_us"] = engine / n * 1e6;
        state.counters["pixman_us"] = reference / n * 1e6;
        state.counters["ratio"] = engine / reference;
    }
};

// A whole frame drawn again, against the reference drawing the same list.
void fullFrame(benchmark::State& state, Game& game, pixman_filter_t filter) {
    Reference reference(filter);
    reference.takeCanvases(game.engine->lastList(), game.device());
    Figures f;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game.engine->redrawAll();
        game.engine->render();
        f.add(t0, reference, game.engine->lastList());
    }
    f.report(state);
}

// Frames as the game runs them (input, step, drawing what changed), against full
// reference frames of the same picture.
template <class Step>
void runningFrames(benchmark::State& state, Game& game, Step step) {
    Reference reference(PIXMAN_FILTER_BILINEAR);
    reference.takeCanvases(game.engine->lastList(), game.device());
    Figures f;
    long drawn = 0;
    double stepping = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        step();
        game.engine->frame(1.0 / 60);
        const auto stepped = Clock::now();
        game.engine->render();
        f.add(t0, reference, game.engine->lastList());
        stepping += seconds(t0, stepped);
        drawn += game.engine->lastDraw().pixels;
    }
    f.report(state);
    const double n = static_cast<double>(state.iterations());
    state.counters["drawn_px"] = static_cast<double>(drawn) / n;
    // Of the engine's time: input and stepping, the rest is drawing what changed.
    state.counters["step_us"] = stepping / n * 1e6;
}

// Step 8 of the spa, the steamer over the face with its particles: the busiest frame.
void BM_SpaSteamerFull(benchmark::State& state) {
    Game game("spa.txt", 757);
    state.counters["ops"] = static_cast<double>(game.engine->lastList().ops.size());
    state.counters["quads"] = static_cast<double>(game.engine->lastList().quads.size());
    fullFrame(state, game, state.range(0) ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST);
}
BENCHMARK(BM_SpaSteamerFull)->ArgName("bilinear")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TitleFull(benchmark::State& state) {
    Game game("menus.txt", 0);
    fullFrame(state, game, PIXMAN_FILTER_BILINEAR);
}
BENCHMARK(BM_TitleFull)->Unit(benchmark::kMillisecond);

// The title animating by itself: frames as the window runs them.
void BM_TitleRunning(benchmark::State& state) {
    Game game("menus.txt", 0);
    runningFrames(state, game, [] {});
}
BENCHMARK(BM_TitleRunning)->Unit(benchmark::kMicrosecond);

// The blush brush moving over a cheek: move, step, paint and draw.
void BM_MakeupPaintMove(benchmark::State& state) {
    Game game("makeup.txt", 30);  // the finger is down on the cheek, mid-stroke
    int i = 0;
    runningFrames(state, game, [&] {
        const float x = 240.f + static_cast<float>(i++ % 40) * 2.f;
        game.touch(TouchPhase::Moved, x, 1024.f - 425.f + static_cast<float>(i % 2) * 4.f);
    });
}
BENCHMARK(BM_MakeupPaintMove)->Unit(benchmark::kMicrosecond);

// The makeup stage with nothing happening.
void BM_MakeupStill(benchmark::State& state) {
    Game game("makeup.txt", 20);
    for (int i = 0; i < 180; ++i) game.engine->frame(1.0 / 60);
    runningFrames(state, game, [] {});
}
BENCHMARK(BM_MakeupStill)->Unit(benchmark::kMicrosecond);

// The same frames on their own, caches warm: what the still stage costs the window.
void BM_MakeupStillAlone(benchmark::State& state) {
    Game game("makeup.txt", 20);
    for (int i = 0; i < 180; ++i) game.engine->frame(1.0 / 60);
    for (auto _ : state) {
        game.engine->frame(1.0 / 60);
        game.engine->render();
    }
}
BENCHMARK(BM_MakeupStillAlone)->Unit(benchmark::kMicrosecond);

// One 55 x 55 alpha-only erase stamp into a full-screen canvas, against pixman clearing
// the same box.
void BM_PaintStamp(benchmark::State& state) {
    Game game("makeup.txt", 20);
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
    Figures f;
    int i = 0;
    for (auto _ : state) {
        const float x = 100.f + static_cast<float>(i++ % 500);
        const auto t0 = Clock::now();
        s->setPosition(x, 500);
        canvas->begin();
        canvas->setColorMask(false, false, false, true);
        canvas->draw(*s);
        canvas->setColorMask(true, true, true, true);
        canvas->end();
        const auto t1 = Clock::now();
        const int px = static_cast<int>(x) - 27, py = kH - 500 - 27;
        const pixman_box32_t box{px, py, px + 55, py + 55};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, ref, &clear, 1, &box);
        const auto t2 = Clock::now();
        f.engine += seconds(t0, t1);
        f.reference += seconds(t1, t2);
    }
    pixman_image_unref(ref);
    f.report(state);
}
BENCHMARK(BM_PaintStamp)->Unit(benchmark::kMicrosecond);

}  // namespace
