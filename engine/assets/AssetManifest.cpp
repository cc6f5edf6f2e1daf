// Recognising the asset pack by its manifest.
#include "engine/assets/AssetManifest.h"

#include <fstream>

#include "engine/assets/AssetPath.h"

namespace engine {

bool hasAssetPack(const std::string& dir) {
    std::ifstream in(assetPath(dir, kAssetManifestFile));
    std::string first;
    return in && std::getline(in, first) && first == kAssetManifestHeader;
}

}  // namespace engine
