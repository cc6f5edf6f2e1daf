// What the two menu scenes share with every scene, on a screen that is not 3 : 4: the
// bounce of each button by its own scale rule, the touch-moved log line in screen
// points, and a sound choice made on the title that carries into a stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "platform/Sprite.h"
#include "scenes/HelloWorld.h"
#include "scenes/Level_Screen.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

constexpr Size kStretched{720, 1280};  // ratios 0.9375 and 1.25, uniform 1.09375
constexpr float kRatioX = 0.9375f, kRatioY = 1.25f, kUniform = 1.09375f;

struct BounceCase {
    const char* scene;
    std::unique_ptr<Scene> (*create)();
    const char* button;
    float restX, restY;
    // The button leaves its scene: the scene stands still under the fade from the tap on.
    bool opensScene = false;
};

void PrintTo(const BounceCase& c, std::ostream* out) { *out << c.scene << " " << c.button; }

class MenuBounce : public ::testing::TestWithParam<BounceCase> {};

// The bounce peaks at 1.1 x the resting scale (in double precision) and comes back to
// it; a button that opens another scene stays at rest, still, while its scene fades out.
TEST_P(MenuBounce, PeaksAtElevenTenthsOfTheRestingScaleAndSettlesBack) {
    const BounceCase c = GetParam();
    GameHarness game(kStretched);
    game.start(c.create());
    game.frames(1);
    // The old scene stays alive through its 0.5 s fade, longer than the 0.3 s bounce.
    const Node* button = &game.node(c.button);
    ASSERT_FLOAT_EQ(button->scaleX(), c.restX);
    ASSERT_FLOAT_EQ(button->scaleY(), c.restY);
    game.tap(c.button);
    float peakX = 0, peakY = 0;
    for (int i = 0; i < 20; ++i) {
        peakX = std::max(peakX, button->scaleX());
        peakY = std::max(peakY, button->scaleY());
        game.frames(1);
    }
    const double factor = c.opensScene ? 1.0 : 1.1;
    EXPECT_FLOAT_EQ(peakX, static_cast<float>(factor * static_cast<double>(c.restX)));
    EXPECT_FLOAT_EQ(peakY, static_cast<float>(factor * static_cast<double>(c.restY)));
    EXPECT_EQ(game.engine().director().inTransition(), c.opensScene);
    EXPECT_FLOAT_EQ(button->scaleX(), c.restX);
    EXPECT_FLOAT_EQ(button->scaleY(), c.restY);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuBounce,
    ::testing::Values(BounceCase{"HelloWorld", &HelloWorld::createScene, "soundButton", kUniform, kUniform},
                      BounceCase{"HelloWorld", &HelloWorld::createScene, "moreButton", kUniform, kUniform},
                      BounceCase{"HelloWorld", &HelloWorld::createScene, "playButton", kUniform, kUniform, true},
                      BounceCase{"Level_Screen", &Level_Screen::createScene, "levelNextButton", kRatioX, kRatioY},
                      BounceCase{"Level_Screen", &Level_Screen::createScene, "levelPreviousButton", kRatioX, kRatioY},
                      BounceCase{"Level_Screen", &Level_Screen::createScene, "surgeryIcon", kRatioX, kRatioY, true},
                      BounceCase{"Level_Screen", &Level_Screen::createScene, "homeButton", kUniform, kUniform, true}),
    [](const ::testing::TestParamInfo<BounceCase>& c) { return std::string(c.param.scene) + "_" + c.param.button; });

struct MoveCase {
    const char* scene;
    std::unique_ptr<Scene> (*create)();
    float downX, downY, moveX, moveY;  // design units, on no button
    const char* line;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.scene; }

class MenuTouchMoved : public ::testing::TestWithParam<MoveCase> {};

// A move logs the touch location in screen points, three wide with no decimals, and
// does nothing else; the end of the touch does nothing at all.
TEST_P(MenuTouchMoved, LogsTheScreenPointAndNothingElse) {
    const MoveCase c = GetParam();
    GameHarness game(kStretched);
    game.start(c.create());
    game.down(c.downX, c.downY);
    game.clearTrace();
    game.move(c.moveX, c.moveY);
    game.up(c.moveX, c.moveY);
    game.wait(1.3);
    std::vector<std::string> kinds;
    for (const auto& e : game.engine().trace().events()) kinds.push_back(e["ev"]);
    EXPECT_EQ(kinds, std::vector<std::string>{"log"});
    ASSERT_EQ(game.events("log").size(), 1u);
    EXPECT_EQ(game.events("log")[0]["msg"], c.line);
    EXPECT_EQ(game.events("log")[0]["level"], "debug");
}

INSTANTIATE_TEST_SUITE_P(Scenes, MenuTouchMoved,
                         ::testing::Values(MoveCase{"HelloWorld", &HelloWorld::createScene, 30, 1000, 48, 1000,
                                                    "SCALE_RATIO_X==== 45,SCALE_RATIO_Y====1250"},
                                           MoveCase{"Level_Screen", &Level_Screen::createScene, 380, 150, 400, 160,
                                                    "SCALE_RATIO_X====375,SCALE_RATIO_Y====200"}),
                         [](const ::testing::TestParamInfo<MoveCase>& c) { return std::string(c.param.scene); });

// Sound turned off on the title reaches a stage opened from the stage selection: its
// sound button shows off, the music is never stopped, only silenced, and turning sound
// on in the stage makes it audible again without a click.
TEST(MenuSoundChoice, SoundOffOnTheTitleCarriesIntoAStageAndBackOnThere) {
    GameHarness game;
    game.launch();
    game.tap("soundButton");
    ASSERT_EQ(MUSIC, 0);
    game.clearTrace();
    game.tap("playButton");
    game.wait(0.6);
    ASSERT_EQ(game.sceneName(), "Level_Screen");
    game.tap("surgeryIcon");
    game.wait(0.6);
    ASSERT_EQ(game.sceneName(), "Surgery_View");
    EXPECT_EQ(dynamic_cast<const Sprite&>(game.node("soundButton")).image(), "Main_Sound_Off.png");
    EXPECT_FLOAT_EQ(game.musicVolume(), 0);
    EXPECT_TRUE(game.effects().empty());

    game.tap("gearButton");
    game.wait(1.0);
    game.tap("soundButton");
    EXPECT_EQ(MUSIC, 1);
    EXPECT_FLOAT_EQ(game.musicVolume(), 1);
    EXPECT_TRUE(game.effects().empty());
    for (const auto& m : game.events("music")) EXPECT_EQ(m["op"], "volume");
}

}  // namespace
