// Sound files through the bounded regular-file reader.
#include "engine/audio/SoundFile.h"

#include "engine/files/FileRead.h"

namespace engine {

bool readSoundFile(const std::string& path, std::string& bytes, std::string& why) {
    return readRegularFile(path, kMaxSoundBytes, "sound", bytes, why);
}

}  // namespace engine
