// Leaving for the background and coming back, in the real scenes: taps made while away
// do nothing, a tool in hand is put down, and a looping tool sound does not play on.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "scenes/Surgery_View.h"
#include "support/GameHarness.h"
#include "support/SpaStage.h"
#include "support/SurgeryPlay.h"

using namespace engine;

namespace {

TEST(Background, APlayTapMadeWhileAwayDoesNothingOnReturn) {
    GameHarness game;
    game.launch();
    game.wait(1.0);
    game.engine().enterBackground();
    game.tap("playButton");
    game.wait(1.0);
    game.engine().enterForeground();
    game.wait(1.0);
    EXPECT_EQ(game.sceneChanges(), std::vector<std::string>{"run HelloWorld 0.0"});
    EXPECT_EQ(game.sceneName(), "HelloWorld");
}

TEST(Background, TheSurgeryToolInHandIsPutBackAndLaterMovesDoNothing) {
    GameHarness game;
    SurgeryPlay surgery(game);
    surgery.start();
    game.down(429, 127);
    surgery.rub(385, 624, 10);
    const int opacity = game.node("dirtSpots.1").opacity();
    ASSERT_GT(opacity, 0);
    game.engine().enterBackground();
    EXPECT_FLOAT_EQ(game.node("pluckerHand").scaleX(), 0);
    EXPECT_FLOAT_EQ(game.node("pluckerTool").scaleX(), 1);
    game.engine().enterForeground();
    surgery.rub(385, 624, 10);
    game.up(385, 624);
    EXPECT_EQ(game.node("dirtSpots.1").opacity(), opacity);
    EXPECT_FLOAT_EQ(game.node("pluckerHand").scaleX(), 0);
}

// The shower's looping sound ends with the release the background makes, and the
// effects are held until the return.
TEST(Background, TheShowerSoundStopsAndEffectsPauseUntilTheReturn) {
    GameHarness game;
    SpaStage spa(game);
    game.launch();
    spa.playUpTo(2);
    const Vec2 shower = game.centreOf("showerTool");
    game.down(shower.x, shower.y);
    game.move(319, 697);
    game.clearTrace();
    game.engine().enterBackground();
    game.wait(1.0);
    game.engine().enterForeground();
    std::vector<std::string> kinds;
    for (const auto& e : game.engine().trace().events()) {
        if (e["ev"] != "log")
            kinds.push_back(e["ev"].get<std::string>() + (e.contains("op") ? ":" + e["op"].get<std::string>() : ""));
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"effects_stop", "loop:stop", "music:pause", "effects_pause",
                                               "loop:start", "music:resume", "effects_resume"}));
    EXPECT_EQ(game.node("showerTool").scaleX(), 1);
}

}  // namespace
