// The browser program: the game on the page's canvas, its asset pack preloaded at /assets.
// The page passes --trace to print every trace event to its console.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/EntryHook.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManifest.h"
#include "engine/assets/PackCheck.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/web/CanvasView.h"
#include "engine/web/PageGlue.h"
#include "engine/web/WebLoop.h"

int main(int argc, char** argv) {
    bool trace = false;
    for (int i = 1; i < argc; ++i) trace = trace || std::strcmp(argv[i], "--trace") == 0;

    engine::EngineOptions options;
    options.assetDir = "/assets";
    // As the desktop program does, a pack without its manifest, or with a file missing or of
    // another size than it lists, is refused: the console names the file, the page tells
    // the player.
    std::vector<engine::PackEntry> entries;
    std::string why;
    std::vector<std::string> faults;
    if (!engine::readAssetManifest(options.assetDir, entries, why)) {
        faults.push_back("no asset pack: " + why);
    } else {
        for (const std::string& fault :
             engine::checkPackFiles(options.assetDir, entries, engine::PackCheckDepth::Sizes)) {
            faults.push_back("the asset pack is damaged: " + fault);
        }
    }
    if (!faults.empty()) {
        for (const std::string& line : faults) std::cerr << line << '\n';
        engine::notifyPageOfRefusedPack();
        return 1;
    }
    options.viewFactory = [](const std::string&, engine::Size s) { return engine::makeCanvasView(s); };
    options.audioDevice = engine::openMixerAudioDevice();
    options.sharePicture = engine::sharePicturesOnPage();

    // The page lives on after main returns, and so does the game.
    auto* game = new engine::Engine(std::move(options));
    if (trace) game->trace().setLineSink(engine::printTraceLine);
    gameEntryHook();
    engine::runWebLoop(*game);
    return 0;
}
