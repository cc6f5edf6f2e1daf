// The dress-up stage's four wardrobe categories as a player meets them, and the taps that
// put an item of each on.
#pragma once

#include "platform/Geometry.h"
#include "support/GameHarness.h"

struct WardrobeCategory {
    const char* icon;
    const char* list;
    const char* item;  // an item inside the list's first screen
    const char* worn;
    const char* wornImage;
    const char* sound;
    engine::Vec2 rest;
};

extern const WardrobeCategory kDress, kBag, kNecklace, kShoes;

// Opens the category's list and taps its item; does not wait for the landing.
void choose(GameHarness& game, const WardrobeCategory& c);
// The same, and waits for the landing.
void putOn(GameHarness& game, const WardrobeCategory& c);
// Puts on an item of each category in turn: dress, bag, necklace, shoes.
void dressFully(GameHarness& game);
