// Image assets: a cairo drawing rendered to a transparent ARGB surface and saved as PNG.
#pragma once

#include "asset_registry.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace assetgen {

// Draws the whole picture onto a cleared (fully transparent) surface of width x height pixels.
using ImageDrawer = std::function<void(cairo_t* cr, double width, double height)>;

// An image asset of width x height pixels (one pixel per design unit).
Asset image_asset(std::string name, int width, int height, ImageDrawer draw);

}  // namespace assetgen
