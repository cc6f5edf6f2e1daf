// The asset pack's manifest: the asset generator writes it into the pack, and the game
// looks for it at start-up to tell a pack from an empty or wrong folder.
#pragma once

#include <string>

namespace engine {

// The manifest's file name inside the pack, and its first line. The lines after it name
// the pack's files, one a line.
inline constexpr const char* kAssetManifestFile = "asset-pack.txt";
inline constexpr const char* kAssetManifestHeader = "Rosabel's Makeover asset pack";

// Whether the folder holds a pack: its manifest is there and starts with the header.
bool hasAssetPack(const std::string& dir);

}  // namespace engine
