// Fixed-length frame steps paced by a wall clock: elapsed time accumulates and is spent one
// interval per step, so the game's clock moves in whole frames whatever the host's rate.
#pragma once

namespace engine {

class FrameStepper {
public:
    // A stall longer than this (a debugger, a hidden tab) is dropped rather than raced through.
    static constexpr double kMaxBacklog = 0.25;

    // Adds the wall time since the last call, then runs step(interval) while a whole interval
    // is owed, at most maxSteps times. Returns the number of steps run.
    template <class Step>
    int advance(double elapsed, double interval, int maxSteps, Step&& step) {
        lag_ += elapsed;
        if (lag_ > kMaxBacklog) lag_ = interval;
        int steps = 0;
        while (steps < maxSteps && lag_ >= interval) {
            step(interval);
            lag_ -= interval;
            ++steps;
        }
        return steps;
    }
    // Wall seconds until the next step is owed.
    double untilNext(double interval) const { return lag_ >= interval ? 0.0 : interval - lag_; }
    // Forgets the time owed (the loop was stopped).
    void reset() { lag_ = 0; }

private:
    double lag_ = 0;
};

}  // namespace engine
