// PNG chunk lists over zlib.
#include "png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace fuzz {
namespace {

// Larger sides than the decoders take, and small enough that no size below overflows.
constexpr std::uint32_t kMaxSide = 1u << 20;
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The caller must have four readable bytes at p. Widening each byte before its shift keeps a top
// byte of 0x80 or more out of the sign bit of an int.
std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Channels of a colour type with the depths it takes, or 0 for none.
int channels(const PngHeader& h) {
    // The result 0 doubles as the mark of a bad pairing: callers multiply it by the depth and give
    // up when the product is 0. Palette images (type 3) stop at depth 8.
    switch (h.colorType) {
        case 0:
            return (h.depth == 1 || h.depth == 2 || h.depth == 4 || h.depth == 8 || h.depth == 16) ? 1 : 0;
        case 3:
            return (h.depth == 1 || h.depth == 2 || h.depth == 4 || h.depth == 8) ? 1 : 0;
        case 2:
        case 4:
        case 6:
            return (h.depth == 8 || h.depth == 16) ? (h.colorType == 2 ? 3 : h.colorType == 4 ? 2 : 4) : 0;
        default:
            return 0;
    }
}

// Calls f(width, rows) for the image, or for each interlace pass, that has pixels.
template <typename F>
void forEachPass(const PngHeader& h, F f) {
    // Any value other than 0 is taken as Adam7.
    if (h.interlace == 0) {
        f(h.width, h.height);
        return;
    }
    // Adam7: each pass's first column and row, and its steps across and down.
    static const int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& p : kPass) {
        // Rounds up the count of columns from the pass's first one. At width 10 the second pass
        // starts at 4 in steps of 8: (10 - 4 + 7) / 8 = 1, column 4 alone. The test comes first
        // because the unsigned subtraction would wrap on an image narrower than the start.
        const std::uint32_t w = h.width > std::uint32_t(p[0]) ? (h.width - p[0] + p[2] - 1) / p[2] : 0;
        const std::uint32_t rows = h.height > std::uint32_t(p[1]) ? (h.height - p[1] + p[3] - 1) / p[3] : 0;
        // A pass without pixels stores nothing, not even filter bytes, so a 1x1 image has only the
        // first pass.
        if (w > 0 && rows > 0) f(w, rows);
    }
}

}  // namespace

// On false, chunks keeps those read before the bad one. A bare signature gives true with an empty
// list, and no closing chunk is asked for.
bool readPng(const std::uint8_t* data, std::size_t size, std::vector<PngChunk>& chunks) {
    chunks.clear();
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return false;
    std::size_t at = 8;
    while (at < size) {
        // Length, type and checksum take 12 bytes. Checking for them first keeps the subtraction
        // in the next length test from wrapping.
        if (size - at < 12) return false;
        const std::uint32_t length = bigEndian(data + at);
        if (length > size - at - 12) return false;
        PngChunk c;
        c.type.assign(reinterpret_cast<const char*>(data + at + 4), 4);
        c.data.assign(data + at + 8, data + at + 8 + length);
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    return true;
}

std::vector<std::uint8_t> writePng(const std::vector<PngChunk>& chunks) {
    std::vector<std::uint8_t> out(kSignature, kSignature + 8);
    for (const PngChunk& c : chunks) {
        putBigEndian(out, static_cast<std::uint32_t>(c.data.size()));
        // An index, not a pointer, since the inserts may move the buffer. The checksum covers type
        // and data but not the length, and the type must hold at least four characters.
        const std::size_t typeAt = out.size();
        out.insert(out.end(), c.type.begin(), c.type.begin() + 4);
        out.insert(out.end(), c.data.begin(), c.data.end());
        putBigEndian(out, static_cast<std::uint32_t>(crc32(0, &out[typeAt], static_cast<uInt>(c.data.size() + 4))));
    }
    return out;
}

PngChunk headerChunk(const PngHeader& h) {
    PngChunk c{"IHDR", {}};
    putBigEndian(c.data, h.width);
    putBigEndian(c.data, h.height);
    c.data.insert(c.data.end(), {h.depth, h.colorType, 0, 0, h.interlace});
    return c;
}

bool parseHeader(const PngChunk& c, PngHeader& h) {
    if (c.data.size() != 13) return false;
    h.width = bigEndian(&c.data[0]);
    h.height = bigEndian(&c.data[4]);
    h.depth = c.data[8];
    h.colorType = c.data[9];
    // Bytes 10 and 11 are passed over, so a header read here and rebuilt by headerChunk gets zeros
    // there.
    h.interlace = c.data[12];
    return true;
}

std::vector<std::size_t> rowSizes(const PngHeader& h) {
    std::vector<std::size_t> sizes;
    const int bits = channels(h) * h.depth;
    if (bits == 0 || h.width > kMaxSide || h.height > kMaxSide) return sizes;
    // Bits round up to whole bytes, plus the filter byte: 10 pixels at 1 bit give 1 + 17 / 8 = 3.
    // imageDataSize uses the same formula, and the two must stay in step.
    forEachPass(h,
                [&](std::uint64_t w, std::uint32_t rows) { sizes.insert(sizes.end(), rows, 1 + (w * bits + 7) / 8); });
    return sizes;
}

std::size_t imageDataSize(const PngHeader& h) {
    std::size_t total = 0;
    const int bits = channels(h) * h.depth;
    if (bits == 0 || h.width > kMaxSide || h.height > kMaxSide) return 0;
    forEachPass(h, [&](std::uint64_t w, std::uint32_t rows) { total += rows * (1 + (w * bits + 7) / 8); });
    return total;
}

bool inflateImageData(const std::vector<PngChunk>& chunks, std::size_t limit, std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> stream;
    // The stream may be cut anywhere between chunks, so the pieces are joined in file order before
    // inflating.
    for (const PngChunk& c : chunks) {
        if (c.type == "IDAT") stream.insert(stream.end(), c.data.begin(), c.data.end());
    }
    z_stream z{};
    if (stream.empty() || inflateInit(&z) != Z_OK) return false;
    // A first guess of four times the packed size, at least 256 bytes and never over limit; the
    // loop doubles it as needed.
    raw.assign(std::min<std::size_t>(limit, std::max<std::size_t>(stream.size() * 4, 256)), 0);
    z.next_in = stream.data();
    z.avail_in = static_cast<uInt>(stream.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (z.total_out == raw.size()) {
            // Output has filled the limit with the stream unfinished: status is still Z_OK, so the
            // result is false.
            if (raw.size() >= limit) break;
            raw.resize(std::min(limit, raw.size() * 2));
        }
        // Set again on each turn because resize may have moved the buffer.
        z.next_out = raw.data() + z.total_out;
        z.avail_out = static_cast<uInt>(raw.size() - z.total_out);
        status = inflate(&z, Z_NO_FLUSH);
    }
    raw.resize(z.total_out);
    inflateEnd(&z);
    return status == Z_STREAM_END;
}

std::vector<PngChunk> imageDataChunks(const std::vector<std::uint8_t>& raw, int level, std::size_t parts) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> stream(size);
    if (compress2(stream.data(), &size, raw.data(), static_cast<uLong>(raw.size()), level) != Z_OK) return {};
    stream.resize(size);
    // At least one chunk, and no more than there are bytes, so none comes out empty.
    parts = std::max<std::size_t>(1, std::min<std::size_t>(parts, stream.size()));
    std::vector<PngChunk> out;
    for (std::size_t i = 0; i < parts; ++i) {
        // Each cut ends where the next begins, so no byte is lost: 10 bytes in 3 parts are cut at
        // 3 and 6, giving 3, 3 and 4.
        const std::size_t from = stream.size() * i / parts, to = stream.size() * (i + 1) / parts;
        out.push_back({"IDAT", std::vector<std::uint8_t>(stream.begin() + from, stream.begin() + to)});
    }
    return out;
}

}  // namespace fuzz
