// The browser program: the game on the page's canvas, its asset pack put at /assets group by
// group as the page fetches it (the title's first). The page passes --trace to print every
// trace event to its console.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/EntryHook.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManifest.h"
#include "engine/assets/PackCheck.h"
#include "engine/audio/LateMusicDevice.h"
#include "engine/audio/LateOpenedDevice.h"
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

// The start, in tasks of its own so that none holds the page for long on a slow phone: the
// manifest read, the title's files checked, the engine set up, each of the title's images
// decoded, then the title built; its first frame comes in the next animation frame, and the
// sound is opened in a task after it.
struct Start {
    bool trace = false;
    engine::EngineOptions options;
    // The page lives on after main returns, and so do the game and the pack's check.
    ArrivingPack* pack = nullptr;
    engine::LateOpenedDevice* sound = nullptr;  // the engine's, through the music's device
    engine::Engine* game = nullptr;
    std::vector<std::string> images = HelloWorld::imageFiles();
    std::size_t decoded = 0;
    std::size_t step = 0;
};

// What a step asks for next: itself again in another task, the next step, or the end of the
// start (a pack the page was told it refused).
enum class Next { Again, On, Stop };

Next readManifest(Start& start) {
    start.options.assetDir = "/assets";
    engine::openPageFiles(start.options.assetDir);
    start.pack = new ArrivingPack{start.options.assetDir, {}, nullptr};
    std::string why;
    if (engine::readAssetManifest(start.options.assetDir, start.pack->waiting, why)) return Next::On;
    std::cerr << "no asset pack: " << why << '\n';
    engine::notifyPageOfRefusedPack();
    return Next::Stop;
}

// As the desktop program does, a pack with a file of another size than its manifest lists is
// refused: the console names the file, the page tells the player.
Next checkTitleFiles(Start& start) {
    if (!start.pack->checkArrived()) {
        engine::notifyPageOfRefusedPack();
        return Next::Stop;
    }
    // The smallest image first: the first decoding also pays for the decoder's first use (the
    // browser compiling its code), which should not fall on the background, the largest.
    std::vector<std::pair<off_t, std::string>> bySize;
    for (std::string& image : start.images) {
        struct stat info {};
        ::lstat((start.options.assetDir + "/" + image).c_str(), &info);
        bySize.emplace_back(info.st_size, std::move(image));
    }
    std::stable_sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < bySize.size(); ++i) start.images[i] = std::move(bySize[i].second);
    return Next::On;
}

Next setUpEngine(Start& start) {
    engine::EngineOptions& options = start.options;
    options.viewFactory = [](const std::string&, engine::Size s) { return engine::makeCanvasView(s); };
    // The music comes after the title's pictures: it starts once its file is in.
    auto sound = std::make_unique<engine::LateOpenedDevice>();
    start.sound = sound.get();
    auto music = std::make_unique<engine::LateMusicDevice>(std::move(sound));
    start.pack->music = music.get();
    engine::listenToArrivedFiles(
        [](void* to) {
            auto* arriving = static_cast<ArrivingPack*>(to);
            if (!arriving->checkArrived()) engine::notifyPageOfRefusedPack();
            arriving->music->retry();
        },
        start.pack);
    options.audioDevice = std::move(music);
    options.sharePicture = engine::sharePicturesOnPage();
    options.storeLink = engine::pageAddress();
    options.stageFiles = engine::makePageStageFiles();
    start.game = new engine::Engine(std::move(options));
    if (start.trace) start.game->trace().setLineSink(engine::printTraceLine);
    return Next::On;
}

Next decodeTitleImage(Start& start) {
    if (start.decoded < start.images.size()) start.game->textures().get(start.images[start.decoded++]);
    return start.decoded < start.images.size() ? Next::Again : Next::On;
}

constexpr Next (*kSteps[])(Start&) = {readManifest, checkTitleFiles, setUpEngine, decodeTitleImage};

void openSound(void* sound) { static_cast<engine::LateOpenedDevice*>(sound)->open(engine::openMixerAudioDevice()); }

// Called in the animation frame of the title's first frame, after the loop's own callback:
// the sound opens in the task after that frame.
EM_BOOL openSoundAfterThisFrame(double, void* sound) {
    emscripten_async_call(openSound, sound, 0);
    return EM_FALSE;
}

// Runs the start's next step, then hands on to another task; after the last, builds the title,
// hands the loop to the browser and has the sound opened after the first frame.
void startStep(void* arg) {
    auto* start = static_cast<Start*>(arg);
    if (start->step < std::size(kSteps)) {
        switch (kSteps[start->step](*start)) {
            case Next::Again:
                break;
            case Next::On:
                ++start->step;
                break;
            case Next::Stop:
                delete start;
                return;
        }
        emscripten_async_call(startStep, start, 0);
        return;
    }
    engine::Engine& game = *start->game;
    engine::LateOpenedDevice* sound = start->sound;
    delete start;
    gameEntryHook();
    engine::runWebLoop(game);
    emscripten_request_animation_frame(openSoundAfterThisFrame, sound);
}

}  // namespace

int main(int argc, char** argv) {
    auto* start = new Start;
    for (int i = 1; i < argc; ++i) start->trace = start->trace || std::strcmp(argv[i], "--trace") == 0;
    startStep(start);
    return 0;
}
