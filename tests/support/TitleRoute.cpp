// The path from the title screen to each stage, with the taps a player makes.
#include "support/TitleRoute.h"

namespace {
// Long enough for a 0.5 s fade, and for a page turn and its 1.2 s paging lock.
constexpr double kFadeWait = 1.0;
constexpr double kPageWait = 1.2;

const char* iconOf(StagePage page) {
    switch (page) {
        case StagePage::Surgery:
            return "surgeryIcon";
        case StagePage::Spa:
            return "spaIcon";
        case StagePage::Makeup:
            return "makeupIcon";
        case StagePage::DressUp:
            return "dressupIcon";
    }
    return "";
}
}  // namespace

void openStageSelection(GameHarness& game) {
    game.launch();
    game.tap("playButton");
    game.wait(kFadeWait);
}

void openStageFromTitle(GameHarness& game, StagePage page) {
    openStageSelection(game);
    openStage(game, page);
}

void openStage(GameHarness& game, StagePage page) {
    for (int i = 0; i < static_cast<int>(page); ++i) {
        game.tap("levelNextButton");
        game.wait(kPageWait);
    }
    game.tap(iconOf(page));
    game.wait(kFadeWait);
}

const std::vector<engine::Size>& phoneScreens() {
    static const std::vector<engine::Size> screens = {{768, 1024}, {720, 1280}, {1536, 2048}};
    return screens;
}

std::string screenName(engine::Size screen) {
    return std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height));
}
