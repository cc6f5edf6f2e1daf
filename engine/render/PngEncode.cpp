// PNG encoding with zlib: signature, header, one data chunk, end; rows streamed through
// deflate a block at a time, so no unfiltered copy of the whole image is made.
#include "engine/render/PngEncode.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace engine {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Rows handed to deflate at a time.
constexpr int kRowsPerBlock = 32;
// PNG sizes and chunk lengths are at most 2^31 - 1.
constexpr std::uint64_t kMaxPngLength = 0x7fffffffu;

void putBigEndian(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 24);
    at[1] = static_cast<std::uint8_t>(v >> 16);
    at[2] = static_cast<std::uint8_t>(v >> 8);
    at[3] = static_cast<std::uint8_t>(v);
}

// Appends a chunk's length and type; its data follows, then finishChunk.
std::size_t startChunk(std::vector<std::uint8_t>& out, const char* type, std::uint32_t length) {
    const std::size_t at = out.size();
    out.resize(at + 8);
    putBigEndian(&out[at], length);
    std::memcpy(&out[at + 4], type, 4);
    return at;
}

// Writes the length of the chunk that starts at `at` and appends its checksum.
void finishChunk(std::vector<std::uint8_t>& out, std::size_t at) {
    const std::size_t length = out.size() - at - 8;
    putBigEndian(&out[at], static_cast<std::uint32_t>(length));
    const uLong crc = crc32(0, &out[at + 4], static_cast<uInt>(length + 4));
    out.resize(out.size() + 4);
    putBigEndian(&out[out.size() - 4], static_cast<std::uint32_t>(crc));
}

bool opaque(const RgbaImage& image) {
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.pixels + static_cast<std::size_t>(y) * image.stride;
        for (int x = 0; x < image.width; ++x) {
            if (row[4 * x + 3] != 255) return false;
        }
    }
    return true;
}

// Each row as PNG stores it: filter type 0 (none), then its pixels, RGB or RGBA.
void rawRow(const std::uint8_t* row, int width, bool rgb, std::uint8_t* out) {
    *out++ = 0;
    if (!rgb) {
        std::memcpy(out, row, static_cast<std::size_t>(width) * 4);
        return;
    }
    for (int x = 0; x < width; ++x, row += 4, out += 3) {
        out[0] = row[0];
        out[1] = row[1];
        out[2] = row[2];
    }
}

// Compresses the rows into out's end (a zlib stream); false when deflate fails.
bool deflateRows(const RgbaImage& image, bool rgb, std::vector<std::uint8_t>& out) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * (rgb ? 3 : 4) + 1;
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return false;
    const uLong rawSize = static_cast<uLong>(rowBytes * static_cast<std::size_t>(image.height));
    const std::size_t start = out.size();
    out.resize(start + deflateBound(&z, rawSize));
    z.next_out = &out[start];
    z.avail_out = static_cast<uInt>(out.size() - start);
    std::vector<std::uint8_t> block(rowBytes * kRowsPerBlock);
    int status = Z_OK;
    for (int y = 0; y < image.height && status == Z_OK; y += kRowsPerBlock) {
        const int rows = std::min(kRowsPerBlock, image.height - y);
        for (int r = 0; r < rows; ++r) {
            rawRow(image.pixels + static_cast<std::size_t>(y + r) * image.stride, image.width, rgb,
                   &block[static_cast<std::size_t>(r) * rowBytes]);
        }
        z.next_in = block.data();
        z.avail_in = static_cast<uInt>(rowBytes * static_cast<std::size_t>(rows));
        const bool last = y + rows == image.height;
        status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
        if (last && status == Z_STREAM_END) status = Z_OK;
        // The buffer holds deflateBound's worst case: deflate never runs out of room.
        if (z.avail_in != 0) status = Z_BUF_ERROR;
    }
    out.resize(start + z.total_out);
    deflateEnd(&z);
    return status == Z_OK;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const RgbaImage& image) {
    if (!image.pixels || image.width <= 0 || image.height <= 0 ||
        image.stride < static_cast<std::size_t>(image.width) * 4) {
        return {};
    }
    const bool rgb = opaque(image);
    const std::uint64_t rawSize =
        (static_cast<std::uint64_t>(image.width) * (rgb ? 3 : 4) + 1) * static_cast<std::uint64_t>(image.height);
    // Kept within what one data chunk and zlib's counters hold.
    if (rawSize > kMaxPngLength / 2 || rawSize > std::numeric_limits<uInt>::max() / 2) return {};
    try {
        std::vector<std::uint8_t> out(std::begin(kSignature), std::end(kSignature));
        std::size_t at = startChunk(out, "IHDR", 13);
        out.resize(out.size() + 13);
        putBigEndian(&out[at + 8], static_cast<std::uint32_t>(image.width));
        putBigEndian(&out[at + 12], static_cast<std::uint32_t>(image.height));
        const std::uint8_t depthColourMethods[5] = {8, static_cast<std::uint8_t>(rgb ? 2 : 6), 0, 0, 0};
        std::memcpy(&out[at + 16], depthColourMethods, 5);
        finishChunk(out, at);

        at = startChunk(out, "IDAT", 0);
        if (!deflateRows(image, rgb, out)) return {};
        finishChunk(out, at);

        at = startChunk(out, "IEND", 0);
        finishChunk(out, at);
        return out;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace engine
