// The item lists of the makeup and dress-up stages: each category's item count and the
// images of its item n, read by the scenes, the asset generator and the tests alike.
// Adding an item is one more in its category's count here, plus its look in the asset
// generator; the build stops until every item has one (and, in a makeup list, its place
// in the list: MakeUp_View.cpp's list offsets).
#pragma once

#include <algorithm>
#include <string>

namespace catalog {

// A list category; its items are numbered 1..items. Images are named by a stem: item n's
// image is the stem, n and ".png".
struct Category {
    int items;
    // The item's button in its list (the eyeshadow's: its shade in the side panel).
    const char* listImage;
    // What the item puts on her in its own stage.
    const char* stageImage;
    // How the dress-up stage shows a makeup choice; null for the wardrobe's own items.
    const char* dressupImage;

    constexpr bool has(int item) const { return item >= 1 && item <= items; }
};

// ---- makeup stage
constexpr Category kBlush{8, "MakeUp_Side_Blush_", "MakeUp_Use_Blush_", "Dressup_M_Blush_"};
constexpr Category kEarring{8, "MakeUp_Side_Earring_", "MakeUp_Use_Earring_", "Dressup_Use_Earring_"};
constexpr Category kEyeball{8, "MakeUp_Side_Eyeball_", "MakeUp_Use_Eyeball_", "Dressup_Use_Eyeball_"};
constexpr Category kEyebrow{8, "MakeUp_Side_Eyebrow_", "MakeUp_Use_Eyebrow_", "Dressup_M_Eyebrow_"};
constexpr Category kEyelash{8, "MakeUp_Side_Eyelash_", "MakeUp_Use_Eyelash_", "Dressup_M_Eyelash_"};
constexpr Category kEyeliner{8, "MakeUp_Side_Eyeliner_", "MakeUp_Use_Eyeliner_", "Dressup_M_Eyeliner_"};
constexpr Category kEyeshadow{5, "MakeUp_Side_EyeShadow_", "MakeUp_Use_Eyeshadow_", "Dressup_M_EyeShadow_"};
constexpr Category kHair{10, "MakeUp_Side_Hair_", "MakeUp_Use_Hair_", "Dressup_Use_Hair_"};
constexpr Category kLips{7, "MakeUp_Side_Lips_", "MakeUp_Use_Lips_", "Dressup_M_Lips_"};

// ---- dress-up wardrobe
constexpr Category kDress{7, "Dressup_Side_Dress_", "Dressup_Use_Dress_", nullptr};
constexpr Category kBag{8, "Dressup_Side_Bag_", "Dressup_Use_Bag_", nullptr};
constexpr Category kNecklace{8, "Dressup_Side_Nack_", "Dressup_Use_Nacklash_", nullptr};
constexpr Category kShoes{10, "Dressup_Side_Shoes_", "Dressup_Use_Shoes_", nullptr};

// The largest wardrobe category, for arrays shared by the four lists.
constexpr int kMostWardrobeItems = std::max({kDress.items, kBag.items, kNecklace.items, kShoes.items});

// The image of item n of a stem.
inline std::string itemImage(const char* stem, int item) { return stem + std::to_string(item) + ".png"; }

}  // namespace catalog
