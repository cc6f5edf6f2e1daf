// The spa chain's hand-overs with badly timed touches: a finished painting tool caught
// as it slides away, and the towel hint when the towel is taken before it is shown.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "support/GameHarness.h"
#include "support/SpaStage.h"

using namespace engine;

namespace {

struct PaintingToolCase {
    const char* tool;
    int step;
    const char* layer;  // what the painting reveals
};

void PrintTo(const PaintingToolCase& c, std::ostream* out) { *out << c.tool; }

class FinishedPaintingTool : public ::testing::TestWithParam<PaintingToolCase> {};

// Touched on its way out, the brush or the soap is not taken up again: the holes it made
// in the canvas stay, and the shower still comes for the layer they reveal.
TEST_P(FinishedPaintingTool, CaughtMidExitLeavesTheCanvasErasedAndTheChainGoesOn) {
    const PaintingToolCase c = GetParam();
    GameHarness game;
    SpaStage spa(game);
    spa.playUpTo(c.step);
    const auto strokes = SpaStage::faceStroke();
    spa.stroke(c.tool, strokes);
    const auto& canvas = dynamic_cast<Canvas&>(game.node("canvas"));
    const Vec2 hole{strokes.front().x, strokes.front().y + 50};
    ASSERT_EQ(canvas.pixelAt(static_cast<int>(hole.x), static_cast<int>(hole.y)).a, 0);
    for (int tap = 0; tap < 3; ++tap) {
        game.wait(0.15);
        const Vec2 at = game.centreOf(c.tool);
        ASSERT_GT(at.x, 0);
        game.tap(at.x, at.y);
        EXPECT_EQ(canvas.pixelAt(static_cast<int>(hole.x), static_cast<int>(hole.y)).a, 0) << "tap " << tap;
    }
    game.wait(SpaStage::kHandOver);
    EXPECT_TRUE(game.node(c.layer).isVisible());
    EXPECT_FLOAT_EQ(game.designPosition(c.tool).x, -200);
    EXPECT_FLOAT_EQ(game.designPosition("showerTool").x, 379);
}

INSTANTIATE_TEST_SUITE_P(Spa, FinishedPaintingTool,
                         ::testing::Values(PaintingToolCase{"brushTool", 1, "maskLayer"},
                                           PaintingToolCase{"soapTool", 4, "foamLayer"}),
                         [](const ::testing::TestParamInfo<PaintingToolCase>& c) { return std::string(c.param.tool); });

// The towel taken while the shower is still leaving: the hint is not shown over the
// towel in hand, nor after its pass, through the steps that follow.
TEST(SpaTowelHint, TakenBeforeTheShowerHasLeftTheHintStaysOff) {
    GameHarness game;
    SpaStage spa(game);
    spa.playUpTo(2);
    spa.shower(86);
    const Vec2 towel = game.centreOf("hangerTowel");
    game.down(towel.x, towel.y);
    game.wait(1.2);
    ASSERT_FLOAT_EQ(game.designPosition("showerTool").x, 1200);
    EXPECT_FALSE(game.node("handHint").isVisible());
    for (const Vec2& p : SpaStage::dropPoints()) game.move(p.x, p.y);
    const Vec2 last = SpaStage::dropPoints().back();
    game.up(last.x, last.y);
    for (int i = 0; i < 4; ++i) {
        game.wait(1.0);
        EXPECT_FALSE(game.node("handHint").isVisible());
    }
    EXPECT_FLOAT_EQ(game.designPosition("soapTool").x, 373);
}

}  // namespace
