// Rosabel is one person in every stage: the irises each stage lays into her eyes before any
// choice is made are painted in the same colour.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "support/GameHarness.h"
#include "support/ImagePaint.h"

namespace {

TEST(LadyArt, EveryStageGivesHerTheSameEyes) {
    const char* const irises[] = {"Surgery_L_eyelance.png", "Surgery_R_eyelance.png",   "Spa_L_eyelance.png",
                                  "Spa_R_eyelance.png",     "MakeUp_Use_Eyeball_1.png", "Dressup_Eyelance.png"};
    // Textures belong to an engine, which numbers them.
    GameHarness game;
    engine::TextureCache& images = game.engine().textures();
    const auto first = images.get(irises[0]);
    ASSERT_TRUE(first);
    const Paint reference = paintOf(*first);
    ASSERT_GT(reference.area, 0);
    for (const char* name : irises) {
        const auto image = images.get(name);
        ASSERT_TRUE(image) << name;
        const Paint paint = paintOf(*image);
        EXPECT_LT(distance(paint.mean, reference.mean), 0.05) << name << " has eyes of another colour";
    }
    // Her own colour is a warm brown: more red than green, more green than blue.
    EXPECT_GT(reference.mean[0], reference.mean[1]);
    EXPECT_GT(reference.mean[1], reference.mean[2]);
}

}  // namespace
