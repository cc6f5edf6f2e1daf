// The dress-up stage through the headless engine: the face from the makeup choices, the
// lists, putting items on, the next button, the finished look, sharing and the menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "platform/ParticleEmitter.h"
#include "platform/Sprite.h"
#include "platform/Widgets.h"
#include "scenes/DressUp_View.h"
#include "scenes/catalog/Categories.h"
#include "support/GameHarness.h"
#include "support/Wardrobe.h"

using namespace engine;

namespace {

// The shared fixture: a harness holding the game at one screen size, plus lookups by node name.
// The constructor does not build the scene, so a test calls start() before any lookup, and places
// are read in design units, which keeps the expected numbers the same on every screen size.
class DressUp : public ::testing::Test {
protected:
    // The default argument is what lets the tests instantiate the fixture directly at the design
    // size, while a derived fixture passes another screen.
    explicit DressUp(Size size = {768, 1024}) : game(size) {}

    // Kept out of SetUp so that a test can set the makeup globals before the scene is built. One
    // frame runs and the trace is then emptied, so later checks on sounds, ads and scenes see just
    // what the test itself caused.
    void start() {
        game.start(DressUp_View::createScene());
        game.frames(1);
        game.clearTrace();
    }
    // The cast is to a reference, so a node of another type throws std::bad_cast and fails the
    // test instead of yielding null.
    const Sprite& sprite(const std::string& name) const { return dynamic_cast<const Sprite&>(game.node(name)); }
    Vec2 at(const std::string& name) const { return game.designPosition(name); }
    // Whether a is drawn before (under) b among their parent's children.
    bool drawnUnder(const std::string& a, const std::string& b) const {
        // Both nodes must be siblings: find returns the end for a node that is not among these
        // children, so a b under another parent would count as topmost and the answer would be
        // true.
        const auto& order = game.scene()->findByName(a)->parent()->orderedChildren();
        const auto pos = [&](const std::string& n) {
            return std::find(order.begin(), order.end(), game.scene()->findByName(n)) - order.begin();
        };
        return pos(a) < pos(b);
    }
    // Counts the particle emitters that are direct children of the background's parent. Tests
    // compare the count before and after an action rather than expecting a fixed total.
    int stars() const {
        int n = 0;
        for (const auto& child : game.scene()->findByName("background")->parent()->children()) {
            if (dynamic_cast<const ParticleEmitter*>(child.get())) ++n;
        }
        return n;
    }

    GameHarness game;
};

// Uses EXPECT, so one misplaced node does not hide the others checked after it. The 0.01 tolerance
// absorbs float rounding in the change between screen and design units; near 100000 neighbouring
// floats are already about 0.008 apart.
void expectAt(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2) << what;
}

// ---- set-up ----------------------------------------------------------------------------

// With nothing chosen (0) a part shows her as the makeup stage starts her: hair 1, her own
// eyes, brows, liner and lips, earring 5, and no eyeshadow, lashes or blush.
TEST_F(DressUp, TheFaceFollowsTheMakeupChoicesWithHerStartingFaceForNone) {
    // One row of nine choices and the images they must lead to. The first five images are named in
    // every row or fall back to a default; a null image means the sprite must not exist.
    struct Case {
        int hair, eyeshadow, eyebrow, eyelash, eyeliner, blush, earring, eyeball, lips;
        const char* hairImage;
        const char* eyebrowImage;
        const char* eyelinerImage;
        const char* earringImage;
        const char* eyeshadowImage;  // null: no sprite
        const char* eyelashImage;
        const char* blushImage;
        const char* eyesImage;
        const char* lipsImage;
    };
    // The rows are nothing chosen, everything chosen, and two mixtures showing that each part
    // falls back by itself. In the last row hair 1 gives the same image as no choice, while
    // eyebrow 1 and earring 1 differ from their starting images, so 0 and 1 must stay distinct.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, "Dressup_Use_Hair_1.png", "Dressup_Eyebrows.png", "Dressup_Eyeliner.png",
         "Dressup_Use_Earring_5.png", nullptr, nullptr, nullptr, "Dressup_Eyelance.png", "Dressup_Lips.png"},
        {10, 5, 8, 3, 6, 2, 7, 8, 7, "Dressup_Use_Hair_10.png", "Dressup_M_Eyebrow_8.png", "Dressup_M_Eyeliner_6.png",
         "Dressup_Use_Earring_7.png", "Dressup_M_EyeShadow_5.png", "Dressup_M_Eyelash_3.png", "Dressup_M_Blush_2.png",
         "Dressup_Use_Eyeball_8.png", "Dressup_M_Lips_7.png"},
        {4, 0, 2, 0, 1, 0, 3, 1, 0, "Dressup_Use_Hair_4.png", "Dressup_M_Eyebrow_2.png", "Dressup_M_Eyeliner_1.png",
         "Dressup_Use_Earring_3.png", nullptr, nullptr, nullptr, "Dressup_Use_Eyeball_1.png", "Dressup_Lips.png"},
        {1, 0, 1, 0, 0, 0, 1, 0, 1, "Dressup_Use_Hair_1.png", "Dressup_M_Eyebrow_1.png", "Dressup_Eyeliner.png",
         "Dressup_Use_Earring_1.png", nullptr, nullptr, nullptr, "Dressup_Eyelance.png", "Dressup_M_Lips_1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hairImage);
        // Each row needs its own game, because the scene takes its face from the SELECTED_ globals
        // when it is built. They are therefore set before createScene; changing them later would
        // not test the set-up.
        GameHarness fresh;
        SELECTED_HAIR = c.hair;
        SELECTED_EYESHADOW = c.eyeshadow;
        SELECTED_EYEBRO = c.eyebrow;
        SELECTED_EYELASH = c.eyelash;
        SELECTED_EYELINER = c.eyeliner;
        SELECTED_BLUSH = c.blush;
        SELECTED_EARRING = c.earring;
        SELECTED_EYEBALL = c.eyeball;
        SELECTED_LIPS = c.lips;
        fresh.start(DressUp_View::createScene());
        // A dynamic_cast of a null pointer gives null, so an absent node and a node that is not a
        // sprite both read as "(none)", and presence and file name are checked by one string
        // comparison.
        const auto image = [&](const char* name) {
            const auto* s = dynamic_cast<const Sprite*>(fresh.scene()->findByName(name));
            return s ? s->image() : std::string("(none)");
        };
        EXPECT_EQ(image("hair"), c.hairImage);
        EXPECT_EQ(image("eyebrow"), c.eyebrowImage);
        EXPECT_EQ(image("eyeliner"), c.eyelinerImage);
        EXPECT_EQ(image("earring"), c.earringImage);
        // The null is swapped for the marker first, since comparing a std::string with a null char
        // pointer is undefined behaviour.
        EXPECT_EQ(image("eyeshadow"), c.eyeshadowImage ? c.eyeshadowImage : "(none)");
        EXPECT_EQ(image("eyelash"), c.eyelashImage ? c.eyelashImage : "(none)");
        EXPECT_EQ(image("blush"), c.blushImage ? c.blushImage : "(none)");
        EXPECT_EQ(image("eyeBalls"), c.eyesImage);
        EXPECT_EQ(image("lips"), c.lipsImage);
        EXPECT_TRUE(fresh.events("error").empty());
    }
}

TEST_F(DressUp, StartsDressingWithTheClothesHiddenAndTheFinishButtonsAway) {
    start();
    // The worn sprites exist from the start and are merely invisible, so game.node finds them
    // before anything has been chosen.
    for (const char* worn : {"wornDress", "wornShoes", "wornBag", "wornNecklace"}) {
        EXPECT_FALSE(game.node(worn).isVisible()) << worn;
    }
    // The hand starts at 110; a dress flight later moves it to 80 and the landing to 120, so this
    // value holds just until the first dress is chosen.
    EXPECT_EQ(game.node("hand").localZOrder(), 110);
    // The design picture is 768 wide and 1024 high, so x 1200 lies off its right edge, negative x
    // values such as -300 off its left, and the lists parked at 10000 or more far above its top.
    expectAt(at("nextButton"), {1200, 853}, "next");
    expectAt(at("shareButton"), {-300, 866}, "share");
    expectAt(at("finishMenuButton"), {1200, 853}, "finish menu");
    expectAt(at("sidePanel"), {-200, 519}, "side panel");
    expectAt(at("gearButton"), {60, 866}, "gear");
    expectAt(at("dressScroll"), {-30, 100000}, "dresses");
    expectAt(at("bagScroll"), {-30, 10000}, "bags");
    expectAt(at("necklaceScroll"), {-30, 10000}, "necklaces");
    expectAt(at("shoesScroll"), {-30, 100000}, "shoes");
}

// ---- lists -----------------------------------------------------------------------------

TEST(DressUpLists, InnerSizesFollowTheScreensShapeAndItemsScaleUniformly) {
    // What one list must look like: itemX is in design units before scaling, and inner is a
    // multiple of the list's own size, so one row can serve screens of different sizes.
    struct ListCase {
        const char* list;
        const char* items;
        int count;
        float itemX;
        Size inner;  // in units of the list's (width, height) = (150 x scale, visible height / 2)
    };
    // The scale is worked out by hand rather than taken from the code under test: 720 x 1280 gives
    // (0.9375 + 1.25) / 2 = 1.09375, and 768 x 1280 gives (1 + 1.25) / 2 = 1.125.
    struct ScreenCase {
        Size screen;
        float scale;  // the mean of the two ratios
        std::vector<ListCase> lists;
    };
    // The design's sizes, on every screen of its 3 : 4 shape.
    const std::vector<ListCase> designShape = {
        {"dressScroll", "dressItems", catalog::kDress.items, 90, {2, 2.2f}},
        {"bagScroll", "bagItems", catalog::kBag.items, 100, {2, 2.5f}},
        {"necklaceScroll", "necklaceItems", catalog::kNecklace.items, 100, {2, 2.5f}},
        {"shoesScroll", "shoesItems", catalog::kShoes.items, 95, {2, 3.1f}}};
    const ScreenCase screens[] = {
        {{768, 1024}, 1, designShape},
        {{1536, 2048}, 2, designShape},
        {{720, 1280},
         1.09375f,
         {{"dressScroll", "dressItems", catalog::kDress.items, 90, {1.5f, 2.5f}},
          {"bagScroll", "bagItems", catalog::kBag.items, 100, {2, 2.6f}},
          {"necklaceScroll", "necklaceItems", catalog::kNecklace.items, 100, {2, 2.6f}},
          {"shoesScroll", "shoesItems", catalog::kShoes.items, 95, {2, 3.1f}}}},
        // Only one side matching the design screen is not the design's shape.
        {{768, 1280},
         1.125f,
         {{"dressScroll", "dressItems", catalog::kDress.items, 90, {1.5f, 2.5f}},
          {"bagScroll", "bagItems", catalog::kBag.items, 100, {2, 2.6f}}}},
    };
    for (const ScreenCase& s : screens) {
        SCOPED_TRACE(std::to_string(s.screen.width) + "x" + std::to_string(s.screen.height));
        GameHarness game(s.screen);
        game.start(DressUp_View::createScene());
        // On 720 x 1280 this makes w 164.0625 and h 640, so the dress list's inner area must be
        // 1.5 x 164.0625 = 246.09 wide and 2.5 x 640 = 1600 high.
        const float w = 150 * s.scale, h = s.screen.height / 2;
        for (const ListCase& l : s.lists) {
            SCOPED_TRACE(l.list);
            auto& list = dynamic_cast<ScrollView&>(game.node(l.list));
            EXPECT_FLOAT_EQ(list.contentSize().width, w);
            EXPECT_FLOAT_EQ(list.contentSize().height, h);
            const Size inner = list.innerContainerSize();
            EXPECT_NEAR(inner.width, l.inner.width * w, 1e-3);
            EXPECT_NEAR(inner.height, l.inner.height * h, 1e-2);
            EXPECT_EQ(list.localZOrder(), 25);
            for (int i = 1; i <= l.count; ++i) {
                const auto& item =
                    dynamic_cast<const Button&>(game.node(std::string(l.items) + "." + std::to_string(i)));
                EXPECT_FLOAT_EQ(item.position().x, l.itemX * s.scale);
                // Items run downwards from 600 above the inner area's middle in steps of 150. In
                // the shoe list on the design screen the inner height is 3.1 x 512 = 1587.2, so
                // item 1 sits at 793.6 + 600 = 1393.6 and item 5 exactly at the middle, 793.6.
                EXPECT_NEAR(item.position().y, inner.height / 2 + (600 - 150 * (i - 1)) * s.scale, 1e-2);
                // The same factor on both axes keeps an item's shape, unlike the wardrobe icons,
                // which are stretched by the two separate ratios.
                EXPECT_FLOAT_EQ(item.scaleX(), s.scale);
                EXPECT_FLOAT_EQ(item.scaleY(), s.scale);
            }
            // The number after the last must be free, which catches a list built with more items
            // than the catalog says.
            EXPECT_EQ(game.scene()->findByName(std::string(l.items) + "." + std::to_string(l.count + 1)), nullptr);
        }
    }
}

TEST_F(DressUp, AnIconShowsItsListAndTheSidePanelAndParksTheOthers) {
    start();
    struct Step {
        const char* icon;
        const char* shown;
    };
    // The steps run on in one scene, so each icon must also park the list the step before had
    // shown. The necklace icon comes twice to check that tapping the icon of an open list leaves
    // it open.
    for (const Step& s :
         {Step{"dressIcon", "dressScroll"}, Step{"shoesIcon", "shoesScroll"}, Step{"bagIcon", "bagScroll"},
          Step{"necklaceIcon", "necklaceScroll"}, Step{"necklaceIcon", "necklaceScroll"}}) {
        SCOPED_TRACE(s.icon);
        game.clearTrace();
        game.tap(s.icon);
        EXPECT_EQ(game.effects(), std::vector<std::string>{"Bottoms.mp3"});
        expectAt(at("sidePanel"), {79, 519}, "side panel");
        for (const char* list : {"dressScroll", "bagScroll", "necklaceScroll", "shoesScroll"}) {
            // Parking by an icon does not restore the starting places: the dress list began at
            // 100000 but is sent to 10000 here, while the shoe list goes to 100000.
            const float parked = std::string(list) == "shoesScroll" ? 100000 : 10000;
            expectAt(at(list), {-30, std::string(list) == s.shown ? 262.0f : parked}, list);
        }
        // Lets the icon's bounce finish, so that its scale is read at rest; on the design screen
        // both ratios are 1.
        game.wait(0.3);
        EXPECT_FLOAT_EQ(game.node(s.icon).scaleX(), 1);
    }
}

// ---- putting items on ------------------------------------------------------------------

TEST_F(DressUp, AnItemFliesFromTheTapPointOntoTheLadyAndBurstsStars) {
    start();
    for (const WardrobeCategory* c : {&kDress, &kBag, &kNecklace, &kShoes}) {
        SCOPED_TRACE(c->worn);
        game.tap(c->icon);
        game.clearTrace();
        // Read after the icon tap, when the list has come into view; before that the item is still
        // parked far off the screen with its list.
        const Vec2 tapPoint = game.centreOf(c->item);
        const int starsBefore = stars();
        game.tap(c->item);
        EXPECT_EQ(game.effects(), std::vector<std::string>{c->sound});
        EXPECT_TRUE(game.node(c->worn).isVisible());
        EXPECT_EQ(sprite(c->worn).image(), c->wornImage);
        // Still close to where the finger was, on its way to the lady.
        const Vec2 early = at(c->worn);
        // Right after the tap the sprite must have covered less than half the distance from finger
        // to resting place. An item that appeared straight at its resting place would fail here.
        EXPECT_LT(std::hypot(early.x - tapPoint.x, early.y - tapPoint.y),
                  std::hypot(c->rest.x - tapPoint.x, c->rest.y - tapPoint.y) / 2);
        // The burst belongs to the landing, so no emitter may be added while the item is still
        // flying.
        EXPECT_EQ(stars(), starsBefore);
        game.wait(0.5);
        expectAt(at(c->worn), c->rest, "resting place");
        // An ASSERT, because the next line dereferences the burst found by name. The count is
        // relative to this round's start, so bursts left by earlier categories do not upset it.
        ASSERT_EQ(stars(), starsBefore + 1);
        const Node& burst = *game.scene()->findByName("starBurst");
        // 150 puts the stars above the hand and the bag, which stand at 120 after a dress has
        // landed.
        EXPECT_EQ(burst.localZOrder(), 150);
        EXPECT_EQ(dynamic_cast<const ParticleEmitter&>(burst).file(), "star_1.plist");
    }
    EXPECT_TRUE(game.events("error").empty());
}

TEST_F(DressUp, ADragThatScrollsTheListPutsNothingOn) {
    start();
    game.tap("dressIcon");
    game.clearTrace();
    const Vec2 c = game.centreOf("dressItems.3");
    // The touch starts on a dress and moves 120 design units up in 8 steps, so its release must
    // count as the end of a scroll and not as a tap on the item.
    game.drag(c.x, c.y, c.x, c.y + 120, 8);
    // Longer than a flight takes, so a dress wrongly put on would have landed by now.
    game.wait(0.6);
    EXPECT_FALSE(game.node("wornDress").isVisible());
    EXPECT_TRUE(game.effects().empty());
}

TEST_F(DressUp, TheHandAndTheBagGoUnderAFlyingDressAndOverItOnceItLands) {
    start();
    // The bag has to be worn first, or there would be no visible bag for the dress to pass over.
    // putOn carries on until the item has landed, while choose returns with it still in flight,
    // which is the moment checked next.
    putOn(game, kBag);
    EXPECT_TRUE(drawnUnder("wornDress", "hand"));
    choose(game, kDress);
    EXPECT_EQ(game.node("hand").localZOrder(), 80);
    EXPECT_EQ(game.node("wornBag").localZOrder(), 80);
    // The z-order numbers alone do not show where the dress stands between 80 and 120, so the real
    // drawing order is checked as well, both in flight and after landing.
    EXPECT_TRUE(drawnUnder("hand", "wornDress"));
    EXPECT_TRUE(drawnUnder("wornBag", "wornDress"));
    game.wait(0.5);
    EXPECT_EQ(game.node("hand").localZOrder(), 120);
    EXPECT_EQ(game.node("wornBag").localZOrder(), 120);
    EXPECT_TRUE(drawnUnder("wornDress", "hand"));
    EXPECT_TRUE(drawnUnder("wornDress", "wornBag"));
}

TEST_F(DressUp, ChoosingAgainReplacesTheItemAndFliesItInFromTheNewTap) {
    start();
    putOn(game, kDress);
    // The dress list is still open after putOn, so another dress can be tapped without its icon.
    game.tap("dressItems.1");
    EXPECT_EQ(sprite("wornDress").image(), "Dressup_Use_Dress_1.png");
    // 508 is the resting height of a dress. Being more than 50 units from it just after the tap
    // shows that the sprite went back to the finger, rather than changing its image in place.
    EXPECT_GT(std::abs(at("wornDress").y - 508), 50);
    game.wait(0.5);
    expectAt(at("wornDress"), {376, 508}, "dress");
}

TEST_F(DressUp, TheNextButtonComesOnlyWithTheLandingOfTheFourthCategory) {
    start();
    putOn(game, kDress);
    // A second dress makes four landings with the bag and shoes that follow, yet just three
    // categories, so a count of landings instead of categories would bring the button too early.
    game.tap("dressItems.2");
    game.wait(0.6);
    putOn(game, kBag);
    putOn(game, kShoes);
    expectAt(at("nextButton"), {1200, 853}, "three categories");
    // The tap that completes the outfit is not enough: the button stays at x 1200 during the
    // flight and moves to 669 on landing.
    choose(game, kNecklace);
    expectAt(at("nextButton"), {1200, 853}, "fourth in flight");
    game.wait(0.5);
    expectAt(at("nextButton"), {669, 853}, "fourth landed");
}

// ---- settings corner -------------------------------------------------------------------

TEST_F(DressUp, OpeningTheSettingsClearsTheWardrobeAndAnIconFoldsThem) {
    start();
    // Opens a list first, so that the gear at (60, 866) has something to clear away.
    game.tap("dressIcon");
    game.tap(60, 866);
    EXPECT_EQ(game.effects(), (std::vector<std::string>{"Bottoms.mp3", "Button.mp3"}));
    // These places differ from those an icon tap or the start uses: the side panel goes to -300
    // instead of -200, and the bag list to 10000000 instead of 10000.
    expectAt(at("sidePanel"), {-300, 519}, "side panel");
    expectAt(at("dressScroll"), {-30, 10000}, "dresses");
    expectAt(at("bagScroll"), {-30, 10000000}, "bags");
    expectAt(at("necklaceScroll"), {-30, 10000}, "necklaces");
    expectAt(at("shoesScroll"), {-30, 100000}, "shoes");
    game.wait(0.8);
    expectAt(at("soundButton"), {60, 768}, "sound open");
    expectAt(at("menuButton"), {60, 673}, "menu open");

    // The list and side panel jump into place at once, while the two settings buttons need time to
    // slide back behind the gear, hence the wait between the checks.
    game.tap("shoesIcon");
    expectAt(at("shoesScroll"), {-30, 262}, "shoes shown");
    expectAt(at("sidePanel"), {79, 519}, "side panel back");
    game.wait(0.5);
    expectAt(at("soundButton"), {60, 866}, "sound folded");
    expectAt(at("menuButton"), {60, 866}, "menu folded");
}

// ---- the finished look -----------------------------------------------------------------

TEST_F(DressUp, BeforeTheLookIsFinishedTheCornersReachOnlyTheGearAndTheNextButton) {
    start();
    // These are the places the share and finish menu buttons take later. For now the gear stands
    // at the first and nothing has arrived at the second, so no share, scene change or ad may
    // follow.
    game.tap(60, 866);
    game.tap(669, 853);
    EXPECT_TRUE(game.events("share").empty());
    EXPECT_TRUE(game.scenes().empty());
    EXPECT_TRUE(game.adOps().empty());
    game.wait(0.6);
    expectAt(at("soundButton"), {60, 768}, "the gear opened the panel");
}

TEST_F(DressUp, TheNextButtonShowsAnAdAndLeavesTheFinishedLook) {
    start();
    dressFully(game);
    game.clearTrace();
    game.tap("nextButton");
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"fullscreen"});
    // The next button makes no click sound, unlike the share and finish menu buttons that replace
    // it.
    EXPECT_TRUE(game.effects().empty());
    for (const char* b : {"gearButton", "soundButton", "menuButton"}) expectAt(at(b), {-200, 866}, b);
    // The finish menu button lands exactly where the next button was, and the share button where
    // the gear was, so the old pair has to be gone or one tap could reach two buttons.
    expectAt(at("finishMenuButton"), {669, 853}, "finish menu");
    expectAt(at("shareButton"), {60, 866}, "share");
    expectAt(at("nextButton"), {-100000, -10000}, "next");
    expectAt(at("dressIcon"), {1200, 676}, "dress icon");
    expectAt(at("necklaceIcon"), {1200, 542}, "necklace icon");
    expectAt(at("shoesIcon"), {1200, 403}, "shoes icon");
    expectAt(at("bagIcon"), {1200, 262}, "bag icon");
    expectAt(at("sidePanel"), {-200, 519}, "side panel");
    expectAt(at("dressScroll"), {-30, 100000}, "dresses");
    expectAt(at("shoesScroll"), {-30, 100000}, "shoes");
    expectAt(at("bagScroll"), {-30, 10000}, "bags");
    expectAt(at("necklaceScroll"), {-30, 10000}, "necklaces");
    // The outfit stays on.
    for (const WardrobeCategory* c : {&kDress, &kBag, &kNecklace, &kShoes}) expectAt(at(c->worn), c->rest, c->worn);
}

TEST_F(DressUp, AFlightLandingAfterTheNextTapDoesNotBringTheNextButtonBack) {
    start();
    dressFully(game);
    // The outfit is complete and the next button is in place; a new bag is then sent flying so
    // that it lands after the look is finished. Such a landing would normally bring the next
    // button in.
    game.tap("bagIcon");
    game.tap("bagItems.3");
    game.tap("nextButton");
    // Covers both the bag's flight and the time the finished look's buttons need before they
    // answer.
    game.wait(0.6);
    expectAt(at("wornBag"), {339, 399}, "bag landed");
    expectAt(at("nextButton"), {-100000, -10000}, "next stays gone");
    // Only the finish menu answers there: the one ad is the stage selection's own.
    game.clearTrace();
    game.tap(669, 853);
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"fullscreen"});
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["scene"], "Level_Screen");
}

TEST_F(DressUp, ThePanelStillSlidingWhenTheLookIsFinishedStaysOffScreen) {
    // The next tap comes while the sound and menu buttons are still sliding open (or
    // back): they must not slide onto the finished look and go live there.
    struct Case {
        const char* what;
        bool closeFirst;
    };
    // Opening taps next straight after the gear. Closing waits 0.8 s for the panel to open fully,
    // taps the gear again and then taps next during the slide back.
    for (const Case& c : {Case{"opening", false}, Case{"closing", true}}) {
        SCOPED_TRACE(c.what);
        GameHarness fresh;
        fresh.start(DressUp_View::createScene());
        dressFully(fresh);
        fresh.tap(60, 866);
        if (c.closeFirst) {
            fresh.wait(0.8);
            fresh.tap(60, 866);
        }
        fresh.tap("nextButton");
        // Long enough for a slide that had wrongly been left running to reach its end and show up
        // in the positions.
        fresh.wait(1.0);
        for (const char* b : {"gearButton", "soundButton", "menuButton"}) {
            EXPECT_FLOAT_EQ(fresh.designPosition(b).x, -200) << b;
            EXPECT_FLOAT_EQ(fresh.designPosition(b).y, 866) << b;
        }
        fresh.clearTrace();
        // Taps where the open panel's sound and menu buttons would stand. An unchanged MUSIC, no
        // click and no scene change show that neither is live there.
        fresh.tap(60, 768);
        fresh.tap(60, 673);
        EXPECT_EQ(MUSIC, 1);
        EXPECT_TRUE(fresh.effects().empty());
        EXPECT_TRUE(fresh.scenes().empty());
    }
}

TEST_F(DressUp, WhereTheGearWasTheFinishedLookSharesWhateverTheSound) {
    // Sharing must work with the sound on and off; the setting decides just whether a click is
    // heard.
    for (const int music : {1, 0}) {
        SCOPED_TRACE(music);
        GameHarness fresh;
        fresh.start(DressUp_View::createScene());
        dressFully(fresh);
        fresh.tap("nextButton");
        fresh.wait(0.5);  // the finished look's buttons settle
        // Set after the scene has started and the look is finished, so that the setting affects
        // the share taps alone.
        MUSIC = music;
        fresh.clearTrace();
        // Two taps show that the share button stays in place and answers again after the first
        // share.
        for (int i = 0; i < 2; ++i) fresh.tap(60, 866);
        const auto shares = fresh.events("share");
        ASSERT_EQ(shares.size(), 2u);
        const auto& args = shares[0]["args"];
        ASSERT_EQ(args.size(), 5u);
        EXPECT_EQ(args[0], "Velmora Games");
        // Compared with the bridge's own value, so the test stays right when the link changes.
        EXPECT_EQ(args[1], fresh.engine().bridge().storePageLink());
        EXPECT_EQ(args[2], "");
        EXPECT_EQ(args[3], "");
        EXPECT_EQ(args[4], "poster.png");
        const std::vector<std::string> clicks =
            music ? std::vector<std::string>{"Button.mp3", "Button.mp3"} : std::vector<std::string>{};
        EXPECT_EQ(fresh.effects(), clicks);
        // The share comes before its click in the trace.
        if (music) {
            const auto& ev = fresh.engine().trace().events();
            // Gives the index of the first event of a kind, or the end when there is none. The
            // comparison is made just with the music on, since without it there is no effect event
            // to set the share against.
            const auto first = [&](const char* kind) {
                return std::find_if(ev.begin(), ev.end(), [&](const auto& e) { return e["ev"] == kind; }) - ev.begin();
            };
            EXPECT_LT(first("share"), first("effect"));
        }
        // Had the taps also reached the gear, the settings panel would have slid open by now; the
        // sound button still at -200 shows that they did not.
        fresh.wait(0.8);
        EXPECT_FLOAT_EQ(fresh.designPosition("soundButton").x, -200);
    }
}

TEST_F(DressUp, TheFinishMenuClicksAndFadesToTheStageSelection) {
    start();
    dressFully(game);
    game.tap("nextButton");
    // The finish menu button ignores taps until it has settled, so tapping it straight away would
    // change nothing.
    game.wait(0.5);
    game.clearTrace();
    game.tap("finishMenuButton");
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Button.mp3"});
    const auto scenes = game.scenes();
    ASSERT_EQ(scenes.size(), 1u);
    // The scene is replaced, not stacked on top of this one, and the trace carries the fade's
    // length in seconds.
    EXPECT_EQ(scenes[0]["op"], "replace");
    EXPECT_EQ(scenes[0]["scene"], "Level_Screen");
    EXPECT_EQ(scenes[0]["fade"], 0.5);
}

// On another screen the same play maps every place by the two ratios.
class DressUpTallScreen : public DressUp {
protected:
    // The ratios here are 720 / 768 = 0.9375 across and 1280 / 1024 = 1.25 up, unequal on purpose
    // so that a swapped or shared ratio would show.
    DressUpTallScreen() : DressUp({720, 1280}) {}
};

TEST_F(DressUpTallScreen, TheWholeStagePlaysToTheShareAndBackToTheStageSelection) {
    // Set before start(), since the scene reads the makeup choices while it is being built.
    SELECTED_HAIR = 10;
    SELECTED_EYESHADOW = 2;
    start();
    dressFully(game);
    // Each tapped icon has bounced back to the two ratios it was placed with.
    for (const char* icon : {"dressIcon", "bagIcon", "necklaceIcon", "shoesIcon"}) {
        EXPECT_FLOAT_EQ(game.node(icon).scaleX(), 0.9375f) << icon;
        EXPECT_FLOAT_EQ(game.node(icon).scaleY(), 1.25f) << icon;
    }
    expectAt(at("nextButton"), {669, 853}, "next");
    // From here the taps go to places rather than to named buttons: the same two spots first
    // finish the look, then share, then open the menu.
    game.tap(669, 853);
    game.wait(0.5);
    game.tap(60, 866);
    ASSERT_EQ(game.events("share").size(), 1u);
    game.tap(669, 853);
    // Outlasts the half-second fade, so that the stage selection is the current scene.
    game.wait(1.1);
    EXPECT_EQ(game.sceneName(), "Level_Screen");
    EXPECT_TRUE(game.events("error").empty());
    // Four pairs of an icon's sound and its item's, in the order dress, bag, necklace, shoes,
    // followed by the clicks of the share and finish menu buttons. The two ads checked below are
    // the next button's and the stage selection's own.
    const std::vector<std::string> expected = {"Bottoms.mp3", "Dress.mp3",    "Bottoms.mp3", "Purse.mp3",
                                               "Bottoms.mp3", "Necklace.mp3", "Bottoms.mp3", "Shoes.mp3",
                                               "Button.mp3",  "Button.mp3"};
    EXPECT_EQ(game.effects(), expected);
    EXPECT_EQ(game.adOps(), (std::vector<std::string>{"fullscreen", "fullscreen"}));
}

}  // namespace
