// Image assets: a cairo drawing rendered to a transparent ARGB surface and saved as PNG.
#pragma once

#include "asset_registry.h"
#include "draw_kit.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace assetgen {

// Draws the whole picture onto a cleared (fully transparent) surface of width x height pixels.
using ImageDrawer = std::function<void(cairo_t* cr, double width, double height)>;

// An image asset of width x height pixels (one pixel per design unit).
Asset image_asset(std::string name, int width, int height, ImageDrawer draw);

// Draws with cairo in design units (see enter_design_space).
using DesignDrawer = std::function<void(cairo_t* cr)>;

// An image of w x h pixels that the scene centres on design point `at`; the drawer works in
// design units.
Asset placed_image(std::string name, Point at, int w, int h, DesignDrawer draw);

}  // namespace assetgen
