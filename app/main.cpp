// The desktop program: a window by default, or a headless replay that writes a trace.
#include <SDL.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/EntryHook.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManifest.h"
#include "engine/assets/PackCheck.h"
#include "engine/bridge/SharePicture.h"
#include "engine/diag/Printable.h"
#include "engine/files/FileRead.h"
#include "engine/replay/Replay.h"
#include "engine/replay/Script.h"
#include "engine/sdl/DesktopLoop.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/WindowView.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' whole allocation stacks (scripts/sanitize/env.sh) deadlock Mesa's software
// GL: its JIT registers unwind tables under libgcc's lock and allocates there, and each
// allocation unwinds again, waiting on that lock. The sanitized window draws in software.
constexpr bool kGpuDrawing = false;
#else
constexpr bool kGpuDrawing = true;
#endif

// The exit status of a replay that played to its end with asset errors (2 is a bad script).
constexpr int kReplayErrorsStatus = 3;

// The sides a visible size may have, in points.
constexpr int kMinSide = 16, kMaxSide = 8192;

// A side of the size: decimal digits only, within the range (a longer number is refused,
// never wrapped).
bool parseSide(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && text[0] != '-' && ec == std::errc() && stop == end && out >= kMinSide && out <= kMaxSide;
}

bool parseSize(const std::string& text, engine::Size& out) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseSide(std::string_view(text).substr(0, x), w) || !parseSide(std::string_view(text).substr(x + 1), h)) {
        return false;
    }
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

// Where a pack that came with the program lies: next to it (a package), or where an install
// puts it beside the program's folder.
std::vector<std::string> packsBesideProgram() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    const std::string folder(base);
    SDL_free(base);
    return {folder + "assets", folder + MAKEOVER_INSTALLED_ASSET_DIR};
}

// The asset pack that came with the program, else the one the build made.
std::string defaultAssetDir() {
    for (const std::string& dir : packsBesideProgram()) {
        if (engine::hasAssetPack(dir)) return dir;
    }
    return MAKEOVER_BUILD_ASSET_DIR;
}

// What puts the pack in dir right, said after what is wrong with it: the one that came with
// the program comes back with the program; any other is built, or another folder named.
std::string mending(const std::string& dir, bool hasManifest) {
    const std::vector<std::string> beside = packsBesideProgram();
    if (std::find(beside.begin(), beside.end(), dir) != beside.end()) return "; installing the game again puts it back";
    return hasManifest ? "; ./scripts/build.sh builds it whole"
                       : "; ./scripts/build.sh builds the pack, and --assets DIR names its folder";
}

// The most files named one a line when a pack is damaged; the rest are counted.
constexpr std::size_t kFaultLinesShown = 10;

// Checks the pack in dir against its manifest, to its sizes or its digests: the lines that
// say what is wrong (no manifest, or one line for each missing or damaged file), else none.
std::vector<std::string> packFaults(const std::string& dir, engine::PackCheckDepth depth) {
    std::vector<engine::PackEntry> entries;
    std::string why;
    if (!engine::readAssetManifest(dir, entries, why)) {
        return {engine::printable("no asset pack in " + dir + ": " + why) + mending(dir, false)};
    }
    const std::vector<std::string> faults = engine::checkPackFiles(dir, entries, depth);
    std::vector<std::string> lines;
    const std::string hint = faults.empty() ? std::string() : mending(dir, true);
    for (std::size_t i = 0; i < faults.size() && i < kFaultLinesShown; ++i) {
        lines.push_back(engine::printable("the asset pack in " + dir + " is damaged: " + faults[i]) + hint);
    }
    if (faults.size() > kFaultLinesShown) {
        const std::size_t more = faults.size() - kFaultLinesShown;
        lines.push_back(engine::printable("the asset pack in " + dir + " is damaged: and " + std::to_string(more) +
                                          (more == 1 ? " more file" : " more files")));
    }
    return lines;
}

// Says on standard error that the game cannot start without its pack, and in a message box
// too when it would have opened a window: a player who started it from a menu sees no terminal.
void refusePack(const std::vector<std::string>& faults, bool window) {
    for (const std::string& line : faults) std::cerr << line << '\n';
    if (!window) return;
    const std::string text =
        "The game's pictures and sounds are missing or damaged, so it cannot start.\n\n" + faults.front();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Rosabel's Makeover", text.c_str(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // A failed write is reported where it happens (a trace to a pipe whose reader has gone, a
    // picture past a file-size limit), instead of these signals ending the game without a word.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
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
    CLI::Option* assetsOption = cli.add_option("--assets", assets, "folder of the asset pack");
    std::string checkedPack;
    CLI::Option* checkOption =
        cli.add_option("--check-pack", checkedPack, "check every file of the pack (default: the game's) and exit")
            ->expected(0, 1);
    cli.add_flag("--verbose", verbose, "echo log lines to standard error");
    cli.add_flag("--show-damage", showDamage, "outline the parts of the screen each frame redraws");
    cli.add_flag("--draw-on-gpu", drawOnGpu, "draw frames with the GPU renderer instead of in software");
    CLI11_PARSE(cli, argc, argv);

    engine::Size size;
    if (!parseSize(sizeText, size)) {
        std::cerr << "--size wants WxH with each side from " << kMinSide << " to " << kMaxSide
                  << ", for example 720x1280\n";
        return 2;
    }
    if (assetsOption->count() > 0 && assets.empty()) {
        std::cerr << "--assets needs the folder of an asset pack\n";
        return 2;
    }
    if (checkOption->count() > 0) {
        const std::string dir = !checkedPack.empty() ? checkedPack : !assets.empty() ? assets : defaultAssetDir();
        const std::vector<std::string> faults = packFaults(dir, engine::PackCheckDepth::Digests);
        for (const std::string& line : faults) std::cerr << line << '\n';
        if (!faults.empty()) return 1;
        std::cout << engine::printable("the asset pack in " + dir + " is whole") << '\n';
        return 0;
    }
    if (drawOnGpu && !kGpuDrawing) {
        std::cerr << "--draw-on-gpu is left out of the sanitized build: Mesa's GL deadlocks under its stack "
                     "traces; the window draws in software without it\n";
        return 2;
    }
    if (headless && replay.empty()) {
        std::cerr << "--headless needs --replay SCRIPT\n";
        return 2;
    }
    if (!replay.empty()) headless = true;
    // The whole script is read and checked before anything else, the trace file included.
    std::vector<engine::ScriptCommand> commands;
    if (headless && !engine::loadScript(replay, commands, std::cerr)) return 2;
    if (headless && !tracePath.empty() && engine::sameFile(tracePath, replay)) {
        std::cerr << engine::printable("cannot write " + tracePath + ": it is the script being replayed") << '\n';
        return 2;
    }

    engine::EngineOptions options;
    options.visibleSize = size;
    options.assetDir = assets.empty() ? defaultAssetDir() : assets;
    options.echoLog = verbose;
    options.shareFolder = engine::sharePictureFolder(!headless);
    options.showDamage = showDamage;
    if (const auto faults = packFaults(options.assetDir, engine::PackCheckDepth::Sizes); !faults.empty()) {
        refusePack(faults, !headless);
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
            std::cerr << engine::printable("cannot write " + tracePath + ": " + game.trace().writeError()) << '\n';
            return 2;
        }
        gameEntryHook();
        status = headless ? engine::playCommands(game, commands, replay, std::cerr) : engine::runDesktopLoop(game);
        // A replay is a check of the game: a file of the pack it could not use fails it even
        // though it played to its end.
        const int assetErrors = game.log().assetErrorCount();
        if (headless && status == 0 && assetErrors > 0) {
            std::cerr << engine::printable(replay) << ": played to its end with " << assetErrors
                      << (assetErrors == 1 ? " asset error" : " asset errors") << '\n';
            status = kReplayErrorsStatus;
        }
        engine::Application::install(nullptr);
        if (game.trace().writeFailed()) {
            std::cerr << engine::printable("cannot write " + tracePath + ": " + game.trace().writeError()) << '\n';
            status = 2;
        }
    }
    if (!headless) SDL_Quit();
    return status;
}
