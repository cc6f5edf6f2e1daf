// The makeup stage's set-up and item selection: the first picture, the lists' inner
// sizes, what each item puts on and writes for the dress-up stage, and taps on lists.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Globals.h"
#include "platform/Widgets.h"
#include "scenes/MakeUp_View.h"
#include "scenes/catalog/Categories.h"
#include "support/GameHarness.h"
#include "support/MakeupDriver.h"

using namespace engine;

namespace {

// Drives the makeup scene through the test harness and checks it by node state, canvas pixels,
// recorded sounds and log lines. The nine selection globals gathered here are shared by the tests
// and the scene, and starting a scene sets them back to 0, so table-driven tests build a new
// harness and scene for each case. The usual path is to open a page, clear the trace, tap an item
// through the driver, then compare globals, sprites and tools. Hair, eyeball and earring items
// take effect at the tap, while painted items only bring a tool, and their global stays 0 until a
// stroke.
int* const kChoices[] = {&SELECTED_HAIR,     &SELECTED_EARRING,   &SELECTED_BLUSH, &SELECTED_EYEBRO, &SELECTED_EYELASH,
                         &SELECTED_EYELINER, &SELECTED_EYESHADOW, &SELECTED_LIPS,  &SELECTED_EYEBALL};

// The cast is unchecked, so the name must belong to a ScrollView; the name of any other kind of
// node would give undefined behaviour instead of a failed test.
const ScrollView& list(const GameHarness& game, const std::string& name) {
    return static_cast<const ScrollView&>(game.node(name));
}

class MakeupItems : public ::testing::Test {
protected:
    // Clearing the trace after the start drops the scene's opening sounds and log lines, so a test
    // sees only what it causes itself.
    void SetUp() override {
        game.start(MakeUp_View::createScene());
        game.clearTrace();
    }
    GameHarness game;
    // Must stay declared after the harness: members are initialised in declaration order, and the
    // driver is built from it. The driver is also built before SetUp starts the scene.
    MakeupDriver stage{game};
};

// A visit shows her as every visit starts, so the choices of an earlier visit are gone
// for the dress-up stage too.
TEST(MakeupSetUp, EveryVisitStartsFromTheSamePictureAndForgetsEarlierChoices) {
    GameHarness game;
    // Any value but 0 would do. Without it the globals might already be 0, and the check at the
    // end would pass even if the scene reset nothing.
    for (int* v : kChoices) *v = 2;
    game.start(MakeUp_View::createScene());
    EXPECT_EQ(static_cast<const Sprite&>(game.node("hair")).image(), "MakeUp_Use_Hair_1.png");
    EXPECT_EQ(static_cast<const Sprite&>(game.node("eyeball")).image(), "MakeUp_Use_Eyeball_1.png");
    // She starts with earring 5 on, yet the earring global is expected to be 0 below: the starting
    // picture does not count as a choice.
    EXPECT_EQ(static_cast<const Sprite&>(game.node("earring")).image(), "MakeUp_Use_Earring_5.png");
    EXPECT_EQ(static_cast<const Sprite&>(game.node("lips")).image(), "MakeUp_Use_Lips_1.png");
    MakeupDriver stage(game);
    // Only the first entry spells out std::pair; the loop's element type is deduced from it, and
    // the bare braces after it convert to that type. The last argument of onlyVisible is the item
    // expected to show, with 0 for none.
    for (const auto& [layers, count] : {std::pair{"blushLayers", catalog::kBlush.items},
                                        {"eyebrowLayers", catalog::kEyebrow.items},
                                        {"eyelashLayers", catalog::kEyelash.items},
                                        {"eyelinerLayers", catalog::kEyeliner.items},
                                        {"lipsLayers", catalog::kLips.items},
                                        {"eyeshadowLayers", catalog::kEyeshadow.items}}) {
        EXPECT_TRUE(stage.onlyVisible(layers, count, 0));
    }
    EXPECT_EQ(stage.pageOnShow(), 0);
    EXPECT_FLOAT_EQ(game.designPosition("sidePanel").x, -200);
    // The canvas holds the base snapshot: opaque everywhere.
    for (const Vec2 p : {Vec2{280, 492}, Vec2{393, 418}, Vec2{10, 1000}, Vec2{700, 20}}) {
        // Alpha is what tells an untouched canvas from a painted one, since a stroke punches a
        // hole of alpha 0. The first two points are on the cheek and the lips, the other two near
        // opposite corners.
        EXPECT_EQ(stage.canvasAt(p).a, 255) << p.x << "," << p.y;
    }
    for (int* v : kChoices) EXPECT_EQ(*v, 0);
    EXPECT_FALSE(game.events("log").empty());
    EXPECT_EQ(game.events("log")[0]["msg"], "WIDTH==768.000000");
}

TEST(MakeupSetUp, ListsHoldEveryItemAndTheHairListIsLongest) {
    // For 720 x 1280 the ratios to the 768 x 1024 design are 0.9375 and 1.25, whose mean is
    // 1.09375. That screen has another shape than the design, hence its different hair factor.
    struct Case {
        Size screen;
        float hairFactor;
        float itemScale;  // the mean of the two ratios
    };
    // Offsets are in design units from the middle of the inner container, positive upwards. Entry
    // i belongs to the button numbered i + 1.
    struct ListCase {
        const char* list;
        const char* buttons;
        std::vector<float> offsets;
    };
    const std::vector<ListCase> lists = {
        {"blushList", "blushButtons", {600, 500, 400, 300, 200, 100, 0, -100}},
        {"earringList", "earringButtons", {600, 550, 430, 300, 200, 100, 0, -100}},
        {"eyeballList", "eyeballButtons", {600, 500, 400, 300, 200, 100, 0, -100}},
        {"eyebrowList", "eyebrowButtons", {600, 500, 400, 300, 200, 100, 0, -100}},
        {"eyelashList", "eyelashButtons", {600, 500, 400, 300, 200, 100, 0, -100}},
        {"eyelinerList", "eyelinerButtons", {600, 500, 400, 300, 200, 100, 0, -100}},
        {"hairList", "hairButtons", {600, 450, 300, 150, 0, -100, -250, -400, -550, -700}},
        {"lipsList", "lipsButtons", {600, 500, 400, 300, 200, 100, 0}},
    };
    // Screens of the design's shape keep its hair factor; inside the lists everything
    // scales by the one uniform scale, so items keep their shape.
    for (const Case& c : {Case{{768, 1024}, 3.5f, 1}, Case{{1536, 2048}, 3.5f, 2}, Case{{720, 1280}, 3.8f, 1.09375f}}) {
        GameHarness game(c.screen);
        game.start(MakeUp_View::createScene());
        // The visible height follows the screen's height alone, not the uniform scale: 409.6 for
        // 1024, 819.2 for 2048 and 512 for 1280.
        const float height = static_cast<float>(0.4 * static_cast<double>(c.screen.height));
        for (const ListCase& l : lists) {
            SCOPED_TRACE(std::string(l.list) + " at " + std::to_string(c.screen.height));
            const ScrollView& view = list(game, l.list);
            EXPECT_FLOAT_EQ(view.contentSize().width, 150 * c.itemScale);
            EXPECT_FLOAT_EQ(view.contentSize().height, height);
            EXPECT_TRUE(view.isTouchEnabled());
            const Size inner = view.innerContainerSize();
            EXPECT_FLOAT_EQ(inner.width, 300 * c.itemScale);
            const float factor = std::string(l.list) == "hairList" ? c.hairFactor : 2.2f;
            // At 768 x 1024 the hair list is 3.5 x 409.6 = 1433.6 high inside and the others 2.2 x
            // 409.6 = 901.12. With 2.2 the last hair, 700 below the middle, would stand at 450.56
            // - 700, under the container's bottom; with 3.5 it stands at 16.8.
            EXPECT_FLOAT_EQ(inner.height, factor * height);
            for (std::size_t i = 0; i < l.offsets.size(); ++i) {
                const auto& b =
                    static_cast<const Button&>(game.node(std::string(l.buttons) + "." + std::to_string(i + 1)));
                EXPECT_FLOAT_EQ(b.position().x, 100 * c.itemScale);
                // Blush 1 at design size stands at 450.56 + 600 = 1050.56, above the container's
                // top of 901.12. The tolerance is absolute because the sum of rounded floats need
                // not match to the last bits.
                EXPECT_NEAR(b.position().y, inner.height / 2 + l.offsets[i] * c.itemScale, 1e-3);
                EXPECT_FLOAT_EQ(b.scaleX(), c.itemScale);
                EXPECT_FLOAT_EQ(b.scaleY(), c.itemScale);
            }
        }
    }
}

TEST_F(MakeupItems, EachItemPutsOnWhatItShowsAndWritesItsChoice) {
    // A row fills either sprite and image or tool, and leaves the rest null; the checks below
    // branch on whether sprite is null.
    struct Case {
        int page;
        const char* list;
        const char* button;
        int item;
        // Must hold the item right after the tap for an instant item, but still 0 for a painted
        // one. The other eight globals must be 0 in both cases, which catches an item writing to
        // the wrong one.
        int* variable;
        const char* sound;
        const char* sprite;  // instant items: the sprite that changes
        const char* image;
        const char* tool;  // painted items: the tool taken up
    };
    // Eyeshadow has no row, as its shades are tapped directly on their page instead of in a scroll
    // list.
    const Case cases[] = {
        {6, "hairList", "hairButtons.3", 3, &SELECTED_HAIR, "Hair.mp3", "hair", "MakeUp_Use_Hair_3.png", nullptr},
        {2, "eyeballList", "eyeballButtons.2", 2, &SELECTED_EYEBALL, "iball1.mp3", "eyeball",
         "MakeUp_Use_Eyeball_2.png", nullptr},
        {1, "earringList", "earringButtons.7", 7, &SELECTED_EARRING, "Bracelet.mp3", "earring",
         "MakeUp_Use_Earring_7.png", nullptr},
        {0, "blushList", "blushButtons.6", 6, &SELECTED_BLUSH, "Blush.mp3", nullptr, nullptr, "blushTool"},
        {3, "eyebrowList", "eyebrowButtons.2", 2, &SELECTED_EYEBRO, "eyebrow.mp3", nullptr, nullptr, "eyebrowTool"},
        {4, "eyelashList", "eyelashButtons.8", 8, &SELECTED_EYELASH, "Eyelash.mp3", nullptr, nullptr, "eyelashTool"},
        {5, "eyelinerList", "eyelinerButtons.4", 4, &SELECTED_EYELINER, "iliner.mp3", nullptr, nullptr, "eyelinerTool"},
        {7, "lipsList", "lipsButtons.7", 7, &SELECTED_LIPS, "Lips.mp3", nullptr, nullptr, "lipsTool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameHarness fresh;
        fresh.start(MakeUp_View::createScene());
        MakeupDriver driver(fresh);
        driver.open(c.page);
        // Opening a page plays a sound of its own, which would otherwise come first in the exact
        // comparison of effects below.
        fresh.clearTrace();
        driver.tapItem(c.list, c.button);
        EXPECT_EQ(fresh.effects(), std::vector<std::string>{c.sound});
        // An instant item is on her at once; a painted one only once a stroke shows it.
        for (int* v : kChoices) EXPECT_EQ(*v, v == c.variable && c.sprite ? c.item : 0);
        const ScrollView& view = list(fresh, c.list);
        if (c.sprite) {
            EXPECT_EQ(static_cast<const Sprite&>(fresh.node(c.sprite)).image(), c.image);
            EXPECT_TRUE(view.isTouchEnabled());
        } else {
            // The tool waits 75 points right of the tap, and the list stops scrolling.
            const Vec2 tap = view.touchEndPosition();
            EXPECT_FLOAT_EQ(fresh.node(c.tool).position().x, tap.x + 75);
            EXPECT_FLOAT_EQ(fresh.node(c.tool).position().y, tap.y);
            // Ties the recorded touch to the button itself; the two checks above only compare the
            // tool with that touch.
            EXPECT_NEAR(tap.y, fresh.centreOf(c.button).y, 1.0);
            EXPECT_FALSE(view.isTouchEnabled());
        }
    }
}

TEST_F(MakeupItems, TheFirstAndLastItemOfEveryListCanBeScrolledToAndChosen) {
    // The first items of most lists stand above the top of their container.
    struct Case {
        int page;
        const char* list;
        const char* buttons;
        // Item numbers start at 1, so the count is also the number of the last item.
        int count;
        int* variable;     // instant items: written at the tap
        const char* tool;  // painted items: waits beside the tapped item
    };
    const Case cases[] = {
        {0, "blushList", "blushButtons", catalog::kBlush.items, nullptr, "blushTool"},
        {1, "earringList", "earringButtons", catalog::kEarring.items, &SELECTED_EARRING, nullptr},
        {3, "eyebrowList", "eyebrowButtons", catalog::kEyebrow.items, nullptr, "eyebrowTool"},
        {4, "eyelashList", "eyelashButtons", catalog::kEyelash.items, nullptr, "eyelashTool"},
        {5, "eyelinerList", "eyelinerButtons", catalog::kEyeliner.items, nullptr, "eyelinerTool"},
        {6, "hairList", "hairButtons", catalog::kHair.items, &SELECTED_HAIR, nullptr},
        {7, "lipsList", "lipsButtons", catalog::kLips.items, nullptr, "lipsTool"},
    };
    for (const Case& c : cases) {
        for (int item : {1, c.count}) {
            SCOPED_TRACE(std::string(c.buttons) + "." + std::to_string(item));
            // The first and last items each need a new scene: choosing a painted item stops its
            // list scrolling, so the other end could not be reached afterwards.
            GameHarness fresh;
            fresh.start(MakeUp_View::createScene());
            MakeupDriver driver(fresh);
            driver.open(c.page);
            const std::string button = std::string(c.buttons) + "." + std::to_string(item);
            driver.tapItem(c.list, button);
            if (c.variable) {
                EXPECT_EQ(*c.variable, item);
            } else {
                EXPECT_NEAR(fresh.designPosition(c.tool).y, fresh.centreOf(button).y, 1.0);
            }
        }
    }
}

TEST_F(MakeupItems, TappingTheSameHairTwicePlaysTwiceAndChangesNothingElse) {
    stage.open(6);
    stage.tapItem("hairList", "hairButtons.2");
    // A plain tap is enough here, because the first choice has already brought the button into
    // reach and an instant item leaves the list where it is.
    game.tap("hairButtons.2");
    // The trace is not cleared after the page is opened, so the opening sound leads the list.
    EXPECT_EQ(game.effects(), (std::vector<std::string>{"Bottoms.mp3", "Hair.mp3", "Hair.mp3"}));
    EXPECT_EQ(SELECTED_HAIR, 2);
    EXPECT_EQ(static_cast<const Sprite&>(game.node("hair")).image(), "MakeUp_Use_Hair_2.png");
}

TEST_F(MakeupItems, AScrollDragSelectsNothingAndATapBetweenItemsNeither) {
    stage.open(0);
    game.clearTrace();
    const float before = list(game, "blushList").scrollOffset();
    const Vec2 item = game.centreOf("blushButtons.3");
    // The drag starts on an item's centre, where a touch without the movement would choose it.
    game.drag(item.x, item.y, item.x, item.y + 150, 8);
    game.wait(1);
    EXPECT_NE(list(game, "blushList").scrollOffset(), before);
    // Between two drawn items, though well inside a button's 150 x 500 layout size.
    const Vec2 upper = game.centreOf("blushButtons.4"), lower = game.centreOf("blushButtons.5");
    // Blush 4 and 5 have offsets 300 and 200, so the tap lands 50 units from both centres. A hit
    // test using the 500-high layout size, 250 to either side, would choose an item here.
    game.tap(upper.x, (upper.y + lower.y) / 2);
    // Covers both the drag and the tap in the gap, since the trace was last cleared before the
    // drag.
    EXPECT_TRUE(game.effects().empty());
    EXPECT_FLOAT_EQ(game.designPosition("blushTool").y, 1000000) << "the tool left its parking place";
    // Shows that the list still answers after the drag, so the silence above was not that of a
    // list which had stopped taking touches.
    game.tap("blushButtons.5");
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Blush.mp3"});
    EXPECT_NEAR(game.designPosition("blushTool").y, game.centreOf("blushButtons.5").y, 1.0);
}

TEST_F(MakeupItems, ATouchStartingOnAShownListGoesToTheListNotTheLayer) {
    stage.open(0);
    game.clearTrace();
    // The side panel's lists stand over nothing of the layer's; a drag there scrolls
    // and never reaches the layer's painting step, even with a tool about.
    const Vec2 item = game.centreOf("blushButtons.4");
    game.drag(item.x, item.y, item.x, item.y + 100, 4);
    // The layer logs one such line for each move it receives, so a drag that reached it would
    // leave them here. Other log lines are allowed.
    for (const auto& e : game.events("log")) {
        EXPECT_EQ(std::string(e["msg"]).find("SCALE_RATIO_X"), std::string::npos) << e["msg"];
    }
}

}  // namespace
