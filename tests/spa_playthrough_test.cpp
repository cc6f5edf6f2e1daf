// The whole spa stage as replays/spa.txt plays it: from the title through the stage
// selection and the ten steps to the fade into the makeup stage, checked on the trace.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "support/GameHarness.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

TEST(SpaPlaythrough, TheReplayPlaysEveryStepIntoTheMakeupStage) {
    const fs::path dir = scratchPath("spa_playthrough");
    // Only the shots checked at the end are taken.
    const std::vector<std::string> shots = {"spa-02-mask-stroke.png", "spa-14-makeup.png"};
    GameHarness game;
    game.launch();
    std::string err;
    ASSERT_EQ(game.playScript(MAKEOVER_SOURCE_DIR "/replays/spa.txt", "spa_playthrough", err, shots), 0) << err;

    std::vector<std::string> scenes;
    for (const auto& e : game.scenes()) {
        scenes.push_back(e["op"].get<std::string>() + ":" + e["scene"].get<std::string>());
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"run:HelloWorld", "replace:Level_Screen", "replace:Spa_View",
                                                "replace:MakeUp_View"}));
    EXPECT_EQ(game.sceneName(), "MakeUp_View");

    // The looping tool sounds, one per hold, in the order of the chain.
    std::vector<std::string> loops;
    int plucks = 0;
    for (const auto& e : game.events("effect")) {
        if (e["loop"] == true) loops.push_back(e["file"]);
        if (e["file"] == "Twizzer.mp3") ++plucks;
    }
    EXPECT_EQ(loops, (std::vector<std::string>{"Scrubber.mp3", "Shower.mp3", "towel rub.mp3", "Scrubber.mp3",
                                               "Shower.mp3", "towel rub.mp3"}));
    EXPECT_GE(plucks, 10);

    // The stage selection's ad, then the next button's ad just before the makeup stage.
    EXPECT_EQ(game.adOps(), (std::vector<std::string>{"banner_show", "fullscreen", "fullscreen"}));
    const auto& trace = game.engine().trace().events();
    std::string beforeMakeup;
    for (const auto& e : trace) {
        if (e["ev"] == "scene" && e["scene"] == "MakeUp_View") break;
        if (e["ev"] == "ad" || e["ev"] == "scene" || e["ev"] == "effect") beforeMakeup = e["ev"];
    }
    EXPECT_EQ(beforeMakeup, "ad");
    for (const auto& e : game.events("error")) ADD_FAILURE() << e["msg"];

    for (const std::string& shot : shots) {
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
    }
}

}  // namespace
