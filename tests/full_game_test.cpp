// The whole makeover in one run, as replays/full_game.txt plays it: title, stage
// selection, surgery with the close-up, spa, makeup, dress-up, the share request and
// back to the stage selection.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "platform/Sprite.h"
#include "support/GameHarness.h"

namespace {

class FullGame : public ::testing::Test {
protected:
    void SetUp() override {
        game.launch();
        // One scratch folder per test: ctest runs them side by side. No shot is taken.
        const std::string folder =
            std::string("makeover_full_game_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string err;
        ASSERT_EQ(game.playScript(MAKEOVER_SOURCE_DIR "/replays/full_game.txt", folder, err), 0) << err;
    }
    GameHarness game;
};

TEST_F(FullGame, EveryStageLeadsToTheNextAndTheLookIsShared) {
    EXPECT_EQ(
        game.sceneChanges(),
        (std::vector<std::string>{"run HelloWorld 0.0", "replace Level_Screen 0.5", "replace Surgery_View 0.5",
                                  "push Zoom_View 0.0", "pop Surgery_View 0.0", "replace Spa_View 0.5",
                                  "replace MakeUp_View 0.5", "replace DressUp_View 0.5", "replace Level_Screen 0.5"}));

    // One banner on the title; a full-screen ad for each stage selection and each next
    // button, the dress-up's coming just before the share.
    EXPECT_EQ(game.adOps(), (std::vector<std::string>{"banner_show", "fullscreen", "fullscreen", "fullscreen",
                                                      "fullscreen", "fullscreen", "fullscreen"}));
    const auto shares = game.events("share");
    ASSERT_EQ(shares.size(), 1u);
    const auto& args = shares[0]["args"];
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], "Velmora Games");
    EXPECT_FALSE(args[1].get<std::string>().empty());
    EXPECT_EQ(args[2], "");
    EXPECT_EQ(args[3], "");
    EXPECT_EQ(args[4], "poster.png");
    EXPECT_TRUE(game.events("error").empty());
    EXPECT_EQ(game.sceneName(), "Level_Screen");
}

TEST_F(FullGame, TheMakeupChoicesReachTheDressUpStage) {
    // The walk chooses in every category; the dress-up stage was built from those values.
    for (int chosen : {SELECTED_HAIR, SELECTED_EARRING, SELECTED_BLUSH, SELECTED_EYEBRO, SELECTED_EYELASH,
                       SELECTED_EYELINER, SELECTED_EYESHADOW}) {
        EXPECT_GE(chosen, 1);
    }
    EXPECT_TRUE(_Cloth_Done);
}

}  // namespace
