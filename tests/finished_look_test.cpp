// The finished look is the face the makeup stage last showed: a painted category reaches
// the dress-up stage only while its paint is on her face, every visit starts from the same
// picture, nothing chosen is her starting face, and a tapped shade waits for its stroke.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "platform/Sprite.h"
#include "scenes/MakeUp_View.h"
#include "support/GameHarness.h"
#include "support/MakeupDriver.h"
#include "support/TitleRoute.h"

using namespace engine;

namespace {

// Her face in the dress-up stage, part by part: each part's image, "(none)" when absent.
using Face = std::map<std::string, std::string>;

Face faceOf(const GameHarness& game) {
    Face face;
    for (const char* part :
         {"hair", "eyeBalls", "earring", "eyebrow", "eyeliner", "lips", "eyeshadow", "eyelash", "blush"}) {
        const auto* sprite = dynamic_cast<const Sprite*>(game.scene()->findByName(part));
        face[part] = sprite ? sprite->image() : "(none)";
    }
    return face;
}

// As the makeup stage starts her: its first hair, her own eyes, earring 5, her own grey
// brows, faint liner and lips, and no eyeshadow, lashes or blush.
const Face kStartingFace = {
    {"hair", "Dressup_Use_Hair_1.png"},
    {"eyeBalls", "Dressup_Eyelance.png"},
    {"earring", "Dressup_Use_Earring_5.png"},
    {"eyebrow", "Dressup_Eyebrows.png"},
    {"eyeliner", "Dressup_Eyeliner.png"},
    {"lips", "Dressup_Lips.png"},
    {"eyeshadow", "(none)"},
    {"eyelash", "(none)"},
    {"blush", "(none)"},
};

// The starting face with some parts changed.
Face startingFaceWith(const Face& changes) {
    Face face = kStartingFace;
    for (const auto& [part, image] : changes) face[part] = image;
    return face;
}

// The dress-up part of each painted category (in the order of kPaintedCategories), a point
// of the makeup stage on its paint, and one inside its layer's box clear of any paint.
struct Part {
    const char* sprite;
    const char* pattern;
    Vec2 onPaint;
    Vec2 besidePaint;
};
const Part kParts[] = {
    {"blush", "Dressup_M_Blush_%d.png", {280, 492}, {392, 492}},
    {"eyebrow", "Dressup_M_Eyebrow_%d.png", {299, 648}, {392, 650}},
    {"eyeshadow", "Dressup_M_EyeShadow_%d.png", {299, 630}, {392, 630}},
    {"eyelash", "Dressup_M_Eyelash_%d.png", {299, 613}, {392, 600}},
    {"eyeliner", "Dressup_M_Eyeliner_%d.png", {299, 613}, {392, 600}},
    {"lips", "Dressup_M_Lips_%d.png", {393, 418}, {470, 460}},
};

std::string itemImage(const char* pattern, int item) {
    std::string name = pattern;
    return name.replace(name.find("%d"), 2, std::to_string(item));
}

// Pages the carousel to the next button and takes it into the dress-up stage.
void leaveForDressUp(GameHarness& game, MakeupDriver& stage) {
    stage.pageTo(9);
    game.tap("nextButton");
    game.wait(1);
    ASSERT_EQ(game.sceneName(), "DressUp_View");
}

// ---- a painted category reaches the dress-up stage only with its paint on her ----------

class PaintedChoice : public ::testing::TestWithParam<int> {};

TEST_P(PaintedChoice, ReachesTheFinishedLookOnlyWhileItsPaintShows) {
    const PaintedCategory& painted = kPaintedCategories[GetParam()];
    const Part& part = kParts[GetParam()];
    struct Scenario {
        const char* name;
        void (*play)(MakeupDriver&, const PaintedCategory&, const Part&);
        int shown;  // the item the finished look shows, 0 for none
    };
    const Scenario scenarios[] = {
        {"chosen and painted",
         [](MakeupDriver& s, const PaintedCategory& c, const Part& p) {
             s.choose(c.category, 3);
             s.strokeOver(p.onPaint);
         },
         3},
        {"chosen, not painted", [](MakeupDriver& s, const PaintedCategory& c, const Part&) { s.choose(c.category, 3); },
         0},
        {"painted, then another chosen",
         [](MakeupDriver& s, const PaintedCategory& c, const Part& p) {
             s.choose(c.category, 3);
             s.strokeOver(p.onPaint);
             s.choose(c.category, 5);
         },
         0},
        {"dabbed beside its paint",
         [](MakeupDriver& s, const PaintedCategory& c, const Part& p) {
             s.choose(c.category, 3);
             const Vec2 finger{p.besidePaint.x, p.besidePaint.y - 50};
             s.paint(finger, finger, 1);
         },
         0},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(std::string(painted.category.name) + ": " + scenario.name);
        GameHarness game;
        game.start(MakeUp_View::createScene());
        MakeupDriver stage(game);
        scenario.play(stage, painted, part);
        EXPECT_EQ(*painted.selected, scenario.shown);
        leaveForDressUp(game, stage);
        const Face expected =
            scenario.shown ? startingFaceWith({{part.sprite, itemImage(part.pattern, scenario.shown)}}) : kStartingFace;
        EXPECT_EQ(faceOf(game), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, PaintedChoice, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& category) {
                             return std::string(kPaintedCategories[category.param].category.name);
                         });

// The dab beside the paint lies inside the layer's box: a box test would count it.
TEST(PaintedChoicePoints, TheDabsBesideThePaintLieInsideTheLayersBoxes) {
    GameHarness game;
    game.start(MakeUp_View::createScene());
    for (int i = 0; i < 6; ++i) {
        const Rect box = game.node(std::string(kPaintedCategories[i].layers) + ".3").boundingBox();
        EXPECT_TRUE(box.containsPoint(kParts[i].besidePaint)) << kParts[i].sprite;
    }
}

// ---- the shade tapped, then stroked ----------------------------------------------------

TEST(MakeupShade, ATouchThatPaintsNothingLeavesTheToolWaitingOnItsShade) {
    struct Case {
        const char* name;
        void (*touch)(GameHarness&, Vec2 shade, Vec2 lidFinger);
        bool waits;           // the tool stays on the shade for the next stroke
        bool paintedByTouch;  // the touch itself put the shade on her lids
    };
    const Case cases[] = {
        {"tapped", [](GameHarness& g, Vec2 s, Vec2) { g.tap(s.x, s.y); }, true, false},
        {"dragged off the face and let go",
         [](GameHarness& g, Vec2 s, Vec2) {
             g.down(s.x, s.y);
             g.move(s.x, 760);
             g.move(600, 760);
             g.up(600, 760);
         },
         true, false},
        {"dragged onto the lids", [](GameHarness& g, Vec2 s, Vec2 lid) { g.drag(s.x, s.y, lid.x, lid.y, 8); }, false,
         true},
        {"ended by leaving the foreground",
         [](GameHarness& g, Vec2 s, Vec2) {
             g.down(s.x, s.y);
             g.engine().enterBackground();
             g.engine().enterForeground();
         },
         false, false},
    };
    const Vec2 lid{299, 630}, otherLid{486, 630};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.start(MakeUp_View::createScene());
        MakeupDriver stage(game);
        stage.open(8);
        const Vec2 shade = game.centreOf("eyeshadowShades.3");
        c.touch(game, shade, {lid.x, lid.y - 50});
        EXPECT_EQ(SELECTED_EYESHADOW, c.paintedByTouch ? 3 : 0);
        if (c.waits) {
            EXPECT_NEAR(game.designPosition("eyeshadowTool").x, shade.x, 1e-2);
            EXPECT_NEAR(game.designPosition("eyeshadowTool").y, shade.y, 1e-2);
        } else {
            EXPECT_FLOAT_EQ(game.designPosition("eyeshadowTool").y, 1000000);
        }
        // The next stroke paints the shade when the tool waited for it, and nothing else.
        stage.strokeOver(otherLid);
        EXPECT_EQ(stage.canvasAt(otherLid).a, c.waits ? 0 : 255);
        EXPECT_EQ(SELECTED_EYESHADOW, c.waits || c.paintedByTouch ? 3 : 0);
        EXPECT_FLOAT_EQ(game.designPosition("eyeshadowTool").y, 1000000) << "the stroke put the tool away";
    }
}

// ---- the four cases from the title, on three screens ------------------------------------

class FromTheTitle : public ::testing::TestWithParam<Size> {
protected:
    FromTheTitle() : game(GetParam()) {}
    GameHarness game;
    MakeupDriver stage{game};
};

TEST_P(FromTheTitle, WithNothingChosenSheWearsTheMakeupStagesStartingFace) {
    openStageFromTitle(game, StagePage::DressUp);
    ASSERT_EQ(game.sceneName(), "DressUp_View");
    EXPECT_EQ(faceOf(game), kStartingFace) << "straight from the stage selection";

    GameHarness visited(GetParam());
    MakeupDriver bare(visited);
    openStageFromTitle(visited, StagePage::Makeup);
    bare.open(1);
    bare.open(6);
    leaveForDressUp(visited, bare);
    EXPECT_EQ(faceOf(visited), kStartingFace) << "through a visit that chose nothing";
}

TEST_P(FromTheTitle, AnItemChosenAndNeverPaintedIsNotWorn) {
    openStageFromTitle(game, StagePage::Makeup);
    stage.choose(kPaintedCategories[0].category, 3);
    leaveForDressUp(game, stage);
    EXPECT_EQ(faceOf(game), kStartingFace);
}

TEST_P(FromTheTitle, ASecondVisitStartsBareAndSoDoesTheLookItLeaves) {
    openStageFromTitle(game, StagePage::Makeup);
    stage.choose({"hair", 6, "hairList", "hairButtons"}, 2);
    stage.choose({"eye colour", 2, "eyeballList", "eyeballButtons"}, 3);
    stage.choose({"earrings", 1, "earringList", "earringButtons"}, 3);
    for (int i = 0; i < 6; ++i) {
        stage.choose(kPaintedCategories[i].category, 3);
        stage.strokeOver(kParts[i].onPaint);
    }
    leaveForDressUp(game, stage);
    Face everyThird = {{"hair", "Dressup_Use_Hair_2.png"},
                       {"eyeBalls", "Dressup_Use_Eyeball_3.png"},
                       {"earring", "Dressup_Use_Earring_3.png"}};
    for (const Part& part : kParts) everyThird[part.sprite] = itemImage(part.pattern, 3);
    ASSERT_EQ(faceOf(game), everyThird);

    // The settings menu, the stage selection, the makeup stage again and straight on.
    game.tap("gearButton");
    game.wait(0.7);
    game.tap("menuButton");
    game.wait(1);
    ASSERT_EQ(game.sceneName(), "Level_Screen");
    openStage(game, StagePage::Makeup);
    leaveForDressUp(game, stage);
    EXPECT_EQ(faceOf(game), kStartingFace);
}

TEST_P(FromTheTitle, AShadeTappedThenStrokedIsPaintedAndWorn) {
    openStageFromTitle(game, StagePage::Makeup);
    stage.choose(kPaintedCategories[2].category, 3);
    stage.strokeOver(kParts[2].onPaint);
    EXPECT_EQ(stage.canvasAt(kParts[2].onPaint).a, 0);
    leaveForDressUp(game, stage);
    EXPECT_EQ(faceOf(game), startingFaceWith({{"eyeshadow", "Dressup_M_EyeShadow_3.png"}}));
}

INSTANTIATE_TEST_SUITE_P(Screens, FromTheTitle, ::testing::ValuesIn(phoneScreens()),
                         [](const ::testing::TestParamInfo<Size>& screen) { return screenName(screen.param); });

}  // namespace
