// The window's events go through WindowInput; the loop sleeps between steps and waits for
// events while the frame loop is stopped.
#include "engine/sdl/DesktopLoop.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/FrameStepper.h"
#include "engine/sdl/WindowInput.h"

namespace engine {

int runDesktopLoop(Engine& engine) {
    engine.setDrawEveryFrame(true);
    WindowInput input(engine);
    FrameStepper stepper;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (!input.handle(e)) return 0;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / freq;
        last = now;
        if (!engine.director().animating()) {
            stepper.reset();
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // One step between event polls, so that input lands in the frame after it arrives.
        const double interval = engine.director().animationInterval();
        if (stepper.advance(elapsed, interval, 1, [&](double dt) { engine.frame(dt); }) == 0) {
            SDL_Delay(static_cast<Uint32>(stepper.untilNext(interval) * 1000.0));
        }
    }
}

}  // namespace engine
