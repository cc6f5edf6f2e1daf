// Mouse buttons and motion become touches; minimising and restoring the window are
// the background and foreground events.
#include "engine/sdl/DesktopLoop.h"

#include <SDL.h>

#include "engine/Engine.h"

namespace engine {
namespace {

// Screen points, y up, from SDL's logical coordinates (y down).
Vec2 toScene(Engine& engine, int x, int y) {
    const Size size = engine.director().visibleSize();
    return {static_cast<float>(x), size.height - static_cast<float>(y)};
}

}  // namespace

int runDesktopLoop(Engine& engine) {
    engine.setDrawEveryFrame(true);
    bool pressed = false;
    bool minimised = false;
    Uint64 last = SDL_GetPerformanceCounter();
    double lag = 0;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    return 0;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        pressed = true;
                        engine.queueTouch(TouchPhase::Began, toScene(engine, e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (pressed) engine.queueTouch(TouchPhase::Moved, toScene(engine, e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && pressed) {
                        pressed = false;
                        engine.queueTouch(TouchPhase::Ended, toScene(engine, e.button.x, e.button.y));
                    }
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
                        minimised = true;
                        engine.enterBackground();
                    } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                                e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                               minimised) {
                        minimised = false;
                        engine.enterForeground();
                    }
                    break;
                default:
                    break;
            }
        }
        const double interval = engine.director().animationInterval();
        const Uint64 now = SDL_GetPerformanceCounter();
        lag += static_cast<double>(now - last) / freq;
        last = now;
        if (!engine.director().animating()) {
            lag = 0;
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // Fixed steps; after a long stall, drop the backlog rather than race through it.
        if (lag > 0.25) lag = interval;
        if (lag >= interval) {
            engine.frame(interval);
            lag -= interval;
        } else {
            SDL_Delay(static_cast<Uint32>((interval - lag) * 1000.0));
        }
    }
}

}  // namespace engine
