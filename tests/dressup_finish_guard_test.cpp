// A quick second tap after the dress-up stage's next button, from the title screen on
// every phone screen: the share and finish menu buttons take the places of the gear and
// the next button, and answer only once they have settled, half a second on.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "engine/Engine.h"
#include "support/TitleRoute.h"
#include "support/Wardrobe.h"

using namespace engine;

namespace {

struct SecondTap {
    const char* name;
    const char* button;  // where the second tap lands
    int framesApart;     // from the first tap's touch to the second's
    bool answers;
};

void PrintTo(const SecondTap& t, std::ostream* out) { *out << t.name; }

const SecondTap kSecondTaps[] = {
    {"MenuOneFrameOn", "finishMenuButton", 1, false},   {"MenuTwoFramesOn", "finishMenuButton", 2, false},
    {"MenuTenFramesOn", "finishMenuButton", 10, false}, {"MenuFortyFramesOn", "finishMenuButton", 40, true},
    {"ShareTwoFramesOn", "shareButton", 2, false},      {"ShareTenFramesOn", "shareButton", 10, false},
    {"ShareAsTheReplayDoes", "shareButton", 32, true},
};

class FinishedLookGuard : public ::testing::TestWithParam<std::tuple<Size, SecondTap>> {
protected:
    FinishedLookGuard() : game(std::get<0>(GetParam())) {}
    void touch(TouchPhase phase, Vec2 design) { game.engine().queueDesignTouch(phase, design); }
    GameHarness game;
};

TEST_P(FinishedLookGuard, ASecondTapAnswersOnlyOnceTheButtonsHaveSettled) {
    const SecondTap& second = std::get<1>(GetParam());
    openStageFromTitle(game, StagePage::DressUp);
    dressFully(game);
    const Vec2 next = game.centreOf("nextButton");
    // Where the second tap will land once the look is finished.
    const Vec2 target = std::string(second.button) == "shareButton" ? Vec2{60, 866} : next;
    game.clearTrace();

    // The first tap lifts in the frame after its touch, or with the second touch when
    // they are one frame apart.
    touch(TouchPhase::Began, next);
    game.frames(1);
    touch(TouchPhase::Ended, next);
    if (second.framesApart > 1) game.frames(second.framesApart - 1);
    touch(TouchPhase::Began, target);
    game.frames(1);
    touch(TouchPhase::Ended, target);
    game.wait(1.0);

    // The first tap finished the look (its ad); a menu that answered opened the stage
    // selection (its own ad).
    const bool menu = std::string(second.button) == "finishMenuButton";
    EXPECT_EQ(game.adOps(), std::vector<std::string>(menu && second.answers ? 2 : 1, "fullscreen"));
    const bool shared = !game.events("share").empty();
    EXPECT_EQ(shared, !menu && second.answers);
    EXPECT_EQ(game.sceneName(), menu && second.answers ? "Level_Screen" : "DressUp_View");
    EXPECT_EQ(game.effects(), second.answers ? std::vector<std::string>{"Button.mp3"} : std::vector<std::string>{});
    if (!second.answers) {
        // The finished look stays, and its buttons answer a tap made once they have settled.
        game.tap(second.button);
        game.wait(1.0);
        if (menu) {
            EXPECT_EQ(game.sceneName(), "Level_Screen");
        } else {
            EXPECT_EQ(game.events("share").size(), 1u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, FinishedLookGuard,
                         ::testing::Combine(::testing::ValuesIn(phoneScreens()), ::testing::ValuesIn(kSecondTaps)),
                         [](const ::testing::TestParamInfo<std::tuple<Size, SecondTap>>& p) {
                             return std::string(std::get<1>(p.param).name) + "_" + screenName(std::get<0>(p.param));
                         });

}  // namespace
