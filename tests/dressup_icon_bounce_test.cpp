// A tapped wardrobe icon bounces and comes back to the scale of its untouched
// neighbours on every screen, whatever its shape, so that its picture and its hit box
// stay as they were. Played from the title screen.
#include <gtest/gtest.h>

#include "support/TitleRoute.h"

using namespace engine;

namespace {

class IconBounce : public ::testing::TestWithParam<Size> {
protected:
    IconBounce() : game(GetParam()) {}
    GameHarness game;
};

TEST_P(IconBounce, ATappedIconKeepsTheScaleOfItsNeighbours) {
    openStageFromTitle(game, StagePage::DressUp);
    const Node& shoes = game.node("shoesIcon");
    const Node& dress = game.node("dressIcon");
    const Rect before = shoes.boundingBox();
    game.tap("shoesIcon");
    // At the top of its bounce, 0.1 s from the touch: 1.1 times its rest on both axes.
    game.frames(4);
    EXPECT_NEAR(shoes.scaleX(), 1.1f * dress.scaleX(), 1e-4);
    EXPECT_NEAR(shoes.scaleY(), 1.1f * dress.scaleY(), 1e-4);
    game.wait(0.3);
    EXPECT_FLOAT_EQ(shoes.scaleX(), dress.scaleX());
    EXPECT_FLOAT_EQ(shoes.scaleY(), dress.scaleY());
    const Rect after = shoes.boundingBox();
    EXPECT_FLOAT_EQ(after.size.width, before.size.width);
    EXPECT_FLOAT_EQ(after.size.height, before.size.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, IconBounce,
                         ::testing::Values(Size{768, 1024}, Size{720, 1280}, Size{1024, 768}, Size{1536, 2048}),
                         [](const ::testing::TestParamInfo<Size>& s) { return screenName(s.param); });

}  // namespace
