// The asset pack's manifest: the asset generator writes it into the pack, and the game reads
// it at start-up to tell a pack from an empty or wrong folder and to check the pack is whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The manifest's file name inside the pack, and its first line. Each line after it lists one
// file as SIZE, SHA-256 and NAME separated by tabs; a line of a name alone (an older pack)
// lists a file without its size and digest.
inline constexpr const char* kAssetManifestFile = "asset-pack.txt";
inline constexpr const char* kAssetManifestHeader = "Rosabel's Makeover asset pack";

// The largest manifest taken: a pack of 600 files needs about 50 KiB.
inline constexpr std::size_t kMaxAssetManifestBytes = 1u << 20;

// One file the manifest lists; without a size and digest when the line named it alone.
struct PackEntry {
    std::string name;
    bool described = false;
    std::uint64_t size = 0;
    std::string sha256;  // 64 lower-case hex digits
};

// Reads the manifest in the folder through the bounded regular-file reader. False, with the
// reason in why ("has no asset-pack.txt", "asset-pack.txt line 4: ..."), when it is missing,
// no regular file, too large, or not a manifest.
bool readAssetManifest(const std::string& dir, std::vector<PackEntry>& entries, std::string& why);
// The same for a manifest's text. A byte-order mark, CR line ends, trailing blanks and blank
// lines are taken; a name that is absolute, climbs out with "..", holds a control character
// or comes twice is refused.
bool parseAssetManifest(const std::string& text, std::vector<PackEntry>& entries, std::string& why);
// The manifest's text listing the entries, each with its size and digest.
std::string formatAssetManifest(const std::vector<PackEntry>& entries);

// Whether the folder holds a readable manifest.
bool hasAssetPack(const std::string& dir);

}  // namespace engine
