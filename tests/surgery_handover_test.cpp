// The surgery tray's hand-overs with badly timed touches: a finished tool tapped as it
// slides away, a tool caught as it arrives, and the pencil parked between its passes.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "support/GameHarness.h"
#include "support/SurgeryPlay.h"

using namespace engine;

namespace {

using Step = void (SurgeryPlay::*)();

struct FinishedToolCase {
    const char* name;
    Step before;  // the steps up to this one; null for the first
    Step step;    // played up to its last release
    const char* tool;
    const char* completion;
    float parkedX;         // where the tool waits once it has left (design units)
    const char* nextTool;  // null after the last step
    Vec2 nextRest;
};

void PrintTo(const FinishedToolCase& c, std::ostream* out) { *out << c.name; }

class FinishedToolTapped : public ::testing::TestWithParam<FinishedToolCase> {};

// Tapped on the frame after its completion and three more times as it slides away, a
// finished tool finishes nothing again, leaves no hand on screen and still hands over.
TEST_P(FinishedToolTapped, FinishesItsStepOnceAndStillHandsOver) {
    const FinishedToolCase c = GetParam();
    GameHarness game;
    SurgeryPlay play(game);
    play.start();
    if (c.before) play.upTo(c.before);
    game.clearTrace();
    play.withoutWaiting(c.step);
    for (int tap = 0; tap < 4; ++tap) {
        const Vec2 at = game.centreOf(c.tool);
        if (at.x > 0 && at.x < 768) game.tap(at.x, at.y);
        game.wait(0.25);
    }
    play.waitForTray();
    const auto effects = game.effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), c.completion), 1);
    for (const char* hand : {"pluckerHand", "syringeHand", "pencilHand", "laserHand", "eyeFlash"}) {
        EXPECT_FLOAT_EQ(game.node(hand).scaleX(), 0) << hand;
    }
    EXPECT_FLOAT_EQ(game.designPosition(c.tool).x, c.parkedX);
    if (c.nextTool) {
        EXPECT_FLOAT_EQ(game.designPosition(c.nextTool).x, c.nextRest.x);
        EXPECT_FLOAT_EQ(game.designPosition(c.nextTool).y, c.nextRest.y);
        EXPECT_FLOAT_EQ(game.designPosition("tray").x, 381);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surgery, FinishedToolTapped,
    ::testing::Values(
        FinishedToolCase{"plucker",
                         nullptr,
                         &SurgeryPlay::plucker,
                         "pluckerTool",
                         "item_complete.mp3",
                         -300,
                         "syringeTool",
                         {384, 125}},
        FinishedToolCase{"pencilOnTheEyes",
                         &SurgeryPlay::syringe,
                         &SurgeryPlay::pencilEyes,
                         "pencilTool",
                         "item_complete.mp3",
                         1200,
                         "eyeTool",
                         {386, 128}},
        // The eye tool leaves the tray on the return from the close-up it finished.
        FinishedToolCase{"eyeTool",
                         &SurgeryPlay::eyeTool,
                         &SurgeryPlay::closeUp,
                         "eyeTool",
                         "item_complete.mp3",
                         -300,
                         "pencilTool",
                         {382, 121}},
        FinishedToolCase{"pencilOnTheFace",
                         &SurgeryPlay::closeUp,
                         &SurgeryPlay::pencilFace,
                         "pencilTool",
                         "item_complete.mp3",
                         -300,
                         "laserTool",
                         {380, 125}},
        FinishedToolCase{"laser",
                         &SurgeryPlay::pencilFace,
                         &SurgeryPlay::laser,
                         "laserTool",
                         "item_complete.mp3",
                         -300,
                         "gelTube",
                         {437, 116}},
        FinishedToolCase{
            "gel", &SurgeryPlay::laser, &SurgeryPlay::gel, "gelTube", "menu_complete.mp3", -300, nullptr, {0, 0}}),
    [](const ::testing::TestParamInfo<FinishedToolCase>& c) { return std::string(c.param.name); });

class SurgeryHandOver : public ::testing::Test {
protected:
    void SetUp() override { play.start(); }
    GameHarness game;
    SurgeryPlay play{game};
};

// Between its two passes the pencil waits off the right edge, so the second pass comes
// in from the right like every other tool.
TEST_F(SurgeryHandOver, ThePencilWaitsOffTheRightAndItsSecondPassArrivesFromThere) {
    play.upTo(&SurgeryPlay::pencilEyes);
    EXPECT_FLOAT_EQ(game.designPosition("pencilTool").x, 1200);
    play.eyeTool();
    play.smoothEyes();
    float leftmost = 1e9f;
    for (int i = 0; i < 120; ++i) {
        game.frames(1);
        leftmost = std::min(leftmost, game.designPosition("pencilTool").x);
    }
    EXPECT_FLOAT_EQ(leftmost, 382);
    EXPECT_FLOAT_EQ(game.designPosition("pencilTool").x, 382);
}

// Touched in the last frames of its slide-in the eye tool is not yet taken (taken, it
// would show on the eyes and land on the tray as well); once at rest it is.
TEST_F(SurgeryHandOver, TheEyeToolAnswersOnlyOnceItRestsOnTheTray) {
    play.upTo(&SurgeryPlay::syringe);
    play.withoutWaiting(&SurgeryPlay::pencilEyes);
    for (int i = 0; i < 180 && game.node("eyeTool").numberOfRunningActions() == 0; ++i) game.frames(1);
    // Its slide-in takes 1.1 s, 66 frames; three are left.
    game.frames(62);
    ASSERT_GT(game.node("eyeTool").numberOfRunningActions(), 0);
    const Vec2 arriving = game.centreOf("eyeTool");
    game.down(arriving.x, arriving.y);
    game.move(381, 559);
    game.up(381, 559);
    EXPECT_FLOAT_EQ(game.node("eyeToolApplied").scaleX(), 0);
    EXPECT_FLOAT_EQ(game.node("eyeFlash").scaleX(), 0);
    game.wait(1.5);
    EXPECT_EQ(game.sceneChanges(), std::vector<std::string>{"run Surgery_View 0.0"});
    EXPECT_FLOAT_EQ(game.designPosition("eyeTool").x, 386);
    EXPECT_FLOAT_EQ(game.designPosition("eyeTool").y, 128);
    play.eyeTool();
    EXPECT_EQ(game.sceneName(), "Zoom_View");
}

// The settings menu tapped while the eye tool's one-second wait runs, up to the very
// frame the close-up would be pushed: the stage fades to the stage selection and the
// close-up never opens over it.
TEST(SurgeryLeftBeforeTheCloseUp, TheMenuTappedDuringTheEyeToolsWaitLeavesForTheStageSelectionOnly) {
    // Frames from the move that lays the eye tool on the eyes to the menu tap; the
    // close-up would be pushed in frame 59.
    for (int frames : {30, 45, 58, 59}) {
        SCOPED_TRACE("menu tapped " + std::to_string(frames) + " frames after the eye tool");
        GameHarness game;
        SurgeryPlay play(game);
        play.start();
        play.upTo(&SurgeryPlay::pencilEyes);
        game.tap(701, 866);
        game.wait(0.8);
        game.clearTrace();
        game.down(386, 128);
        game.move(381, 559);
        game.up(381, 559);
        game.frames(frames - 2);
        game.tap(701, 673);
        game.wait(2.0);
        EXPECT_EQ(game.sceneChanges(), std::vector<std::string>{"replace Level_Screen 0.5"});
        EXPECT_EQ(game.sceneName(), "Level_Screen");
        EXPECT_EQ(game.engine().director().stack().size(), 1u);
    }
}

}  // namespace
