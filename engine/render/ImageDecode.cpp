// Image decoding: the PNG's chunk layout checked here, the pixels decoded by the decoder the
// backend handed in (engine/decode/).
#include "engine/render/ImageDecode.h"

#include <cstring>
#include <new>

#include "engine/files/FileRead.h"

namespace engine {
namespace {

// Far beyond any image of the pack; a larger file is not read at all.
constexpr std::size_t kMaxFileBytes = 64 << 20;

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// Whether the bytes are a PNG whose every chunk lies inside the file, from IHDR (of a
// sensible size) to IEND; the reason in why when not.
bool wholePng(const std::vector<std::uint8_t>& b, std::string& why) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) {
        why = "not a PNG file";
        return false;
    }
    std::size_t at = 8;
    bool first = true;
    while (true) {
        if (b.size() - at < 12) {
            why = "PNG file cut short before its end chunk";
            return false;
        }
        const std::uint32_t length = bigEndian(&b[at]);
        const char* type = reinterpret_cast<const char*>(&b[at + 4]);
        if (length > b.size() - at - 12) {
            why = "PNG file cut short inside a chunk";
            return false;
        }
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                why = "PNG file without a header";
                return false;
            }
            const std::uint32_t w = bigEndian(&b[at + 8]), h = bigEndian(&b[at + 12]);
            const std::string size = std::to_string(w) + " x " + std::to_string(h);
            if (w == 0 || h == 0) {
                why = "PNG image of " + size + " pixels has no pixels: a side of zero";
                return false;
            }
            if (w > kMaxImageSide || h > kMaxImageSide) {
                why = "PNG image of " + size + " pixels is larger than the " + std::to_string(kMaxImageSide) + " x " +
                      std::to_string(kMaxImageSide) + " taken";
                return false;
            }
            first = false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
}

}  // namespace

RgbaPixels::RgbaPixels(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {}

std::unique_ptr<RgbaPixels> RgbaPixels::make(int width, int height) {
    try {
        return std::make_unique<RgbaPixels>(width, height);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<RgbaPixels> decodeImage(const ImageDecoder& decoder, const std::vector<std::uint8_t>& bytes,
                                        std::string& why, const DecodeWarningSink& warn) {
    if (!wholePng(bytes, why)) return nullptr;
    return decoder.decodePng(bytes, warn, why);
}

std::unique_ptr<RgbaPixels> loadImageFile(const ImageDecoder& decoder, const std::string& path, std::string& why,
                                          const DecodeWarningSink& warn) {
    std::string bytes;
    if (!readRegularFile(path, kMaxFileBytes, "image", bytes, why)) return nullptr;
    return decodeImage(decoder, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), why, warn);
}

}  // namespace engine
