// Storage for the asset registry.
#include "asset_registry.h"

namespace assetgen {
namespace {

// A function-local static, so registrars in other files can run in any static-initialisation order.
std::vector<Asset>& storage() {
    static std::vector<Asset> assets;
    return assets;
}

}  // namespace

const std::vector<Asset>& registered_assets() { return storage(); }

AssetRegistrar::AssetRegistrar(std::initializer_list<Asset> assets) {
    storage().insert(storage().end(), assets.begin(), assets.end());
}

AssetRegistrar::AssetRegistrar(const std::vector<Asset>& assets) {
    storage().insert(storage().end(), assets.begin(), assets.end());
}

}  // namespace assetgen
