// The wardrobe categories and the taps that dress the lady.
#include "support/Wardrobe.h"

// Each constant gathers the node names, worn image, sound and resting point of one wardrobe item.
// The taps build on each other: choose opens the list by its icon before tapping the item, putOn
// adds the wait for the landing, and dressFully runs putOn category by category.
const WardrobeCategory kDress{"dressIcon", "dressScroll", "dressItems.3", "wornDress", "Dressup_Use_Dress_3.png",
                              "Dress.mp3", {376, 508}};
const WardrobeCategory kBag{"bagIcon",   "bagScroll", "bagItems.2", "wornBag", "Dressup_Use_Bag_2.png",
                            "Purse.mp3", {339, 399}};
const WardrobeCategory kNecklace{
    "necklaceIcon", "necklaceScroll", "necklaceItems.3", "wornNecklace", "Dressup_Use_Nacklash_3.png",
    "Necklace.mp3", {384, 642}};
const WardrobeCategory kShoes{"shoesIcon", "shoesScroll", "shoesItems.2", "wornShoes", "Dressup_Use_Shoes_2.png",
                              "Shoes.mp3", {370, 90}};

void choose(GameHarness& game, const WardrobeCategory& c) {
    game.tap(c.icon);
    game.tap(c.item);
}

void putOn(GameHarness& game, const WardrobeCategory& c) {
    choose(game, c);
    game.wait(0.6);
}

void dressFully(GameHarness& game) {
    // The list holds pointers, so putOn reads the shared constants themselves.
    for (const WardrobeCategory* c : {&kDress, &kBag, &kNecklace, &kShoes}) putOn(game, *c);
}
