// The syringe taken again around its return from an injection, from the title screen on
// every phone screen: whether the finger comes down before it is back, while its pieces
// are still flying off or once all is still, a syringe taken up follows the finger from
// the first move, one set down stays at its zone, and the stage goes on to the pencil.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "support/SurgeryPlay.h"
#include "support/TitleRoute.h"

using namespace engine;

namespace {

// Where the syringe is when the retaking finger comes down.
enum class Phase {
    NotBack,     // still hidden: the touch takes nothing
    PiecesAway,  // back, its pieces still on their 0.1 s way off screen
    HandAway,    // back, the hidden hand still on its 0.3 s way to the tray
    AtRest,      // back and nothing moving
};

struct Retake {
    const char* name;
    int frames;  // frames from the lift of the press to the frame before the retaking touch
    Phase phase;
};

void PrintTo(const Retake& r, std::ostream* out) { *out << r.name; }

// The injection ends, and the syringe is back, in the 58th frame after the press's lift;
// its pieces fly off until the 64th and its hand reaches the tray in the 76th.
const Retake kRetakes[] = {
    {"WellBefore", 49, Phase::NotBack},        {"InTheFrameItReturns", 57, Phase::NotBack},
    {"FirstFrameBack", 58, Phase::PiecesAway}, {"SecondFrameBack", 59, Phase::PiecesAway},
    {"ThirdFrameBack", 60, Phase::PiecesAway}, {"LastFramePiecesFly", 61, Phase::PiecesAway},
    {"PiecesJustGone", 62, Phase::HandAway},   {"HandStillMoving", 70, Phase::HandAway},
    {"AllStill", 90, Phase::AtRest},
};

constexpr Vec2 kTray{384, 125};
constexpr Vec2 kBetweenZones{384, 300};
constexpr Vec2 kZone2Touch{442, 447};
constexpr Vec2 kZone2Handle{578, 446};

class SyringeRetake : public ::testing::TestWithParam<std::tuple<Size, Retake>> {
protected:
    SyringeRetake() : game(std::get<0>(GetParam())) {}
    void expectAt(const std::string& name, Vec2 design) {
        EXPECT_NEAR(game.designPosition(name).x, design.x, 1e-3) << name;
        EXPECT_NEAR(game.designPosition(name).y, design.y, 1e-3) << name;
    }
    GameHarness game;
    SurgeryPlay play{game};
};

TEST_P(SyringeRetake, TheSyringeFollowsTheFingerStaysWhereItIsSetDownAndTheStageGoesOn) {
    const Retake& retake = std::get<1>(GetParam());
    openStageFromTitle(game, StagePage::Surgery);
    play.plucker();
    play.setSyringeOn(0);

    game.frames(retake.frames);
    game.down(kTray.x, kTray.y);
    const bool taken = game.node("syringeHand").scaleX() > 0;
    ASSERT_EQ(taken, retake.phase != Phase::NotBack);
    game.move(kBetweenZones.x, kBetweenZones.y);
    if (taken) {
        expectAt("syringeHand", kBetweenZones);
        ASSERT_EQ(game.node("syringeHandle").numberOfRunningActions() > 0, retake.phase == Phase::PiecesAway);
    }
    game.move(kZone2Touch.x, kZone2Touch.y);
    game.up(kZone2Touch.x, kZone2Touch.y);
    game.wait(0.5);

    if (taken) {
        // Set down on the second zone, the pieces stand there until the press.
        for (const char* piece : {"syringeHandle", "syringeLiquid", "syringeFront"}) {
            EXPECT_GT(game.node(piece).scaleX(), 0) << piece;
        }
        expectAt("syringeHandle", kZone2Handle);
        game.tap(kZone2Handle.x, kZone2Handle.y);
    } else {
        EXPECT_GT(game.node("syringeTool").scaleX(), 0);
        EXPECT_EQ(game.node("syringeHandle").scaleX(), 0);
        play.setSyringeOn(1);
    }
    game.wait(1.1);
    EXPECT_GT(game.designPosition("rightCheekWrinkle").x, 10000);

    for (int zone = 2; zone < 5; ++zone) {
        play.setSyringeOn(zone);
        game.wait(1.1);
    }
    play.waitForTray();
    expectAt("pencilTool", {382, 121});
    expectAt("tray", {381, 105});
}

INSTANTIATE_TEST_SUITE_P(Offsets, SyringeRetake,
                         ::testing::Combine(::testing::ValuesIn(phoneScreens()), ::testing::ValuesIn(kRetakes)),
                         [](const ::testing::TestParamInfo<std::tuple<Size, Retake>>& p) {
                             return std::string(std::get<1>(p.param).name) + "_" + screenName(std::get<0>(p.param));
                         });

}  // namespace
