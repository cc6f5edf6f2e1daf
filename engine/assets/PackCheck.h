// Whether the files a manifest lists are there and whole: at start-up by their sizes (a
// stat each), on request by their SHA-256 as well. The check takes any list of entries, so
// that a group of files that arrives later can be checked when it does.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetManifest.h"

namespace engine {

enum class PackCheckDepth {
    Sizes,    // each file there as a regular file of its listed size
    Digests,  // and its bytes those the manifest's SHA-256 describes
};

// The largest pack file a digest is taken of; far beyond the budgets of images and sounds.
inline constexpr std::size_t kMaxPackFileBytes = 64u << 20;

// One line for each listed file that is missing or damaged ("Main_Play.png is 100 bytes,
// not the 4182 the manifest lists"), in the entries' order; empty when all are whole. An
// entry without a size and digest is checked to be there only.
std::vector<std::string> checkPackFiles(const std::string& dir, const std::vector<PackEntry>& entries,
                                        PackCheckDepth depth);

// The entry describing the file as it lies on disk: its size and the digest of its bytes.
// False with the reason in why when it is no regular file or cannot be read whole.
bool describePackFile(const std::string& dir, const std::string& name, PackEntry& out, std::string& why);

}  // namespace engine
