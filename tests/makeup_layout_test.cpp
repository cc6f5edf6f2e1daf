// The makeup stage's layout: every node in its creation order, and each sprite's image,
// place, depth and scale rule on a screen whose two ratios differ.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenes/MakeUp_View.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// Compares the built makeup stage with two written tables: the full sequence of the layer's
// children, and the image, position, depth, scale and visibility of chosen sprites. The stage is
// started afresh for each test on this one screen, whose width and height ratios to the 768 x 1024
// design differ. Positions are compared in design units, while scales are compared with the ratios
// derived from this size, so changing the screen changes the expected scales but not the table.
constexpr Size kScreen{720, 1280};
// These come to 0.9375, 1.25 and their mean 1.09375. As all three differ, a sprite scaled by the
// wrong rule or with its axes swapped cannot match by chance.
constexpr float kRx = 720.f / 768, kRy = 1280.f / 1024, kUniform = (kRx + kRy) / 2;

// Numbers run from 1 to n inclusive, as the node names do: a series of 5 ends in ".5", and n = 0
// gives an empty list.
std::vector<std::string> series(const char* array, int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back(std::string(array) + "." + std::to_string(i));
    return names;
}

TEST(MakeupLayout, BuildsTheLayerInItsCreationOrder) {
    GameHarness game(kScreen);
    game.start(MakeUp_View::createScene());
    std::vector<std::string> names;
    // The scene's first child is the layer that holds the stage. Its children are read in the
    // order they were added, not by depth: the eyeball at depth 4 comes before the character at
    // depth 0.
    for (const auto& child : game.scene()->children()[0]->children()) names.push_back(child->name());

    std::vector<std::string> expected = {"background",  "chair",       "leftEyeWhite", "rightEyeWhite", "eyeball",
                                         "character",   "bottomPanel", "lips",         "eyebrows",      "eyeliner",
                                         "hair",        "earring",     "sidePanel",    "blushList",     "earringList",
                                         "eyeballList", "eyebrowList", "eyelashList",  "eyelinerList"};
    // Adds to the end of the expected list, so the order of the calls below is itself part of what
    // is tested.
    const auto append = [&](const std::vector<std::string>& more) {
        expected.insert(expected.end(), more.begin(), more.end());
    };
    append(series("eyeshadowShades", 5));
    append({"hairList", "lipsList"});
    append(series("eyeshadowLayers", 5));
    // These four series are created side by side, one of each per number: blush 1, eyebrow 1,
    // eyelash 1, eyeliner 1, then blush 2 and so on, 32 names in all. Appending each series whole
    // would give the same names in the wrong order.
    for (int i = 1; i <= 8; ++i) {
        for (const char* layers : {"blushLayers", "eyebrowLayers", "eyelashLayers", "eyelinerLayers"}) {
            expected.push_back(std::string(layers) + "." + std::to_string(i));
        }
    }
    // Lips have 7 layers rather than 8 and follow the interleaved group, so they stay out of that
    // loop.
    append(series("lipsLayers", 7));
    append({"canvas",        "eraser",        "blushTool",   "eyebrowTool",   "lipsTool",    "eyelashTool",
            "eyelinerTool",  "eyeshadowTool", "gearButton",  "soundButton",   "menuButton",  "nextArrow",
            "previousArrow", "blushPage",     "earringPage", "eyeballPage",   "eyebrowPage", "eyelashPage",
            "eyelinerPage",  "hairPage",      "lipsPage",    "eyeshadowPage", "nextButton"});
    // Whole lists are compared, so a missing, extra or swapped node fails, and a node added to the
    // stage needs its name here at the matching place.
    EXPECT_EQ(names, expected);
}

TEST(MakeupLayout, EverySpriteHasItsImagePlaceDepthAndScaleRule) {
    struct Row {
        const char* name;
        const char* image;
        Vec2 at;  // design units
        int z;
        // True when both axes take the mean ratio, which keeps the image's shape; false when each
        // axis takes its own ratio and the image stretches with the screen.
        bool uniform;
    };
    // Long series are represented by one or two members. Items out of use are placed off screen,
    // not hidden: a waiting page at x 1200 lands at 1200 * 0.9375 = 1125 on a screen 720 wide, and
    // the closed side panel at -200 lands at -187.5.
    const Row rows[] = {
        {"background", "MakeUp_BG.png", {384, 512}, 0, false},
        {"chair", "MakeUp_Chair.png", {384, 304}, 0, false},
        {"leftEyeWhite", "MakeUp_L_back_White_eye_part.png", {299, 587}, 0, false},
        {"rightEyeWhite", "MakeUp_R_back_White_eye_part.png", {486, 587}, 0, false},
        {"eyeball", "MakeUp_Use_Eyeball_1.png", {390, 589}, 4, false},
        {"character", "MakeUp_Character.png", {397, 432}, 0, false},
        {"bottomPanel", "MakeUp_Panel.png", {384, 113}, 15, false},
        {"lips", "MakeUp_Use_Lips_1.png", {393, 415}, 0, false},
        {"eyebrows", "MakeUp_eyebrows.png", {389, 642}, 0, false},
        {"eyeliner", "MakeUp_eyeliner.png", {392, 590}, 0, false},
        {"hair", "MakeUp_Use_Hair_1.png", {386, 622}, 10, false},
        {"earring", "MakeUp_Use_Earring_5.png", {392, 489}, 10, false},
        {"sidePanel", "MakeUp_Side_Panel.png", {-200, 531}, 15, false},
        {"eyeshadowShades.1", "MakeUp_Side_EyeShadow_1.png", {-100000, 732}, 20, false},
        {"eyeshadowShades.5", "MakeUp_Side_EyeShadow_5.png", {-10000, 332}, 20, false},
        {"eyeshadowLayers.2", "MakeUp_Use_Eyeshadow_2.png", {391, 618}, 1, false},
        {"blushLayers.8", "MakeUp_Use_Blush_8.png", {387, 423}, 1, false},
        {"eyebrowLayers.1", "MakeUp_Use_Eyebrow_1.png", {389, 641}, 1, false},
        {"eyelashLayers.4", "MakeUp_Use_Eyelash_4.png", {394, 601}, 1, false},
        {"eyelinerLayers.6", "MakeUp_Use_Eyeliner_6.png", {391, 592}, 1, false},
        {"lipsLayers.7", "MakeUp_Use_Lips_7.png", {394, 416}, 1, false},
        {"blushTool", "MakeUp_Blusher_move.png", {1000000, 100000}, 1000, false},
        {"eyebrowTool", "MakeUp_Eyebrow_Pencil_panel.png", {100000, 100000}, 100, false},
        {"lipsTool", "MakeUp_Lipstick_panel.png", {100000, 10000}, 100, false},
        {"eyelashTool", "MakeUp_Eyelash_Move.png", {10000, 100000}, 100, false},
        {"eyelinerTool", "MakeUp_eyeliner_move.png", {100000, 10000}, 100, false},
        {"eyeshadowTool", "MakeUp_eyeshadow_Move.png", {100000, 100000}, 100, false},
        {"gearButton", "Main_Setting.png", {701, 866}, 30, true},
        {"soundButton", "Main_Sound_On.png", {701, 866}, 28, true},
        {"menuButton", "Main_Menu.png", {701, 866}, 28, true},
        {"nextArrow", "Level_Next_btn.png", {708, 114}, 30, false},
        {"previousArrow", "Level_Previous_btn.png", {65, 114}, 30, false},
        {"blushPage", "MakeUp_Blusher_Panel.png", {375, 95}, 30, false},
        {"earringPage", "MakeUp_Earing_Stand_Panel.png", {1200, 95}, 30, false},
        {"eyeballPage", "MakeUp_Eyelance_panel.png", {1200, 95}, 30, false},
        {"eyebrowPage", "MakeUp_Eyebrow_Pencil_panel.png", {1200, 95}, 30, false},
        {"eyelashPage", "MakeUp_Eyelash_panel.png", {1200, 95}, 30, false},
        {"eyelinerPage", "MakeUp_Eyeliner_panel.png", {1200, 95}, 30, false},
        {"hairPage", "MakeUp_hair_brush_panel.png", {1200, 95}, 30, false},
        {"lipsPage", "MakeUp_Lipstick_panel.png", {1200, 95}, 30, false},
        {"eyeshadowPage", "MakeUp_eyeshadow_panel.png", {1200, 95}, 30, false},
        {"nextButton", "Main_Next.png", {1200, 95}, 30, true},
    };
    GameHarness game(kScreen);
    game.start(MakeUp_View::createScene());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The cast is unchecked, so every row must name a sprite.
        const auto& sprite = static_cast<const Sprite&>(game.node(r.name));
        EXPECT_EQ(sprite.image(), r.image);
        const Vec2 at = game.designPosition(r.name);
        // The tolerance grows with the distance because floats get coarser: about 0.01 at x 384,
        // but 1.01 at 1000000, where neighbouring floats are already 0.0625 apart and the position
        // has been scaled to the screen and back.
        EXPECT_NEAR(at.x, r.at.x, 1e-2f + std::abs(r.at.x) * 1e-6f);
        EXPECT_NEAR(at.y, r.at.y, 1e-2f + std::abs(r.at.y) * 1e-6f);
        EXPECT_EQ(sprite.localZOrder(), r.z);
        // On this screen the hair is expected at 0.9375 by 1.25 and the gear button at 1.09375 on
        // both axes.
        EXPECT_FLOAT_EQ(sprite.scaleX(), r.uniform ? kUniform : kRx);
        EXPECT_FLOAT_EQ(sprite.scaleY(), r.uniform ? kUniform : kRy);
        // The dot in the search text ties the match to numbered layer nodes such as
        // "blushLayers.8". Those start hidden until used, while every other row must be visible,
        // even where it stands off screen.
        const bool layer = std::string(r.name).find("Layers.") != std::string::npos;
        EXPECT_EQ(sprite.isVisible(), !layer);
    }
    // The canvas fills the screen above the face; the eraser waits in screen points.
    EXPECT_EQ(game.node("canvas").localZOrder(), 3);
    // The eraser is checked apart from the table because its position is in raw screen points, not
    // design units, and its scale follows neither of the table's two rules.
    const Node& eraser = game.node("eraser");
    EXPECT_EQ(eraser.localZOrder(), -1);
    EXPECT_FLOAT_EQ(eraser.position().x, 100000);
    EXPECT_FLOAT_EQ(eraser.position().y, 100000);
    // Twice the axis ratio times 0.3, so 0.5625 across and 0.75 up. The product is taken in double
    // and narrowed at the end, so it is rounded to float only once.
    EXPECT_FLOAT_EQ(eraser.scaleX(), static_cast<float>(2.0 * static_cast<double>(kRx) * 0.3));
    EXPECT_FLOAT_EQ(eraser.scaleY(), static_cast<float>(2.0 * static_cast<double>(kRy) * 0.3));
}

}  // namespace
