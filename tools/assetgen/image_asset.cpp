// Renders image assets with cairo and writes them as PNG.
#include "image_asset.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace assetgen {
namespace {

bool render_png(const std::string& path, int width, int height, const ImageDrawer& draw, std::string& error) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    draw(cr.get(), width, height);
    // Cairo keeps the first error in its context and ignores later drawing, so this single check
    // after the drawer also catches a surface or context that could not be created. No file is
    // written in that case.
    cairo_status_t status = cairo_status(cr.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("drawing failed: ") + cairo_status_to_string(status);
        return false;
    }
    cairo_surface_flush(surface.get());
    status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot write PNG: ") + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace

Asset image_asset(std::string name, int width, int height, ImageDrawer draw) {
    // Nothing is rendered here. The writer runs later, so it owns the size and the drawer instead
    // of referring to this call's arguments.
    AssetWriter write = [width, height, draw = std::move(draw)](const std::string& path, std::string& error) {
        return render_png(path, width, height, draw, error);
    };
    return Asset{std::move(name), AssetKind::Image, std::move(write)};
}

ImageDrawer with_margin(double margin, ImageDrawer draw) {
    return [margin, draw = std::move(draw)](cairo_t* cr, double width, double height) {
        // The tighter side sets one scale for both axes, which keeps the proportions. A 100 x 130
        // image with margin 10 gives min(0.8, 0.846) = 0.8, leaving 10 pixels clear at the sides
        // and 13 above and below. The margin must stay below half the shorter side, or the scale
        // reaches zero or turns negative.
        const double scale = std::min((width - 2 * margin) / width, (height - 2 * margin) / height);
        cairo_save(cr);
        cairo_translate(cr, width / 2, height / 2);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -width / 2, -height / 2);
        // The drawer still gets the full size, because the shrinking is done by the transform
        // alone.
        draw(cr, width, height);
        cairo_restore(cr);
    };
}

namespace {

ImageDrawer in_design_space(Point at, DesignDrawer draw) {
    return [at, draw = std::move(draw)](cairo_t* cr, double width, double height) {
        cairo_save(cr);
        enter_design_space(cr, width, height, at);
        draw(cr);
        cairo_restore(cr);
    };
}

}  // namespace

Asset placed_image(std::string name, Point at, int w, int h, DesignDrawer draw) {
    return image_asset(std::move(name), w, h, in_design_space(at, std::move(draw)));
}

Asset placed_image(std::string name, Point at, int w, int h, DesignDrawer draw, double margin) {
    // The margin wraps the design mapping from outside, so it shrinks about the image centre and
    // is measured in pixels.
    return image_asset(std::move(name), w, h, with_margin(margin, in_design_space(at, std::move(draw))));
}

std::string numbered(const std::string& prefix, int number) { return prefix + std::to_string(number) + ".png"; }

void add_placed_series(std::vector<Asset>& assets, const std::string& prefix, int count, Point at, int w, int h,
                       std::function<void(cairo_t* cr, int item)> draw) {
    for (int item = 1; item <= count; ++item) {
        // Each closure copies the drawer and its item number, as it outlives the loop and the next
        // item needs the drawer too. A count below 1 adds nothing.
        assets.push_back(placed_image(numbered(prefix, item), at, w, h, [draw, item](cairo_t* cr) { draw(cr, item); }));
    }
}

}  // namespace assetgen
