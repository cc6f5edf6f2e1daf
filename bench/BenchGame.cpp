// A benchmark's game: a fresh engine with the built asset pack and the game's entry hook,
// brought to its starting point by a replay script cut short.
#include "BenchGame.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/EntryHook.h"
#include "app/Globals.h"
#include "engine/replay/Replay.h"
#include "platform/Application.h"
#include "support/Scratch.h"

namespace bench {

BenchGame::BenchGame(const std::string& replay, int lines) {
    resetGlobals();
    engine::EngineOptions options;
    options.assetDir = MAKEOVER_BENCH_ASSET_DIR;
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    gameEntryHook();
    std::ifstream in(std::string(MAKEOVER_BENCH_SOURCE_DIR "/replays/") + replay);
    const auto path = freshScratchDir("bench_game") / "prefix.txt";
    std::ofstream out(path);
    std::string line;
    for (int i = 0; i < lines && std::getline(in, line); ++i) {
        // Shots and dumps are left out: they would only write files.
        if (line.rfind("shot", 0) != 0 && line.rfind("dump", 0) != 0) out << line << '\n';
    }
    out.close();
    std::ostringstream err;
    if (engine::runReplay(*engine_, path.string(), err) != 0) {
        std::fprintf(stderr, "bench game: %s", err.str().c_str());
    }
    engine_->renderer().redrawAll();
    engine_->render();
}

BenchGame::~BenchGame() {
    engine_.reset();
    engine::Application::install(nullptr);
}

}  // namespace bench
