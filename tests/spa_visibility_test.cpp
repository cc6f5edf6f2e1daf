// The spa's water drops and the towel's hint as they read on screen: each drop, fully
// wet, stands at 3 : 1 or more to her skin under it (and 2.5 : 1 to the cap's band, where
// two of them lie), and the hint hand stands apart from the wall it is drawn on.
#include <gtest/gtest.h>

#include "support/PaintedPixels.h"
#include "support/SpaStage.h"

using namespace engine;

namespace {

TEST(SpaVisibility, AWetDropStandsOutOnHerSkin) {
    GameHarness game;
    SpaStage spa(game);
    spa.start();
    const Rect cap = game.node("cap").boundingBox();
    int onFace = 0;
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "drops." + std::to_string(i);
        SCOPED_TRACE(name);
        Node& drop = game.node(name);
        // As wet as the shower makes a drop.
        drop.setOpacity(255);
        const std::vector<PaintedPixel> pixels = paintedBy(game, drop);
        drop.setOpacity(0);
        ASSERT_FALSE(pixels.empty());
        const Color4B under = meanWithout(pixels);
        const double contrast = contrastRatio(meanWith(pixels), under);
        const Rect box = drop.boundingBox();
        if (cap.containsPoint({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2})) {
            EXPECT_GE(contrast, 2.5);
        } else {
            ++onFace;
            EXPECT_GE(contrast, 3.0);
        }
    }
    EXPECT_EQ(onFace, 6);
}

TEST(SpaVisibility, TheTowelHintStandsApartFromTheWall) {
    GameHarness game;
    SpaStage spa(game);
    spa.start();
    spa.finishStepsBefore(3);
    Node& hint = game.node("handHint");
    ASSERT_TRUE(hint.isVisible());
    const std::vector<PaintedPixel> pixels = paintedBy(game, hint);
    // The pixels that stand apart from the wall and the bamboo under them: a patch of at
    // least 55 x 55 design units, not an outline around a hand of the wall's lightness.
    int apart = 0;
    for (const PaintedPixel& p : pixels) apart += contrastRatio(p.with, p.without) >= 1.5;
    EXPECT_GE(apart, 55 * 55);
}

}  // namespace
