// The surgery stage step by step: the layout it starts from, what finishes each target,
// releases with work left, the syringe set down and pressed, the eye tool's push and the
// return step, the laser and the gel, the final completion and the next button.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Globals.h"
#include "platform/Sprite.h"
#include "scenes/Surgery_View.h"
#include "support/GameHarness.h"
#include "support/SurgeryPlay.h"

using namespace engine;

namespace {

// Drives the surgery stage with simulated touches and checks node states, sounds, log lines and
// scene changes after them. The fixture starts a new stage for each test, SurgeryPlay brings it to
// the step in question, and plain down, move and up calls then work that step at exact points. The
// trace keeps growing from the launch on, so tests that expect exact lists clear it first, while
// others count the completions of earlier steps as well. Two tests build their own harness, one to
// repeat a drag on an untouched stage and one for another screen size.
constexpr float kFarOffX = 1000000;

class SurgeryStage : public ::testing::Test {
protected:
    void SetUp() override { play.start(); }
    // A used-up node stays in the scene and is moved far to the right, so it can still be looked
    // up by name. The raw position is compared here, not the design one.
    bool retired(const std::string& name) const { return game.node(name).position().x >= kFarOffX; }
    int opacity(const std::string& name) const { return game.node(name).opacity(); }
    // Hands and syringe pieces are hidden by a scale of 0 while their visible flag stays true, so
    // the tests read the scale to tell whether they show.
    float scaleX(const std::string& name) const { return game.node(name).scaleX(); }
    int count(const std::string& file) const {
        // The result is kept in one vector because begin and end must come from the same
        // container.
        const auto e = game.effects();
        return static_cast<int>(std::count(e.begin(), e.end(), file));
    }
    // Returns the messages in the order they were written, including the line that a move writes.
    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const auto& e : game.events("log")) out.push_back(e["msg"]);
        return out;
    }
    // Must stay declared before play, which is constructed from it; members are built in
    // declaration order.
    GameHarness game;
    SurgeryPlay play{game};
};

TEST_F(SurgeryStage, BuildsTheLayoutInItsCreationOrder) {
    std::vector<std::string> names;
    // The stage's nodes are direct children of the scene's first child. contactProbe has z order
    // 1000 and still stands in the middle of the expected list, so a sort by z before this read
    // would fail the comparison.
    for (const auto& child : game.scene()->children()[0]->children()) names.push_back(child->name());
    std::vector<std::string> expected = {"background",
                                         "chair",
                                         "leftEyeWhite",
                                         "rightEyeWhite",
                                         "leftEyelance",
                                         "rightEyelance",
                                         "character",
                                         "eyeliner",
                                         "eyeBlink",
                                         "lips",
                                         "eyebrows",
                                         "headWrinkles",
                                         "headSpots",
                                         "leftCheekSpots",
                                         "rightCheekSpots",
                                         "leftUnderEyeWrinkles",
                                         "rightUnderEyeWrinkles",
                                         "leftWrinkle",
                                         "rightWrinkle",
                                         "leftCheekWrinkle",
                                         "rightCheekWrinkle",
                                         "tray",
                                         "cottonBottle",
                                         "pluckerTool",
                                         "syringeTool",
                                         "pencilTool",
                                         "eyeTool",
                                         "laserTool",
                                         "pluckerHand",
                                         "syringeHand"};
    // Node names count from 1: series("laserMarks", 3) appends laserMarks.1 to laserMarks.3.
    // SurgeryPlay's zone indexes count from 0, so zone 0 there is injectionTargets.1 here.
    auto series = [&](const char* array, int n) {
        for (int i = 1; i <= n; ++i) expected.push_back(std::string(array) + "." + std::to_string(i));
    };
    series("dirtSpots", 5);
    series("injectionTargets", 5);
    for (const char* n : {"syringeLiquid", "syringeHandle", "syringeFront"}) expected.push_back(n);
    series("pencilLines", 5);
    series("laserMarks", 3);
    series("gelBlobs", 3);
    for (const char* n : {"pencilHand", "laserHand", "eyeTarget", "contactProbe", "eyeToolApplied", "gelTube",
                          "eyeFlash", "lampLight"}) {
        expected.push_back(n);
    }
    series("pluckerArrows", 5);
    series("syringeArrows", 5);
    series("eyeLineArrows", 2);
    expected.push_back("eyeToolArrow");
    series("faceLineArrows", 3);
    series("laserArrows", 3);
    series("gelArrows", 3);
    for (const char* n : {"gearButton", "soundButton", "menuButton", "nextButton", "completionPopup"}) {
        expected.push_back(n);
    }
    // Checks the expected list itself: 30 names to start with, 32 targets, pieces and tools, 22
    // hint arrows, then 4 buttons and the popup make 89.
    EXPECT_EQ(expected.size(), 89u);
    EXPECT_EQ(names, expected);
}

TEST_F(SurgeryStage, EveryRowAndHintArrowStartsWithItsPlaceScaleAndState) {
    struct Row {
        const char* name;
        float x, y;
        float scale;  // times the ratios
        int opacity;
        int z;
        bool visible;
    };
    // Waiting nodes are hidden in different ways, and the row tells which. Targets, lines and
    // marks have opacity 0, hands and gel blobs have scale 0, later tools stand at x 1200 beyond
    // the 768-wide design, and the next button has its visible flag off.
    const Row rows[] = {
        {"background", 384, 512, 1, 255, 0, true},
        {"chair", 383, 270, 1, 255, 0, true},
        {"leftEyeWhite", 282, 588, 1, 255, 0, true},
        {"rightEyeWhite", 473, 592, 1, 255, 0, true},
        {"leftEyelance", 282, 588, 1, 255, 0, true},
        {"rightEyelance", 473, 592, 1, 255, 0, true},
        {"character", 383, 437, 1, 255, 0, true},
        {"eyeliner", 376, 594, 1, 255, 0, true},
        {"eyeBlink", 377, 600, 1, 255, 0, true},
        {"lips", 377, 419, 1, 255, 0, true},
        {"eyebrows", 380, 647, 1, 255, 0, true},
        {"headWrinkles", 386, 703, 1, 255, 0, true},
        {"headSpots", 388, 717, 1, 255, 0, true},
        {"leftCheekSpots", 276, 519, 1, 255, 0, true},
        {"rightCheekSpots", 475, 522, 1, 255, 0, true},
        {"leftUnderEyeWrinkles", 279, 549, 1, 255, 0, true},
        {"rightUnderEyeWrinkles", 480, 549, 1, 255, 0, true},
        {"leftWrinkle", 278, 423, 1, 255, 0, true},
        {"rightWrinkle", 477, 421, 1, 255, 0, true},
        {"leftCheekWrinkle", 309, 541, 1, 255, 0, true},
        {"rightCheekWrinkle", 447, 537, 1, 255, 0, true},
        {"tray", 381, 105, 1, 255, 0, true},
        {"cottonBottle", 343, 152, 1, 255, 0, true},
        {"pluckerTool", 429, 127, 1, 255, 0, true},
        {"syringeTool", 1200, 125, 1, 255, 0, true},
        {"pencilTool", 1200, 121, 1, 255, 0, true},
        {"eyeTool", 1200, 128, 1, 255, 0, true},
        {"laserTool", 1200, 125, 1, 255, 0, true},
        {"pluckerHand", 435, 142, 0, 255, 0, true},
        {"syringeHand", 399, 134, 0, 255, 0, true},
        {"dirtSpots.1", 385, 694, 1, 0, 0, true},
        {"dirtSpots.2", 438, 545, 0.7f, 0, 0, true},
        {"dirtSpots.3", 320, 547, 0.7f, 0, 0, true},
        {"dirtSpots.4", 475, 417, 0.7f, 0, 0, true},
        {"dirtSpots.5", 284, 414, 0.7f, 0, 0, true},
        {"injectionTargets.1", 383, 696, 1, 0, 0, true},
        {"injectionTargets.2", 442, 547, 0.5f, 0, 0, true},
        {"injectionTargets.3", 315, 550, 0.5f, 0, 0, true},
        {"injectionTargets.4", 464, 412, 0.5f, 0, 0, true},
        {"injectionTargets.5", 295, 417, 0.5f, 0, 0, true},
        {"syringeLiquid", 362, 368, 0, 255, 0, true},
        {"syringeHandle", 436, 310, 0, 255, 0, true},
        {"syringeFront", 361, 363, 0, 255, 0, true},
        {"pencilLines.1", 282, 557, 1, 0, 0, true},
        {"pencilLines.2", 474, 556, 1, 0, 0, true},
        {"pencilLines.3", 389, 712, 1, 0, 0, true},
        {"pencilLines.4", 275, 506, 1, 0, 0, true},
        {"pencilLines.5", 478, 512, 1, 0, 0, true},
        {"laserMarks.1", 275, 506, 1, 0, 0, true},
        {"laserMarks.2", 480, 508, 1, 0, 0, true},
        {"laserMarks.3", 388, 716, 1, 0, 0, true},
        {"gelBlobs.1", 386, 704, 0, 255, 0, true},
        {"gelBlobs.2", 271, 517, 0, 255, 0, true},
        {"gelBlobs.3", 475, 508, 0, 255, 0, true},
        {"pencilHand", 372, 145, 0, 255, 0, true},
        {"laserHand", 359, 3, 0, 255, 0, true},
        {"eyeTarget", 381, 559, 0.7f, 0, 0, true},
        {"contactProbe", 284, 414, 0.2f, 0, 1000, true},
        {"eyeToolApplied", 374, 581, 0, 255, 0, true},
        {"gelTube", 1200, 116, 1, 255, 0, true},
        {"eyeFlash", 272, 607, 0, 255, 0, true},
        {"lampLight", -40, 757, 0, 255, 0, true},
        {"gearButton", 701, 866, 1, 255, 30, true},
        {"soundButton", 701, 866, 1, 255, 28, true},
        {"menuButton", 701, 866, 1, 255, 28, true},
        {"nextButton", 371, 113, 1, 255, 28, false},
        {"completionPopup", 384, 512, 1, 0, 100, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Node& n = game.node(r.name);
        EXPECT_NEAR(game.designPosition(r.name).x, r.x, 1e-3);
        EXPECT_NEAR(game.designPosition(r.name).y, r.y, 1e-3);
        // The raw scale is compared with the design scale, which works because both screen ratios
        // are 1 here; on another screen the expected value would need its ratio, as in the test on
        // the taller screen.
        EXPECT_NEAR(n.scaleX(), r.scale, 1e-3);
        EXPECT_EQ(n.opacity(), r.opacity);
        EXPECT_EQ(n.localZOrder(), r.z);
        EXPECT_EQ(n.isVisible(), r.visible);
    }
    // The anchor decides which point of the picture sits on the node's position. A changed anchor
    // would shift the drawn laser while its row above still passed.
    EXPECT_FLOAT_EQ(game.node("laserHand").anchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(game.node("laserHand").anchorPoint().y, 0.8f);

    struct Arrow {
        const char* name;
        float x, y;
        bool mirrored;
        float rotation;
    };
    // Arrows to the right of the design's middle, x 384, are mirrored and the others are not. The
    // eye tool's arrow is the one with a rotation.
    const Arrow arrows[] = {
        {"pluckerArrows.1", 299, 705, false, 0},   // A1
        {"pluckerArrows.2", 480, 537, true, 0},    // A2
        {"pluckerArrows.3", 288, 555, false, 0},   // A3
        {"pluckerArrows.4", 490, 412, true, 0},    // A4
        {"pluckerArrows.5", 268, 423, false, 0},   // A5
        {"syringeArrows.1", 383, 693, false, 0},   // A6
        {"syringeArrows.2", 480, 537, true, 0},    // A7
        {"syringeArrows.3", 288, 555, false, 0},   // A8
        {"syringeArrows.4", 490, 412, true, 0},    // A9
        {"syringeArrows.5", 268, 423, false, 0},   // A10
        {"eyeLineArrows.1", 225, 563, false, 0},   // A11
        {"eyeLineArrows.2", 515, 551, true, 0},    // A12
        {"eyeToolArrow", 362, 607, false, 50},     // A13
        {"faceLineArrows.1", 354, 701, false, 0},  // A14
        {"faceLineArrows.2", 242, 517, false, 0},  // A15
        {"faceLineArrows.3", 466, 519, true, 0},   // A16
        {"laserArrows.1", 354, 701, false, 0},     // A17
        {"laserArrows.2", 242, 517, false, 0},     // A18
        {"laserArrows.3", 466, 519, true, 0},      // A19
        {"gelArrows.1", 354, 701, false, 0},       // A20
        {"gelArrows.2", 242, 517, false, 0},       // A21
        {"gelArrows.3", 466, 519, true, 0},        // A22
    };
    for (const Arrow& a : arrows) {
        SCOPED_TRACE(a.name);
        // Mirroring is read from Sprite, not Node. A cast to a reference throws when the node is
        // no Sprite, so a wrong type fails the test instead of passing unnoticed.
        const auto& arrow = dynamic_cast<const Sprite&>(game.node(a.name));
        EXPECT_NEAR(game.designPosition(a.name).x, a.x, 1e-3);
        EXPECT_NEAR(game.designPosition(a.name).y, a.y, 1e-3);
        EXPECT_EQ(arrow.isFlippedX(), a.mirrored);
        EXPECT_FLOAT_EQ(arrow.rotation(), a.rotation);
        EXPECT_FALSE(arrow.isVisible());
        // The pulse already runs while the arrow is hidden, hence one running action on an
        // invisible node.
        EXPECT_EQ(arrow.numberOfRunningActions(), 1);  // the pulse
    }
}

TEST_F(SurgeryStage, ADirtSpotIsCleanedOnItsFiftySecondTouchingMove) {
    game.down(429, 127);
    EXPECT_TRUE(game.node("pluckerArrows.1").isVisible());
    // The finger works 70 units below the spot, here 694 - 70 = 624. Each touching move adds 5 to
    // the opacity, so 51 moves give 51 x 5 = 255; the spot is then full but not yet finished, and
    // no fade runs.
    play.rub(385, 624, 51);
    EXPECT_EQ(opacity("dirtSpots.1"), 255);
    EXPECT_EQ(game.node("dirtSpots.1").numberOfRunningActions(), 0);
    // The hint goes away once its spot has been worked on, before the spot is finished.
    EXPECT_TRUE(retired("pluckerArrows.1"));
    // Lifted at 255 the spot stays unfinished; the next hold finishes it on its first touch.
    game.up(385, 624);
    game.down(429, 127);
    EXPECT_EQ(opacity("dirtSpots.1"), 255);
    EXPECT_EQ(game.node("dirtSpots.1").numberOfRunningActions(), 0);
    play.rub(385, 624, 1);
    // The spot was already at 255, so this single touch is the fifty-second one and starts the
    // fade.
    EXPECT_EQ(game.node("dirtSpots.1").numberOfRunningActions(), 1);  // fading away
    game.wait(1.0);
    EXPECT_EQ(opacity("dirtSpots.1"), 0);
    // A finished spot is never worked on again.
    play.rub(385, 624, 3);
    EXPECT_EQ(opacity("dirtSpots.1"), 0);
}

TEST_F(SurgeryStage, ReleasingWithASpotLeftPutsThePluckerBackAndKeepsTheWork) {
    game.down(429, 127);
    // 52 moves finish the first spot, and the 20 on the second leave it at 20 x 5 = 100, so the
    // release comes with work left.
    play.rub(385, 624, 52);
    play.rub(438, 475, 20);
    game.up(438, 475);
    // The tray's tool and the hand that follows the finger are two nodes that swap: the release
    // shows the tool, hides the hand and puts the hand back at its starting place.
    EXPECT_FLOAT_EQ(scaleX("pluckerTool"), 1);
    EXPECT_FLOAT_EQ(scaleX("pluckerHand"), 0);
    EXPECT_FLOAT_EQ(game.designPosition("pluckerHand").x, 435);
    EXPECT_FLOAT_EQ(game.designPosition("pluckerHand").y, 142);
    // The third spot was not touched in this hold, yet its hint is hidden once the plucker is
    // back.
    EXPECT_FALSE(game.node("pluckerArrows.3").isVisible());
    EXPECT_EQ(count("item_complete.mp3"), 0);
    // Gives a hand-over time to show itself; the tray still at 381 means that none was under way.
    game.wait(2.0);
    EXPECT_FLOAT_EQ(game.designPosition("tray").x, 381);
    // The second spot resumes from where the first hold left it.
    game.down(429, 127);
    play.rub(438, 475, 1);
    // 20 moves from the first hold and one from this one: 21 x 5 = 105. A lost count would give 5.
    EXPECT_EQ(opacity("dirtSpots.2"), 105);
}

// No wait is needed after plucker(): it returns once the tray is back with the next tool. The
// cotton bottle leaves to the left together with the plucker, both ending at -300.
TEST_F(SurgeryStage, FinishingThePluckerHandsInTheSyringe) {
    play.plucker();
    EXPECT_EQ(count("item_complete.mp3"), 1);
    EXPECT_EQ(count("dish.mp3"), 1);
    EXPECT_FLOAT_EQ(game.designPosition("syringeTool").x, 384);
    EXPECT_FLOAT_EQ(game.designPosition("tray").x, 381);
    EXPECT_TRUE(game.node("tray").isVisible());
    EXPECT_FLOAT_EQ(game.designPosition("pluckerTool").x, -300);
    EXPECT_FLOAT_EQ(game.designPosition("cottonBottle").x, -300);
}

TEST_F(SurgeryStage, TheSyringeIsSetDownOnAZoneAndItsLineWritten) {
    struct Case {
        int zone;
        float x, y;  // the finger
        float handleX, handleY;
        const char* line;  // empty: none
    };
    // The finger stands 100 units below the zone's target, for example 547 - 100 = 447 for zone 2.
    // The handle's place is listed per zone because its distance from the finger varies: 521 - 383
    // = 138 for the first zone, 578 - 442 = 136 for the second.
    const Case cases[] = {{1, 383, 596, 521, 592, ""},
                          {2, 442, 447, 578, 446, "++++++2222222222++++"},
                          {3, 315, 450, 456, 446, "++++++333333333333333++++"},
                          {4, 464, 312, 604, 311, "++++++4444444444444++++"},
                          {5, 295, 317, 436, 310, "++++++5555555555++++"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Each case gets its own game because a syringe already set down would change the next
        // drag. The fixture's game is left alone in this test.
        GameHarness fresh;
        SurgeryPlay stage(fresh);
        stage.start();
        stage.plucker();
        fresh.clearTrace();
        fresh.down(384, 125);
        fresh.move(c.x, c.y);
        // The swap from hand to standing pieces happens on the move that reaches the zone, before
        // the finger lifts.
        EXPECT_FLOAT_EQ(fresh.node("syringeHand").scaleX(), 0);
        EXPECT_FLOAT_EQ(fresh.node("syringeHandle").scaleX(), 1);
        EXPECT_FLOAT_EQ(fresh.designPosition("syringeHandle").x, c.handleX);
        EXPECT_FLOAT_EQ(fresh.designPosition("syringeHandle").y, c.handleY);
        std::vector<std::string> lines;
        for (const auto& e : fresh.events("log")) {
            // The moves write their own coordinate line to the same log, so the zone lines are
            // picked out by their prefix.
            if (std::string(e["msg"]).rfind("++++", 0) == 0) lines.push_back(e["msg"]);
        }
        // An empty string starts with its terminating zero, which makes *c.line false, so zone 1
        // expects an empty list rather than a list holding an empty line.
        EXPECT_EQ(lines, *c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        // The drag has ended: a move over another zone sets nothing down there.
        fresh.move(383, 596);
        EXPECT_FLOAT_EQ(fresh.designPosition("syringeHandle").x, c.handleX);
        fresh.up(383, 596);
        // The tray's syringe stays hidden after the release because the syringe now stands on the
        // zone.
        EXPECT_FLOAT_EQ(fresh.node("syringeTool").scaleX(), 0);
    }
}

TEST_F(SurgeryStage, ThePressTreatsTheZoneAfterOneSecond) {
    play.plucker();
    game.down(384, 125);
    game.move(383, 596);
    game.up(383, 596);
    game.clearTrace();
    // The press goes to the handle at (521, 592), not to the point where the finger set the
    // syringe down.
    game.down(521, 592);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"injection.mp3"});
    // The two waits bracket the one-second injection. The press takes one frame and 0.9 s takes
    // 54, which makes 55 of 60; the further 6 frames pass the mark.
    game.wait(0.9);
    EXPECT_FALSE(retired("headWrinkles"));
    game.wait(0.1);
    EXPECT_TRUE(retired("headWrinkles"));
    EXPECT_TRUE(retired("injectionTargets.1"));
    EXPECT_FLOAT_EQ(scaleX("syringeHandle"), 0);
    EXPECT_FLOAT_EQ(scaleX("syringeTool"), 1);
    // The syringe can be taken again; the treated zone no longer takes it.
    game.up(521, 592);
    game.wait(0.2);
    game.down(384, 125);
    game.move(383, 596);
    // The hand still follows the finger over the treated zone, which shows that nothing was set
    // down; the release then sends the syringe back to the tray.
    EXPECT_FLOAT_EQ(scaleX("syringeHand"), 1);
    game.up(383, 596);
    EXPECT_FLOAT_EQ(scaleX("syringeTool"), 1);
    EXPECT_FLOAT_EQ(scaleX("syringeHandle"), 0);
}

TEST_F(SurgeryStage, ASecondPressWhileTheHandleMovesIsIgnored) {
    // Two presses on the last zone would otherwise complete the step twice.
    play.plucker();
    for (int i = 0; i < 5; ++i) {
        play.setSyringeOn(i);
        game.wait(0.2);
        // setSyringeOn has already pressed the handle, so this tap is the second press. The handle
        // is moving by then, so its place is read at the moment of the tap.
        game.tap(game.centreOf("syringeHandle").x, game.centreOf("syringeHandle").y);
        // With the 0.2 s before the tap this outlasts the one-second injection, so the syringe is
        // back before the next zone.
        game.wait(1.1);
    }
    EXPECT_EQ(count("injection.mp3"), 5);
    EXPECT_EQ(count("item_complete.mp3"), 2);  // the plucker's and the syringe's
    // Leaves time for the hand-over to end, and for a second one to show up in the sound count or
    // in the places of the pencil and tray.
    game.wait(2.0);
    EXPECT_EQ(count("dish.mp3"), 2);
    EXPECT_FLOAT_EQ(game.designPosition("pencilTool").x, 382);
    EXPECT_FLOAT_EQ(game.designPosition("tray").x, 381);
}

TEST_F(SurgeryStage, TheSyringeDroppedBetweenZonesGoesBackToTheTray) {
    play.plucker();
    game.down(384, 125);
    game.move(384, 300);
    game.up(384, 300);
    EXPECT_FLOAT_EQ(scaleX("syringeTool"), 1);
    EXPECT_FLOAT_EQ(scaleX("syringeHand"), 0);
    // 399 is the x the hidden hand starts from, so the next hold begins from the same place as the
    // first.
    EXPECT_FLOAT_EQ(game.designPosition("syringeHand").x, 399);
    for (const char* piece : {"syringeLiquid", "syringeHandle", "syringeFront"}) EXPECT_FLOAT_EQ(scaleX(piece), 0);
    EXPECT_FALSE(game.node("syringeArrows.2").isVisible());
}

TEST_F(SurgeryStage, APencilLineIsDrawnOnItsEleventhStrokeAndKeptAcrossHolds) {
    // upTo includes the step it names: the plucker and the syringe are done and the pencil lies on
    // the tray.
    play.upTo(&SurgeryPlay::syringe);
    game.down(382, 121);
    EXPECT_FLOAT_EQ(scaleX("lampLight"), 1);
    play.rub(312, 477, 6);
    game.up(312, 477);
    // Each stroke adds 5: six make 30, and four more after the lift make 50. The eleventh does not
    // go on to 55 but sets the line to full at once.
    EXPECT_EQ(opacity("pencilLines.1"), 30);
    game.down(382, 121);
    play.rub(312, 477, 4);
    EXPECT_EQ(opacity("pencilLines.1"), 50);
    play.rub(312, 477, 1);
    EXPECT_EQ(opacity("pencilLines.1"), 255);
    // A finished line touched again stays full.
    play.rub(312, 477, 2);
    EXPECT_EQ(opacity("pencilLines.1"), 255);
    game.up(312, 477);
    // The two completions are those of the plucker and the syringe, as the trace was not cleared
    // in this test.
    EXPECT_EQ(count("item_complete.mp3"), 2);  // the right eye's line is still to draw
}

TEST_F(SurgeryStage, TheEyeToolDroppedShortGoesBackAndAHitPushesTheCloseUpAfterOneSecond) {
    play.upTo(&SurgeryPlay::pencilEyes);
    game.down(386, 128);
    EXPECT_FLOAT_EQ(scaleX("eyeFlash"), 1);
    game.move(381, 300);
    game.up(381, 300);
    EXPECT_FLOAT_EQ(game.designPosition("eyeTool").x, 386);
    EXPECT_FLOAT_EQ(game.designPosition("eyeTool").y, 128);
    // The tool is home again, but the flash it switched on when taken stays on after a drop.
    EXPECT_FLOAT_EQ(scaleX("eyeFlash"), 1);

    // Removes the scene changes of the launch, so that an empty list further down means that the
    // close-up has not been pushed yet.
    game.clearTrace();
    game.down(386, 128);
    game.move(381, 559);
    EXPECT_FLOAT_EQ(scaleX("eyeToolApplied"), 1);
    EXPECT_TRUE(retired("eyeToolArrow"));
    // Further moves and the release of this touch do nothing.
    game.move(381, 300);
    game.up(381, 300);
    // After a hit the tray's eye tool is moved far off, neither back to its place nor to the -300
    // where it ends after the close-up.
    EXPECT_GT(game.designPosition("eyeTool").x, 5000);
    // The hit's own frame counts: three frames so far, 56 more make 59 of the 60.
    game.frames(56);
    EXPECT_TRUE(game.scenes().empty());
    game.frames(1);
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["op"], "push");
    EXPECT_EQ(game.scenes()[0]["scene"], "Zoom_View");
}

TEST_F(SurgeryStage, TheReturnStepClearsTheEyesAndBringsThePencilBack) {
    play.upTo(&SurgeryPlay::eyeTool);
    // Plays the close-up to its end, so the stage is on top again and its return step has run when
    // this call comes back.
    play.smoothEyes();
    ASSERT_EQ(game.sceneName(), "Surgery_View");
    EXPECT_TRUE(_Cloth_Done);
    for (const char* gone : {"leftUnderEyeWrinkles", "rightUnderEyeWrinkles", "pencilLines.1", "pencilLines.2",
                             "eyeToolApplied", "eyeTarget"}) {
        EXPECT_TRUE(retired(gone)) << gone;
    }
    EXPECT_FLOAT_EQ(scaleX("eyeFlash"), 0);
    // Time for the eye tool to slide out to the left and the pencil to come in.
    game.wait(2.0);
    EXPECT_FLOAT_EQ(game.designPosition("eyeTool").x, -300);
    EXPECT_FLOAT_EQ(game.designPosition("pencilTool").x, 382);
    EXPECT_FLOAT_EQ(game.designPosition("tray").x, 381);
    // The pencil now works on the face, no longer under the eyes.
    game.down(382, 121);
    EXPECT_TRUE(game.node("faceLineArrows.1").isVisible());
    EXPECT_FALSE(game.node("eyeLineArrows.1").isVisible());
}

TEST_F(SurgeryStage, TheLaserTurnsLinesIntoMarksAndBuzzesOnEveryMove) {
    play.upTo(&SurgeryPlay::pencilFace);
    game.clearTrace();
    game.down(380, 125);
    game.move(100, 300);  // touching nothing still buzzes
    game.move(375, 336);  // left face
    // Two moves, two buzzes, though the first touched nothing.
    EXPECT_EQ(count("laser.mp3"), 2);
    EXPECT_EQ(opacity("pencilLines.4"), 0);
    EXPECT_EQ(opacity("laserMarks.1"), 255);
    EXPECT_TRUE(retired("leftCheekSpots"));
    EXPECT_FALSE(retired("rightCheekSpots"));
    game.up(375, 336);
    // Lifting the finger cuts the buzzing with a single stop.
    EXPECT_EQ(game.events("effects_stop").size(), 1u);
    EXPECT_EQ(count("item_complete.mp3"), 0);
    game.down(380, 125);
    // The laser works from 100 right of and 170 below its mark: 480 + 100 = 580 and 508 - 170 =
    // 338. The forehead point in the next move follows the same sum.
    game.move(580, 338);
    game.move(488, 546);
    game.up(488, 546);
    // The left cheek was kept from the first hold, so these two areas complete the step, and they
    // do so once.
    EXPECT_EQ(count("item_complete.mp3"), 1);
    for (const char* spots : {"rightCheekSpots", "headSpots"}) EXPECT_TRUE(retired(spots)) << spots;
    EXPECT_EQ(opacity("laserMarks.3"), 255);
}

TEST_F(SurgeryStage, TheGelCompletesTheStageAndTheNextButtonLeadsToTheSpa) {
    play.upTo(&SurgeryPlay::laser);
    game.clearTrace();
    game.tap(371, 113);  // the hidden next button does nothing
    EXPECT_TRUE(game.scenes().empty());
    game.clearTrace();
    game.down(437, 116);
    EXPECT_FLOAT_EQ(scaleX("lampLight"), 0);
    // The gel finger works 80 below the mark, 506 - 80 = 426. The blob that grows is number 2,
    // since the first blob is the forehead's, whereas the left cheek's mark is number 1.
    game.move(275, 426);
    EXPECT_TRUE(retired("laserMarks.1"));
    game.wait(0.5);
    EXPECT_FLOAT_EQ(scaleX("gelBlobs.2"), 1);
    game.wait(0.8);
    EXPECT_FLOAT_EQ(scaleX("gelBlobs.2"), 1);  // the blob rests a second, then shrinks away
    // The checks fall about 0.5, 1.3 and 2.1 s after the touch: grown, still whole, and gone. The
    // finger stays down all the while.
    game.wait(0.8);
    EXPECT_FLOAT_EQ(scaleX("gelBlobs.2"), 0);
    game.move(480, 428);
    game.up(480, 428);
    // Two of the three areas are done at this release, so the popup must not show yet.
    EXPECT_EQ(opacity("completionPopup"), 0);
    game.down(437, 116);
    game.move(388, 636);
    game.up(388, 636);
    EXPECT_EQ(opacity("completionPopup"), 255);
    EXPECT_TRUE(game.node("nextButton").isVisible());
    EXPECT_EQ(count("menu_complete.mp3"), 1);
    // The last step plays the stage's own completion sound in place of the one the earlier steps
    // use.
    EXPECT_EQ(count("item_complete.mp3"), 0);
    game.wait(1.5);
    // No tool follows the gel, so the tray does not come back to 381 but stays hidden off the
    // right edge.
    EXPECT_FALSE(game.node("tray").isVisible());
    EXPECT_FLOAT_EQ(game.designPosition("tray").x, 1200);
    EXPECT_FLOAT_EQ(game.designPosition("gelTube").x, -300);

    // The same point as the tap at the start of this test, which now works because the button has
    // become visible.
    game.tap(371, 113);
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"fullscreen"});
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["scene"], "Spa_View");
    EXPECT_EQ(game.scenes()[0]["fade"], 0.5);
}

TEST_F(SurgeryStage, AMoveWithNoToolStillWritesTheTouchLine) {
    game.clearTrace();
    game.down(100, 900);
    game.move(120, 901);
    const auto lines = logLines();
    // The touch-down writes nothing, so the single line comes from the move and carries its
    // coordinates, 120 and 901.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "SCALE_RATIO_X====120,SCALE_RATIO_Y====901");
}

}  // namespace

namespace {

// Stands outside the fixture because the screen size has to be given when the harness is built.
TEST(SurgeryStageOnATallerScreen, ReachesAndOffsetsFollowTheTwoRatios) {
    GameHarness game({720, 1280});
    SurgeryPlay play(game);
    play.start();
    // The ratios are 720 / 768 = 0.9375 across and 1280 / 1024 = 1.25 up. Buttons use their mean
    // on both axes, (0.9375 + 1.25) / 2 = 1.09375, and so keep their shape, while a dirt spot
    // takes each ratio on its own axis and is stretched.
    EXPECT_FLOAT_EQ(game.node("nextButton").scaleX(), 1.09375f);
    EXPECT_FLOAT_EQ(game.node("gearButton").scaleY(), 1.09375f);
    EXPECT_FLOAT_EQ(game.node("dirtSpots.2").scaleX(), 0.7f * 0.9375f);
    EXPECT_FLOAT_EQ(game.node("dirtSpots.2").scaleY(), 0.7f * 1.25f);
    play.plucker();
    play.syringe();
    // The pencil arrives only if the plucker and the syringe reached their targets, so its place
    // also vouches for the reaches and offsets of both steps on this screen.
    EXPECT_FLOAT_EQ(game.designPosition("pencilTool").x, 382);
    EXPECT_NEAR(game.designPosition("pencilTool").y, 121, 1e-3);
}

}  // namespace
