// Image assets: a cairo drawing rendered to a transparent ARGB surface and saved as PNG (a
// palette PNG where that is smaller and close to the drawing).
#pragma once

#include "asset_registry.h"
#include "draw_kit.h"

#include <cairo.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Draws the whole picture onto a cleared (fully transparent) surface of width x height pixels.
using ImageDrawer = std::function<void(cairo_t* cr, double width, double height)>;

// An image asset of width x height pixels (one pixel per design unit).
Asset image_asset(std::string name, int width, int height, ImageDrawer draw);

// Whether images are written as palette PNGs where that pays (the default), or all as cairo's
// truecolour PNGs (a pack to compare the palette pack with).
void set_palette_images(bool on);

// What the image writers have written so far.
struct PaletteReport {
    int palette = 0, dithered = 0, truecolour = 0;  // images written each way
    std::size_t truecolour_bytes = 0;               // the truecolour PNGs' bytes, all images
    std::size_t written_bytes = 0;                  // the bytes written
};
const PaletteReport& palette_report();

// Shrinks the drawing about the image centre just enough to keep `margin` pixels clear on
// every side: for props drawn edge to edge, whose outline the image's edge would cut.
ImageDrawer with_margin(double margin, ImageDrawer draw);

// Draws with cairo in design units (see enter_design_space).
using DesignDrawer = std::function<void(cairo_t* cr)>;

// An image of w x h pixels that the scene centres on design point `at`; the drawer works in
// design units.
Asset placed_image(std::string name, Point at, int w, int h, DesignDrawer draw);
// The same with the drawing kept `margin` pixels inside the image (see with_margin).
Asset placed_image(std::string name, Point at, int w, int h, DesignDrawer draw, double margin);

// The file name of item `number` of a numbered series: prefix + number + ".png".
std::string numbered(const std::string& prefix, int number);

// Adds one placed image per item 1..count of a series, named numbered(prefix, item), all of
// w x h pixels around design point `at`; the drawer gets the item number.
void add_placed_series(std::vector<Asset>& assets, const std::string& prefix, int count, Point at, int w, int h,
                       std::function<void(cairo_t* cr, int item)> draw);

}  // namespace assetgen
