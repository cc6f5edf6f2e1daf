// The stage selection: the paging table, the 1.2 s paging lock, icons while they
// slide, _Cloth_Done and home.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "scenes/Level_Screen.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

const char* const kIcons[] = {"surgeryIcon", "spaIcon", "makeupIcon", "dressupIcon"};

// Taps a paging button and waits out the lock.
void turn(GameHarness& game, const char* button) {
    game.tap(button);
    game.wait(1.2);
}

class StageSelection : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(Level_Screen::createScene());
        game.clearTrace();
    }
    std::vector<float> iconXs() const {
        std::vector<float> xs;
        for (const char* icon : kIcons) xs.push_back(game.designPosition(icon).x);
        return xs;
    }
    GameHarness game;
};

TEST_F(StageSelection, SetUpAsksForAFullScreenAdAndShowsTheSurgeryPage) {
    GameHarness fresh;
    fresh.start(Level_Screen::createScene());
    EXPECT_EQ(fresh.adOps(), std::vector<std::string>{"fullscreen"});
    EXPECT_EQ(fresh.designPosition("surgeryIcon").x, 384);
    for (const char* icon : {"spaIcon", "makeupIcon", "dressupIcon"}) {
        EXPECT_FLOAT_EQ(fresh.designPosition(icon).x, 1200) << icon;
    }
}

TEST_F(StageSelection, PagingFollowsTheTableAndStopsAtBothEnds) {
    struct Step {
        const char* button;
        std::vector<float> xs;  // surgery, spa, makeup, dress-up after the turn
    };
    const std::vector<Step> steps = {
        {"levelPreviousButton", {384, 1200, 1200, 1200}},  // page 0: nothing moves
        {"levelNextButton", {-384, 384, 1200, 1200}},
        {"levelNextButton", {-384, -384, 384, 1200}},
        {"levelNextButton", {-384, -384, -384, 384}},
        {"levelNextButton", {-384, -384, -384, 384}},  // page 3: nothing moves
        {"levelPreviousButton", {-384, -384, 384, 1200}},
        {"levelPreviousButton", {-384, 384, 1200, 1200}},
        {"levelPreviousButton", {384, 1200, 1200, 1200}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("turn " + std::to_string(i) + " by " + steps[i].button);
        turn(game, steps[i].button);
        const auto xs = iconXs();
        for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(xs[k], steps[i].xs[k], 1e-3) << kIcons[k];
    }
    // Every tap clicked, also the two at the ends.
    EXPECT_EQ(game.effects().size(), steps.size());
    EXPECT_TRUE(game.scenes().empty());
}

TEST_F(StageSelection, TurnsUseBackEasingsOverOneSecond) {
    game.tap("levelNextButton");
    float leaveMin = 384, enterMax = 1200;
    // The tap itself is two frames of the turn; 56 more leave two to go.
    for (int i = 0; i < 56; ++i) {
        game.frames(1);
        leaveMin = std::min(leaveMin, game.designPosition("surgeryIcon").x);
        enterMax = std::max(enterMax, game.designPosition("spaIcon").x);
    }
    // The leaving icon overshoots past its target; the entering one pulls back first
    // and has not yet arrived just before the second is over.
    EXPECT_LT(leaveMin, -384);
    EXPECT_GT(enterMax, 1200);
    EXPECT_GT(game.designPosition("spaIcon").x, 384);
    game.frames(2);
    EXPECT_FLOAT_EQ(game.designPosition("spaIcon").x, 384);
    EXPECT_FLOAT_EQ(game.designPosition("surgeryIcon").x, -384);
}

TEST_F(StageSelection, ASecondTapWithinTheLockIsIgnoredByPaging) {
    game.tap("levelNextButton");
    game.wait(1.0);
    game.tap(700, 477);
    game.wait(0.3);
    EXPECT_FLOAT_EQ(game.designPosition("spaIcon").x, 384);
    EXPECT_FLOAT_EQ(game.designPosition("makeupIcon").x, 1200);
    EXPECT_EQ(game.effects().size(), 1u);
    // Once 1.2 s have passed since the accepted turn, paging answers again.
    game.tap(700, 477);
    game.wait(1.1);
    EXPECT_FLOAT_EQ(game.designPosition("makeupIcon").x, 384);
}

TEST_F(StageSelection, TheLockHoldsForOnePointTwoSecondsAlsoAtTheEnd) {
    game.tap("levelPreviousButton");
    // The tap's two frames and 68 more: 70 of the 72 frames of the lock.
    game.frames(68);
    game.tap("levelNextButton");
    game.wait(1.1);
    EXPECT_FLOAT_EQ(game.designPosition("spaIcon").x, 1200);
}

TEST_F(StageSelection, AnIconCanBeOpenedWhileItSlidesIn) {
    game.tap("levelNextButton");
    game.wait(0.7);
    game.clearTrace();
    game.tap("spaIcon");
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["scene"], "Spa_View");
    EXPECT_EQ(game.scenes()[0]["fade"], 0.5);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Bottoms.mp3"});
}

TEST_F(StageSelection, IconsOpenTheirStagesAndOnlySurgeryClearsTheCloseUpFlag) {
    struct Case {
        int turns;
        const char* icon;
        const char* scene;
        bool clothDoneAfter;
    };
    for (const Case& c : {Case{0, "surgeryIcon", "Surgery_View", false}, Case{1, "spaIcon", "Spa_View", true},
                          Case{2, "makeupIcon", "MakeUp_View", true}, Case{3, "dressupIcon", "DressUp_View", true}}) {
        SCOPED_TRACE(c.icon);
        GameHarness fresh;
        fresh.start(Level_Screen::createScene());
        _Cloth_Done = true;
        for (int i = 0; i < c.turns; ++i) turn(fresh, "levelNextButton");
        fresh.clearTrace();
        fresh.tap(384, 512);
        ASSERT_EQ(fresh.scenes().size(), 1u);
        EXPECT_EQ(fresh.scenes()[0]["scene"], c.scene);
        EXPECT_EQ(fresh.scenes()[0]["op"], "replace");
        EXPECT_EQ(_Cloth_Done, c.clothDoneAfter);
    }
}

TEST_F(StageSelection, HomeReturnsToTheTitle) {
    game.tap("homeButton");
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Button.mp3"});
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["scene"], "HelloWorld");
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"banner_show"});
}

TEST_F(StageSelection, ParkedIconsCannotBeHit) {
    game.tap(762, 300);
    game.tap(5, 300);
    EXPECT_TRUE(game.scenes().empty());
}

}  // namespace
