// The spa stage's face snapshot: an opaque copy of the scene at set-up, one eraser-sized
// hole per brush move inside the mask, nothing erased outside it, and a fresh copy at the
// soap's pick-up. Also on a screen whose ratios are not 1.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "support/GameHarness.h"
#include "support/SpaStage.h"

using namespace engine;

namespace {

// The eraser image is 92 x 92 units; its stamp sits 50 units above the finger.
constexpr float kStampHalf = 46;
constexpr float kStampRaise = 50;

class SpaCanvas : public ::testing::TestWithParam<Size> {
protected:
    SpaCanvas() : game(GetParam()), rx(GetParam().width / 768), ry(GetParam().height / 1024) {}

    Canvas& canvas() { return dynamic_cast<Canvas&>(game.node("canvas")); }
    // The canvas pixel under a design point.
    Color4B pixel(float x, float y) { return canvas().pixelAt(static_cast<int>(x * rx), static_cast<int>(y * ry)); }
    // Alpha on a coarse grid over the whole canvas, to compare two states.
    std::vector<int> alphaGrid() {
        std::vector<int> out;
        for (float y = 8; y < 1024; y += 32) {
            for (float x = 8; x < 768; x += 32) out.push_back(pixel(x, y).a);
        }
        return out;
    }

    // Opaque, allowing for the software renderer's rounding of alpha at the
    // anti-aliased edges of the sprites copied in.
    static bool opaque(int alpha) { return alpha >= 253; }

    GameHarness game;
    SpaStage spa{game};
    float rx, ry;
};

TEST_P(SpaCanvas, SetUpFillsTheCanvasOpaqueAtTheVisibleSize) {
    spa.start();
    EXPECT_EQ(canvas().pixelWidth(), static_cast<int>(GetParam().width));
    EXPECT_EQ(canvas().pixelHeight(), static_cast<int>(GetParam().height));
    for (int a : alphaGrid()) ASSERT_TRUE(opaque(a)) << a;
    EXPECT_FALSE(game.node("maskLayer").isVisible());
}

TEST_P(SpaCanvas, OneBrushMoveErasesTheStampRectangleOnly) {
    spa.start();
    const Vec2 finger{392, 500};
    const Vec2 stamp{finger.x, finger.y + kStampRaise};
    struct Probe {
        float dx, dy;
        bool erased;
    };
    const float in = kStampHalf - 4, out = kStampHalf + 4;
    const Probe probes[] = {{0, 0, true},     {in, in, true},  {-in, -in, true}, {-in, in, true},  {out, 0, false},
                            {-out, 0, false}, {0, out, false}, {0, -out, false}, {200, 200, false}};
    std::vector<Color4B> before;
    for (const Probe& p : probes) before.push_back(pixel(stamp.x + p.dx, stamp.y + p.dy));

    const Vec2 brush = game.centreOf("brushTool");
    game.down(brush.x, brush.y);
    game.move(finger.x, finger.y);
    for (std::size_t i = 0; i < std::size(probes); ++i) {
        const Probe& p = probes[i];
        const Color4B c = pixel(stamp.x + p.dx, stamp.y + p.dy);
        SCOPED_TRACE("offset (" + std::to_string(p.dx) + ", " + std::to_string(p.dy) + ")");
        ASSERT_TRUE(opaque(before[i].a));
        if (p.erased) {
            EXPECT_EQ(c.a, 0);
        } else {
            EXPECT_EQ(c.a, before[i].a);
            EXPECT_EQ(c.r, before[i].r);
            EXPECT_EQ(c.g, before[i].g);
            EXPECT_EQ(c.b, before[i].b);
        }
    }
    EXPECT_TRUE(game.node("maskLayer").isVisible());
    game.up(finger.x, finger.y);
}

TEST_P(SpaCanvas, BrushingOutsideTheMaskErasesNothing) {
    spa.start();
    const auto before = alphaGrid();
    spa.stroke("brushTool", {{100, 900}, {650, 300}, {700, 900}});
    EXPECT_EQ(alphaGrid(), before);
}

TEST_P(SpaCanvas, TakingUpTheSoapStartsFromAnUntouchedCopy) {
    spa.start();
    const auto untouched = alphaGrid();
    spa.finishStepsBefore(4);
    const auto strokes = SpaStage::faceStroke();
    const Vec2 first = strokes.front();
    // The brush holes of step 1 are still in the canvas when the soap comes.
    ASSERT_EQ(pixel(first.x, first.y + kStampRaise).a, 0);
    const Vec2 soap = game.centreOf("soapTool");
    game.down(soap.x, soap.y);
    EXPECT_TRUE(opaque(pixel(first.x, first.y + kStampRaise).a));
    EXPECT_EQ(alphaGrid(), untouched);
    game.move(first.x, first.y);
    EXPECT_EQ(pixel(first.x, first.y + kStampRaise).a, 0);
    EXPECT_TRUE(game.node("foamLayer").isVisible());
    EXPECT_EQ(game.node("foamLayer").localZOrder(), 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, SpaCanvas, ::testing::Values(Size{768, 1024}, Size{720, 1280}),
                         [](const ::testing::TestParamInfo<Size>& s) {
                             return std::to_string(static_cast<int>(s.param.width)) + "x" +
                                    std::to_string(static_cast<int>(s.param.height));
                         });

}  // namespace
