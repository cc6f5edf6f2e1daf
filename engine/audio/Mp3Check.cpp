// MPEG audio frame sync: ID3v2 tags skipped, then two frame headers checked the way a decoder
// finds its stream, with the frame's length from its bitrate, sample rate and padding.
#include "engine/audio/Mp3Check.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

struct FrameHeader {
    int version = 0;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layer = 0;    // 1, 2 or 3
    int sampleRate = 0;
    std::size_t length = 0;  // bytes, header included
};

// Kilobits per second by bitrate index (1 to 14), for MPEG-1 layers I to III and for
// MPEG-2 and 2.5 layer I, then layers II and III.
constexpr int kBitrates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};
constexpr int kSampleRates[3] = {44100, 48000, 32000};

// The frame header at p (4 bytes); false when they are no header: no sync, a reserved
// version, layer or sample rate, or a free or bad bitrate, whose frame has no length.
bool readHeader(const std::uint8_t* p, FrameHeader& out) {
    const std::uint32_t h = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    if ((h >> 21) != 0x7ff) return false;
    const int version = (h >> 19) & 3, layerBits = (h >> 17) & 3;
    const int bitrateIndex = (h >> 12) & 0xf, rateIndex = (h >> 10) & 3, padding = (h >> 9) & 1;
    if (version == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
    const int layer = 4 - layerBits;
    const int table = version == 3 ? layer - 1 : (layer == 1 ? 3 : 4);
    const long bitrate = kBitrates[table][bitrateIndex] * 1000L;
    const int sampleRate = kSampleRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    long length = 0;
    if (layer == 1) {
        length = (12 * bitrate / sampleRate + padding) * 4;
    } else if (layer == 3 && version != 3) {
        length = 72 * bitrate / sampleRate + padding;
    } else {
        length = 144 * bitrate / sampleRate + padding;
    }
    out = {version, layer, sampleRate, static_cast<std::size_t>(length)};
    return true;
}

bool startsWith(const std::string& bytes, std::size_t at, const char* text) {
    const std::size_t n = std::strlen(text);
    return bytes.size() - at >= n && bytes.compare(at, n, text) == 0;
}

// What the bytes are when they are a kind of file a sound is mistaken for; null otherwise.
const char* otherKind(const std::string& bytes) {
    if (startsWith(bytes, 0, "\x89PNG")) return "a PNG image";
    if (startsWith(bytes, 0, "RIFF")) return "a RIFF (WAV) file";
    if (startsWith(bytes, 0, "OggS")) return "an Ogg file";
    if (startsWith(bytes, 0, "fLaC")) return "a FLAC file";
    return nullptr;
}

}  // namespace

bool checkMp3Stream(const std::string& bytes, std::string& why) {
    if (bytes.empty()) {
        why = "is empty";
        return false;
    }
    if (const char* kind = otherKind(bytes)) {
        why = std::string("is ") + kind + ", not an MP3 sound";
        return false;
    }
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t at = 0;
    while (startsWith(bytes, at, "ID3")) {
        if (bytes.size() - at < 10) {
            why = "is cut short inside its ID3 tag";
            return false;
        }
        std::size_t size = 0;
        for (int i = 6; i < 10; ++i) {
            if (b[at + i] & 0x80) {
                why = "has an ID3 tag with a broken size";
                return false;
            }
            size = size << 7 | b[at + i];
        }
        size += 10 + ((b[at + 5] & 0x10) ? 10 : 0);
        if (size > bytes.size() - at) {
            why = "is cut short inside its ID3 tag";
            return false;
        }
        at += size;
    }
    // Some encoders pad the tag with zeros.
    while (at < bytes.size() && b[at] == 0) ++at;
    if (at == bytes.size()) {
        why = "holds no MPEG audio frames";
        return false;
    }
    FrameHeader first, next;
    if (bytes.size() - at < 4 || !readHeader(b + at, first)) {
        why = "is not an MP3 sound: no MPEG audio frame where its sound should start";
        return false;
    }
    if (first.length > bytes.size() - at) {
        why = "is cut short inside its first MPEG audio frame";
        return false;
    }
    at += first.length;
    if (at == bytes.size() || startsWith(bytes, at, "TAG")) return true;
    if (bytes.size() - at < 4 || !readHeader(b + at, next) || next.version != first.version ||
        next.layer != first.layer || next.sampleRate != first.sampleRate) {
        why = "is not an MP3 sound: its first MPEG audio frame is not followed by another";
        return false;
    }
    return true;
}

}  // namespace engine
