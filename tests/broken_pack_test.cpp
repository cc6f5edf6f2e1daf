// Broken asset packs: a folder that is no pack stops the game at start-up with a message;
// a missing, truncated, empty or garbage file of any kind gives one error line naming it
// and the game goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/nodes/NodeHooks.h"
#include "platform/ParticleEmitter.h"
#include "platform/Sprite.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"
#include "support/TempAssets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string fileBytes(const fs::path& path) {
    std::stringstream all;
    all << std::ifstream(path, std::ios::binary).rdbuf();
    return all.str();
}

// Bytes that are no known format, the same every run.
std::string garbage() {
    std::string out(3000, '\0');
    unsigned state = 12345;
    for (char& c : out) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return out;
}

enum class Use { Image, Effect, Music, Particles };

void use(Engine& engine, Use how, const std::string& file) {
    switch (how) {
        case Use::Image:
            EXPECT_EQ(Sprite::create(file)->contentSize().width, 0);
            break;
        case Use::Effect:
            engine.audio().playEffect(file, false, 1, 0, 1);
            break;
        case Use::Music:
            engine.audio().playBackgroundMusic(file, true);
            break;
        case Use::Particles: {
            auto emitter = ParticleEmitter::create(file);
            NodeHooks::tick(*emitter, 0.5f);
            EXPECT_EQ(emitter->particleCount(), 0);
            break;
        }
    }
}

TEST(BrokenPack, EachBrokenFileIsReportedOnceByNameAndTheGameGoesOn) {
    struct Kind {
        Use how;
        const char* file;
    };
    const Kind kinds[] = {
        {Use::Image, "Main_BG.png"},
        {Use::Effect, "Button.mp3"},
        {Use::Music, "BG_Sound.mp3"},
        {Use::Particles, "Smoke.plist"},
    };
    struct Damage {
        const char* what;
        bool present;
        std::size_t keep;  // bytes kept of the real file; 0 with garbage for another content
        bool garbage;
    };
    // "Truncated" is cut before any whole frame or chunk of the format.
    const Damage damages[] = {
        {"missing", false, 0, false},
        {"truncated", true, 100, false},
        {"empty", true, 0, false},
        {"garbage", true, 0, true},
    };
    for (const Kind& k : kinds) {
        const std::string real = fileBytes(fs::path(testAssetDir()) / k.file);
        ASSERT_GT(real.size(), 100u) << k.file;
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(k.file) + " " + d.what);
            TempAssets pack;
            if (d.present) pack.text(k.file, d.garbage ? garbage() : real.substr(0, d.keep));
            EngineOptions options;
            options.assetDir = pack.dir();
            options.recordTrace = true;
            Engine engine(std::move(options));
            use(engine, k.how, k.file);
            use(engine, k.how, k.file);
            engine.frame(Trace::kFrameSeconds);
            const std::vector<std::string> errors = errorLines(engine.trace());
            ASSERT_EQ(errors.size(), k.how == Use::Particles ? 2u : 1u);
            EXPECT_NE(errors[0].find(k.file), std::string::npos) << errors[0];
        }
    }
}

TEST(BrokenPack, AnImageWhoseChunkRunsPastTheEndIsRefusedRatherThanReadForever) {
    const std::string real = fileBytes(fs::path(testAssetDir()) / "Main_BG.png");
    // The signature and the header chunk, then a chunk that claims 518 bytes and has 20.
    const std::string cut = real.substr(0, 33) + std::string("\0\0\x02\x06", 4) + "bKGD" + std::string(20, '\x7f');
    TempAssets pack;
    pack.text("Main_BG.png", cut);
    EngineOptions options;
    options.assetDir = pack.dir();
    options.recordTrace = true;
    Engine engine(std::move(options));
    EXPECT_EQ(Sprite::create("Main_BG.png")->contentSize().width, 0);
    const std::vector<std::string> errors = errorLines(engine.trace());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Main_BG.png"), std::string::npos) << errors[0];
}

TEST(BrokenPack, SoundsOfTheRealPackDecode) {
    EngineOptions options;
    options.assetDir = testAssetDir();
    options.recordTrace = true;
    Engine engine(std::move(options));
    engine.audio().playBackgroundMusic("BG_Sound.mp3", true);
    engine.audio().playEffect("Button.mp3", false, 1, 0, 1);
    EXPECT_TRUE(errorLines(engine.trace()).empty());
}

struct GameRun {
    int status = -1;
    std::string err;
};

GameRun play(const std::string& assetDir) {
    const fs::path dir = fs::path(assetDir).parent_path();
    std::ofstream(dir / "frames.txt") << "frames 3\n";
    // No SDL_AUDIODRIVER: the headless game picks the dummy driver itself.
    const std::string cmd = "cd '" + dir.string() +
                            "' && env -u SDL_AUDIODRIVER '" MAKEOVER_BINARY
                            "' --headless --replay frames.txt --assets '" +
                            assetDir + "' 2> err.txt";
    GameRun run;
    const int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = fileBytes(dir / "err.txt");
    return run;
}

TEST(BrokenPack, AFolderWithoutTheManifestIsNoPackAndTheGameSaysHowToBuildOne) {
    TempAssets empty;
    const GameRun run = play(empty.dir());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no asset pack in " + empty.dir()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("./scripts/build.sh"), std::string::npos) << run.err;
}

TEST(BrokenPack, APackMissingAFileStillPlaysWithAnErrorLineForIt) {
    TempAssets pack;
    pack.manifest();
    const GameRun run = play(pack.dir());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("image \"Main_BG.png\" could not be loaded"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("BG_Sound.mp3\" could not be loaded"), std::string::npos) << run.err;
}

}  // namespace
