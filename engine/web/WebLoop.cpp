// Steps are capped per animation frame, and nothing here waits: the browser calls back.
#include "engine/web/WebLoop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/frame/FrameStepper.h"
#include "engine/sdl/WindowInput.h"
#include "engine/web/PageGlue.h"

namespace engine {
namespace {

// Enough to keep up on a 30 Hz display; beyond that the game slows rather than stutters.
constexpr int kMaxStepsPerFrame = 4;

struct WebLoop {
    explicit WebLoop(Engine& e) : engine(e), input(e), last(emscripten_get_now()) {}
    Engine& engine;
    WindowInput input;
    FrameStepper stepper;
    double last;
};

void tick(void* arg) {
    WebLoop& loop = *static_cast<WebLoop*>(arg);
    SDL_Event e;
    // A page has nothing to quit to, so a quit request is ignored.
    while (SDL_PollEvent(&e)) loop.input.handle(e);
    const double now = emscripten_get_now();
    const double elapsed = (now - loop.last) / 1000.0;
    loop.last = now;
    if (!loop.engine.director().animating()) {
        loop.stepper.reset();
        return;
    }
    const double interval = loop.engine.director().animationInterval();
    if (loop.stepper.advance(elapsed, interval, kMaxStepsPerFrame, [&](double dt) { loop.engine.frame(dt); }) > 0) {
        notifyPageOfFrame(loop.engine.frameIndex());
    }
}

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
    static_cast<WebLoop*>(arg)->input.setBackground(event->hidden != 0);
    return EM_FALSE;
}

}  // namespace

void runWebLoop(Engine& engine) {
    engine.setDrawEveryFrame(true);
    // Lives as long as the page: the browser holds the loop from here on.
    auto* loop = new WebLoop(engine);
    emscripten_set_visibilitychange_callback(loop, EM_FALSE, onVisibilityChange);
    emscripten_set_main_loop_arg(tick, loop, 0, 1);
    std::abort();
}

}  // namespace engine
