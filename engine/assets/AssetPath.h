// Where an asset file named by the game lies: inside the asset folder, or as given when
// no folder is set.
#pragma once

#include <string>

namespace engine {

inline std::string assetPath(const std::string& assetDir, const std::string& file) {
    return assetDir.empty() ? file : assetDir + "/" + file;
}

}  // namespace engine
