// Renders image assets with cairo and writes them as PNG: a palette PNG where quantising keeps
// the picture and makes the file smaller, else cairo's truecolour PNG.
#include "image_asset.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <utility>

#include "palette_png.h"

namespace assetgen {
namespace {

// Whether images are written as palette PNGs where that pays (see palette_png).
bool g_palette_images = true;
PaletteReport g_report;

// Cairo hands over the encoded PNG in chunks, so each call appends to the string behind `closure`;
// assigning instead would keep only the last chunk.
cairo_status_t append_png_bytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The surface's premultiplied native-endian ARGB as straight RGBA, rounded as cairo's own PNG
// writer rounds it.
RgbaImage straight_rgba(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The vector starts zeroed, which the loop relies on: the pixels it skips stay transparent
    // black.
    RgbaImage out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        // Rows are found by the stride in bytes, since cairo may pad a row beyond its w * 4 bytes
        // of pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            o[3] = static_cast<std::uint8_t>(a);
            // A fully transparent pixel has no colour to recover, and the division below would be
            // by zero.
            if (a == 0) continue;
            const unsigned rgb[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
            // Undoes the premultiplying, with a / 2 added to round to nearest: a stored 64 at
            // alpha 128 gives (16320 + 64) / 128 = 128. A premultiplied channel is at most its
            // alpha, so the result stays within 255.
            for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>((rgb[c] * 255 + a / 2) / a);
        }
    }
    return out;
}

bool write_bytes(const std::string& path, const std::string& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, so that a failure in the last flush counts too; a file that could not be
    // opened also ends up here.
    if (out.fail()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool render_png(const std::string& path, int width, int height, const ImageDrawer& draw, std::string& error) {
    // Declared before the context so that it is destroyed after it. A surface cairo could not
    // create puts the context in an error state, which the check after drawing reports.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    draw(cr.get(), width, height);
    // Cairo's errors stick to the context, so one check after the drawer has finished covers all
    // of its calls.
    cairo_status_t status = cairo_status(cr.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("drawing failed: ") + cairo_status_to_string(status);
        return false;
    }
    cairo_surface_flush(surface.get());
    std::string truecolour;
    status = cairo_surface_write_to_png_stream(surface.get(), append_png_bytes, &truecolour);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot encode PNG: ") + cairo_status_to_string(status);
        return false;
    }
    g_report.truecolour_bytes += truecolour.size();
    if (!g_palette_images) {
        g_report.written_bytes += truecolour.size();
        return write_bytes(path, truecolour, error);
    }
    const PaletteResult palette = palette_png(straight_rgba(surface.get()), truecolour.size(), PaletteLimits{});
    const std::string& chosen = palette.taken ? palette.png : truecolour;
    g_report.written_bytes += chosen.size();
    if (!palette.taken) {
        ++g_report.truecolour;
    } else if (palette.dithered) {
        ++g_report.dithered;
    } else {
        ++g_report.palette;
    }
    return write_bytes(path, chosen, error);
}

}  // namespace

Asset image_asset(std::string name, int width, int height, ImageDrawer draw) {
    AssetWriter write = [width, height, draw = std::move(draw)](const std::string& path, std::string& error) {
        return render_png(path, width, height, draw, error);
    };
    return Asset{std::move(name), AssetKind::Image, std::move(write)};
}

ImageDrawer with_margin(double margin, ImageDrawer draw) {
    return [margin, draw = std::move(draw)](cairo_t* cr, double width, double height) {
        // The tighter side sets one scale for both, so shapes keep their proportions. A 200 x 100
        // picture with margin 10 gets min(0.9, 0.8) = 0.8: 20 pixels clear at the sides, 10 above
        // and below. The margin must stay below half the shorter side, or the scale falls to zero
        // or less.
        const double scale = std::min((width - 2 * margin) / width, (height - 2 * margin) / height);
        cairo_save(cr);
        cairo_translate(cr, width / 2, height / 2);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -width / 2, -height / 2);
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
    // The margin wraps the design-space mapping, so it is measured in image pixels.
    return image_asset(std::move(name), w, h, with_margin(margin, in_design_space(at, std::move(draw))));
}

// The flag is read as each image is written, so it has to be set before the writers run; building
// the assets earlier does no harm.
void set_palette_images(bool on) { g_palette_images = on; }

const PaletteReport& palette_report() { return g_report; }

std::string numbered(const std::string& prefix, int number) { return prefix + std::to_string(number) + ".png"; }

void add_placed_series(std::vector<Asset>& assets, const std::string& prefix, int count, Point at, int w, int h,
                       std::function<void(cairo_t* cr, int item)> draw) {
    for (int item = 1; item <= count; ++item) {
        // The drawer runs when the asset is written, after this loop has ended, hence the copies
        // of `draw` and `item`.
        assets.push_back(placed_image(numbered(prefix, item), at, w, h, [draw, item](cairo_t* cr) { draw(cr, item); }));
    }
}

}  // namespace assetgen
