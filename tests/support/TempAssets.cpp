// Temporary asset folders for engine tests.
#include "support/TempAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetManifest.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

// A folder of its own under the process's scratch root for each set of assets.
TempAssets::TempAssets() {
    // Shared by all instances, so several sets alive at once get separate folders: `assets_1`,
    // `assets_2` and so on.
    static std::atomic<int> counter{0};
    dir_ = freshScratchDir("assets_" + std::to_string(++counter)).string();
}

// The error code keeps a failed removal from throwing out of the destructor. Links made by
// `linkedCopyOf` are removed as links; the pack's files behind them stay.
TempAssets::~TempAssets() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

void TempAssets::image(const std::string& name, int width, int height, engine::Color4B c) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    // An EXPECT, not an ASSERT, so that the surface is still freed when saving fails.
    EXPECT_EQ(IMG_SavePNG(s, (fs::path(dir_) / name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

void TempAssets::patchImage(const std::string& name, int width, int height, int patchX, int patchY, int patchWidth,
                            int patchHeight, engine::Color4B c) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // The whole image is made transparent first, so only the patch carries colour. SDL clips a
    // patch that reaches past the edges.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const SDL_Rect patch{patchX, patchY, patchWidth, patchHeight};
    SDL_FillRect(s, &patch, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    EXPECT_EQ(IMG_SavePNG(s, (fs::path(dir_) / name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

void TempAssets::text(const std::string& name, const std::string& contents) const {
    // A link into the real pack must not be written through.
    fs::remove(fs::path(dir_) / name);
    std::ofstream out(fs::path(dir_) / name, std::ios::binary);
    out << contents;
    ASSERT_TRUE(out.good());
}

void TempAssets::manifest() const {
    // Writes the header line alone, a manifest with no entries.
    text(engine::kAssetManifestFile, std::string(engine::kAssetManifestHeader) + "\n");
}

// Call this before writing files of the same names: both the copy and the link throw when the
// target exists. Afterwards `text` can replace single files.
void TempAssets::linkedCopyOf(const std::string& packDir) const {
    for (const fs::directory_entry& file : fs::directory_iterator(packDir)) {
        const fs::path to = fs::path(dir_) / file.path().filename();
        // The manifest becomes a real file of this folder, while the other entries stay links into
        // the pack.
        if (file.path().filename() == engine::kAssetManifestFile) {
            fs::copy_file(file.path(), to);
        } else {
            // The path is made absolute because a relative link would be resolved from the scratch
            // folder, not from the working directory.
            fs::create_symlink(fs::absolute(file.path()), to);
        }
    }
}
