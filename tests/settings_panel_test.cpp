// The settings panel as every stage carries it, driven through the surgery stage and the
// eye close-up: opening and closing with the 0.5 s lock, the 0.7 s live delay, the close
// that cancels a pending go-live, the sound toggle and the menu.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "platform/Director.h"
#include "platform/Sprite.h"
#include "scenes/DressUp_View.h"
#include "scenes/Surgery_View.h"
#include "scenes/Zoom_View.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

constexpr float kGearX = 701, kGearY = 866;
constexpr float kSoundOpenY = 768, kMenuOpenY = 673;

class SettingsPanelInSurgery : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(Surgery_View::createScene());
        game.clearTrace();
    }
    std::string soundImage() const { return dynamic_cast<const Sprite&>(game.node("soundButton")).image(); }
    GameHarness game;
};

TEST_F(SettingsPanelInSurgery, OpeningFansTheButtonsOutAndClosingFoldsThemBack) {
    game.tap(kGearX, kGearY);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Button.mp3"});
    game.wait(0.5);
    EXPECT_FLOAT_EQ(game.designPosition("soundButton").y, kSoundOpenY);
    EXPECT_FLOAT_EQ(game.designPosition("menuButton").y, kMenuOpenY);
    EXPECT_FLOAT_EQ(game.node("soundButton").rotation(), 360);
    EXPECT_FLOAT_EQ(game.node("gearButton").rotation(), 360);
    game.tap(kGearX, kGearY);
    game.wait(0.5);
    EXPECT_FLOAT_EQ(game.designPosition("soundButton").y, kGearY);
    EXPECT_FLOAT_EQ(game.designPosition("menuButton").y, kGearY);
    EXPECT_EQ(game.effects().size(), 2u);
}

// What a tap does at a given time after the gear opened the panel.
TEST(SettingsPanelTimes, TheLockAndTheLiveDelayFollowTheStateTable) {
    struct Case {
        const char* what;
        double after;  // seconds after the opening tap
        float x, y;
        bool clicks;
        int musicAfter;
        float soundYAfterHalfASecond;  // open (768) or folded back (866)
    };
    const Case cases[] = {
        {"gear while opening", 0.3, kGearX, kGearY, false, 1, kSoundOpenY},
        {"gear once the lock is over closes", 0.55, kGearX, kGearY, true, 1, kGearY},
        {"sound before it is live", 0.6, kGearX, kSoundOpenY, false, 1, kSoundOpenY},
        {"sound once live", 0.75, kGearX, kSoundOpenY, true, 0, kSoundOpenY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        game.start(Surgery_View::createScene());
        game.tap(kGearX, kGearY);
        // The tap took two frames, the first of which opened the panel.
        game.frames(static_cast<int>(c.after * 60) - 1);
        game.clearTrace();
        game.tap(c.x, c.y);
        EXPECT_EQ(game.effects().size(), c.clicks ? 1u : 0u);
        EXPECT_EQ(MUSIC, c.musicAfter);
        game.wait(0.5);
        EXPECT_FLOAT_EQ(game.designPosition("soundButton").y, c.soundYAfterHalfASecond);
    }
}

TEST_F(SettingsPanelInSurgery, AQuickCloseCancelsThePendingGoLive) {
    // Closed between 0.5 s and 0.7 s after opening: the buttons must not go live under
    // the gear, or the next gear tap would also toggle the sound and leave the stage.
    game.tap(kGearX, kGearY);
    game.frames(32);
    game.tap(kGearX, kGearY);
    game.wait(1.0);
    game.clearTrace();
    game.tap(kGearX, kGearY);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Button.mp3"});
    EXPECT_EQ(MUSIC, 1);
    EXPECT_TRUE(game.scenes().empty());
    game.wait(1.0);
    EXPECT_EQ(game.sceneName(), "Surgery_View");
}

TEST_F(SettingsPanelInSurgery, WhileClosedTheGearShieldsTheButtonsBeneathIt) {
    game.tap(kGearX, kGearY);
    game.wait(1.0);
    game.tap(kGearX, kGearY);
    game.wait(1.0);
    game.clearTrace();
    game.tap(kGearX, kGearY);  // opens again; sound and menu are not live yet
    EXPECT_EQ(MUSIC, 1);
    EXPECT_TRUE(game.scenes().empty());
}

TEST_F(SettingsPanelInSurgery, SoundClicksOnlyWhenTurningOff) {
    game.tap(kGearX, kGearY);
    game.wait(1.0);
    game.clearTrace();
    game.tap(kGearX, kSoundOpenY);
    EXPECT_EQ(MUSIC, 0);
    EXPECT_FLOAT_EQ(game.musicVolume(), 0);
    EXPECT_EQ(soundImage(), "Main_Sound_Off.png");
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Button.mp3"});
    game.wait(0.5);
    game.tap(kGearX, kSoundOpenY);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_FLOAT_EQ(game.musicVolume(), 1);
    EXPECT_EQ(soundImage(), "Main_Sound_On.png");
    EXPECT_EQ(game.effects().size(), 1u);
    for (const auto& m : game.events("music")) EXPECT_EQ(m["op"], "volume");
}

TEST(SettingsPanelSoundOff, AStageBuiltWithSoundOffShowsItAndStaysSilent) {
    GameHarness game;
    MUSIC = 0;
    game.start(Surgery_View::createScene());
    EXPECT_EQ(dynamic_cast<const Sprite&>(game.node("soundButton")).image(), "Main_Sound_Off.png");
    EXPECT_FLOAT_EQ(game.musicVolume(), 0);
    game.tap(kGearX, kGearY);
    game.down(429, 127);
    game.up(429, 127);
    EXPECT_TRUE(game.effects().empty());
}

TEST_F(SettingsPanelInSurgery, MenuFadesToANewStageSelectionOnItsSurgeryPage) {
    game.tap(kGearX, kGearY);
    game.wait(1.0);
    game.clearTrace();
    game.tap(kGearX, kMenuOpenY);
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["op"], "replace");
    EXPECT_EQ(game.scenes()[0]["scene"], "Level_Screen");
    EXPECT_EQ(game.scenes()[0]["fade"], 0.5);
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"fullscreen"});
    game.wait(0.5);
    EXPECT_FLOAT_EQ(game.designPosition("surgeryIcon").x, 384);
}

TEST(SettingsPanelInCloseUp, MenuAlsoReleasesTheSurgeryStageBeneath) {
    GameHarness game;
    game.start(Surgery_View::createScene());
    director().pushScene(Zoom_View::createScene());
    game.frames(1);
    ASSERT_EQ(game.sceneName(), "Zoom_View");
    game.tap(kGearX, kGearY);
    game.wait(1.0);
    game.tap(kGearX, kMenuOpenY);
    game.wait(0.6);
    EXPECT_EQ(game.sceneName(), "Level_Screen");
    EXPECT_EQ(game.engine().director().stack().size(), 1u);
}

// A wardrobe icon closes the dress-up panel at any moment of its opening: the buttons
// fold back under the gear upright, and a later open and close keeps them upright.
TEST(SettingsPanelInDressUp, AWardrobeIconDuringTheOpeningFoldsTheButtonsBackUpright) {
    for (double after : {0.1, 0.25, 0.4, 0.8}) {
        SCOPED_TRACE("icon tapped " + std::to_string(after) + " s after the gear");
        GameHarness game;
        game.start(DressUp_View::createScene());
        game.frames(1);
        game.tap(60, kGearY);
        game.wait(after - 2.0 / 60);
        game.tap("dressIcon");
        game.wait(0.6);
        const auto expectFolded = [&] {
            for (const char* b : {"soundButton", "menuButton"}) {
                EXPECT_NEAR(std::remainder(game.node(b).rotation(), 360.0f), 0, 1e-3) << b;
                EXPECT_NEAR(game.designPosition(b).x, 60, 1e-3) << b;
                EXPECT_NEAR(game.designPosition(b).y, kGearY, 1e-3) << b;
                EXPECT_FLOAT_EQ(game.node(b).scaleX(), game.node("gearButton").scaleX()) << b;
            }
        };
        expectFolded();
        game.tap(60, kGearY);
        game.wait(0.8);
        EXPECT_NEAR(game.designPosition("soundButton").y, kSoundOpenY, 1e-3);
        game.tap(60, kGearY);
        game.wait(0.6);
        expectFolded();
    }
}

}  // namespace
