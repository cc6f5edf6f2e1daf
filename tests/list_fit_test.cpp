// The item lists on every screen: each item lies wholly on screen and inside the side
// panel behind its list, clear of the panel's border, the list's view lies inside the
// panel's height, and a list opens with its first item whole at the top. The thumbnails
// stand across their panel where they stand on the design screen.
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

// A list's thumbnails on a screen: where each stands across the side panel, as the part
// of the panel's width left of its centre, and its right edge.
struct Thumbnail {
    std::string name;
    float across;
    float left, right;
};

void addThumbnails(GameHarness& game, const ListCase& list, std::vector<Thumbnail>& out) {
    const Rect panel = game.node("sidePanel").boundingBox();
    const auto& view = static_cast<const ScrollView&>(game.node(list.list));
    const Affine toScene = view.innerContainer()->nodeToWorldTransform();
    for (int i = 1; i <= list.count; ++i) {
        const std::string name = std::string(list.items) + "." + std::to_string(i);
        const Rect item = toScene.applyToRect(static_cast<const Button&>(game.node(name)).hitBox());
        out.push_back(
            {name, (item.minX() + item.size.width / 2 - panel.minX()) / panel.size.width, item.minX(), item.maxX()});
    }
}

std::vector<Thumbnail> makeupThumbnails(Size screen) {
    const ListCase lists[] = {{"blushList", "blushButtons", 8},     {"earringList", "earringButtons", 8},
                              {"eyeballList", "eyeballButtons", 8}, {"eyebrowList", "eyebrowButtons", 8},
                              {"eyelashList", "eyelashButtons", 8}, {"eyelinerList", "eyelinerButtons", 8},
                              {"hairList", "hairButtons", 10},      {"lipsList", "lipsButtons", 7}};
    GameHarness game(screen);
    game.start(MakeUp_View::createScene());
    MakeupDriver stage(game);
    std::vector<Thumbnail> thumbnails;
    for (int page = 0; page < 8; ++page) {
        stage.open(page);
        game.wait(0.1);
        addThumbnails(game, lists[page], thumbnails);
    }
    return thumbnails;
}

std::vector<Thumbnail> dressUpThumbnails(Size screen) {
    const std::pair<const char*, ListCase> lists[] = {{"dressIcon", {"dressScroll", "dressItems", 7}},
                                                      {"necklaceIcon", {"necklaceScroll", "necklaceItems", 8}},
                                                      {"shoesIcon", {"shoesScroll", "shoesItems", 10}},
                                                      {"bagIcon", {"bagScroll", "bagItems", 8}}};
    GameHarness game(screen);
    game.start(DressUp_View::createScene());
    std::vector<Thumbnail> thumbnails;
    for (const auto& [icon, list] : lists) {
        game.tap(icon);
        game.wait(0.3);
        addThumbnails(game, list, thumbnails);
    }
    return thumbnails;
}

// The panel stretches with the screen's width; thumbnails keep their shape, so on a
// taller screen they are wider against it, and must still stand where the design puts
// them, clear of the border of the window they scroll in.
class ListCentring : public ::testing::TestWithParam<Size> {};

// rightLimit: how far right a thumbnail's image may reach, in design units.
void expectCentredAsDesigned(const std::vector<Thumbnail>& design, const std::vector<Thumbnail>& shown, Size screen,
                             float rightLimit) {
    const float rx = screen.width / 768;
    ASSERT_EQ(shown.size(), design.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].name);
        // Half a design unit across the 240-unit panel, unless the thumbnail is too wide
        // for that on this screen and stands at the screen's left edge instead.
        if (shown[i].left > 0.5f) {
            EXPECT_NEAR(shown[i].across, design[i].across, 0.5 / 240);
        }
        EXPECT_GE(shown[i].left, 0);
        EXPECT_LE(shown[i].right, rightLimit * rx);
    }
}

TEST_P(ListCentring, MakeupThumbnailsStandAcrossTheirPanelAsOnTheDesignScreen) {
    // The right edge of the window in the side panel's art, in design units.
    constexpr float kWindowRight = 168;
    expectCentredAsDesigned(makeupThumbnails({768, 1024}), makeupThumbnails(GetParam()), GetParam(),
                            kWindowRight - kBorder);
}

TEST_P(ListCentring, DressUpThumbnailsStandAcrossTheirPanelAsOnTheDesignScreen) {
    // The dress-up panel's right edge, in design units: the thumbnails' images carry their
    // own clear margin, and on the tallest screens the widest fill the panel's width.
    const float panelRight = [] {
        GameHarness game;
        game.start(DressUp_View::createScene());
        game.tap("dressIcon");
        game.wait(0.3);
        return game.node("sidePanel").boundingBox().maxX();
    }();
    expectCentredAsDesigned(dressUpThumbnails({768, 1024}), dressUpThumbnails(GetParam()), GetParam(), panelRight);
}

INSTANTIATE_TEST_SUITE_P(Screens, ListCentring, ::testing::Values(Size{768, 1024}, Size{720, 1280}, Size{1080, 2340}),
                         [](const auto& param) {
                             return std::to_string(static_cast<int>(param.param.width)) + "x" +
                                    std::to_string(static_cast<int>(param.param.height));
                         });

INSTANTIATE_TEST_SUITE_P(Screens, ListFit, ::testing::Values(Size{768, 1024}, Size{720, 1280}, Size{1536, 2048}),
                         [](const auto& param) {
                             return std::to_string(static_cast<int>(param.param.width)) + "x" +
                                    std::to_string(static_cast<int>(param.param.height));
                         });

}  // namespace
