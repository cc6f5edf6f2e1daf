// Every item of every list category, as the category table lists it: its own art in the
// pack, a choice the player can make, and what the dress-up stage shows of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "app/Globals.h"
#include "platform/Node.h"
#include "scenes/DressUp_View.h"
#include "scenes/MakeUp_View.h"
#include "scenes/catalog/Categories.h"
#include "support/GameHarness.h"
#include "support/MakeupDriver.h"

using namespace engine;

namespace {

// A makeup category as the player meets it, and the dress-up sprite that shows its choice.
struct MakeupRow {
    const catalog::Category& items;
    MakeupCategory category;
    const PaintedCategory* painted;  // null for the instant categories
    int* selected;
    const char* dressupSprite;
};
const MakeupRow kMakeupRows[] = {
    {catalog::kBlush, kPaintedCategories[0].category, &kPaintedCategories[0], &SELECTED_BLUSH, "blush"},
    {catalog::kEyebrow, kPaintedCategories[1].category, &kPaintedCategories[1], &SELECTED_EYEBRO, "eyebrow"},
    {catalog::kEyeshadow, kPaintedCategories[2].category, &kPaintedCategories[2], &SELECTED_EYESHADOW, "eyeshadow"},
    {catalog::kEyelash, kPaintedCategories[3].category, &kPaintedCategories[3], &SELECTED_EYELASH, "eyelash"},
    {catalog::kEyeliner, kPaintedCategories[4].category, &kPaintedCategories[4], &SELECTED_EYELINER, "eyeliner"},
    {catalog::kLips, kPaintedCategories[5].category, &kPaintedCategories[5], &SELECTED_LIPS, "lips"},
    {catalog::kEarring, {"earring", 1, "earringList", "earringButtons"}, nullptr, &SELECTED_EARRING, "earring"},
    {catalog::kEyeball, {"eyeball", 2, "eyeballList", "eyeballButtons"}, nullptr, &SELECTED_EYEBALL, "eyeBalls"},
    {catalog::kHair, {"hair", 6, "hairList", "hairButtons"}, nullptr, &SELECTED_HAIR, "hair"},
};

// A wardrobe category: its icon, list, item buttons and the sprite she wears it as.
struct WardrobeRow {
    const catalog::Category& items;
    const char* icon;
    const char* list;
    const char* buttons;
    const char* worn;
};
const WardrobeRow kWardrobeRows[] = {
    {catalog::kDress, "dressIcon", "dressScroll", "dressItems", "wornDress"},
    {catalog::kBag, "bagIcon", "bagScroll", "bagItems", "wornBag"},
    {catalog::kNecklace, "necklaceIcon", "necklaceScroll", "necklaceItems", "wornNecklace"},
    {catalog::kShoes, "shoesIcon", "shoesScroll", "shoesItems", "wornShoes"},
};

std::string button(const char* buttons, int item) { return std::string(buttons) + "." + std::to_string(item); }

// The whole file, or nothing with the test failed.
std::string packFile(const std::string& name) {
    std::ifstream in(testAssetDir() + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name << " is not in the pack";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each item of a series has an image of its own in the pack.
void expectOwnArt(const char* stem, int items) {
    std::map<std::string, std::string> firstWithBytes;
    for (int i = 1; i <= items; ++i) {
        const std::string name = catalog::itemImage(stem, i);
        const std::string bytes = packFile(name);
        if (bytes.empty()) continue;
        const auto [at, fresh] = firstWithBytes.emplace(bytes, name);
        EXPECT_TRUE(fresh) << name << " is the same picture as " << at->second;
    }
}

// Drags a list in the direction that brings the button into its view, then taps it.
void scrollToAndTap(GameHarness& game, const std::string& list, const std::string& name) {
    const Rect view = game.node(list).boundingBox();
    const float margin = 40, low = view.minY() + margin, high = view.maxY() - margin;
    for (int guard = 0; guard < 12; ++guard) {
        const Vec2 c = game.centreOf(name);
        if (c.y >= low && c.y <= high) break;
        const float middle = (view.minY() + view.maxY()) / 2;
        const float shift = std::fmax(-150.f, std::fmin(150.f, middle - c.y));
        game.drag(c.x, middle - shift / 2, c.x, middle + shift / 2, 6);
        game.wait(1.0);
    }
    game.tap(name);
}

TEST(ItemCatalog, EveryItemOfEveryCategoryHasItsOwnArtInThePack) {
    for (const MakeupRow& row : kMakeupRows) {
        SCOPED_TRACE(row.category.name);
        expectOwnArt(row.items.listImage, row.items.items);
        expectOwnArt(row.items.stageImage, row.items.items);
        expectOwnArt(row.items.dressupImage, row.items.items);
    }
    for (const WardrobeRow& row : kWardrobeRows) {
        SCOPED_TRACE(row.list);
        expectOwnArt(row.items.listImage, row.items.items);
        expectOwnArt(row.items.stageImage, row.items.items);
    }
}

// Visit n chooses item n of every category that has one, paints it whole where it is
// painted, and takes her to the dress-up stage, where item n of each wardrobe list is put on.
TEST(ItemCatalog, EveryItemCanBeChosenAndReachesTheDressUp) {
    int visits = 0;
    for (const MakeupRow& row : kMakeupRows) visits = std::max(visits, row.items.items);
    visits = std::max(visits, catalog::kMostWardrobeItems);
    for (int item = 1; item <= visits; ++item) {
        SCOPED_TRACE("item " + std::to_string(item));
        GameHarness game;
        game.start(MakeUp_View::createScene());
        MakeupDriver stage(game);
        for (const MakeupRow& row : kMakeupRows) {
            if (!row.items.has(item)) continue;
            SCOPED_TRACE(row.category.name);
            const Node& chosen = game.node(button(row.category.items, item));
            EXPECT_EQ(chosen.imageName(), catalog::itemImage(row.items.listImage, item));
            stage.choose(row.category, item);
            if (row.painted) stage.paintWhole(*row.painted);
            EXPECT_EQ(*row.selected, item);
        }
        stage.pageTo(9);
        game.tap("nextButton");
        game.wait(1);
        ASSERT_EQ(game.sceneName(), "DressUp_View");
        for (const MakeupRow& row : kMakeupRows) {
            if (!row.items.has(item)) continue;
            EXPECT_EQ(game.node(row.dressupSprite).imageName(), catalog::itemImage(row.items.dressupImage, item))
                << row.category.name;
        }
        for (const WardrobeRow& row : kWardrobeRows) {
            if (!row.items.has(item)) continue;
            SCOPED_TRACE(row.list);
            const std::string name = button(row.buttons, item);
            EXPECT_EQ(game.node(name).imageName(), catalog::itemImage(row.items.listImage, item));
            game.tap(row.icon);
            scrollToAndTap(game, row.list, name);
            game.wait(0.6);
            EXPECT_TRUE(game.node(row.worn).isVisible());
            EXPECT_EQ(game.node(row.worn).imageName(), catalog::itemImage(row.items.stageImage, item));
        }
        // Every image of the visit was found.
        EXPECT_TRUE(game.events("error").empty()) << game.events("error").front().dump();
    }
}

// A choice the makeup stage cannot have made (a number past the category's last item,
// or below 1) is refused with an error line, and she wears what she wears with none.
TEST(ItemCatalog, AChoiceOutsideItsCategoryIsRefusedWithAnErrorLine) {
    struct Case {
        const catalog::Category& items;
        int* selected;
        const char* sprite;
        const char* bare;  // null: no sprite without a choice
    };
    const Case cases[] = {
        {catalog::kHair, &SELECTED_HAIR, "hair", "Dressup_Use_Hair_1.png"},
        {catalog::kEarring, &SELECTED_EARRING, "earring", "Dressup_Use_Earring_5.png"},
        {catalog::kEyeball, &SELECTED_EYEBALL, "eyeBalls", "Dressup_Eyelance.png"},
        {catalog::kLips, &SELECTED_LIPS, "lips", "Dressup_Lips.png"},
        {catalog::kEyebrow, &SELECTED_EYEBRO, "eyebrow", "Dressup_Eyebrows.png"},
        {catalog::kEyeliner, &SELECTED_EYELINER, "eyeliner", "Dressup_Eyeliner.png"},
        {catalog::kEyeshadow, &SELECTED_EYESHADOW, "eyeshadow", nullptr},
        {catalog::kEyelash, &SELECTED_EYELASH, "eyelash", nullptr},
        {catalog::kBlush, &SELECTED_BLUSH, "blush", nullptr},
    };
    for (const Case& c : cases) {
        for (const int wrong : {c.items.items + 1, -1}) {
            SCOPED_TRACE(std::string(c.sprite) + " " + std::to_string(wrong));
            GameHarness game;
            *c.selected = wrong;
            game.start(DressUp_View::createScene());
            game.frames(1);
            const auto errors = game.events("error");
            ASSERT_EQ(errors.size(), 1u);
            const std::string message = errors[0]["msg"];
            EXPECT_NE(message.find(c.items.dressupImage), std::string::npos) << message;
            EXPECT_NE(message.find("no item " + std::to_string(wrong)), std::string::npos) << message;
            if (c.bare) {
                EXPECT_EQ(game.node(c.sprite).imageName(), c.bare);
            } else {
                EXPECT_EQ(game.scene()->findByName(c.sprite), nullptr);
            }
        }
    }
}

}  // namespace
