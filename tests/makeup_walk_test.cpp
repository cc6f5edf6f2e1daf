// The whole makeup stage as replays/makeup.txt plays it: from the stage selection
// through a choice in every category and painted strokes to the dress-up stage.
#include <gtest/gtest.h>

#include <string>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "platform/Sprite.h"
#include "support/GameHarness.h"

namespace {

TEST(MakeupWalk, EveryCategoryIsChosenAndTheStageFadesIntoDressUp) {
    GameHarness game;
    game.launch();
    // None of the walk's shots is checked: none is taken.
    std::string err;
    ASSERT_EQ(game.playScript(MAKEOVER_SOURCE_DIR "/replays/makeup.txt", "makeup_walk", err), 0) << err;

    std::vector<std::string> scenes;
    for (const auto& e : game.scenes())
        scenes.push_back(e["op"].get<std::string>() + ":" + e["scene"].get<std::string>());
    EXPECT_EQ(scenes, (std::vector<std::string>{"run:HelloWorld", "replace:Level_Screen", "replace:MakeUp_View",
                                                "replace:DressUp_View"}));
    EXPECT_EQ(game.sceneName(), "DressUp_View");
    EXPECT_EQ(game.scenes().back()["fade"], 0.5);

    // The stage's sounds after its opening, in the order of the walk.
    std::vector<std::string> stageSounds;
    bool inStage = false;
    for (const auto& e : game.engine().trace().events()) {
        if (e["ev"] == "scene") inStage = e["scene"] == "MakeUp_View";
        if (inStage && e["ev"] == "effect" && e["file"] != "Bottoms.mp3") stageSounds.push_back(e["file"]);
    }
    EXPECT_EQ(stageSounds,
              (std::vector<std::string>{"Blush.mp3", "Bracelet.mp3", "iball1.mp3", "eyebrow.mp3", "Eyelash.mp3",
                                        "iliner.mp3", "Hair.mp3", "Lips.mp3", "Eyeshadow.mp3"}));
    // The full-screen ad comes just before the dress-up stage.
    const auto ads = game.adOps();
    ASSERT_FALSE(ads.empty());
    EXPECT_EQ(ads.back(), "fullscreen");

    const std::pair<const char*, int> choices[] = {
        {"hair", SELECTED_HAIR},      {"earring", SELECTED_EARRING},     {"blush", SELECTED_BLUSH},
        {"eyebrow", SELECTED_EYEBRO}, {"eyelash", SELECTED_EYELASH},     {"eyeliner", SELECTED_EYELINER},
        {"lips", SELECTED_LIPS},      {"eyeshadow", SELECTED_EYESHADOW}, {"eyeball", SELECTED_EYEBALL},
    };
    const int expected[] = {2, 3, 3, 3, 3, 3, 3, 3, 3};
    for (std::size_t i = 0; i < std::size(choices); ++i) EXPECT_EQ(choices[i].second, expected[i]) << choices[i].first;
    // The dress-up stage shows the green eyes and pink lips chosen here, not her own.
    const auto image = [&](const char* name) {
        const auto* s = dynamic_cast<const engine::Sprite*>(game.scene()->findByName(name));
        return s ? s->image() : std::string("(none)");
    };
    EXPECT_EQ(image("eyeBalls"), "Dressup_Use_Eyeball_3.png");
    EXPECT_EQ(image("lips"), "Dressup_M_Lips_3.png");
    for (const auto& e : game.events("error")) ADD_FAILURE() << e["msg"];
}

}  // namespace
