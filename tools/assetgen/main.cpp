// assetgen [--truecolour] OUTDIR: writes every registered asset and the pack's manifest into
// OUTDIR and reports how many assets it wrote; --truecolour writes every image as cairo's
// truecolour PNG, none as a palette PNG.
#include "asset_registry.h"
#include "engine/assets/AssetManifest.h"
#include "engine/assets/PackCheck.h"
#include "engine/files/FileWrite.h"
#include "image_asset.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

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

// The manifest the game recognises and checks its pack by: every file's size and SHA-256,
// taken from the bytes on disk once every writer has finished with its file.
bool write_manifest(const std::filesystem::path& out_dir, const std::set<std::string>& names) {
    std::vector<engine::PackEntry> entries;
    for (const std::string& name : names) {
        engine::PackEntry entry;
        std::string why;
        if (!engine::describePackFile(out_dir.string(), name, entry, why)) {
            std::fprintf(stderr, "assetgen: %s %s\n", name.c_str(), why.c_str());
            return false;
        }
        entries.push_back(std::move(entry));
    }
    const std::string text = engine::formatAssetManifest(entries);
    std::string error;
    if (engine::writeWholeFile((out_dir / engine::kAssetManifestFile).string(), text.data(), text.size(),
                               engine::WriteMode::Replace, error) == engine::WriteResult::Written) {
        return true;
    }
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool truecolour = argc == 3 && std::string(argv[1]) == "--truecolour";
    if (argc != 2 && !truecolour) {
        std::fprintf(stderr, "usage: %s [--truecolour] OUTDIR\n", argv[0]);
        return 2;
    }
    assetgen::set_palette_images(!truecolour);
    const std::filesystem::path out_dir = argv[argc - 1];
    std::error_code ec;
    std::filesystem::create_directories(out_dir, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", out_dir.c_str(), ec.message().c_str());
        return 1;
    }

    // A manifest left by an earlier run would vouch for a pack this run may not finish.
    std::filesystem::remove(out_dir / engine::kAssetManifestFile, ec);

    int failures = 0;
    int counts[3] = {0, 0, 0};
    std::set<std::string> seen, listed;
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
        if (asset.listed) listed.insert(asset.name);
    }

    // Written last, so a pack cut short by a failure above is not taken for a whole one.
    if (failures == 0 && !write_manifest(out_dir, listed)) ++failures;

    std::printf("assetgen: wrote %d assets (%d images, %d sounds, %d particles) to %s\n",
                counts[0] + counts[1] + counts[2], counts[0], counts[1], counts[2], out_dir.c_str());
    const assetgen::PaletteReport& images = assetgen::palette_report();
    std::printf("assetgen: images as palette PNGs %d (%d dithered), as truecolour %d; %zu bytes (%zu as truecolour)\n",
                images.palette + images.dithered, images.dithered, images.truecolour, images.written_bytes,
                images.truecolour_bytes);
    if (failures > 0) {
        std::fprintf(stderr, "assetgen: failed to write %d asset(s)\n", failures);
        return 1;
    }
    return 0;
}
