// The image fuzzer's mutator: PNG files stay PNG files that the decoder reads past its
// checks. Every chunk leaves with its length and checksum right, and the image data is
// changed inflated and deflated again, so that mutations get past zlib's checksum too;
// headers change to other valid colour types, depths and interlacing with data of the size
// they ask for.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "png_chunks.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using fuzz::PngChunk;
using Random = std::minstd_rand;

// Image data inflated for a mutation at most (a 512 x 512 RGBA image).
constexpr std::size_t kMaxRaw = 1 << 20;

const char* const kChunkTypes[] = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND", "gAMA", "cHRM", "sRGB",
                                   "iCCP", "sBIT", "bKGD", "hIST", "pHYs", "sPLT", "tIME", "tEXt",
                                   "zTXt", "iTXt", "oFFs", "pCAL", "sCAL", "sTER", "eXIf", "vpAg"};

std::size_t pick(Random& r, std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(r); }

// libFuzzer's own mutation of bytes, to a length of at most maxSize.
void mutateBytes(std::vector<std::uint8_t>& bytes, std::size_t maxSize) {
    const std::size_t size = bytes.size();
    if (maxSize == 0) return;
    bytes.resize(std::max(maxSize, size) + 1);
    bytes.resize(LLVMFuzzerMutate(bytes.data(), size, maxSize));
}

std::vector<std::size_t> indexesOf(const std::vector<PngChunk>& chunks, const char* type) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i].type == type) found.push_back(i);
    }
    return found;
}

// Puts the image data in place of the IDAT chunks (where the first one was, or before IEND).
void replaceImageData(std::vector<PngChunk>& chunks, const std::vector<std::uint8_t>& raw, Random& r) {
    std::size_t at = chunks.size();
    std::vector<PngChunk> kept;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i].type == "IDAT") {
            at = std::min(at, kept.size());
        } else {
            kept.push_back(std::move(chunks[i]));
        }
    }
    if (at > kept.size()) at = kept.empty() || kept.back().type != "IEND" ? kept.size() : kept.size() - 1;
    std::vector<PngChunk> data = fuzz::imageDataChunks(raw, static_cast<int>(pick(r, 10)), 1 + pick(r, 8));
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(at), data.begin(), data.end());
    chunks = std::move(kept);
}

// One chunk's data through libFuzzer's mutation.
bool mutateChunk(std::vector<PngChunk>& chunks, std::size_t room, Random& r) {
    if (chunks.empty()) return false;
    PngChunk& c = chunks[pick(r, chunks.size())];
    if (c.data.empty() && room == 0) return false;
    mutateBytes(c.data, c.data.size() + room);
    return true;
}

// The inflated image data through libFuzzer's mutation, deflated again.
bool mutateImageData(std::vector<PngChunk>& chunks, std::size_t room, Random& r) {
    std::vector<std::uint8_t> raw;
    if (!fuzz::inflateImageData(chunks, kMaxRaw, raw)) return false;
    mutateBytes(raw, raw.size() + room);
    replaceImageData(chunks, raw, r);
    return true;
}

// A header of another valid kind and size, with image data of the size it asks for: the
// old data cut or repeated.
bool reshape(std::vector<PngChunk>& chunks, Random& r) {
    static const std::uint8_t kKinds[][2] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                                             {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
    const std::vector<std::size_t> headers = indexesOf(chunks, "IHDR");
    fuzz::PngHeader h;
    if (headers.empty() || !fuzz::parseHeader(chunks[headers[0]], h)) return false;
    std::vector<std::uint8_t> raw;
    fuzz::inflateImageData(chunks, kMaxRaw, raw);
    const auto& kind = kKinds[pick(r, sizeof kKinds / sizeof kKinds[0])];
    h.colorType = kind[0];
    h.depth = kind[1];
    if (pick(r, 3) == 0) h.interlace = h.interlace == 0 ? 1 : 0;
    if (pick(r, 2) == 0) {
        h.width = static_cast<std::uint32_t>(1 + pick(r, 40));
        h.height = static_cast<std::uint32_t>(1 + pick(r, 40));
    }
    const std::size_t size = fuzz::imageDataSize(h);
    if (size == 0 || size > kMaxRaw) return false;
    std::vector<std::uint8_t> resized;
    resized.reserve(size);
    std::size_t filled = 0;
    for (std::size_t length : fuzz::rowSizes(h)) {
        // A valid filter type (0 to 4) but now and then: one bad row fails the whole image.
        resized.push_back(static_cast<std::uint8_t>(pick(r, 100) == 0 ? 5 + pick(r, 251) : pick(r, 5)));
        for (std::size_t i = 1; i < length; ++i, ++filled)
            resized.push_back(raw.empty() ? 0 : raw[filled % raw.size()]);
    }
    chunks[headers[0]] = fuzz::headerChunk(h);
    replaceImageData(chunks, resized, r);
    return true;
}

// A chunk dropped, repeated or moved, or a new one of a known type put in.
bool rearrange(std::vector<PngChunk>& chunks, Random& r) {
    if (chunks.empty()) return false;
    const std::size_t i = pick(r, chunks.size()), j = pick(r, chunks.size());
    switch (pick(r, 4)) {
        case 0:
            chunks.erase(chunks.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        case 1:
            chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(j), chunks[i]);
            break;
        case 2:
            std::swap(chunks[i], chunks[j]);
            break;
        default: {
            PngChunk c{kChunkTypes[pick(r, sizeof kChunkTypes / sizeof kChunkTypes[0])], {}};
            c.data.resize(pick(r, 40));
            for (std::uint8_t& b : c.data) b = static_cast<std::uint8_t>(pick(r, 256));
            chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(j), std::move(c));
        }
    }
    return true;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    Random r(seed);
    std::vector<PngChunk> chunks;
    if (!fuzz::readPng(data, size, chunks) || pick(r, 20) == 0) {
        // Not a whole PNG file (or now and then): plain mutation, then the checksums of what
        // still reads as chunks put right.
        size = LLVMFuzzerMutate(data, size, maxSize);
        if (fuzz::readPng(data, size, chunks)) {
            const std::vector<std::uint8_t> fixed = fuzz::writePng(chunks);
            std::memcpy(data, fixed.data(), fixed.size());
        }
        return size;
    }
    const std::size_t room = maxSize > size ? maxSize - size : 0;
    bool changed = false;
    for (int attempt = 0; attempt < 4 && !changed; ++attempt) {
        switch (pick(r, 8)) {
            case 0:
            case 1:
            case 2:
                changed = mutateChunk(chunks, room, r);
                break;
            case 3:
            case 4:
                changed = mutateImageData(chunks, room, r);
                break;
            case 5:
            case 6:
                changed = reshape(chunks, r);
                break;
            default:
                changed = rearrange(chunks, r);
        }
    }
    const std::vector<std::uint8_t> out = fuzz::writePng(chunks);
    if (!changed || out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
