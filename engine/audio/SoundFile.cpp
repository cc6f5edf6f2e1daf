// Sound files through the bounded regular-file reader, checked as MP3 before any decoder.
#include "engine/audio/SoundFile.h"

#include "engine/audio/Mp3Check.h"
#include "engine/files/FileRead.h"

namespace engine {

bool readSoundFile(const std::string& path, std::string& bytes, std::string& why) {
    if (readRegularFile(path, kMaxSoundBytes, "sound", bytes, why) && checkMp3Stream(bytes, why)) return true;
    bytes.clear();
    return false;
}

}  // namespace engine
