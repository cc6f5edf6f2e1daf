// Sound files through the bounded regular-file reader, checked as MP3 before any decoder.
#include "engine/audio/SoundFile.h"

#include "engine/audio/Mp3Check.h"
#include "engine/files/FileRead.h"

namespace engine {
namespace {

// The length of the whole ID3v2 tag at `at`, or 0 when none is there: "ID3", version, flags,
// its size in four 7-bit bytes, then that many bytes and, when the flags say so, a 10-byte
// footer. A tag that runs past the end counts as none: the mixer reads no tag longer than
// its file.
std::size_t tagLength(const std::string& bytes, std::size_t at) {
    constexpr std::size_t kHeader = 10;
    constexpr unsigned char kFooterFlag = 0x10;
    if (bytes.size() - at < kHeader || bytes.compare(at, 3, "ID3") != 0) return 0;
    std::size_t size = 0;
    for (std::size_t i = 6; i < kHeader; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[at + i]);
        if (b & 0x80) return 0;
        size = size << 7 | b;
    }
    size += kHeader + ((static_cast<unsigned char>(bytes[at + 5]) & kFooterFlag) ? kHeader : 0);
    return size <= bytes.size() - at ? size : 0;
}

}  // namespace

bool readSoundFile(const std::string& path, std::string& bytes, std::string& why) {
    if (!readRegularFile(path, kMaxSoundBytes, "sound", bytes, why)) return false;
    if (!checkMp3Stream(bytes, why)) {
        bytes.clear();
        return false;
    }
    dropLeadingTags(bytes);
    return true;
}

void dropLeadingTags(std::string& bytes) {
    std::size_t at = 0;
    while (const std::size_t length = tagLength(bytes, at)) at += length;
    bytes.erase(0, at);
}

}  // namespace engine
