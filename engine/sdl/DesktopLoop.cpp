// Mouse buttons and motion become touches; minimising and restoring the window are
// the background and foreground events.
#include "engine/sdl/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/LogService.h"

namespace engine {
namespace {

// Screen points, y up, from SDL's logical coordinates (y down).
Vec2 toScene(Engine& engine, int x, int y) {
    const Size size = engine.director().visibleSize();
    return {static_cast<float>(x), size.height - static_cast<float>(y)};
}

// Wall-clock time between the starts of successive frames, reported every few seconds:
// the mean, its standard deviation (the jitter) and the longest.
class FrameTimes {
public:
    void frameStarted(double now) {
        if (reported_ < 0) reported_ = now;
        if (last_ >= 0) {
            const double gap = now - last_;
            ++count_;
            sum_ += gap;
            squares_ += gap * gap;
            worst_ = std::max(worst_, gap);
        }
        last_ = now;
        if (count_ > 0 && now - reported_ >= kReportSeconds) report(now);
    }
    // Forgets the last frame: a pause (minimised, stopped) is not a slow frame.
    void pause() { last_ = -1; }

private:
    static constexpr double kReportSeconds = 10;
    void report(double now) {
        const double mean = sum_ / count_;
        const double jitter = std::sqrt(std::max(0.0, squares_ / count_ - mean * mean));
        logEngine("frame pacing: %ld frames, interval %.2f ms, jitter %.2f ms, longest %.2f ms", count_, mean * 1e3,
                  jitter * 1e3, worst_ * 1e3);
        count_ = 0;
        sum_ = squares_ = worst_ = 0;
        reported_ = now;
    }
    double last_ = -1, reported_ = -1, sum_ = 0, squares_ = 0, worst_ = 0;
    long count_ = 0;
};

}  // namespace

int runDesktopLoop(Engine& engine) {
    engine.setDrawEveryFrame(true);
    bool pressed = false;
    bool minimised = false;
    Uint64 last = SDL_GetPerformanceCounter();
    double lag = 0;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    FrameTimes times;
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
                    // The window system may have lost what was shown: show it all again.
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        engine.redrawAll();
                    }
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
            times.pause();
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // Fixed steps; after a long stall, drop the backlog rather than race through it.
        if (lag > 0.25) lag = interval;
        if (lag >= interval) {
            times.frameStarted(static_cast<double>(now) / freq);
            engine.frame(interval);
            lag -= interval;
        } else {
            // Sleep to the next frame, rounded up to whole milliseconds: rounding down
            // would wake early and spin through sub-millisecond waits.
            SDL_Delay(static_cast<Uint32>(std::ceil((interval - lag) * 1000.0)));
        }
    }
}

}  // namespace engine
