// Sound files read within the sound budget, for every device that decodes them.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The largest sound file taken: the game's largest, the music, is 385 KB, and an effect is
// decoded whole, so a huge file would take gigabytes of memory.
constexpr std::size_t kMaxSoundBytes = 8u << 20;

// Reads the sound file at path, a regular file of at most kMaxSoundBytes whose bytes are an
// MP3 stream (checkMp3Stream), without its leading ID3v2 tags (dropLeadingTags); false with
// the reason in why when it is not one or cannot be read, and then no decoder needs to see it.
bool readSoundFile(const std::string& path, std::string& bytes, std::string& why);

// Drops the whole ID3v2 tags at the start of a sound file's bytes. They hold nothing the game
// uses, and SDL_mixer 2.6's reader of them copies as many bytes as a text frame claims out of
// its 1 KiB buffer, so one frame claiming more crashes it; the decoders start at the audio.
void dropLeadingTags(std::string& bytes);

}  // namespace engine
