// The hint hand over the hanger in the spa stage, from the title screen on every phone
// screen: it points at the towel whenever the towel is the next tool and not in hand,
// also after a pass that leaves the face wet, and goes once the face is dry.
#include <gtest/gtest.h>

#include <tuple>

#include "support/SpaStage.h"
#include "support/TitleRoute.h"

using namespace engine;

namespace {

// The two towel steps: after the mask's shower and after the foam's.
class TowelHint : public ::testing::TestWithParam<std::tuple<Size, int>> {
protected:
    TowelHint() : game(std::get<0>(GetParam())) {}
    bool hintShown() const { return game.node("handHint").isVisible(); }
    GameHarness game;
    SpaStage spa{game};
};

TEST_P(TowelHint, ComesBackAfterAPassThatLeavesTheFaceWet) {
    const int step = std::get<1>(GetParam());
    openStageFromTitle(game, StagePage::Spa);
    game.wait(2.6);  // the shelf opens
    spa.finishStepsBefore(step);
    ASSERT_TRUE(hintShown());

    const Vec2 towel = game.centreOf("hangerTowel");
    game.down(towel.x, towel.y);
    EXPECT_FALSE(hintShown());
    const std::vector<Vec2>& drops = SpaStage::dropPoints();
    for (std::size_t i = 1; i < drops.size(); ++i) game.move(drops[i].x, drops[i].y);
    EXPECT_FALSE(hintShown());
    game.up(drops.back().x, drops.back().y);
    EXPECT_TRUE(hintShown());
    game.wait(SpaStage::kHandOver);
    EXPECT_TRUE(hintShown());

    // The pass that dries the last drop finishes the step and the hint goes with it.
    spa.stroke("hangerTowel", {drops[0]});
    EXPECT_FALSE(hintShown());
    game.wait(SpaStage::kHandOver);
    EXPECT_FALSE(hintShown());
    EXPECT_FLOAT_EQ(game.designPosition(step == 3 ? "soapTool" : "leftCucumber").x, step == 3 ? 373 : 325);
}

INSTANTIATE_TEST_SUITE_P(Steps, TowelHint,
                         ::testing::Combine(::testing::ValuesIn(phoneScreens()), ::testing::Values(3, 6)),
                         [](const ::testing::TestParamInfo<std::tuple<Size, int>>& p) {
                             return "Step" + std::to_string(std::get<1>(p.param)) + "_" +
                                    screenName(std::get<0>(p.param));
                         });

}  // namespace
