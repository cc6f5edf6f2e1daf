// Registry of every file the asset pack contains; group files add to it through static registrars.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace assetgen {

// What a file is; particle definitions (.plist) are the third kind, written by their own writer.
enum class AssetKind { Image, Sound, Particle };

// Writes the asset to `path`; on failure returns false and puts the reason in `error`.
using AssetWriter = std::function<bool(const std::string& path, std::string& error)>;

struct Asset {
    std::string name;  // file name exactly as the game asks for it
    AssetKind kind;
    AssetWriter write;
    // Whether the pack's manifest lists it: the icons lie in the pack's folder for the desktop
    // menus and the site, but the game never loads them and the browser's pack leaves them out.
    bool listed = true;
};

// All assets registered so far, in registration order.
const std::vector<Asset>& registered_assets();

// Declare one at namespace scope in a group file to add its assets before main() runs:
//   const AssetRegistrar spa_assets{image_asset(...), sound_asset(...)};
struct AssetRegistrar {
    AssetRegistrar(std::initializer_list<Asset> assets);
    // For numbered series built in a loop.
    explicit AssetRegistrar(const std::vector<Asset>& assets);
};

}  // namespace assetgen
