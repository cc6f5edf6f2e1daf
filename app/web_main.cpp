// The browser program: the game on the page's canvas, its asset pack put at /assets group by
// group as the page fetches it (the title's first). The page passes --trace to print every
// trace event to its console.
#include <cstring>
#include <iostream>

#include "app/EntryHook.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManifest.h"
#include "engine/audio/LateMusicDevice.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/web/CanvasView.h"
#include "engine/web/PageFiles.h"
#include "engine/web/PageGlue.h"
#include "engine/web/WebLoop.h"

int main(int argc, char** argv) {
    bool trace = false;
    for (int i = 1; i < argc; ++i) trace = trace || std::strcmp(argv[i], "--trace") == 0;

    engine::EngineOptions options;
    options.assetDir = "/assets";
    engine::openPageFiles(options.assetDir);
    // As the desktop program does, a pack without its manifest is refused; the page says so.
    if (!engine::hasAssetPack(options.assetDir)) {
        std::cerr << "the asset pack has no " << engine::kAssetManifestFile << '\n';
        engine::notifyPageOfRefusedPack();
        return 1;
    }
    options.viewFactory = [](const std::string&, engine::Size s) { return engine::makeCanvasView(s); };
    // The music comes after the title's pictures: it starts once its file is in.
    auto music = std::make_unique<engine::LateMusicDevice>(engine::openMixerAudioDevice());
    engine::listenToArrivedFiles([](void* to) { static_cast<engine::LateMusicDevice*>(to)->retry(); }, music.get());
    options.audioDevice = std::move(music);
    options.sharePicture = engine::sharePicturesOnPage();
    options.storeLink = engine::pageAddress();
    options.stageFiles = engine::makePageStageFiles();

    // The page lives on after main returns, and so does the game.
    auto* game = new engine::Engine(std::move(options));
    if (trace) game->trace().setLineSink(engine::printTraceLine);
    gameEntryHook();
    engine::runWebLoop(*game);
    return 0;
}
