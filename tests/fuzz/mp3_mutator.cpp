// The sound fuzzer's mutator: MP3 files stay a run of MPEG audio frames, each starting with
// its sync word where the last one ends, so that mutations reach the frame decoders rather
// than the search for the next frame. Frames' contents change, headers change to other
// valid versions, layers, rates and modes with the frame's length made to match, frames are
// dropped, repeated or moved, and a leading ID3v2 tag keeps a size that fits it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Random = std::minstd_rand;
using Bytes = std::vector<std::uint8_t>;

std::size_t pick(Random& r, std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(r); }

// Bit rates in kbit/s by [MPEG-1 or not][layer - 1][index].
const int kBitRates[2][3][15] = {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
                                  {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
                                  {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
                                 {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
                                  {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                  {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
// Sample rates by the header's version bits (0: MPEG-2.5, 2: MPEG-2, 3: MPEG-1) and index.
const int kSampleRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

// The length of the frame whose 4-byte header is h, or 0 when h is no valid header of a
// frame of known length (free-format frames included).
std::size_t frameLength(const std::uint8_t* h) {
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) return 0;
    const int version = (h[1] >> 3) & 3, layer = 4 - ((h[1] >> 1) & 3);
    const int rateIndex = h[2] >> 4, sampleIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
    if (version == 1 || layer == 4 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3) return 0;
    const long bitRate = kBitRates[version == 3 ? 0 : 1][layer - 1][rateIndex] * 1000L;
    const long sampleRate = kSampleRates[version][sampleIndex];
    if (layer == 1) return static_cast<std::size_t>((12 * bitRate / sampleRate + padding) * 4);
    const long perFrame = (layer == 3 && version != 3) ? 72 : 144;
    return static_cast<std::size_t>(perFrame * bitRate / sampleRate + padding);
}

struct Mp3 {
    Bytes tag;                  // a leading ID3v2 tag, whole
    std::vector<Bytes> frames;  // each with its header
    Bytes rest;                 // whatever follows the last whole frame
};

std::size_t id3Length(const std::uint8_t* data, std::size_t size) {
    if (size < 10 || std::memcmp(data, "ID3", 3) != 0) return 0;
    std::size_t body = 0;
    for (int i = 6; i < 10; ++i) body = body << 7 | (data[i] & 0x7f);
    return std::min(size, 10 + body);
}

Mp3 split(const std::uint8_t* data, std::size_t size) {
    Mp3 m;
    std::size_t at = id3Length(data, size);
    m.tag.assign(data, data + at);
    while (size - at >= 4) {
        const std::size_t length = frameLength(data + at);
        if (length < 4 || length > size - at) break;
        m.frames.emplace_back(data + at, data + at + length);
        at += length;
    }
    m.rest.assign(data + at, data + size);
    return m;
}

Bytes join(const Mp3& m) {
    Bytes out = m.tag;
    for (const Bytes& f : m.frames) out.insert(out.end(), f.begin(), f.end());
    out.insert(out.end(), m.rest.begin(), m.rest.end());
    return out;
}

// libFuzzer's mutation of the bytes from `from` on, the length kept.
void mutateKeepingLength(Bytes& b, std::size_t from) {
    if (b.size() <= from) return;
    Bytes tail(b.begin() + static_cast<std::ptrdiff_t>(from), b.end());
    const std::size_t length = tail.size();
    tail.resize(LLVMFuzzerMutate(tail.data(), length, length));
    tail.resize(length, 0);
    std::copy(tail.begin(), tail.end(), b.begin() + static_cast<std::ptrdiff_t>(from));
}

// A frame's header given other valid values in one of its fields, the frame cut or padded
// (with its own bytes over again) to the length the new header asks for.
bool changeHeader(Bytes& frame, Random& r) {
    std::uint8_t h[4];
    std::memcpy(h, frame.data(), 4);
    for (int tries = 0; tries < 8; ++tries) {
        switch (pick(r, 6)) {
            case 0:  // version
                h[1] = static_cast<std::uint8_t>((h[1] & ~0x18) |
                                                 std::uint8_t(std::vector<int>{0, 2, 3}[pick(r, 3)] << 3));
                break;
            case 1:  // layer
                h[1] = static_cast<std::uint8_t>((h[1] & ~0x06) | (1 + pick(r, 3)) << 1);
                break;
            case 2:  // bit rate
                h[2] = static_cast<std::uint8_t>((h[2] & 0x0f) | (1 + pick(r, 14)) << 4);
                break;
            case 3:  // sample rate, padding
                h[2] = static_cast<std::uint8_t>((h[2] & 0xf1) | pick(r, 3) << 2 | pick(r, 2) << 1);
                break;
            case 4:  // channel mode, mode extension, protection
                h[3] = static_cast<std::uint8_t>((h[3] & 0x0f) | pick(r, 16) << 4);
                h[1] = static_cast<std::uint8_t>((h[1] & ~1) | pick(r, 2));
                break;
            default:  // copyright, original, emphasis
                h[3] = static_cast<std::uint8_t>((h[3] & 0xf0) | pick(r, 16));
        }
        const std::size_t length = frameLength(h);
        if (length < 4) continue;
        const std::size_t body = frame.size() - 4;
        frame.resize(length);
        for (std::size_t i = 4 + body; i < length; ++i) frame[i] = body > 0 ? frame[4 + (i - 4) % body] : 0;
        std::memcpy(frame.data(), h, 4);
        return true;
    }
    return false;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    Random r(seed);
    Mp3 m = split(data, size);
    if (m.frames.empty() || pick(r, 20) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    Bytes& frame = m.frames[pick(r, m.frames.size())];
    switch (pick(r, 10)) {
        case 0:
        case 1:
        case 2:
        case 3:  // the frame's contents after its header
            mutateKeepingLength(frame, 4);
            break;
        case 4:
        case 5:
            if (!changeHeader(frame, r)) mutateKeepingLength(frame, 4);
            break;
        case 6: {  // dropped, repeated or moved
            const std::size_t i = pick(r, m.frames.size()), j = pick(r, m.frames.size());
            const int how = static_cast<int>(pick(r, 3));
            if (how == 0 && m.frames.size() > 1) {
                m.frames.erase(m.frames.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (how == 1) {
                m.frames.insert(m.frames.begin() + static_cast<std::ptrdiff_t>(j), m.frames[i]);
            } else {
                std::swap(m.frames[i], m.frames[j]);
            }
            break;
        }
        case 7: {  // the leading tag's contents, or a small new tag
            if (m.tag.size() < 10) m.tag = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0};
            const std::size_t body = m.tag.size() - 10;
            Bytes b(m.tag.begin() + 10, m.tag.end());
            b.resize(body + 64);
            b.resize(LLVMFuzzerMutate(b.data(), body, body + 64));
            m.tag.resize(10);
            m.tag.insert(m.tag.end(), b.begin(), b.end());
            for (int i = 0; i < 4; ++i) m.tag[6 + i] = static_cast<std::uint8_t>(b.size() >> (7 * (3 - i)) & 0x7f);
            break;
        }
        default:  // what follows the frames
            m.rest.resize(m.rest.size() + 16);
            m.rest.resize(LLVMFuzzerMutate(m.rest.data(), m.rest.size() - 16, m.rest.size()));
    }
    const Bytes out = join(m);
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
