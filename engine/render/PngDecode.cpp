// libpng's reader over bytes in memory. libpng reports a fatal error by a long jump out of
// its own frames: everything the reader needs to free afterwards lives in one heap record,
// and no object with a destructor lives in this function's frame across the jump.
#include "engine/render/PngDecode.h"

#include <png.h>

#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

// Turns a whole PNG held in memory into a 32-bit surface. One PngRead record is handed to libpng
// both as its error pointer and as its input pointer, so the three callbacks share the read
// position, the message and the surface. Transforms are chosen between reading the header and
// updating the info, then rows are written straight into the surface. A fatal error jumps back to
// the setjmp branch, which frees what exists and returns null.
struct PngRead {
    const std::vector<std::uint8_t>* bytes = nullptr;
    const DecodeWarningSink* warn = nullptr;
    std::size_t at = 0;
    std::string error;
    SDL_Surface* surface = nullptr;
    std::vector<png_bytep> rows;
};

// The message is copied before the jump, since libpng may have built it in a frame that the jump
// discards.
[[noreturn]] void onError(png_structp png, png_const_charp message) {
    static_cast<PngRead*>(png_get_error_ptr(png))->error = message ? message : "unknown libpng error";
    png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp message) {
    const DecodeWarningSink& warn = *static_cast<PngRead*>(png_get_error_ptr(png))->warn;
    if (warn) warn(message ? message : "");
}

void readBytes(png_structp png, png_bytep out, png_size_t size) {
    auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
    // The position never passes the end, so this subtraction cannot wrap as a sum might. With 100
    // bytes and the position at 90, a request for 12 fails and copies nothing.
    if (read->bytes->size() - read->at < size) png_error(png, "PNG file cut short");
    std::memcpy(out, read->bytes->data() + read->at, size);
    read->at += size;
}

}  // namespace

SDL_Surface* decodePngWithLibpng(const std::vector<std::uint8_t>& bytes, const DecodeWarningSink& warn) {
    const std::unique_ptr<PngRead> read(new PngRead);
    read->bytes = &bytes;
    read->warn = &warn;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, read.get(), onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        SDL_SetError("no memory for the PNG decoder");
        return nullptr;
    }
    // Later errors return here with a non-zero value. Both png and info were set before this point
    // and stay unchanged until the final destroy, so they are still valid after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (read->surface) SDL_FreeSurface(read->surface);
        SDL_SetError("%s", read->error.c_str());
        return nullptr;
    }
    png_set_read_fn(png, read.get(), readBytes);
    // A larger side makes png_read_info fail, before a surface of that size is allocated.
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);
    const int colour = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Only pixels still without alpha get this opaque fourth byte.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    // Rows go directly into the surface, so a 100-pixel row must be exactly 400 bytes or it could
    // overrun.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "PNG rows not RGBA");
    read->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!read->surface) png_error(png, "no memory for the decoded image");
    read->rows.resize(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        read->rows[static_cast<std::size_t>(y)] =
            static_cast<png_bytep>(read->surface->pixels) + static_cast<std::ptrdiff_t>(y) * read->surface->pitch;
    }
    png_read_image(png, read->rows.data());
    // Reads on to the end chunk, so an error after the pixels still refuses the image.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return read->surface;
}

}  // namespace engine
