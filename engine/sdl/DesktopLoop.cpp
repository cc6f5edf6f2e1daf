// The window's events go through WindowInput, and Escape and F11 are the desktop's keys; the
// loop sleeps between steps, waits for events while the frame loop is stopped, and reports
// its frame pacing now and then.
#include "engine/sdl/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/diag/LogService.h"
#include "engine/frame/FrameStepper.h"
#include "engine/sdl/WindowInput.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Wall-clock time between the starts of successive frames, reported every few seconds:
// the mean, its standard deviation (the jitter) and the longest; and the mean time a
// frame keeps the loop busy (input, step, drawing and showing).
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
    void frameEnded(double now) { busy_ += now - last_; }
    // Forgets the last frame: a pause (minimised, stopped) is not a slow frame.
    void pause() { last_ = -1; }

private:
    static constexpr double kReportSeconds = 10;
    void report(double now) {
        const double mean = sum_ / count_;
        const double jitter = std::sqrt(std::max(0.0, squares_ / count_ - mean * mean));
        logEngine("frame pacing: %ld frames, interval %.2f ms, jitter %.2f ms, longest %.2f ms, busy %.2f ms a frame",
                  count_, mean * 1e3, jitter * 1e3, worst_ * 1e3, busy_ / count_ * 1e3);
        count_ = 0;
        sum_ = squares_ = worst_ = busy_ = 0;
        reported_ = now;
    }
    double last_ = -1, reported_ = -1, sum_ = 0, squares_ = 0, worst_ = 0, busy_ = 0;
    long count_ = 0;
};

// Fullscreen over the whole display, or back to the window; the picture keeps the visible
// size's shape, with bars where the display's shape differs.
void toggleFullscreen(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        logError("fullscreen could not be %s: %s", full ? "left" : "entered", SDL_GetError());
    }
}

// The desktop's own keys: Escape quits, F11 toggles fullscreen. False when it is time to quit.
bool handleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return true;
    if (key.keysym.sym == SDLK_ESCAPE) return false;
    if (key.keysym.sym == SDLK_F11) toggleFullscreen(key.windowID);
    return true;
}

}  // namespace

int runDesktopLoop(Engine& engine) {
    engine.setDrawEveryFrame(true);
    WindowInput input(engine);
    FrameStepper stepper;
    FrameTimes times;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_KEYDOWN && !handleKey(e.key)) return 0;
            if (!input.handle(e)) return 0;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / freq;
        last = now;
        if (!engine.director().animating()) {
            stepper.reset();
            times.pause();
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // One step between event polls, so that input lands in the frame after it arrives.
        const double interval = engine.director().animationInterval();
        const int steps = stepper.advance(elapsed, interval, 1, [&](double dt) {
            times.frameStarted(static_cast<double>(now) / freq);
            engine.frame(dt);
            times.frameEnded(static_cast<double>(SDL_GetPerformanceCounter()) / freq);
        });
        if (steps == 0) {
            // Sleep to the next frame, rounded up to whole milliseconds: rounding down
            // would wake early and spin through sub-millisecond waits.
            SDL_Delay(static_cast<Uint32>(std::ceil(stepper.untilNext(interval) * 1000.0)));
        }
    }
}

}  // namespace engine
