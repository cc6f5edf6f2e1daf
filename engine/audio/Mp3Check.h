// Whether a sound file's bytes are an MP3 stream, checked before any decoder sees them: every
// sound of the game is MP3, and a file that is not one would otherwise be offered to each of
// the mixer's decoders in turn and be refused with the last one's words.
#pragma once

#include <string>

namespace engine {

// True when the bytes start, after any ID3v2 tags, with an MPEG audio frame that lies whole
// inside them and is followed by another frame (or by the end or an ID3v1 tag). False with
// the reason in why ("is empty", "is a PNG image, not an MP3 sound", "is cut short inside its
// first MPEG audio frame", ...).
bool checkMp3Stream(const std::string& bytes, std::string& why);

}  // namespace engine
