// The whole surgery stage as replays/surgery.txt plays it, from the stage selection to the
// fade into the spa stage, checked on the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/GameHarness.h"
#include "support/Scratch.h"

namespace {

TEST(SurgeryPlaythrough, TheReplayPlaysEveryStepAndFadesIntoTheSpa) {
    GameHarness game;
    game.launch();
    std::string err;
    // Only the shot checked here is taken.
    ASSERT_EQ(game.playScript(MAKEOVER_SOURCE_DIR "/replays/surgery.txt", "surgery-playthrough", err,
                              {"surgery-13-done.png"}),
              0)
        << err;
    EXPECT_TRUE(std::filesystem::exists(scratchPath("surgery-playthrough") / "surgery-13-done.png"));

    EXPECT_EQ(game.sceneChanges(),
              (std::vector<std::string>{"run HelloWorld 0.0", "replace Level_Screen 0.5", "replace Surgery_View 0.5",
                                        "push Zoom_View 0.0", "pop Surgery_View 0.0", "replace Spa_View 0.5"}));
    EXPECT_EQ(game.adOps(), (std::vector<std::string>{"banner_show", "fullscreen", "fullscreen"}));
    EXPECT_EQ(game.sceneName(), "Spa_View");

    // From the surgery icon on: five steps on the stage and the close-up each ring their
    // completion; the gel, the last step, ends with the stage's own sound.
    auto effects = game.effects();
    effects.erase(effects.begin(), std::find(effects.begin(), effects.end(), "Bottoms.mp3") + 1);
    const auto count = [&](const char* file) { return std::count(effects.begin(), effects.end(), file); };
    EXPECT_EQ(count("item_complete.mp3"), 6);
    EXPECT_EQ(count("dish.mp3"), 6);
    EXPECT_EQ(count("injection.mp3"), 5);
    EXPECT_EQ(count("laser.mp3"), 3);
    EXPECT_EQ(effects.back(), "menu_complete.mp3");

    std::vector<std::string> zoneLines;
    for (const auto& e : game.events("log")) {
        const std::string msg = e["msg"];
        if (msg.rfind("++++", 0) == 0) zoneLines.push_back(msg);
    }
    EXPECT_EQ(zoneLines, (std::vector<std::string>{"++++++2222222222++++", "++++++333333333333333++++",
                                                   "++++++4444444444444++++", "++++++5555555555++++"}));
    EXPECT_TRUE(game.events("error").empty());
}

}  // namespace
