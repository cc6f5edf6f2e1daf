// Text from outside (a script's words, a file name) made safe to show on a terminal.
#pragma once

#include <string>

namespace engine {

// The text with every control character (C0, DEL and C1) and every byte that is not part of
// valid UTF-8 written as \xNN, so that no escape sequence reaches the terminal; other text,
// UTF-8 letters included, is kept as it is.
std::string printable(const std::string& text);

}  // namespace engine
