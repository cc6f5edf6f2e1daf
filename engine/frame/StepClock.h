// Which action/timer step is running, so that work started inside a step waits for
// the next frame instead of being stepped twice or mid-walk. The engine holds one.
#pragma once

namespace engine {

// Tolerance for a sum of many 1/60 s steps reaching a duration.
inline constexpr double kStepTimeEpsilon = 1e-7;

class StepClock {
public:
    // The index of the step being run, or -1 outside the step phase.
    long currentStepOrNone() const { return inStep_ ? index_ : -1; }
    long beginStep() {
        inStep_ = true;
        return ++index_;
    }
    void endStep() { inStep_ = false; }

private:
    long index_ = 0;
    bool inStep_ = false;
};

}  // namespace engine
