// A press cut short by the app going to the background chooses nothing: a dress-up
// item or a makeup list item under the finger is not taken, a stage-selection button
// that acted on its press acts no more, and the same item is taken by a tap once back.
// Each is played from the title screen on every phone screen.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "platform/Widgets.h"
#include "support/GameHarness.h"
#include "support/MakeupDriver.h"
#include "support/TitleRoute.h"

using namespace engine;

namespace {

class BackgroundPress : public ::testing::TestWithParam<Size> {
protected:
    BackgroundPress() : game(GetParam()) {}
    // Holds a finger on the node's centre while the app goes to the background and back.
    void pressThroughTheBackground(const std::string& name) {
        const Vec2 c = game.centreOf(name);
        game.down(c.x, c.y);
        game.engine().enterBackground();
        game.wait(0.5);
        game.engine().enterForeground();
        game.wait(1.0);
    }
    GameHarness game;
};

TEST_P(BackgroundPress, OnADressUpItemPutsNothingOn) {
    openStageFromTitle(game, StagePage::DressUp);
    game.tap("dressIcon");
    game.clearTrace();
    pressThroughTheBackground("dressItems.1");
    EXPECT_TRUE(game.effects().empty());
    EXPECT_FALSE(game.node("wornDress").isVisible());
    EXPECT_FALSE(static_cast<const Button&>(game.node("dressItems.1")).pressed());

    game.tap("dressItems.1");
    game.wait(0.6);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Dress.mp3"});
    EXPECT_TRUE(game.node("wornDress").isVisible());
}

TEST_P(BackgroundPress, OnAMakeupListItemChoosesNothingAndTakesNoTool) {
    openStageFromTitle(game, StagePage::Makeup);
    MakeupDriver makeup(game);
    makeup.open(0);
    const Vec2 toolAt = game.designPosition("blushTool");
    game.clearTrace();
    pressThroughTheBackground("blushButtons.3");
    EXPECT_TRUE(game.effects().empty());
    EXPECT_EQ(SELECTED_BLUSH, 0);
    EXPECT_FLOAT_EQ(game.designPosition("blushTool").x, toolAt.x);
    EXPECT_FLOAT_EQ(game.designPosition("blushTool").y, toolAt.y);
    EXPECT_TRUE(static_cast<const ScrollView&>(game.node("blushList")).isTouchEnabled());

    // A tap then takes the brush up beside the item, ready to paint.
    makeup.tapItem("blushList", "blushButtons.3");
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Blush.mp3"});
    EXPECT_NEAR(game.designPosition("blushTool").y, game.centreOf("blushButtons.3").y, 1.0);
}

TEST_P(BackgroundPress, OnAStageSelectionButtonActsOnlyOnItsPress) {
    openStageSelection(game);
    game.clearTrace();
    pressThroughTheBackground("levelNextButton");
    // The page turned once, on the press; the cut-short end added nothing.
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Button.mp3"});
    EXPECT_FLOAT_EQ(game.designPosition("spaIcon").x, 384);
    EXPECT_FLOAT_EQ(game.designPosition("surgeryIcon").x, -384);
    EXPECT_EQ(game.sceneChanges(), std::vector<std::string>{});
    game.tap("spaIcon");
    game.wait(1.0);
    EXPECT_EQ(game.sceneName(), "Spa_View");
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundPress, ::testing::ValuesIn(phoneScreens()),
                         [](const ::testing::TestParamInfo<Size>& s) { return screenName(s.param); });

}  // namespace
