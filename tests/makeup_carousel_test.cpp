// The makeup stage's carousel and touch-began chain: paging at both ends and in quick
// succession, opening categories into the side panel, and the next button.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "scenes/MakeUp_View.h"
#include "support/GameHarness.h"
#include "support/MakeupDriver.h"

using namespace engine;

namespace {

class MakeupCarousel : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(MakeUp_View::createScene());
        game.clearTrace();
    }
    // Where each page stands, in page order.
    std::vector<float> pageXs() const {
        std::vector<float> xs;
        for (int i = 0; i < 10; ++i) xs.push_back(game.designPosition(MakeupDriver::pageName(i)).x);
        return xs;
    }
    // The x every page should stand at with `shown` on show.
    static std::vector<float> layoutFor(int shown) {
        std::vector<float> xs;
        for (int i = 0; i < 10; ++i) xs.push_back(i < shown ? -200.f : i == shown ? 375.f : 1200.f);
        return xs;
    }
    GameHarness game;
    MakeupDriver stage{game};
};

TEST_F(MakeupCarousel, ArrowsPageOneAtATimeAndStopAtBothEnds) {
    struct Step {
        const char* arrow;
        int shown;
    };
    std::vector<Step> steps = {{"previousArrow", 0}};  // first page: only the bounce
    for (int i = 1; i <= 9; ++i) steps.push_back({"nextArrow", i});
    steps.push_back({"nextArrow", 9});  // the tenth tap does nothing more
    steps.push_back({"previousArrow", 8});
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.arrow) + " to " + std::to_string(s.shown));
        const float rest = game.node(s.arrow).scaleX();
        game.tap(s.arrow);
        game.wait(0.1);
        EXPECT_GT(game.node(s.arrow).scaleX(), rest);  // every tap bounces the arrow
        game.wait(0.5);
        EXPECT_EQ(pageXs(), layoutFor(s.shown));
        EXPECT_FLOAT_EQ(game.node(s.arrow).scaleX(), rest);
    }
    EXPECT_TRUE(game.effects().empty());
}

TEST_F(MakeupCarousel, PagesMoveWithoutEasingForHalfASecond) {
    game.down(708, 114);
    // The move started at the touch: 15 of its 30 frames later the page is half way.
    game.frames(14);
    EXPECT_NEAR(game.designPosition("earringPage").x, (1200 + 375) / 2.f, 28);
    EXPECT_NEAR(game.designPosition("blushPage").x, (375 - 200) / 2.f, 28);
}

TEST_F(MakeupCarousel, TwoQuickTapsLeaveEachPageAtItsLastTarget) {
    game.tap("nextArrow");
    game.wait(0.1);
    game.tap("nextArrow");
    game.wait(0.1);
    // The second tap's moves run while the first's still do.
    EXPECT_GT(game.designPosition("earringPage").x, -200);
    game.wait(0.6);
    EXPECT_EQ(pageXs(), layoutFor(2));
    // And two quick taps back return to the first page.
    game.tap("previousArrow");
    game.tap("previousArrow");
    game.wait(0.7);
    EXPECT_EQ(pageXs(), layoutFor(0));
}

// A second arrow tap while the pages slide lands on the arrow, not on the page or the
// next button passing under it: it only pages, and nothing opens or leaves the stage.
TEST(MakeupCarouselTiming, ASecondArrowTapWhilePagesSlideOnlyPages) {
    struct Case {
        const char* arrow;
        int from, to;
    };
    const Case cases[] = {{"nextArrow", 8, 9}, {"previousArrow", 3, 1}, {"nextArrow", 0, 2}};
    for (const Case& c : cases) {
        for (double gap : {0.2, 0.3, 0.4}) {
            SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from) + ", second tap after " +
                         std::to_string(gap) + " s");
            GameHarness game;
            MakeupDriver driver(game);
            game.start(MakeUp_View::createScene());
            driver.pageTo(c.from);
            game.clearTrace();
            game.tap(c.arrow);
            game.wait(gap - 2.0 / 60);
            game.tap(c.arrow);
            game.wait(0.6);
            EXPECT_TRUE(game.effects().empty());
            EXPECT_FLOAT_EQ(game.designPosition("sidePanel").x, -200);
            EXPECT_TRUE(game.scenes().empty());
            EXPECT_EQ(driver.pageOnShow(), c.to);
        }
    }
}

// Ten brisk taps forward bring the next button on show and go no further.
TEST_F(MakeupCarousel, TenBriskForwardTapsEndOnTheNextButtonWithoutLeaving) {
    for (int i = 0; i < 10; ++i) {
        game.tap("nextArrow");
        game.wait(0.28 - 2.0 / 60);
    }
    game.wait(0.6);
    EXPECT_EQ(stage.pageOnShow(), 9);
    EXPECT_TRUE(game.effects().empty());
    EXPECT_TRUE(game.scenes().empty());
    EXPECT_EQ(game.sceneName(), "MakeUp_View");
}

TEST_F(MakeupCarousel, APageOpensItsListInTheSidePanelAndOnlyThatList) {
    struct Case {
        int page;
        const char* list;  // null: the eyeshadow shades
        float x;
    };
    const Case cases[] = {{0, "blushList", -10},   {1, "earringList", -10}, {2, "eyeballList", -10},
                          {3, "eyebrowList", -30}, {4, "eyelashList", -30}, {5, "eyelinerList", -30},
                          {6, "hairList", -30},    {7, "lipsList", -30},    {8, nullptr, 0}};
    const char* const lists[] = {"blushList",   "earringList",  "eyeballList", "eyebrowList",
                                 "eyelashList", "eyelinerList", "hairList",    "lipsList"};
    for (const Case& c : cases) {
        SCOPED_TRACE(MakeupDriver::pageName(c.page));
        game.clearTrace();
        stage.open(c.page);
        EXPECT_EQ(game.effects().back(), "Bottoms.mp3");
        EXPECT_FLOAT_EQ(game.designPosition("sidePanel").x, 61);
        EXPECT_FLOAT_EQ(game.designPosition("sidePanel").y, 531);
        for (const char* l : lists) {
            const Vec2 at = game.designPosition(l);
            EXPECT_FLOAT_EQ(at.y, 320) << l;
            if (c.list && std::string(l) == c.list) {
                EXPECT_FLOAT_EQ(at.x, c.x) << l;
            } else {
                EXPECT_LE(at.x, -100000) << l;
            }
        }
        for (int i = 1; i <= 5; ++i) {
            const float x = game.designPosition("eyeshadowShades." + std::to_string(i)).x;
            EXPECT_EQ(x <= -100000, c.list != nullptr) << "shade " << i;
        }
    }
}

TEST_F(MakeupCarousel, TheNextButtonAsksForAnAdAndFadesIntoTheDressUpStage) {
    stage.pageTo(9);
    game.clearTrace();
    game.tap("nextButton");
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"fullscreen"});
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["scene"], "DressUp_View");
    EXPECT_EQ(game.scenes()[0]["op"], "replace");
    EXPECT_EQ(game.scenes()[0]["fade"], 0.5);
    EXPECT_TRUE(game.effects().empty());
    game.wait(1);
    EXPECT_EQ(game.sceneName(), "DressUp_View");
}

TEST_F(MakeupCarousel, TheSettingsPanelWorksHereAndSoundOffSilencesTheItems) {
    game.tap("gearButton");
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Button.mp3"});
    game.wait(0.8);
    game.tap("soundButton");
    EXPECT_EQ(MUSIC, 0);
    EXPECT_EQ(game.musicVolume(), 0);
    // With sound off, choosing items is silent.
    game.clearTrace();
    stage.open(6);
    stage.tapItem("hairList", "hairButtons.5");
    EXPECT_TRUE(game.effects().empty());
    EXPECT_EQ(SELECTED_HAIR, 5);
}

TEST_F(MakeupCarousel, TheSettingsMenuFadesIntoTheStageSelection) {
    game.tap("gearButton");
    game.wait(0.8);
    game.clearTrace();
    game.tap("menuButton");
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Button.mp3"});
    ASSERT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(game.scenes()[0]["scene"], "Level_Screen");
    EXPECT_EQ(game.scenes()[0]["op"], "replace");
    EXPECT_EQ(game.scenes()[0]["fade"], 0.5);
    // The only ad is the stage selection's own.
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"fullscreen"});
}

TEST(MakeupSettings, AStageEnteredWithSoundOffShowsItOffAndStaysSilent) {
    GameHarness game;
    MUSIC = 0;
    game.start(MakeUp_View::createScene());
    EXPECT_EQ(static_cast<const Sprite&>(game.node("soundButton")).image(), "Main_Sound_Off.png");
    EXPECT_FLOAT_EQ(game.musicVolume(), 0);
    game.clearTrace();
    MakeupDriver(game).open(0);
    game.tap("gearButton");
    EXPECT_TRUE(game.effects().empty());
}

}  // namespace
