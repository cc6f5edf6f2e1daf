// The spa treatment chain: the tool gate, each step's completion rule at release, the
// hand-overs between the steps, the sounds and their guards, and the next button.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "platform/Sprite.h"
#include "scenes/Spa_View.h"
#include "support/GameHarness.h"
#include "support/SpaStage.h"

using namespace engine;

namespace {

// Plays the spa scene with simulated touches and judges it from outside, by node positions,
// opacities and the recorded trace of sounds, ads and scene changes. A test usually jumps to a
// numbered step with playUpTo, clears the trace so that later counts cover its own touches alone,
// acts, and then waits for the hand-over to see which tool has slid in or stayed. The fixture's
// stage driver is built on its harness, so the harness must stay declared first.
class SpaChain : public ::testing::Test {
protected:
    // A held brush or pad is squeezed to zero width rather than hidden, so the scale tells whether
    // it was taken. The towel is moved away instead and is checked by its position.
    bool pickedUp(const char* tool) { return game.node(tool).scaleX() == 0; }
    Vec2 at(const char* name) { return game.designPosition(name); }
    int opacity(const char* name) { return game.node(name).opacity(); }
    // Keeps just the effects started with the loop flag, so one-shot sounds in the same trace do
    // not disturb the counts.
    std::vector<nlohmann::json> loopedEffects() {
        std::vector<nlohmann::json> out;
        for (const auto& e : game.events("effect")) {
            if (e["loop"] == true) out.push_back(e);
        }
        return out;
    }

    GameHarness game;
    SpaStage spa{game};
};

TEST_F(SpaChain, ToolsOpenTwoPointSixSecondsAfterSetUp) {
    game.start(Spa_View::createScene());
    // The brush starts its slide at 2.5 s; just before 2.6 s a touch on it is ignored.
    game.wait(2.55);
    // Not const, because the brush is sliding and its centre has to be read again before the
    // second touch.
    Vec2 brush = game.centreOf("brushTool");
    game.tap(brush.x, brush.y);
    EXPECT_FALSE(pickedUp("brushTool"));
    // From 2.6 s it is picked up while it is still sliding in.
    game.wait(0.3);
    brush = game.centreOf("brushTool");
    // The brush comes to rest at x 438, so a smaller x proves that it is still on its way in.
    // Without this check the pick-up below could pass on a brush already at rest.
    ASSERT_LT(brush.x, 438);
    game.down(brush.x, brush.y);
    EXPECT_TRUE(pickedUp("brushTool"));
}

TEST_F(SpaChain, TheSettingsCornerWorksBeforeTheToolsOpen) {
    game.start(Spa_View::createScene());
    // Drops what starting the scene recorded, so the sound and the scene change checked below can
    // only come from the taps.
    game.clearTrace();
    game.tap("gearButton");
    EXPECT_EQ(game.effects(), std::vector<std::string>{"button.mp3"});
    game.wait(0.8);
    game.tap("menuButton");
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["scene"], "Level_Screen");
}

TEST_F(SpaChain, BrushingOutsideTheMaskLeavesStepOneOpenAndOneStampInsideFinishesIt) {
    spa.start();
    game.clearTrace();
    spa.stroke("brushTool", {{100, 900}, {650, 300}, {700, 900}});
    EXPECT_TRUE(game.node("maskLayer").isVisible());
    EXPECT_TRUE(game.effects().empty());
    // Had the strokes outside the mask finished the step, the tray and brush would have left by
    // the end of this wait. Finding them at 385 and 438, with the shower still parked at 1200,
    // shows that no hand-over began.
    game.wait(SpaStage::kHandOver);
    EXPECT_FLOAT_EQ(at("maskTray").x, 385);
    EXPECT_FLOAT_EQ(at("brushTool").x, 438);
    EXPECT_FALSE(pickedUp("brushTool"));
    EXPECT_FLOAT_EQ(at("showerTool").x, 1200);

    spa.stroke("brushTool", {{392, 500}});
    ASSERT_EQ(loopedEffects().size(), 1u);
    EXPECT_EQ(loopedEffects()[0]["file"], "Scrubber.mp3");
    // The trace was not cleared between the two strokes. The one outside the mask adds a stop but
    // no looped start, which gives two stops against a single scrub sound.
    EXPECT_EQ(game.events("effects_stop").size(), 2u);  // one per release
    game.wait(SpaStage::kHandOver);
    EXPECT_FLOAT_EQ(at("maskTray").x, -200);
    EXPECT_FLOAT_EQ(at("brushTool").x, -200);
    EXPECT_FLOAT_EQ(at("showerTool").x, 379);
    EXPECT_EQ(game.node("maskLayer").localZOrder(), 2);
}

TEST_F(SpaChain, TouchingTheTrayBesideTheBrushPicksNothingUp) {
    spa.start();
    // The drag starts on the tray and ends at (392, 500), the point where a held brush does stamp
    // the mask. If the tray passed its touch on to the brush, the mask layer would show.
    spa.stroke("maskTray", {{392, 500}});
    game.tap(320, 116);
    EXPECT_FALSE(pickedUp("brushTool"));
    EXPECT_FALSE(game.node("maskLayer").isVisible());
    EXPECT_FLOAT_EQ(at("maskTray").x, 385);
}

TEST_F(SpaChain, TheScrubSoundStartsOnceAHoldAndOnlyWithSoundOn) {
    for (int music : {1, 0}) {
        SCOPED_TRACE(music);
        GameHarness fresh;
        SpaStage stage{fresh};
        // Set after the harness is built and before the scene starts, so the whole run of the
        // stage sees the chosen value.
        MUSIC = music;
        stage.start();
        fresh.clearTrace();
        stage.stroke("brushTool", SpaStage::faceStroke());
        // The stroke makes several moves in one hold, yet with sound on there is just one start.
        // The shower's arrival below shows that the step completes with or without sound.
        EXPECT_EQ(fresh.effects().size(), music == 1 ? 1u : 0u);
        fresh.wait(SpaStage::kHandOver);
        EXPECT_FLOAT_EQ(fresh.designPosition("showerTool").x, 379);
    }
}

TEST_F(SpaChain, TheEightySixthShowerMoveHidesTheMaskAndReadiesTheTowel) {
    spa.playUpTo(2);
    // 85 moves over two holds take the mask to opacity 0 but leave it on the face.
    spa.shower(50);
    // Each move takes 3 from the opacity: 50 moves leave 105, and the next 35 take off the
    // remaining 105 to reach exactly 0. The count carries over from one hold to the next.
    EXPECT_EQ(opacity("maskLayer"), 255 - 3 * 50);
    spa.shower(35);
    EXPECT_EQ(opacity("maskLayer"), 0);
    EXPECT_TRUE(game.node("maskLayer").isVisible());
    game.tap("hangerTowel");
    // A towel that is taken jumps to x 100000, as seen at the end of this test. Still hanging at
    // 65 therefore means the tap was refused, although the mask can no longer be seen.
    EXPECT_FLOAT_EQ(at("hangerTowel").x, 65);
    game.wait(SpaStage::kHandOver);
    EXPECT_FLOAT_EQ(at("showerTool").x, 379);

    game.clearTrace();
    // This is move 86. Reaching opacity 0 is not enough; one move beyond it hides the layer and
    // lets the shower leave.
    spa.shower(1);
    EXPECT_FALSE(game.node("maskLayer").isVisible());
    ASSERT_EQ(loopedEffects().size(), 1u);
    EXPECT_EQ(loopedEffects()[0]["file"], "Shower.mp3");
    game.wait(1.1);
    EXPECT_FLOAT_EQ(at("showerTool").x, 1200);
    EXPECT_TRUE(game.node("handHint").isVisible());
    const Vec2 towel = game.centreOf("hangerTowel");
    game.down(towel.x, towel.y);
    EXPECT_FLOAT_EQ(game.node("hangerTowel").position().x, 100000);
    EXPECT_FALSE(game.node("handHint").isVisible());
}

TEST_F(SpaChain, TheShowerWetsOnlyTheDropsUnderIt) {
    spa.playUpTo(2);
    // The points count from 0 and the node names from 1, so index 2 is the place of drops.3.
    const Vec2 drop = SpaStage::dropPoints()[2];
    spa.stroke("showerTool", std::vector<Vec2>(4, drop));
    // Four moves over the same drop add 3 each, which gives 12.
    EXPECT_EQ(opacity("drops.3"), 12);
    for (const char* dry : {"drops.1", "drops.2", "drops.4", "drops.5", "drops.6", "drops.7", "drops.8"}) {
        EXPECT_EQ(opacity(dry), 0) << dry;
    }
}

TEST_F(SpaChain, ATowelPassWithAWetDropLeftLeavesTheStepOpen) {
    spa.playUpTo(3);
    ASSERT_GT(opacity("drops.1"), 0);
    // Leaves out index 0, the place of drops.1, so exactly that drop stays wet.
    std::vector<Vec2> allButFirst(SpaStage::dropPoints().begin() + 1, SpaStage::dropPoints().end());
    spa.stroke("hangerTowel", allButFirst);
    EXPECT_GT(opacity("drops.1"), 0);
    EXPECT_FLOAT_EQ(at("hangerTowel").x, 65);
    game.wait(SpaStage::kHandOver);
    // The soap is still parked off screen after a full hand-over wait, so the unfinished pass
    // started nothing.
    EXPECT_FLOAT_EQ(at("soapTool").x, 1200);
    // The drops dried so far stay dry; a second pass over the last one finishes the step.
    spa.stroke("hangerTowel", {SpaStage::dropPoints()[0]});
    game.wait(1.4);
    EXPECT_FLOAT_EQ(at("soapTool").x, 373);
}

TEST_F(SpaChain, TheFirstTowelPassLeadsToTheSoapAndTheSecondToTheCucumbers) {
    spa.playUpTo(3);
    game.clearTrace();
    spa.towel();
    ASSERT_EQ(loopedEffects().size(), 1u);
    EXPECT_EQ(loopedEffects()[0]["file"], "towel rub.mp3");
    // The towel is back on the hanger at once; the soap set starts 0.3 s later.
    EXPECT_FLOAT_EQ(at("hangerTowel").x, 65);
    // Stops just short of the 0.3 s delay, when the soap must not have moved yet. The next wait
    // brings the total to 1.4 s, enough for the delay and the slide.
    game.wait(0.25);
    EXPECT_FLOAT_EQ(at("soapTool").x, 1200);
    game.wait(1.15);
    EXPECT_FLOAT_EQ(at("soapStandBack").x, 370);
    EXPECT_FLOAT_EQ(at("soapTool").x, 373);
    EXPECT_FLOAT_EQ(at("soapStandFront").x, 370);
    // The same towel serves two steps. The plate staying parked shows that the first pass did not
    // take the branch meant for the second.
    EXPECT_FLOAT_EQ(at("plate").x, 1200);

    spa.stroke("soapTool", SpaStage::faceStroke());
    EXPECT_TRUE(game.node("foamLayer").isVisible());
    game.wait(SpaStage::kHandOver);
    // The foam follows the same rule as the mask: 85 moves would leave it in place, and the 86th
    // hides it.
    spa.shower(86);
    EXPECT_FALSE(game.node("foamLayer").isVisible());
    game.wait(SpaStage::kHandOver);
    spa.towel();
    game.wait(1.4);
    EXPECT_FLOAT_EQ(at("plate").x, 376);
    EXPECT_FLOAT_EQ(at("leftCucumber").x, 325);
    EXPECT_FLOAT_EQ(at("rightCucumber").x, 419);
    EXPECT_FLOAT_EQ(at("soapTool").x, -200);
}

TEST_F(SpaChain, EachPadNeedsItsOwnHoldAndTheSecondStartsThePlatesExitAtOnce) {
    spa.playUpTo(7);
    // One hold over both eyes lays the left pad only: the hold ends at the first contact.
    spa.stroke("leftCucumber", {{300, 400}, {284, 586}, {400, 586}, {484, 579}});
    // The slice on the plate stays squeezed after the release because its pad now lies on the eye.
    // A pad let go too early gets its width back.
    EXPECT_TRUE(pickedUp("leftCucumber"));
    EXPECT_FALSE(pickedUp("rightCucumber"));
    // An eye target is sent far off screen once its pad is laid, so one still at 484 has not been
    // used.
    EXPECT_FLOAT_EQ(at("rightEyeTarget").x, 484);
    game.wait(SpaStage::kHandOver);
    EXPECT_FLOAT_EQ(at("plate").x, 376);

    const Vec2 slice = game.centreOf("rightCucumber");
    game.down(slice.x, slice.y);
    game.move(484, 579);
    // A few frames are enough to see the plate start moving, well before its slide ends at -200.
    game.frames(6);
    EXPECT_LT(at("plate").x, 376);  // leaving while the finger is still down
    game.up(484, 579);
    game.wait(1.0);
    EXPECT_FLOAT_EQ(at("plate").x, -200);
    game.wait(1.1);
    EXPECT_FLOAT_EQ(at("steamerTool").x, 366);
}

TEST_F(SpaChain, APadLetGoBeforeTheEyeGoesBackOnThePlate) {
    spa.playUpTo(7);
    // The one move stays clear of the right eye at (484, 579), so the release happens without a
    // contact.
    spa.stroke("rightCucumber", {{500, 300}});
    EXPECT_FALSE(pickedUp("rightCucumber"));
    EXPECT_FLOAT_EQ(game.node("rightPadHand").position().x, 100000);
    EXPECT_FLOAT_EQ(at("rightEyeTarget").x, 484);
}

// On a screen of another shape the far-off places still map by the two ratios, so the
// parked sprites stay off screen on both axes.
TEST(SpaParks, OffScreenPlacesAreDesignPointsOnAStretchedScreen) {
    // Against the 768 x 1024 design the ratios are 0.9375 across and 1.25 up. Because they differ,
    // a place that skipped the mapping or used the wrong axis would miss its expected design
    // point.
    const Size tallScreen{720, 1280};
    const auto expectAt = [](const GameHarness& game, const char* name, Vec2 design) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(game.designPosition(name).x, design.x);
        EXPECT_FLOAT_EQ(game.designPosition(name).y, design.y);
    };
    GameHarness early{tallScreen};
    SpaStage first{early};
    first.start();
    // The water and smoke are checked before any tool is used, so these are their places from
    // set-up.
    expectAt(early, "showerWater", {1000000, 100000});
    expectAt(early, "steamerSmoke", {1000000, 100000});
    first.stroke("brushTool", SpaStage::faceStroke());
    expectAt(early, "brushHand", {10000, 100000});
    early.wait(SpaStage::kHandOver);
    // Three moves are far too few to finish the shower step; the release alone must send the hand
    // and water back to their parking places.
    first.shower(3);
    expectAt(early, "showerHand", {10000, 100000});
    expectAt(early, "showerWater", {1000000, 100000});

    GameHarness late{tallScreen};
    SpaStage second{late};
    second.playUpTo(7);
    second.stroke("rightCucumber", {{500, 300}});
    expectAt(late, "rightPadHand", {100000, 100000});
    second.pad("leftCucumber", {284, 586});
    expectAt(late, "leftEyeTarget", {10000, 100000});
    second.pad("rightCucumber", {484, 579});
    expectAt(late, "rightEyeTarget", {1000000, 10000});
    late.wait(SpaStage::kHandOver);
    second.stroke("steamerTool", {});
    expectAt(late, "steamerHand", {100000, 110000});
    // The smoke alone is sent to a screen point.
    EXPECT_FLOAT_EQ(late.node("steamerSmoke").position().x, 10000000);
    EXPECT_FLOAT_EQ(late.node("steamerSmoke").position().y, 100000000);
}

TEST_F(SpaChain, TheSteamerFinishesOnAnyRelease) {
    spa.playUpTo(8);
    // An empty list means touch and release with no move between, the shortest hold there is.
    spa.stroke("steamerTool", {});
    EXPECT_FLOAT_EQ(game.node("steamerSmoke").position().x, 10000000);
    game.wait(SpaStage::kHandOver);
    EXPECT_FLOAT_EQ(at("steamerTool").x, -200);
    EXPECT_FLOAT_EQ(at("tweezerTool").x, 369);
}

TEST_F(SpaChain, TweezerContactsOnOneFallingHairCountAndBothSidesMustPassFour) {
    spa.playUpTo(9);
    game.clearTrace();
    // Five contacts on a single hair are enough for the left side, so the count belongs to the
    // side and not to separate hairs.
    spa.pluck("leftHairs.1", 5);
    EXPECT_EQ(game.effects(), std::vector<std::string>(5, "Twizzer.mp3"));
    // The other left hairs were not touched.
    EXPECT_FLOAT_EQ(at("leftHairs.2").y, 660);
    // Four is the last count that does not pass, so the tweezers stay although the left side is
    // done.
    spa.pluck("rightHairs.1", 4);
    game.wait(SpaStage::kHandOver);
    EXPECT_FLOAT_EQ(at("tweezerTool").x, 369);
    EXPECT_FLOAT_EQ(at("nextButton").x, -200);

    // Another hair on the right brings that side from four to five, which finishes the step.
    spa.pluck("rightHairs.2", 1);
    game.wait(SpaStage::kHandOver);
    EXPECT_FLOAT_EQ(at("tweezerTool").x, -200);
    EXPECT_FLOAT_EQ(at("nextButton").x, 375);
}

TEST_F(SpaChain, NextShowsTheFullScreenAdThenFadesIntoTheMakeupStage) {
    spa.playUpTo(10);
    game.clearTrace();
    game.tap("nextButton");
    const auto& ev = game.engine().trace().events();
    std::vector<std::string> order;
    for (const auto& e : ev) {
        // Keeps the two kinds of event in recorded order, so an ad shown after the scene change
        // would fail the comparison.
        if (e["ev"] == "ad" || e["ev"] == "scene") order.push_back(e["ev"]);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ad", "scene"}));
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"fullscreen"});
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["scene"], "MakeUp_View");
    EXPECT_EQ(game.scenes()[0]["fade"], 0.5);
    EXPECT_TRUE(game.effects().empty());
}

TEST_F(SpaChain, TheNextButtonAnswersOnlyOnceItRestsWhereItSlidTo) {
    spa.playUpTo(9);
    spa.pluck("leftHairs.1", 5);
    spa.pluck("rightHairs.1", 5);
    // The tweezers leave over 1 s, then the button slides in over 1 s: half-way in, a tap
    // on it does nothing.
    game.wait(1.5);
    // These two checks make sure the button really is between its parking place and its resting
    // place. Otherwise the ignored tap would prove nothing.
    ASSERT_GT(at("nextButton").x, -200);
    ASSERT_LT(at("nextButton").x, 375);
    game.clearTrace();
    game.tap("nextButton");
    EXPECT_TRUE(game.adOps().empty());
    EXPECT_TRUE(game.scenes().empty());

    // Brings the total to 2.5 s, past the two slides of 1 s each. The same tap is now answered, so
    // the earlier refusal was due to the movement alone.
    game.wait(1);
    ASSERT_FLOAT_EQ(at("nextButton").x, 375);
    game.tap("nextButton");
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"fullscreen"});
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["scene"], "MakeUp_View");
}

TEST_F(SpaChain, WithSoundOffEveryStepWorksInSilence) {
    GameHarness silent;
    MUSIC = 0;
    SpaStage stage{silent};
    // Getting as far as the next button requires the earlier steps to complete, so this one call
    // covers the chain with sound off.
    stage.playUpTo(10);
    EXPECT_EQ(dynamic_cast<const Sprite&>(silent.node("soundButton")).image(), "Main_Sound_Off.png");
    EXPECT_FLOAT_EQ(silent.musicVolume(), 0);
    silent.tap("nextButton");
    // The trace was never cleared, so this covers the run from its start and not just the last
    // tap.
    EXPECT_TRUE(silent.effects().empty());
    // For the same reason the makeup scene is the second entry here, where tests that clear the
    // trace find it first.
    ASSERT_EQ(silent.scenes().size(), 2u);
    EXPECT_EQ(silent.scenes()[1]["scene"], "MakeUp_View");
}

}  // namespace
