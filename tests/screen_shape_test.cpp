// Screens of the design's 3 : 4 shape show the design picture scaled: a stage replayed
// at 1536 x 2048 gives the scene, sound, music, ad and share events of 768 x 1024 on
// the same frames, chooses the same items, and its node tree stands where the design's
// does (in design units).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "support/GameHarness.h"
#include "support/Scratch.h"

using namespace engine;

namespace {

struct Played {
    std::vector<std::string> events;  // every trace event but the log lines
    std::vector<int> choices;         // the makeup stage's SELECTED_ values
    nlohmann::json tree;              // the script's dump, when it has one
};

Played play(const std::string& script, const std::string& dump, Size screen) {
    GameHarness game(screen);
    game.launch();
    const std::string folder = "makeover_shape_" + script + "_" + std::to_string(static_cast<int>(screen.width));
    std::string err;
    EXPECT_EQ(game.playScript(MAKEOVER_SOURCE_DIR "/replays/" + script, folder, err), 0) << err;
    Played played;
    for (const auto& e : game.engine().trace().events()) {
        if (e["ev"] != "log") played.events.push_back(e.dump());
    }
    played.choices = {SELECTED_HAIR,    SELECTED_EARRING,  SELECTED_BLUSH,     SELECTED_EYEBRO,
                      SELECTED_EYELASH, SELECTED_EYELINER, SELECTED_EYESHADOW, SELECTED_LIPS};
    if (!dump.empty()) {
        std::ifstream in(scratchPath(folder) / dump);
        EXPECT_TRUE(in.good()) << dump;
        if (in) played.tree = nlohmann::json::parse(in);
    }
    return played;
}

// Two dumped trees alike: the same nodes with the same images, visibility, opacity and
// z, at the same design positions and boxes, and the drawn ones (sprites, buttons,
// emitters) at the same scale. Scenes, layers and lists are sized in points rather
// than scaled, so their boxes stand for their scale.
void expectSameTree(const nlohmann::json& design, const nlohmann::json& scaled, const std::string& path) {
    const std::string here = path + "/" + design.value("name", std::string());
    ASSERT_EQ(design.value("name", std::string()), scaled.value("name", std::string())) << here;
    for (const char* key : {"kind", "image", "visible", "opacity", "z"}) EXPECT_EQ(design[key], scaled[key]) << here;
    const std::string kind = design["kind"];
    std::vector<const char*> keys = {"position", "box"};
    if (kind == "Sprite" || kind == "Button" || kind == "ParticleEmitter") keys.push_back("scale");
    for (const char* key : keys) {
        ASSERT_EQ(design[key].size(), scaled[key].size()) << here;
        for (std::size_t i = 0; i < design[key].size(); ++i) {
            EXPECT_NEAR(design[key][i].get<double>(), scaled[key][i].get<double>(), 0.01) << here << " " << key;
        }
    }
    const auto& a = design["children"];
    const auto& b = scaled["children"];
    ASSERT_EQ(a.size(), b.size()) << here;
    for (std::size_t i = 0; i < a.size(); ++i) expectSameTree(a[i], b[i], here);
}

struct Stage {
    const char* script;
    const char* dump;
};

void PrintTo(const Stage& s, std::ostream* out) { *out << s.script; }

class ScreenShape : public ::testing::TestWithParam<Stage> {};

TEST_P(ScreenShape, TheDoubleSizedScreenPlaysTheStageAsTheDesignScreenDoes) {
    const Stage stage = GetParam();
    const Played design = play(stage.script, stage.dump, kDesignSize);
    const Played scaled = play(stage.script, stage.dump, {1536, 2048});
    EXPECT_EQ(scaled.events, design.events);
    EXPECT_EQ(scaled.choices, design.choices);
    if (*stage.dump) {
        ASSERT_FALSE(design.tree.is_null());
        expectSameTree(design.tree, scaled.tree, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ScreenShape,
                         ::testing::Values(Stage{"dressup.txt", "dressup-ready.json"},
                                           Stage{"makeup.txt", "makeup-hair-list.json"}, Stage{"spa.txt", ""},
                                           Stage{"surgery.txt", ""}),
                         [](const auto& param) {
                             std::string name = param.param.script;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
