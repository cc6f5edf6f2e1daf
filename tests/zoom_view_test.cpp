// The eye close-up: its layout and the even slide-in of the tray, 51 strokes per eye, the
// left eye before the right, progress kept across holds, and the pop back to the surgery stage.
#include <gtest/gtest.h>

#include <iterator>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "scenes/Zoom_View.h"
#include "support/GameHarness.h"
#include "support/SurgeryPlay.h"

using namespace engine;

namespace {

class CloseUp : public ::testing::Test {
protected:
    void SetUp() override {
        play.start();
        play.upTo(&SurgeryPlay::eyeTool);
        ASSERT_EQ(game.sceneName(), "Zoom_View");
        game.clearTrace();
    }
    int opacity(const std::string& name) const { return game.node(name).opacity(); }
    // Picks the tool up and strokes the wrinkles under the eye n times.
    void stroke(int n) {
        game.down(371, 137);
        play.rub(426, 366, n);
    }
    GameHarness game;
    SurgeryPlay play{game};
};

// Built on a taller screen, so that a sprite scaled or placed by the wrong rule shows.
TEST(CloseUpLayout, EveryRowIsCreatedInOrderWithItsPlaceScaleAndState) {
    GameHarness game({720, 1280});
    game.start(Zoom_View::createScene());
    const float rx = 720.0f / 768, ry = 1280.0f / 1024, u = (rx + ry) / 2;
    struct Row {
        const char* name;
        float x, y;
        float scaleX, scaleY;  // screen scale
        int opacity;
        float rotation;
        int z;
    };
    const Row rows[] = {
        {"leftWrinkledEye", 384, 512, rx, ry, 255, 0, 0}, {"rightWrinkledEye", 384, 512, 0, 0, 255, 0, 0},
        {"leftCleanEye", 384, 512, rx, ry, 0, 0, 0},      {"rightCleanEye", 384, 512, rx, ry, 0, 0, 0},
        {"tray", 1200, 118, rx, ry, 255, 0, 0},           {"wrinkleTool", 1200, 137, 0.5f * rx, 0.5f * ry, 255, 45, 0},
        {"wrinkleHand", 381, 189, 0, 0, 255, 0, 0},       {"contactProbe", 100000, 100000, rx, ry, 0, 0, 0},
        {"wrinkleTarget", 426, 516, rx, ry, 0, 0, 0},     {"gearButton", 701, 866, u, u, 255, 0, 30},
        {"soundButton", 701, 866, u, u, 255, 0, 28},      {"menuButton", 701, 866, u, u, 255, 0, 28},
    };
    const auto& children = game.scene()->children()[0]->children();
    ASSERT_EQ(children.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.name);
        const Node& n = *children[i];
        EXPECT_EQ(n.name(), r.name);
        EXPECT_NEAR(game.designPosition(r.name).x, r.x, 1e-2);
        EXPECT_NEAR(game.designPosition(r.name).y, r.y, 1e-2);
        EXPECT_FLOAT_EQ(n.scaleX(), r.scaleX);
        EXPECT_FLOAT_EQ(n.scaleY(), r.scaleY);
        EXPECT_EQ(n.opacity(), r.opacity);
        EXPECT_FLOAT_EQ(n.rotation(), r.rotation);
        EXPECT_EQ(n.localZOrder(), r.z);
    }
    // The tray and the tool slide in over 0.5 s at an even pace.
    game.wait(0.25);
    EXPECT_NEAR(game.designPosition("tray").x, (1200 + 384) / 2.0, 0.5);
    EXPECT_NEAR(game.designPosition("wrinkleTool").x, (1200 + 371) / 2.0, 0.5);
    game.wait(0.25);
    EXPECT_NEAR(game.designPosition("tray").x, 384, 1e-2);
    EXPECT_NEAR(game.designPosition("wrinkleTool").y, 137, 1e-2);
}

TEST_F(CloseUp, TheTrayAndToolSlideInAndTheLeftEyeIsShown) {
    EXPECT_FLOAT_EQ(game.designPosition("tray").x, 384);
    EXPECT_FLOAT_EQ(game.designPosition("wrinkleTool").x, 371);
    EXPECT_FLOAT_EQ(game.node("wrinkleTool").rotation(), 45);
    EXPECT_FLOAT_EQ(game.node("leftWrinkledEye").scaleX(), 1);
    EXPECT_FLOAT_EQ(game.node("rightWrinkledEye").scaleX(), 0);
}

TEST_F(CloseUp, TheLeftEyeIsFinishedOnItsFiftyFirstStrokeButSwitchesOnlyAtTheRelease) {
    stroke(50);
    EXPECT_EQ(opacity("leftCleanEye"), 250);
    play.rub(426, 366, 1);
    EXPECT_EQ(opacity("leftCleanEye"), 255);
    // Finished but still held: the right eye is not shown and cannot be worked on yet.
    play.rub(426, 366, 10);
    EXPECT_EQ(opacity("rightCleanEye"), 0);
    EXPECT_FLOAT_EQ(game.node("rightWrinkledEye").scaleX(), 0);
    game.up(426, 366);
    EXPECT_FLOAT_EQ(game.node("rightWrinkledEye").scaleX(), 1);
    EXPECT_GE(game.node("leftCleanEye").position().x, 1000000);
    EXPECT_GE(game.node("leftWrinkledEye").position().x, 1000000);
    EXPECT_FLOAT_EQ(game.node("wrinkleTool").scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(game.node("wrinkleHand").scaleX(), 0);
    EXPECT_TRUE(game.effects().empty());
}

TEST_F(CloseUp, TheRightEyeKeepsItsProgressAndItsReleaseReturnsToTheSurgery) {
    stroke(51);
    game.up(426, 366);
    stroke(25);
    game.up(426, 366);
    EXPECT_EQ(opacity("rightCleanEye"), 125);
    stroke(26);
    EXPECT_EQ(opacity("rightCleanEye"), 255);
    EXPECT_EQ(game.sceneName(), "Zoom_View");
    EXPECT_FALSE(_Cloth_Done);
    game.up(426, 366);
    EXPECT_TRUE(_Cloth_Done);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"item_complete.mp3"});
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["op"], "pop");
    EXPECT_EQ(game.scenes()[0]["scene"], "Surgery_View");
    EXPECT_EQ(game.sceneName(), "Surgery_View");
    EXPECT_EQ(game.engine().director().stack().size(), 1u);
}

// The last release and a second tap on the tool arrive in one frame: the close-up
// finishes once.
TEST_F(CloseUp, TouchesArrivingInOneFrameFinishTheCloseUpOnce) {
    stroke(51);
    game.up(426, 366);
    stroke(51);
    // The close-up runs on a 768 x 1024 screen: screen points are design units.
    game.engine().queueTouch(TouchPhase::Ended, {426, 366});
    game.engine().queueTouch(TouchPhase::Began, {371, 137});
    game.engine().queueTouch(TouchPhase::Ended, {371, 137});
    game.frames(2);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"item_complete.mp3"});
    EXPECT_EQ(game.sceneChanges(), std::vector<std::string>{"pop Surgery_View 0.0"});
    for (const auto& e : game.events("error")) ADD_FAILURE() << e["msg"];
}

// Sound switched off in the close-up shows on the surgery stage's button after the pop.
TEST_F(CloseUp, TheSoundTurnedOffHereShowsOffOnTheSurgeryButton) {
    game.tap("gearButton");
    game.wait(0.8);
    game.tap("soundButton");
    ASSERT_EQ(MUSIC, 0);
    play.smoothEyes();
    game.frames(1);
    ASSERT_EQ(game.sceneName(), "Surgery_View");
    EXPECT_EQ(game.node("soundButton").imageName(), "Main_Sound_Off.png");
    EXPECT_FLOAT_EQ(game.musicVolume(), 0);
}

TEST_F(CloseUp, AMoveWithoutTheToolOnlyWritesTheTouchLine) {
    game.down(600, 600);
    game.move(426, 366);
    EXPECT_EQ(opacity("leftCleanEye"), 0);
    const auto logs = game.events("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["msg"], "SCALE_RATIO_X====426,SCALE_RATIO_Y====366");
}

}  // namespace
