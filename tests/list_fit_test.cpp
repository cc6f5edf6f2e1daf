// The item lists on every screen: each item lies wholly on screen and inside the side
// panel behind its list, clear of the panel's border, the list's view lies inside the
// panel's height, and a list opens with its first item whole at the top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Widgets.h"
#include "scenes/DressUp_View.h"
#include "scenes/MakeUp_View.h"
#include "support/GameHarness.h"
#include "support/MakeupDriver.h"

using namespace engine;

namespace {

// The panel's border, in design units, that an item must stay clear of.
constexpr float kBorder = 5;

struct ListCase {
    const char* list;
    const char* items;
    int count;
};

// Every item's image rectangle on screen, against the panel's box.
void expectListFits(GameHarness& game, const ListCase& l) {
    SCOPED_TRACE(l.list);
    const Size screen = game.engine().director().visibleSize();
    const float rx = screen.width / 768;
    const Rect panel = game.node("sidePanel").boundingBox();
    const auto& view = static_cast<const ScrollView&>(game.node(l.list));
    const Rect shown = view.boundingBox();
    EXPECT_GE(shown.minY(), panel.minY());
    EXPECT_LE(shown.maxY(), panel.maxY());
    const Affine toScene = view.innerContainer()->nodeToWorldTransform();
    for (int i = 1; i <= l.count; ++i) {
        const std::string name = std::string(l.items) + "." + std::to_string(i);
        const Rect item = toScene.applyToRect(static_cast<const Button&>(game.node(name)).hitBox());
        EXPECT_GE(item.minX(), 0) << name;
        EXPECT_LE(item.maxX(), panel.maxX() - kBorder * rx) << name;
        EXPECT_LT(item.size.height, shown.size.height) << name;
        if (i == 1) {
            EXPECT_NEAR(item.maxY(), shown.maxY(), 0.01) << name;
        }
    }
}

class ListFit : public ::testing::TestWithParam<Size> {};

TEST_P(ListFit, MakeupListsOpenAtTheirFirstItemInsideTheSidePanel) {
    const ListCase lists[] = {{"blushList", "blushButtons", 8},     {"earringList", "earringButtons", 8},
                              {"eyeballList", "eyeballButtons", 8}, {"eyebrowList", "eyebrowButtons", 8},
                              {"eyelashList", "eyelashButtons", 8}, {"eyelinerList", "eyelinerButtons", 8},
                              {"hairList", "hairButtons", 10},      {"lipsList", "lipsButtons", 7}};
    GameHarness game(GetParam());
    game.start(MakeUp_View::createScene());
    MakeupDriver stage(game);
    for (int page = 0; page < 8; ++page) {
        stage.open(page);
        game.wait(0.1);
        expectListFits(game, lists[page]);
    }
}

TEST_P(ListFit, DressUpListsOpenAtTheirFirstItemInsideTheSidePanel) {
    const std::pair<const char*, ListCase> lists[] = {{"dressIcon", {"dressScroll", "dressItems", 7}},
                                                      {"necklaceIcon", {"necklaceScroll", "necklaceItems", 8}},
                                                      {"shoesIcon", {"shoesScroll", "shoesItems", 10}},
                                                      {"bagIcon", {"bagScroll", "bagItems", 8}}};
    GameHarness game(GetParam());
    game.start(DressUp_View::createScene());
    for (const auto& [icon, list] : lists) {
        game.tap(icon);
        game.wait(0.3);
        expectListFits(game, list);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ListFit, ::testing::Values(Size{768, 1024}, Size{720, 1280}, Size{1536, 2048}),
                         [](const auto& param) {
                             return std::to_string(static_cast<int>(param.param.width)) + "x" +
                                    std::to_string(static_cast<int>(param.param.height));
                         });

}  // namespace
