// A stage tapped before its files have arrived: the stage selection stays as it is, the icon
// swells while it waits, and the stage opens with its fade once the files are in; paging,
// home or another icon end the wait instead.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "support/TitleRoute.h"

using namespace engine;

namespace {

// Files that arrive when the test says; what the game asked of them.
struct LateFiles {
    std::set<std::string> arrived;
    std::vector<std::string> asked;
};

class LateStageFiles : public StageFiles {
public:
    explicit LateStageFiles(LateFiles& files) : files_(files) {}
    bool ready(const std::string& scene) override { return files_.arrived.count(scene) > 0; }
    void awaiting(const std::string& scene) override { files_.asked.push_back("await " + scene); }
    void stopAwaiting() override { files_.asked.push_back("stop"); }

private:
    LateFiles& files_;
};

class StageWait : public ::testing::Test {
protected:
    StageWait() : game(kDesignSize, std::make_unique<LateStageFiles>(files)) {
        files.arrived = {"HelloWorld", "Level_Screen"};
        openStageSelection(game);
        game.clearTrace();
    }
    LateFiles files;
    GameHarness game;
};

TEST_F(StageWait, TheTappedStageOpensOnceItsFilesAreIn) {
    game.tap("surgeryIcon");
    game.wait(3.0);
    EXPECT_EQ(game.sceneName(), "Level_Screen");
    EXPECT_EQ(game.sceneChanges(), std::vector<std::string>{});
    EXPECT_EQ(files.asked, std::vector<std::string>{"await Surgery_View"});
    // The icon swells and settles while it waits.
    float smallest = 10, largest = 0;
    for (int i = 0; i < 60; ++i) {
        game.frames(1);
        smallest = std::min(smallest, game.node("surgeryIcon").scaleX());
        largest = std::max(largest, game.node("surgeryIcon").scaleX());
    }
    EXPECT_NEAR(smallest, 1.0f, 0.01f);
    EXPECT_NEAR(largest, 1.05f, 0.01f);

    files.arrived.insert("Surgery_View");
    game.wait(1.0);
    EXPECT_EQ(game.sceneName(), "Surgery_View");
    EXPECT_EQ(game.sceneChanges(), std::vector<std::string>{"replace Surgery_View 0.5"});
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Bottoms.mp3"}) << "one tap, one sound";
    EXPECT_EQ(files.asked, (std::vector<std::string>{"await Surgery_View", "stop"}));
}

TEST_F(StageWait, AStageWhoseFilesAreInOpensAtOnce) {
    files.arrived.insert("Surgery_View");
    game.tap("surgeryIcon");
    game.frames(1);
    EXPECT_EQ(game.sceneChanges(), std::vector<std::string>{"replace Surgery_View 0.5"});
    EXPECT_TRUE(files.asked.empty());
}

// Each way of choosing something else: the wait ends, the icon rests, and the stage does not
// open when its files come later.
struct OtherChoice {
    const char* name;
    const char* node;
    const char* scene;
};

void PrintTo(const OtherChoice& c, std::ostream* out) { *out << c.name; }

class StageWaitEnds : public StageWait, public ::testing::WithParamInterface<OtherChoice> {};

TEST_P(StageWaitEnds, WhenThePlayerChoosesSomethingElse) {
    game.tap("surgeryIcon");
    game.wait(0.6);
    game.tap(GetParam().node);
    game.wait(1.5);
    if (game.sceneName() == "Level_Screen") {
        EXPECT_FLOAT_EQ(game.node("surgeryIcon").scaleX(), 1.0f);
    }
    files.arrived.insert("Surgery_View");
    game.wait(1.5);
    EXPECT_EQ(game.sceneName(), GetParam().scene);
    EXPECT_EQ(files.asked, (std::vector<std::string>{"await Surgery_View", "stop"}));
}

INSTANTIATE_TEST_SUITE_P(Choices, StageWaitEnds,
                         ::testing::Values(OtherChoice{"Paging", "levelNextButton", "Level_Screen"},
                                           OtherChoice{"Home", "homeButton", "HelloWorld"}),
                         [](const ::testing::TestParamInfo<OtherChoice>& c) { return c.param.name; });

}  // namespace
