// The dress-up stage's face parts show each makeup choice as the makeup stage draws it, only
// smaller: every dress-up image has the paint colour of the makeup image of the same item
// number, and its painted area is that image's area shrunk by one scale shared by all items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "support/GameHarness.h"
#include "support/ImagePaint.h"

namespace {

struct Category {
    const char* dressup;  // image name up to the item number
    const char* makeup;
    int items;
};

struct Pair {
    std::string name;
    Paint dressup, makeup;
};

std::vector<Pair> facePartPairs() {
    const Category categories[] = {
        {"Dressup_Use_Hair_", "MakeUp_Use_Hair_", 10},      {"Dressup_M_EyeShadow_", "MakeUp_Use_Eyeshadow_", 5},
        {"Dressup_M_Eyebrow_", "MakeUp_Use_Eyebrow_", 8},   {"Dressup_M_Eyelash_", "MakeUp_Use_Eyelash_", 8},
        {"Dressup_M_Eyeliner_", "MakeUp_Use_Eyeliner_", 8}, {"Dressup_M_Blush_", "MakeUp_Use_Blush_", 8},
        {"Dressup_Use_Earring_", "MakeUp_Use_Earring_", 8}, {"Dressup_Use_Eyeball_", "MakeUp_Use_Eyeball_", 8},
        {"Dressup_M_Lips_", "MakeUp_Use_Lips_", 7},
    };
    // Textures belong to an engine, which numbers them.
    GameHarness game;
    engine::TextureCache& images = game.engine().textures();
    std::vector<Pair> pairs;
    for (const Category& c : categories) {
        for (int i = 1; i <= c.items; ++i) {
            const std::string dressName = c.dressup + std::to_string(i) + ".png";
            const auto dress = images.get(dressName);
            const auto makeup = images.get(c.makeup + std::to_string(i) + ".png");
            if (!dress || !makeup) {
                ADD_FAILURE() << "missing image for " << dressName;
                continue;
            }
            pairs.push_back({dressName, paintOf(*dress), paintOf(*makeup)});
        }
    }
    return pairs;
}

TEST(DressUpFaceArt, EveryFacePartIsTheMakeupItemOfItsNumberShrunk) {
    const std::vector<Pair> pairs = facePartPairs();
    ASSERT_FALSE(pairs.empty());
    std::vector<double> shrink;
    for (const Pair& p : pairs) {
        ASSERT_GT(p.makeup.area, 0) << p.name;
        shrink.push_back(p.dressup.area / p.makeup.area);
    }
    std::vector<double> sorted = shrink;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double typical = sorted[sorted.size() / 2];
    EXPECT_LT(typical, 1) << "the dress-up head is the smaller one";
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const Pair& p = pairs[k];
        EXPECT_LT(distance(p.dressup.mean, p.makeup.mean), 0.02) << p.name << " is painted in other colours";
        // Long hair reaches past the bottom of the makeup stage's picture, so allow a little slack.
        EXPECT_NEAR(shrink[k], typical, 0.08 * typical) << p.name << " is another shape";
    }
}

}  // namespace
