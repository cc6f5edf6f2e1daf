// Sound files read within the sound budget, for every device that decodes them.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The largest sound file taken: the game's largest, the music, is 385 KB, and an effect is
// decoded whole, so a huge file would take gigabytes of memory.
constexpr std::size_t kMaxSoundBytes = 8u << 20;

// Reads the sound file at path, a regular file of at most kMaxSoundBytes whose bytes are an
// MP3 stream (checkMp3Stream); false with the reason in why when it is not one or cannot be
// read, and then no decoder needs to see it.
bool readSoundFile(const std::string& path, std::string& bytes, std::string& why);

}  // namespace engine
