// assetgen OUTDIR: writes every registered asset into OUTDIR and reports how many it wrote.
#include "asset_registry.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace {

const char* kind_label(assetgen::AssetKind kind) {
    switch (kind) {
        case assetgen::AssetKind::Image:
            return "image";
        case assetgen::AssetKind::Sound:
            return "sound";
        case assetgen::AssetKind::Particle:
            return "particle";
    }
    return "asset";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out_dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out_dir, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", out_dir.c_str(), ec.message().c_str());
        return 1;
    }

    int failures = 0;
    int counts[3] = {0, 0, 0};
    std::set<std::string> seen;
    for (const assetgen::Asset& asset : assetgen::registered_assets()) {
        // Two groups claiming one name would silently overwrite each other's file.
        if (!seen.insert(asset.name).second) {
            std::fprintf(stderr, "assetgen: %s is registered twice\n", asset.name.c_str());
            ++failures;
            continue;
        }
        std::string error;
        const std::string path = (out_dir / asset.name).string();
        if (!asset.write(path, error)) {
            std::fprintf(stderr, "assetgen: %s %s: %s\n", kind_label(asset.kind), asset.name.c_str(), error.c_str());
            ++failures;
            continue;
        }
        ++counts[static_cast<int>(asset.kind)];
    }

    std::printf("assetgen: wrote %d assets (%d images, %d sounds, %d particles) to %s\n",
                counts[0] + counts[1] + counts[2], counts[0], counts[1], counts[2], out_dir.c_str());
    if (failures > 0) {
        std::fprintf(stderr, "assetgen: failed to write %d asset(s)\n", failures);
        return 1;
    }
    return 0;
}
