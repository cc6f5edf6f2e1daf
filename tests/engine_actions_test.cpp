// Action timing and end states, easing end points and sequences' start values.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/nodes/NodeHooks.h"
#include "platform/Actions.h"
#include "platform/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Runs actions and timers on a bare Node and checks its position, visibility, callback counts and
// number of running actions at chosen frames. The tests hand work to runAction or scheduleOnce,
// then advance it with step(), so a duration turns into a frame count: 0.5 s is 30 frames of 1/60
// s. Callbacks report through counters and flags captured by reference from the test body.
class Actions : public EngineFixture {};
class Timers : public EngineFixture {};

// Steps one node as the frame does: timers, then actions, with a fresh step index.
void step(Node& node, int frames = 1) {
    // The step clock comes from the current engine, so one must exist before this is called; the
    // tests themselves build only nodes.
    StepClock& steps = Engine::current().steps();
    for (int i = 0; i < frames; ++i) {
        const long index = steps.beginStep();
        NodeHooks::stepTimers(node, 1.0 / 60, index);
        NodeHooks::stepActions(node, 1.0 / 60, index);
        steps.endStep();
    }
}

TEST_F(Actions, MoveToReachesItsTargetOnTheLastFrameOfItsDuration) {
    Node n;
    n.setPosition(0, 0);
    n.runAction(act::moveTo(0.5f, {300, 60}));
    // 0.5 s is 30 frames: after 29 the move must still be short of 300, and frame 30 must land on
    // it.
    step(n, 29);
    EXPECT_LT(n.position().x, 300);
    step(n);
    EXPECT_FLOAT_EQ(n.position().x, 300);
    EXPECT_FLOAT_EQ(n.position().y, 60);
    EXPECT_EQ(n.numberOfRunningActions(), 0);
}

TEST_F(Actions, SequenceTakesItsFirstStartValueOnItsFirstStep) {
    // The caller moves the node right after running the sequence: the move starts
    // from the caller's position, and the callback runs when the move ends.
    Node n;
    n.setPosition(0, 0);
    bool called = false;
    n.runAction(act::sequence(act::moveTo(1.0f, {100, 0}), act::call([&](Node*) { called = true; })));
    n.setPosition(50, 0);
    step(n, 30);
    // Halfway from 50 to 100 is 75; a start value taken inside runAction would give 50 here.
    EXPECT_NEAR(n.position().x, 75, 0.01);
    EXPECT_FALSE(called);
    step(n, 30);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(n.position().x, 100);
}

TEST_F(Actions, RunActionTakesStartValuesAtOnce) {
    Node n;
    n.setPosition(0, 0);
    n.runAction(act::moveTo(1.0f, {100, 0}));
    n.setPosition(50, 0);
    step(n, 30);
    // Started from 0: halfway is 50, the caller's later move is overwritten.
    EXPECT_NEAR(n.position().x, 50, 0.01);
}

TEST_F(Actions, EasingsEndWhereTheyStartAndFinish) {
    struct Case {
        const char* name;
        float (*curve)(float);
    };
    for (const Case& c : {Case{"backIn", act::easeBackIn}, Case{"backOut", act::easeBackOut}}) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve(0), 0, 1e-6);
        EXPECT_NEAR(c.curve(1), 1, 1e-6);
    }
    // Back-in dips below the start, back-out overshoots the end.
    EXPECT_LT(act::easeBackIn(0.2f), 0);
    EXPECT_GT(act::easeBackOut(0.8f), 1);
}

TEST_F(Actions, EasedMoveOvershootsAndLandsExactly) {
    Node n;
    n.runAction(act::backOut(act::moveTo(1.0f, {100, 0})));
    float peak = 0;
    // The overshoot is gone again by frame 60, so the peak has to be sampled after each frame.
    for (int i = 0; i < 60; ++i) {
        step(n);
        peak = std::max(peak, n.position().x);
    }
    EXPECT_GT(peak, 100);
    EXPECT_FLOAT_EQ(n.position().x, 100);
}

TEST_F(Actions, RepeatForeverRestartsWithoutDrift) {
    Node n;
    int calls = 0;
    n.runAction(act::repeatForever(act::sequence(act::delay(0.5f), act::call([&](Node*) { ++calls; }))));
    step(n, 60 * 3);
    // Each round is 30 frames, so the sixth call falls on frame 180, the last one stepped. Losing
    // one frame per round would leave only five calls (180 / 31).
    EXPECT_EQ(calls, 6);
}

TEST_F(Actions, JumpToHopsAndLandsOnTarget) {
    Node n;
    n.setPosition(405, 789);
    // Start and target are the same point, so the height comes from the hops alone, two of 75
    // frames each. The top falls at frame 37.5, between two samples, hence the tolerance below.
    n.runAction(act::jumpTo(2.5f, {405, 789}, 20, 2));
    float highest = 0;
    for (int i = 0; i < 150; ++i) {
        step(n);
        highest = std::max(highest, n.position().y - 789);
    }
    EXPECT_NEAR(highest, 20, 0.1);
    EXPECT_FLOAT_EQ(n.position().y, 789);
}

TEST_F(Actions, StopAllActionsDropsCallbacks) {
    Node n;
    bool called = false;
    n.runAction(act::sequence(act::delay(0.1f), act::call([&](Node*) { called = true; })));
    step(n, 3);
    n.stopAllActions();
    step(n, 30);
    EXPECT_FALSE(called);
}

TEST_F(Actions, CallbackMayStopItsOwnNodeSafely) {
    Node n;
    int after = 0;
    // Both callbacks take no time, so the second could run in the same step as the first; the stop
    // has to take effect inside the sequence, not just from the next frame.
    n.runAction(
        act::sequence(act::call([](Node* self) { self->stopAllActions(); }), act::call([&](Node*) { ++after; })));
    step(n, 2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n.numberOfRunningActions(), 0);
}

TEST_F(Actions, BackOutOverASequenceReshapesTheWholeSequence) {
    // Eased as a whole, the sequence reaches its end (and its callback) when the eased
    // time first reaches 1, well before the 1.1 s are over.
    Node n;
    n.setPosition(381, 105);
    int calls = 0;
    int callFrame = -1;
    n.runAction(act::backOut(act::sequence(act::moveTo(1.0f, {-300, 105}), act::hide(), act::moveTo(0.1f, {1200, 105}),
                                           act::call([&](Node*) { ++calls; }))));
    float leftmost = 381;
    // The 1.1 s are 66 frames, and 0.370 of them is 24.4, so frame 25 is the first past the eased
    // end. The later frames check that the callback does not run again while the curve is above 1.
    for (int frame = 1; frame <= 66; ++frame) {
        step(n);
        leftmost = std::min(leftmost, n.position().x);
        if (calls == 1 && callFrame < 0) callFrame = frame;
    }
    EXPECT_EQ(calls, 1);
    // backOut(t) = 1 at t = 1 - s / (s + 1) = 0.370, that is 0.41 s into the 1.1 s.
    EXPECT_EQ(callFrame, 25);
    EXPECT_LT(leftmost, -250);  // sampled once a frame, so not exactly at -300
    EXPECT_FALSE(n.isVisible());
    EXPECT_FLOAT_EQ(n.position().x, 1200);
    EXPECT_EQ(n.numberOfRunningActions(), 0);
}

TEST_F(Actions, BackInOverASequenceRunsItsFirstInstantAtOnceAndPullsBackFirst) {
    Node n;
    n.setPosition(1200, 105);
    n.setVisible(false);
    n.runAction(act::backIn(act::sequence(act::show(), act::moveTo(1.0f, {381, 105}))));
    step(n);
    EXPECT_TRUE(n.isVisible());
    float rightmost = 1200;
    // With the step above this makes 60 frames, the whole 1.0 s, as show() adds no time. The move
    // runs leftwards, so pulling back means x going above 1200.
    for (int i = 0; i < 59; ++i) {
        step(n);
        rightmost = std::max(rightmost, n.position().x);
    }
    EXPECT_GT(rightmost, 1200);
    EXPECT_FLOAT_EQ(n.position().x, 381);
}

TEST_F(Actions, AnEasedSequenceStopsWhenItsCallbackStopsTheNode) {
    Node n;
    int after = 0;
    // Both callbacks sit at the end of the 0.2 s, so the eased time reaches them together and the
    // first has to keep the second from running.
    n.runAction(act::backOut(act::sequence(act::delay(0.2f), act::call([](Node* self) { self->stopAllActions(); }),
                                           act::call([&](Node*) { ++after; }))));
    step(n, 30);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n.numberOfRunningActions(), 0);
}

ActionPtr stopOwnNode() {
    return act::call([](Node* self) { self->stopAllActions(); });
}

// The counter is held by reference, so it has to stay alive as long as the action can still run.
ActionPtr countInto(int& calls) {
    return act::call([&calls](Node*) { ++calls; });
}

// A callback that stops its node ends every action around it, however deep it sits.
TEST_F(Actions, ACallbackNestedInCombinatorsStopsThemAll) {
    struct Case {
        const char* what;
        ActionPtr (*build)(int& calls);
    };
    const Case cases[] = {
        {"sequence in a sequence",
         [](int& calls) { return act::sequence(act::sequence(stopOwnNode(), countInto(calls)), countInto(calls)); }},
        {"eased sequence in a sequence",
         [](int& calls) {
             return act::sequence(act::backOut(act::sequence(act::delay(0.1f), stopOwnNode(), countInto(calls))),
                                  act::delay(1.0f), countInto(calls));
         }},
        {"sequence in a spawn",
         [](int& calls) {
             return act::spawn(act::sequence(stopOwnNode(), countInto(calls)),
                               act::sequence(act::delay(0.2f), countInto(calls)));
         }},
        {"sequence in a repeat",
         [](int& calls) {
             return act::repeatForever(act::sequence(act::delay(0.1f), stopOwnNode(), countInto(calls)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node n;
        int calls = 0;
        n.runAction(c.build(calls));
        // 120 frames are 2 s, longer than the longest case (0.1 + 1.0 s), so a counter that
        // outlived the stop would show up.
        step(n, 120);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(n.numberOfRunningActions(), 0);
    }
}

TEST_F(Actions, SpawnRunsTogetherAndBlinkRestoresVisibility) {
    Node n;
    n.runAction(act::spawn(act::moveTo(0.5f, {10, 0}), act::rotateBy(0.5f, 360)));
    n.runAction(act::blink(0.5f, 3));
    step(n, 30);
    EXPECT_FLOAT_EQ(n.position().x, 10);
    EXPECT_FLOAT_EQ(n.rotation(), 360);
    EXPECT_TRUE(n.isVisible());
}

TEST_F(Timers, FireOnceAfterTheirDelayAndCanBeCancelled) {
    Node n;
    int fired = 0, cancelled = 0;
    n.scheduleOnce([&](float) { ++fired; }, 1.2f, "a");
    n.scheduleOnce([&](float) { ++cancelled; }, 0.5f, "b");
    step(n, 10);
    n.unschedule("b");
    // 10 + 61 frames make 71, one short of the 72 that 1.2 s takes, so the next single step must
    // fire "a". Uncancelled, "b" would have been due on frame 30.
    step(n, 61);
    EXPECT_EQ(fired, 0);
    step(n);
    EXPECT_EQ(fired, 1);
    step(n, 100);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

}  // namespace
