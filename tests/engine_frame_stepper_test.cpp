// The wall-clock pacing both window loops share: whole 1/60 s steps, capped per call,
// with a long stall dropped instead of replayed.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/frame/FrameStepper.h"

namespace {

// Feeds wall-clock seconds to FrameStepper::advance and checks how many fixed steps each call
// runs. One stepper is kept across a row's calls, because time left over from one call must count
// in the next.
constexpr double kStep = 1.0 / 60.0;

struct Case {
    const char* name;
    std::vector<double> elapsed;  // wall seconds handed in, one call each
    int maxSteps;
    std::vector<int> steps;  // steps run by each call
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class FrameStepperCases : public ::testing::TestWithParam<Case> {};

TEST_P(FrameStepperCases, RunsTheStepsOwed) {
    const Case& c = GetParam();
    engine::FrameStepper stepper;
    std::vector<int> ran;
    for (double e : c.elapsed) {
        int calls = 0;
        const int n = stepper.advance(e, kStep, c.maxSteps, [&](double dt) {
            EXPECT_DOUBLE_EQ(dt, kStep);
            ++calls;
        });
        EXPECT_EQ(n, calls);
        ran.push_back(n);
    }
    EXPECT_EQ(ran, c.steps);
}

// In the first row 0.018 s after three calls passes 0.0167, so one step runs and 0.0013 s carries
// over. In the last, 2 s is 120 steps against a cap of 4: one runs and the rest is dropped, so
// half a step later nothing is due.
INSTANTIATE_TEST_SUITE_P(Pacing, FrameStepperCases,
                         ::testing::Values(Case{"PartsOfAStepAddUp", {0.006, 0.006, 0.006, 0.006}, 4, {0, 0, 1, 0}},
                                           Case{"OneStepPerCallCarriesTheRest", {2.5 * kStep, 0.0, 0.0}, 1, {1, 1, 0}},
                                           Case{"SeveralStepsPerCallUpToTheCap", {3.5 * kStep, 3.5 * kStep}, 4, {3, 4}},
                                           Case{"AStallRunsOneStepNotAllOfIt", {2.0, 0.5 * kStep}, 4, {1, 0}}),
                         [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

TEST(FrameStepper, ResetForgetsTheTimeOwed) {
    engine::FrameStepper stepper;
    EXPECT_EQ(stepper.advance(0.9 * kStep, kStep, 4, [](double) {}), 0);
    EXPECT_NEAR(stepper.untilNext(kStep), 0.1 * kStep, 1e-12);
    stepper.reset();
    // Without the reset, 0.9 + 0.5 would make 1.4 steps and one would run here.
    EXPECT_EQ(stepper.advance(0.5 * kStep, kStep, 4, [](double) {}), 0);
    EXPECT_NEAR(stepper.untilNext(kStep), 0.5 * kStep, 1e-12);
}

}  // namespace
