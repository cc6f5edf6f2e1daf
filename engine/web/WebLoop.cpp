// Steps are capped per animation frame, only the last step's picture is drawn, and nothing
// here waits: the browser calls back.
#include "engine/web/WebLoop.h"

#include <emscripten/html5.h>

#include "engine/Engine.h"
#include "engine/frame/FrameStepper.h"
#include "engine/web/PageGlue.h"

namespace engine {
namespace {

// Enough to keep up on a 30 Hz display; beyond that the game slows rather than stutters.
constexpr int kMaxStepsPerFrame = 4;

struct WebLoop {
    explicit WebLoop(Engine& e) : engine(e) {}
    Engine& engine;
    FrameStepper stepper;
    // The last animation frame's time, in milliseconds; negative before the first.
    double last = -1;
    bool background = false;
};

EM_BOOL tick(double now, void* arg) {
    WebLoop& loop = *static_cast<WebLoop*>(arg);
    const double elapsed = loop.last < 0 ? 0 : (now - loop.last) / 1000.0;
    loop.last = now;
    if (!loop.engine.director().animating()) {
        loop.stepper.reset();
        return EM_TRUE;
    }
    const double interval = loop.engine.director().animationInterval();
    if (loop.stepper.advance(elapsed, interval, kMaxStepsPerFrame, [&](double dt) { loop.engine.frame(dt); }) > 0) {
        loop.engine.render();
        notifyPageOfFrame(loop.engine.frameIndex());
    }
    return EM_TRUE;
}

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
    WebLoop& loop = *static_cast<WebLoop*>(arg);
    const bool hidden = event->hidden != 0;
    if (hidden == loop.background) return EM_FALSE;
    loop.background = hidden;
    if (hidden) {
        loop.engine.enterBackground();
    } else {
        loop.engine.enterForeground();
    }
    return EM_FALSE;
}

// The page passes canvas pixels from the canvas's top left.
void onPointer(void* arg, int phase, int id, double x, double y) {
    Engine& engine = static_cast<WebLoop*>(arg)->engine;
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    engine.queueCanvasTouch(phases[phase], {static_cast<float>(x), static_cast<float>(y)}, id);
}

// The canvas lost its pixels: the next frame puts the whole screen on it.
void onCanvasRestored(void* arg) { static_cast<WebLoop*>(arg)->engine.renderer().redrawAll(); }

}  // namespace

void runWebLoop(Engine& engine) {
    // Drawn once an animation frame, after its steps, rather than after every step.
    engine.setDrawEveryFrame(false);
    // Lives as long as the page: the browser holds the loop from here on.
    auto* loop = new WebLoop(engine);
    emscripten_set_visibilitychange_callback(loop, EM_FALSE, onVisibilityChange);
    listenToPagePointer(onPointer, loop);
    listenToPageCanvasRestored(onCanvasRestored, loop);
    emscripten_request_animation_frame_loop(tick, loop);
}

}  // namespace engine
