// Whether a sprite paints inside a rectangle: only the image's pixels that are not fully
// transparent count, wherever anchor, scale, flip and rotation put them.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/Sprite.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

struct PaintCase {
    const char* name;
    float scale;
    bool flipped;
    float rotation;
    Rect rect;  // in the parent's space
    bool paints;
};

void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.name; }

class SpritePaint : public ::testing::TestWithParam<PaintCase> {};

// A 40 x 20 image, transparent but for the 10 x 5 pixels at its top-left corner, centred
// on (100, 100): unturned at scale 1 the paint covers x 80..90, y 105..110.
TEST_P(SpritePaint, OnlyPixelsWithPaintCount) {
    const PaintCase c = GetParam();
    TempAssets assets;
    assets.patchImage("corner.png", 40, 20, 0, 0, 10, 5, {200, 40, 90, 255});
    EngineOptions options;
    options.visibleSize = {200, 200};
    options.assetDir = assets.dir();
    Engine engine(std::move(options));
    auto sprite = Sprite::create("corner.png");
    sprite->setPosition(100, 100);
    sprite->setScale(c.scale);
    sprite->setFlippedX(c.flipped);
    sprite->setRotation(c.rotation);
    // Hidden or faded sprites still have their pixels: what shows is the caller's test.
    sprite->setVisible(false);
    EXPECT_EQ(sprite->paintsInside(c.rect), c.paints);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePaint,
    ::testing::Values(PaintCase{"OnThePatch", 1, false, 0, {{82, 106}, {3, 3}}, true},
                      PaintCase{"InsideTheBoxBesideThePatch", 1, false, 0, {{95, 92}, {20, 10}}, false},
                      PaintCase{"JustBelowThePatch", 1, false, 0, {{80, 100}, {10, 4.4f}}, false},
                      PaintCase{"OutsideTheBox", 1, false, 0, {{0, 0}, {50, 50}}, false},
                      PaintCase{"EmptyRectangle", 1, false, 0, {{82, 106}, {0, 3}}, false},
                      PaintCase{"FlippedPatchIsAtTheRight", 1, true, 0, {{112, 106}, {3, 3}}, true},
                      PaintCase{"FlippedLeavesTheLeftBare", 1, true, 0, {{82, 106}, {3, 3}}, false},
                      PaintCase{"DoubledPatchReachesFurther", 2, false, 0, {{62, 112}, {3, 3}}, true},
                      PaintCase{"ScaleZeroPaintsNothing", 0, false, 0, {{0, 0}, {200, 200}}, false},
                      // Turned half a turn, the top-left corner goes to the bottom right.
                      PaintCase{"HalfTurnPatchAtTheBottomRight", 1, false, 180, {{112, 91}, {3, 3}}, true},
                      PaintCase{"HalfTurnLeavesTheTopLeftBare", 1, false, 180, {{82, 106}, {3, 3}}, false}),
    [](const ::testing::TestParamInfo<PaintCase>& paintCase) { return paintCase.param.name; });

TEST(SpritePaintWithoutImage, PaintsNothing) {
    EngineOptions options;
    Engine engine(std::move(options));
    auto sprite = Sprite::create("No_Such_Image.png");
    EXPECT_FALSE(sprite->paintsInside({{-1000, -1000}, {2000, 2000}}));
}

}  // namespace
