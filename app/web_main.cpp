// The browser program: the game on the page's canvas, its asset pack put at /assets group by
// group as the page fetches it (the title's first). The page passes --trace to print every
// trace event to its console.
#include <emscripten/emscripten.h>
#include <sys/stat.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/EntryHook.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManifest.h"
#include "engine/assets/PackCheck.h"
#include "engine/audio/LateMusicDevice.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/web/CanvasView.h"
#include "engine/web/PageFiles.h"
#include "engine/web/PageGlue.h"
#include "engine/web/WebLoop.h"
#include "scenes/HelloWorld.h"

namespace {

// The pack as its groups arrive: each file the manifest lists is checked by its size once it
// is there, the first group's at start and each later one's as it comes in.
struct ArrivingPack {
    std::string dir;
    std::vector<engine::PackEntry> waiting;  // listed files not there yet
    engine::LateMusicDevice* music = nullptr;

    // Checks the listed files that have come since the last check; false, with a line for
    // each on standard error (the page's console), when one of them is damaged.
    bool checkArrived() {
        std::vector<engine::PackEntry> arrived, still;
        for (engine::PackEntry& e : waiting) {
            struct stat info {};
            (::lstat((dir + "/" + e.name).c_str(), &info) == 0 ? arrived : still).push_back(std::move(e));
        }
        waiting = std::move(still);
        const std::vector<std::string> faults = engine::checkPackFiles(dir, arrived, engine::PackCheckDepth::Sizes);
        for (const std::string& fault : faults) std::cerr << "the asset pack is damaged: " << fault << '\n';
        return faults.empty();
    }
};

// The start after the engine's set-up, in tasks of its own so that none holds the page for
// long on a slow phone: the title's images decoded in slices of about this many
// milliseconds, then the title built, then its first frame in the next animation frame.
constexpr double kDecodeSliceMs = 30;

struct Launch {
    engine::Engine* engine;
    std::vector<std::string> images = HelloWorld::imageFiles();
    std::size_t decoded = 0;
};

void launchStep(void* arg) {
    auto* launch = static_cast<Launch*>(arg);
    if (launch->decoded < launch->images.size()) {
        const double start = emscripten_get_now();
        while (launch->decoded < launch->images.size() && emscripten_get_now() - start < kDecodeSliceMs) {
            launch->engine->textures().get(launch->images[launch->decoded++]);
        }
        emscripten_async_call(launchStep, launch, 0);
        return;
    }
    engine::Engine& game = *launch->engine;
    delete launch;
    gameEntryHook();
    engine::runWebLoop(game);
}

}  // namespace

int main(int argc, char** argv) {
    bool trace = false;
    for (int i = 1; i < argc; ++i) trace = trace || std::strcmp(argv[i], "--trace") == 0;

    engine::EngineOptions options;
    options.assetDir = "/assets";
    engine::openPageFiles(options.assetDir);
    // As the desktop program does, a pack without its manifest, or with a file of another size
    // than it lists, is refused: the console names the file, the page tells the player.
    auto* pack = new ArrivingPack{options.assetDir, {}, nullptr};
    std::string why;
    if (!engine::readAssetManifest(options.assetDir, pack->waiting, why)) {
        std::cerr << "no asset pack: " << why << '\n';
        engine::notifyPageOfRefusedPack();
        return 1;
    }
    if (!pack->checkArrived()) {
        engine::notifyPageOfRefusedPack();
        return 1;
    }
    options.viewFactory = [](const std::string&, engine::Size s) { return engine::makeCanvasView(s); };
    // The music comes after the title's pictures: it starts once its file is in.
    auto music = std::make_unique<engine::LateMusicDevice>(engine::openMixerAudioDevice());
    pack->music = music.get();
    engine::listenToArrivedFiles(
        [](void* to) {
            auto* arriving = static_cast<ArrivingPack*>(to);
            if (!arriving->checkArrived()) engine::notifyPageOfRefusedPack();
            arriving->music->retry();
        },
        pack);
    options.audioDevice = std::move(music);
    options.sharePicture = engine::sharePicturesOnPage();
    options.storeLink = engine::pageAddress();
    options.stageFiles = engine::makePageStageFiles();

    // The page lives on after main returns, and so do the game and the pack's check.
    auto* game = new engine::Engine(std::move(options));
    if (trace) game->trace().setLineSink(engine::printTraceLine);
    emscripten_async_call(launchStep, new Launch{game}, 0);
    return 0;
}
