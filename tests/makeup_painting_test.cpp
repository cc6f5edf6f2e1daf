// The makeup stage's painting: the snapshot each painted item retakes, the eraser
// stroke that reveals exactly the chosen item, the release, and tools put away.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "platform/Widgets.h"
#include "scenes/MakeUp_View.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"
#include "support/MakeupDriver.h"

using namespace engine;

namespace {

// Design points on the face, and the finger that puts the eraser (50 units up) there.
constexpr Vec2 kCheek{280, 492};
constexpr Vec2 kLips{393, 418};
constexpr Vec2 kLid{299, 625};
constexpr Vec2 kFar{700, 700};
Vec2 fingerFor(Vec2 p) { return {p.x, p.y - 50}; }

class MakeupPainting : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(MakeUp_View::createScene());
        bareCheek = stage.canvasAt(kCheek);
    }
    GameHarness game;
    MakeupDriver stage{game};
    Color4B bareCheek;
};

TEST_F(MakeupPainting, AStrokeRevealsExactlyTheChosenItemAndTheReleaseParksTheTool) {
    stage.open(0);
    stage.tapItem("blushList", "blushButtons.3");
    const auto& blushList = static_cast<const ScrollView&>(game.node("blushList"));
    ASSERT_FALSE(blushList.isTouchEnabled());
    const Vec2 f = fingerFor(kCheek);
    game.down(f.x - 10, f.y);
    game.move(f.x, f.y);
    // While painting the tool sits under the finger and the eraser has punched a hole.
    EXPECT_NEAR(game.designPosition("blushTool").x, f.x, 1e-3);
    EXPECT_NEAR(game.designPosition("blushTool").y, f.y, 1e-3);
    EXPECT_TRUE(stage.onlyVisible("blushLayers", 8, 3));
    EXPECT_EQ(stage.canvasAt(kCheek).a, 0);
    EXPECT_EQ(stage.canvasAt(kFar).a, 255);
    EXPECT_EQ(game.node("blushLayers.3").localZOrder(), 2);
    EXPECT_EQ(game.node("lipsLayers.7").localZOrder(), 2);
    game.up(f.x, f.y);
    EXPECT_FLOAT_EQ(game.designPosition("blushTool").x, 100000);
    EXPECT_FLOAT_EQ(game.designPosition("blushTool").y, 1000000);
    EXPECT_TRUE(blushList.isTouchEnabled());
    // Holes stay after the release; the next drag paints nothing more.
    EXPECT_EQ(stage.canvasAt(kCheek).a, 0);
    stage.paint(fingerFor(kLips), fingerFor(kLips), 1);
    EXPECT_EQ(stage.canvasAt(kLips).a, 255);
    EXPECT_EQ(SELECTED_BLUSH, 3);
}

TEST_F(MakeupPainting, AMoveWithNoToolHeldChangesNothingButTheDebugLog) {
    game.clearTrace();
    stage.paint(fingerFor(kCheek), fingerFor(kLips), 6);
    EXPECT_TRUE(same(stage.canvasAt(kCheek), bareCheek));
    EXPECT_EQ(stage.canvasAt(kLips).a, 255);
    EXPECT_TRUE(stage.onlyVisible("blushLayers", 8, 0));
    EXPECT_TRUE(stage.onlyVisible("lipsLayers", 7, 0));
    // One line per move, the last at the finger's end point (393, 368).
    const auto logs = game.events("log");
    ASSERT_EQ(logs.size(), 6u);
    EXPECT_EQ(logs.back()["msg"], "SCALE_RATIO_X====393,SCALE_RATIO_Y====368");
    EXPECT_TRUE(game.effects().empty());
}

// Blush 2 painted, then blush 5 chosen: the new snapshot leaves the blush out. What an
// eyebrow choice then shows depends on whether blush 5 was painted first.
TEST_F(MakeupPainting, ANewItemLeavesItsCategoryOutUntilPaintedAgain) {
    struct Case {
        const char* name;
        bool strokeWithFive;
    };
    Color4B cheekAfterEyebrow[2];
    for (const Case& c : {Case{"eyebrow straight after blush 5", false}, Case{"blush 5 stroke first", true}}) {
        SCOPED_TRACE(c.name);
        GameHarness fresh;
        fresh.start(MakeUp_View::createScene());
        MakeupDriver driver(fresh);
        driver.open(0);
        driver.tapItem("blushList", "blushButtons.2");
        const Vec2 f = fingerFor(kCheek);
        driver.paint(f, {f.x + 4, f.y}, 2);
        ASSERT_EQ(driver.canvasAt(kCheek).a, 0);
        ASSERT_EQ(SELECTED_BLUSH, 2);
        driver.tapItem("blushList", "blushButtons.5");
        // The blush vanishes from view though item 2 is still visible under the canvas.
        EXPECT_TRUE(same(driver.canvasAt(kCheek), bareCheek));
        EXPECT_TRUE(driver.onlyVisible("blushLayers", 8, 2));
        EXPECT_EQ(SELECTED_BLUSH, 0);
        if (c.strokeWithFive) {
            driver.paint(f, {f.x + 4, f.y}, 2);
            EXPECT_TRUE(driver.onlyVisible("blushLayers", 8, 5));
        }
        driver.open(3);
        driver.tapItem("eyebrowList", "eyebrowButtons.1");
        // The eyebrow snapshot draws the visible blush whole (opaque but for rounding).
        cheekAfterEyebrow[c.strokeWithFive ? 1 : 0] = driver.canvasAt(kCheek);
        EXPECT_GE(driver.canvasAt(kCheek).a, 250);
        EXPECT_FALSE(same(driver.canvasAt(kCheek), bareCheek));
        // What is on her cheeks now is what the dress-up stage gets.
        EXPECT_EQ(SELECTED_BLUSH, c.strokeWithFive ? 5 : 2);
    }
    // Blush 2 came back whole in one order, blush 5 in the other.
    EXPECT_FALSE(same(cheekAfterEyebrow[0], cheekAfterEyebrow[1]));
}

TEST_F(MakeupPainting, OpeningACategoryPutsAWaitingToolAwayWithoutPainting) {
    stage.open(7);
    stage.tapItem("lipsList", "lipsButtons.2");
    stage.paint(fingerFor(kLips), {kLips.x + 6, kLips.y - 50}, 2);
    ASSERT_EQ(stage.canvasAt(kLips).a, 0);
    stage.tapItem("lipsList", "lipsButtons.3");
    ASSERT_NEAR(game.designPosition("lipsTool").x, game.centreOf("lipsButtons.3").x + 75, 1.0);
    // The lipstick page is on show: tapping it opens the category again.
    game.tap("lipsPage");
    for (const char* tool : {"blushTool", "eyebrowTool", "eyeshadowTool", "eyelashTool", "eyelinerTool", "lipsTool"}) {
        EXPECT_FLOAT_EQ(game.designPosition(tool).x, 100000) << tool;
        EXPECT_FLOAT_EQ(game.designPosition(tool).y, 1000000) << tool;
    }
    stage.paint(fingerFor(kLips), {kLips.x + 10, kLips.y - 50}, 3);
    // Nothing painted, and the lipstick painted before stays out of the picture.
    EXPECT_EQ(stage.canvasAt(kLips).a, 255);
    EXPECT_TRUE(stage.onlyVisible("lipsLayers", 7, 2));
    // The tool put away gives its list the scrolling back.
    EXPECT_TRUE(static_cast<const ScrollView&>(game.node("lipsList")).isTouchEnabled());
    EXPECT_EQ(SELECTED_LIPS, 0) << "no lipstick shows";
    // The list scrolls again: the last item comes into reach.
    stage.tapItem("lipsList", "lipsButtons.7");
    EXPECT_NEAR(game.designPosition("lipsTool").y, game.centreOf("lipsButtons.7").y, 1.0);
}

TEST_F(MakeupPainting, AShadeTapAndDragPaintInOneGesture) {
    stage.open(8);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(game.designPosition("eyeshadowShades." + std::to_string(i)).x, 52);
    }
    game.clearTrace();
    const Vec2 shade = game.centreOf("eyeshadowShades.2");
    const Vec2 f = fingerFor(kLid);
    game.down(shade.x, shade.y);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Eyeshadow.mp3"});
    EXPECT_EQ(SELECTED_EYESHADOW, 0);
    EXPECT_NEAR(game.designPosition("eyeshadowTool").x, shade.x, 1e-3);
    for (int k = 1; k <= 6; ++k) game.move(shade.x + (f.x - shade.x) * k / 6, shade.y + (f.y - shade.y) * k / 6);
    EXPECT_EQ(stage.canvasAt(kLid).a, 0);
    EXPECT_TRUE(stage.onlyVisible("eyeshadowLayers", 5, 2));
    EXPECT_EQ(SELECTED_EYESHADOW, 2);
    game.up(f.x, f.y);
    EXPECT_FLOAT_EQ(game.designPosition("eyeshadowTool").x, 100000);
    // The shade bounced as an ordinary sprite.
    game.wait(0.3);
    EXPECT_FLOAT_EQ(game.node("eyeshadowShades.2").scaleX(), 1);
}

TEST_F(MakeupPainting, IrisesHairAndEarringsLieAboveTheCanvas) {
    const int canvasZ = game.node("canvas").localZOrder();
    for (const char* above : {"eyeball", "hair", "earring", "bottomPanel", "blushTool", "lipsTool"}) {
        EXPECT_GT(game.node(above).localZOrder(), canvasZ) << above;
    }
    for (const char* below : {"character", "lips", "eyebrows", "eyeliner", "blushLayers.1", "eraser"}) {
        EXPECT_LT(game.node(below).localZOrder(), canvasZ) << below;
    }
}

}  // namespace
