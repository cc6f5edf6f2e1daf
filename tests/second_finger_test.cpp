// A second finger: it is ignored while the finger down is moving or has only just come down,
// and it takes over from a finger that has rested in place for a moment, which is cut short
// as leaving for the background cuts it (nothing chosen, a tool in hand put away).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Node.h"
#include "support/GameHarness.h"
#include "support/SurgeryPlay.h"
#include "support/TitleRoute.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// One event of a finger at a point, then some frames.
struct Step {
    int finger;
    TouchPhase phase;
    float x;
    int framesAfter;
};

struct FingerCase {
    const char* name;
    std::vector<Step> steps;
    // What the scene's layer saw: "began 1@10", "moved 1@30", "ended 1@30", "cancelled 1@30".
    std::vector<std::string> seen;
};

void PrintTo(const FingerCase& c, std::ostream* out) { *out << c.name; }

// 0.5 s of frames and a frame more: past the rest a new finger waits for.
constexpr int kRested = 31;
constexpr int kNotRested = 20;

const FingerCase kCases[] = {
    {"ARestingFingerIsCutShortAndTheNewOneIsTheTouch",
     {{1, TouchPhase::Began, 10, kRested},
      {2, TouchPhase::Began, 100, 1},
      {2, TouchPhase::Moved, 120, 1},
      {1, TouchPhase::Moved, 40, 1},
      {1, TouchPhase::Ended, 40, 1},
      {2, TouchPhase::Ended, 120, 1}},
     {"began 1@10", "cancelled 1@10", "began 2@100", "moved 2@120", "ended 2@120"}},
    {"AFingerJustDownKeepsTheTouch",
     {{1, TouchPhase::Began, 10, kNotRested},
      {2, TouchPhase::Began, 100, 1},
      {2, TouchPhase::Ended, 100, 1},
      {1, TouchPhase::Ended, 10, 1}},
     {"began 1@10", "ended 1@10"}},
    {"AMovingDragKeepsTheTouchWhateverItsLength",
     {{1, TouchPhase::Began, 10, 1},
      {1, TouchPhase::Moved, 30, kNotRested},
      {1, TouchPhase::Moved, 50, kNotRested},
      {1, TouchPhase::Moved, 70, 1},
      {2, TouchPhase::Began, 200, 1},
      {2, TouchPhase::Moved, 220, 1},
      {1, TouchPhase::Moved, 90, 1},
      {2, TouchPhase::Ended, 220, 1},
      {1, TouchPhase::Ended, 90, 1}},
     {"began 1@10", "moved 1@30", "moved 1@50", "moved 1@70", "moved 1@90", "ended 1@90"}},
    {"AFingerThatTremblesInPlaceRests",
     {{1, TouchPhase::Began, 10, kNotRested},
      {1, TouchPhase::Moved, 14, kNotRested},
      {1, TouchPhase::Moved, 8, 1},
      {2, TouchPhase::Began, 100, 1},
      {2, TouchPhase::Ended, 100, 1}},
     {"began 1@10", "moved 1@14", "moved 1@8", "cancelled 1@8", "began 2@100", "ended 2@100"}},
    {"AFingerThatStopsAfterADragRestsFromWhereItStopped",
     {{1, TouchPhase::Began, 10, 1},
      {1, TouchPhase::Moved, 60, kNotRested},
      {2, TouchPhase::Began, 100, 1},
      {2, TouchPhase::Ended, 100, kRested - kNotRested},
      {3, TouchPhase::Began, 200, 1},
      {3, TouchPhase::Ended, 200, 1}},
     {"began 1@10", "moved 1@60", "cancelled 1@60", "began 3@200", "ended 3@200"}},
};

class SecondFinger : public ::testing::TestWithParam<FingerCase> {};

TEST_P(SecondFinger, AtTheEngineEntry) {
    Engine engine{EngineOptions{}};
    auto scene = Scene::create("Test");
    std::vector<std::string> seen;
    const auto note = [&](const char* what, const Touch& t) {
        seen.push_back(std::string(what) + " " + std::to_string(t.id) + "@" + std::to_string(int(t.location.x)));
    };
    TouchListener l;
    l.began = [&](const Touch& t) {
        note("began", t);
        return true;
    };
    l.moved = [&](const Touch& t) { note("moved", t); };
    l.ended = [&](const Touch& t) { note(t.cancelled ? "cancelled" : "ended", t); };
    scene->addChild(std::make_unique<Layer>())->setTouchListener(std::move(l));
    engine.director().runWithScene(std::move(scene));
    engine.frame(kFrame);
    for (const Step& s : GetParam().steps) {
        engine.queueTouch(s.phase, {s.x, 50}, s.finger);
        for (int i = 0; i < s.framesAfter; ++i) engine.frame(kFrame);
    }
    EXPECT_EQ(seen, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondFinger, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FingerCase>& c) { return c.param.name; });

// A thumb resting at the edge of the title no longer blocks the play button.
TEST(SecondFingerInTheGame, ATapBesideARestingThumbPlays) {
    GameHarness game;
    game.launch();
    game.wait(0.5);
    game.engine().queueTouch(TouchPhase::Began, {5, 500}, 7);
    game.wait(1.0);
    game.tap("playButton");
    game.wait(1.0);
    EXPECT_EQ(game.sceneName(), "Level_Screen");
}

// The plucker held still on the face is put back on its tray when another finger comes
// down, and the other finger's touch is the stage's from then on; while the plucker rubs,
// another finger changes nothing.
TEST(SecondFingerInTheGame, TheToolInHandIsPutAwayOnlyOnceItRests) {
    GameHarness game;
    SurgeryPlay surgery(game);
    surgery.start();
    game.down(429, 127);
    surgery.rub(385, 624, 10);
    game.engine().queueTouch(TouchPhase::Began, {700, 200}, 3);
    game.frames(1);
    surgery.rub(385, 624, 2);
    EXPECT_GT(game.node("pluckerHand").scaleX(), 0) << "a second finger during a rub is ignored";
    game.engine().queueTouch(TouchPhase::Ended, {700, 200}, 3);
    game.wait(1.0);
    const int opacity = game.node("dirtSpots.1").opacity();
    game.engine().queueTouch(TouchPhase::Began, {700, 200}, 4);
    game.frames(1);
    EXPECT_FLOAT_EQ(game.node("pluckerHand").scaleX(), 0);
    EXPECT_FLOAT_EQ(game.node("pluckerTool").scaleX(), 1);
    surgery.rub(385, 624, 10);
    game.up(385, 624);
    EXPECT_EQ(game.node("dirtSpots.1").opacity(), opacity);
}

}  // namespace
