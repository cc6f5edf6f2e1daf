// Scratch folders for tests, private to the test process, so that test runs side by
// side (ctest -j, several checkouts) never clear each other's files.
#pragma once

#include <filesystem>
#include <string>

// The folder's path under this process's own scratch root; nothing is made.
std::filesystem::path scratchPath(const std::string& name);
// The same folder, emptied (or made) for a fresh start.
std::filesystem::path freshScratchDir(const std::string& name);
// A file's bytes, empty when it cannot be read.
std::string fileContents(const std::filesystem::path& path);
