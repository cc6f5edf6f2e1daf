// Whole files read within a budget: regular files only, so that a folder, a device or a
// pipe named as a file neither blocks the game nor feeds it without end.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Reads the file at path into out. False, with the reason in why ("is a folder, not a
// script", "is over 4 MiB, too large for a script", ...), when it is not a regular file, is
// larger than maxBytes or cannot be read whole; `what` names the kind of file for the reason.
bool readRegularFile(const std::string& path, std::size_t maxBytes, const char* what, std::string& out,
                     std::string& why);

// Whether two paths name the same existing file, through any link or second name.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace engine
