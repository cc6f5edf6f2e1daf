// The desktop program: a window by default, or a headless replay that writes a trace.
#include <SDL.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/EntryHook.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManifest.h"
#include "engine/bridge/SharePicture.h"
#include "engine/replay/Replay.h"
#include "engine/sdl/DesktopLoop.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/WindowView.h"

namespace {

bool parseSize(const std::string& text, engine::Size& out) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

// The asset pack next to the program, else where an install puts it beside the program's
// folder, else the one the build made.
std::string defaultAssetDir() {
    if (char* base = SDL_GetBasePath()) {
        const std::string folder(base);
        SDL_free(base);
        for (const std::string& dir : {folder + "assets", folder + MAKEOVER_INSTALLED_ASSET_DIR}) {
            if (engine::hasAssetPack(dir)) return dir;
        }
    }
    return MAKEOVER_BUILD_ASSET_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Rosabel's Makeover: a touch game for portrait screens"};
    bool headless = false;
    bool verbose = false;
    bool showDamage = false;
    bool drawOnGpu = false;
    std::string replay, tracePath, sizeText = "768x1024", assets;
    cli.add_flag("--headless", headless, "run without a window (needs --replay)");
    cli.add_option("--replay", replay, "script of input to play headlessly");
    cli.add_option("--trace", tracePath, "write trace events as JSON lines to this file");
    cli.add_option("--size", sizeText, "visible size WxH in points")->capture_default_str();
    cli.add_option("--assets", assets, "folder of the asset pack");
    cli.add_flag("--verbose", verbose, "echo log lines to standard error");
    cli.add_flag("--show-damage", showDamage, "outline the parts of the screen each frame redraws");
    cli.add_flag("--draw-on-gpu", drawOnGpu, "draw frames with the GPU renderer instead of in software");
    CLI11_PARSE(cli, argc, argv);

    engine::Size size;
    if (!parseSize(sizeText, size)) {
        std::cerr << "--size wants WxH, for example 720x1280\n";
        return 2;
    }
    if (headless && replay.empty()) {
        std::cerr << "--headless needs --replay SCRIPT\n";
        return 2;
    }
    if (!replay.empty()) headless = true;

    engine::EngineOptions options;
    options.visibleSize = size;
    options.assetDir = assets.empty() ? defaultAssetDir() : assets;
    options.echoLog = verbose;
    options.shareFolder = engine::sharePictureFolder(!headless);
    options.showDamage = showDamage;
    if (!engine::hasAssetPack(options.assetDir)) {
        std::cerr << "no asset pack in " << options.assetDir << " (it has no " << engine::kAssetManifestFile
                  << "); ./scripts/build.sh builds the pack, and --assets DIR names its folder\n";
        return 1;
    }
    if (!headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::cerr << "no display (" << SDL_GetError() << "); run headless with --replay SCRIPT\n";
            return 1;
        }
        options.viewFactory = [drawOnGpu](const std::string& title, engine::Size s) {
            return engine::makeWindowView(title, s, !drawOnGpu);
        };
        options.audioDevice = engine::openMixerAudioDevice();
    }

    int status = 0;
    {
        engine::Engine game(std::move(options));
        if (!tracePath.empty() && !game.trace().openFile(tracePath)) {
            std::cerr << "cannot write " << tracePath << '\n';
            return 2;
        }
        gameEntryHook();
        status = headless ? engine::runReplay(game, replay, std::cerr) : engine::runDesktopLoop(game);
        engine::Application::install(nullptr);
        if (game.trace().writeFailed()) {
            std::cerr << "cannot write " << tracePath << '\n';
            if (status == 0) status = 2;
        }
    }
    if (!headless) SDL_Quit();
    return status;
}
