// The eye close-up: the tray slide-in, 51 strokes per eye, the left eye before the right,
// progress kept across holds, and the pop back to the surgery stage.
#include <gtest/gtest.h>

#include "app/Globals.h"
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

TEST_F(CloseUp, AMoveWithoutTheToolOnlyWritesTheTouchLine) {
    game.down(600, 600);
    game.move(426, 366);
    EXPECT_EQ(opacity("leftCleanEye"), 0);
    const auto logs = game.events("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["msg"], "SCALE_RATIO_X====426,SCALE_RATIO_Y====366");
}

}  // namespace
