// The dress-up wardrobe's drawings, shared by the item images and the category icons.
#pragma once

#include <cairo.h>

namespace assetgen {

enum class WardrobeCategory { Dress, Necklace, Shoes, Bag };

// Draws the first item of the category fitted into a w x h box at the origin.
void draw_wardrobe_icon_item(cairo_t* cr, double w, double h, WardrobeCategory category);

}  // namespace assetgen
