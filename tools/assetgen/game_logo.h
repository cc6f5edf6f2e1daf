// The game's logo, drawn where the title screen and the share card show it.
#pragma once

#include <cairo.h>

namespace assetgen {

// "Rosabel's" over a "MAKEOVER" ribbon on a white plaque, with stars, filling the w x h box
// (drawn at the proportions of 600 x 240).
void draw_game_logo(cairo_t* cr, double w, double h);

}  // namespace assetgen
