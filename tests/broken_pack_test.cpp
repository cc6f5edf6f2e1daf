// Broken asset packs: a folder that is no pack, and a pack with a file missing or damaged,
// stop the game at start-up with a message; a file the manifest does not vouch for that is
// missing, truncated, empty or garbage gives one error line naming it and the game goes on,
// and a replay that met one ends with status 3.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetManifest.h"
#include "engine/assets/PackCheck.h"
#include "engine/nodes/NodeHooks.h"
#include "platform/ParticleEmitter.h"
#include "platform/Sprite.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"
#include "support/TempAssets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened, like an empty one, gives an empty string; callers that need real
// content check for it first.
std::string fileBytes(const fs::path& path) {
    std::stringstream all;
    all << std::ifstream(path, std::ios::binary).rdbuf();
    return all.str();
}

// Bytes that are no known format, the same every run.
std::string garbage() {
    std::string out(3000, '\0');
    // The seed is fixed and unsigned arithmetic wraps by definition, so each call gives the same
    // 3000 bytes. Each byte comes from bits 16 to 23 of the state.
    unsigned state = 12345;
    for (char& c : out) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return out;
}

enum class Use { Image, Effect, Music, Particles };

// Asks the engine for the file the way a scene would. An image or emitter must still come back as
// an object, with zero width or no particles; the sound calls return nothing to check here, so
// their failure shows only in the trace.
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
            // Half a second is stepped first, so that a count of zero means the emitter has
            // nothing to emit and not that it has had no time.
            NodeHooks::tick(*emitter, 0.5f);
            EXPECT_EQ(emitter->particleCount(), 0);
            break;
        }
    }
}

// Crosses four kinds of asset with four kinds of damage, 16 cases in all, each with its own folder
// and engine so that no error line or remembered failure carries over from the case before.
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
        // The truncated case keeps 100 bytes, so the real file must be longer or nothing would be
        // cut off.
        ASSERT_GT(real.size(), 100u) << k.file;
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(k.file) + " " + d.what);
            TempAssets pack;
            // A missing file is simply never written. With keep at 0 and no garbage, substr gives
            // an empty string, which makes the empty file.
            if (d.present) pack.text(k.file, d.garbage ? garbage() : real.substr(0, d.keep));
            EngineOptions options;
            options.assetDir = pack.dir();
            options.recordTrace = true;
            Engine engine(std::move(options));
            use(engine, k.how, k.file);
            // The second request for the same name must add no second error line.
            use(engine, k.how, k.file);
            // The count is taken after a frame, so an error repeated by the frame would be caught
            // too.
            engine.frame(Trace::kFrameSeconds);
            const std::vector<std::string> errors = errorLines(engine.trace());
            // This has to be an ASSERT, because the next line indexes the first error.
            ASSERT_EQ(errors.size(), 1u);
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

// The counterpart to the damage cases: with whole files the same calls leave no error line, so the
// errors above come from the damage and not from the set-up.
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
    // In the cases below the program exits with 0 for success, 1 for a pack it refuses, 2 for a
    // bad command line and 3 for a replay that met an asset error. The value -1 stands for a shell
    // that did not exit normally.
    int status = -1;
    std::string err, out;
};

// Plays three frames headlessly with the pack (or with the options given instead), within a
// time limit so that a start-up that waits for ever fails the test.
GameRun play(const std::string& assetDir, const std::string& options = "") {
    // The script and both outputs go beside the pack, not into it. Each run overwrites them, which
    // is why play reads them back before it returns.
    const fs::path dir = fs::path(assetDir).parent_path();
    std::ofstream(dir / "frames.txt") << "frames 3\n";
    // No SDL_AUDIODRIVER: the headless game picks the dummy driver itself.
    const std::string cmd = "cd '" + dir.string() +
                            "' && env -u SDL_AUDIODRIVER timeout 60 '" MAKEOVER_BINARY
                            "' --headless --replay frames.txt " +
                            (options.empty() ? "--assets '" + assetDir + "'" : options) + " 2> err.txt > out.txt";
    GameRun run;
    // system returns a wait status, not an exit code, so it has to be unpacked. A run stopped by
    // the time limit shows as timeout's 124, which no case expects.
    const int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = fileBytes(dir / "err.txt");
    run.out = fileBytes(dir / "out.txt");
    return run;
}

// --check-pack on the pack, by itself.
GameRun checkPackOf(const TempAssets& pack) { return play(pack.dir(), "--check-pack '" + pack.dir() + "'"); }

// The newline at the end of the text adds no empty last line, and empty text gives no lines, so
// the size is the number of messages printed.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(BrokenPack, AFolderWithoutTheManifestIsNoPackAndTheGameSaysHowToBuildOne) {
    TempAssets empty;
    const GameRun run = play(empty.dir());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no asset pack in " + empty.dir() + ": it has no asset-pack.txt"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("./scripts/build.sh"), std::string::npos) << run.err;
}

TEST(BrokenPack, AManifestThatIsNoRegularFileIsRefusedWithoutWaiting) {
    TempAssets fifo;
    // Opening a FIFO to read blocks until somebody opens it to write, and nobody does here. A
    // start-up that simply opened the manifest would hang until the time limit and give 124
    // instead of 1.
    ASSERT_EQ(::mkfifo((fs::path(fifo.dir()) / engine::kAssetManifestFile).c_str(), 0644), 0);
    const GameRun run = play(fifo.dir());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("asset-pack.txt is not a regular file"), std::string::npos) << run.err;
}

TEST(BrokenPack, AnEmptyAssetFolderNameIsRefused) {
    TempAssets pack;
    // The options replace the usual --assets argument, and the quotes make the shell pass an empty
    // word instead of dropping it.
    const GameRun run = play(pack.dir(), "--assets ''");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "--assets needs the folder of an asset pack\n");
}

TEST(BrokenPack, AFileMissingOrCutShortStopsTheStartWithOneLineNamingIt) {
    struct Case {
        const char* file;
        bool keep;  // cut to 100 bytes rather than removed
        const char* says;
    };
    // The first text stops before the expected size, which depends on the built pack.
    const Case cases[] = {
        {"Main_Play.png", true, "Main_Play.png is 100 bytes, not the "},
        {"Level_Next_btn.png", false, "Level_Next_btn.png is missing"},
        {"BG_Sound.mp3", true, "BG_Sound.mp3 is 100 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Guards against a name the pack no longer has: removing it would then damage nothing.
        ASSERT_TRUE(fs::is_regular_file(fs::path(testAssetDir()) / c.file));
        TempAssets pack;
        pack.linkedCopyOf(testAssetDir());
        if (c.keep) {
            pack.text(c.file, fileBytes(fs::path(testAssetDir()) / c.file).substr(0, 100));
        } else {
            fs::remove(fs::path(pack.dir()) / c.file);
        }
        const GameRun run = play(pack.dir());
        EXPECT_EQ(run.status, 1);
        const std::vector<std::string> lines = linesOf(run.err);
        // One damaged file must give exactly one line, with no later error from a game that
        // started anyway.
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_NE(lines[0].find("the asset pack in " + pack.dir() + " is damaged: " + c.says), std::string::npos)
            << lines[0];
    }
}

TEST(BrokenPack, AManifestWithoutItsFilesNamesTenAndCountsTheRest) {
    TempAssets pack;
    // Only the manifest is copied, so every file it lists is missing.
    fs::copy_file(fs::path(testAssetDir()) / engine::kAssetManifestFile,
                  fs::path(pack.dir()) / engine::kAssetManifestFile);
    std::vector<engine::PackEntry> entries;
    std::string why;
    ASSERT_TRUE(engine::readAssetManifest(pack.dir(), entries, why)) << why;
    // More than eleven entries leave at least two beyond the ten named, which fits the plural in
    // the last line.
    ASSERT_GT(entries.size(), 11u);
    const GameRun run = play(pack.dir());
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = linesOf(run.err);
    // Ten lines name a file each and the eleventh counts the rest: with 50 entries it would say
    // "and 40 more files".
    ASSERT_EQ(lines.size(), 11u) << run.err;
    EXPECT_NE(lines[0].find(entries[0].name + " is missing"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[10], "the asset pack in " + pack.dir() + " is damaged: and " + std::to_string(entries.size() - 10) +
                             " more files");
}

TEST(BrokenPack, CheckPackFindsAFileOfTheRightSizeWithOtherBytes) {
    TempAssets pack;
    pack.linkedCopyOf(testAssetDir());
    std::string bytes = fileBytes(fs::path(testAssetDir()) / "Main_Play.png");
    // Flipping one bit always changes the byte and leaves the length alone, so only the digest can
    // tell the file from the real one.
    bytes[bytes.size() / 2] ^= 0x40;
    pack.text("Main_Play.png", bytes);

    const GameRun check = checkPackOf(pack);
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(linesOf(check.err),
              std::vector<std::string>{"the asset pack in " + pack.dir() +
                                       " is damaged: Main_Play.png does not match its SHA-256 in the manifest; "
                                       "./scripts/build.sh builds it whole"});

    // The start checks sizes only: the game starts, the image fails to decode, and the
    // replay that met it ends with status 3.
    const GameRun run = play(pack.dir());
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_NE(run.err.find("image \"Main_Play.png\" could not be loaded"), std::string::npos) << run.err;
}

TEST(BrokenPack, CheckPackOfTheBuiltPackSaysItIsWhole) {
    TempAssets pack;
    pack.linkedCopyOf(testAssetDir());
    const GameRun check = checkPackOf(pack);
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.out, "the asset pack in " + pack.dir() + " is whole\n");
}

TEST(BrokenPack, AFileThatDecodesWronglyInSpiteOfItsDigestIsOneLineAndTheGameGoesOn) {
    TempAssets pack;
    pack.linkedCopyOf(testAssetDir());
    pack.text("Main_BG.png", garbage());
    std::vector<engine::PackEntry> entries;
    std::string why;
    ASSERT_TRUE(engine::readAssetManifest(pack.dir(), entries, why)) << why;
    for (engine::PackEntry& e : entries) {
        if (e.name == "Main_BG.png") {
            // Runs after the garbage is written, so the entry takes the size and digest of the
            // garbage. The start then accepts the file, and the failure comes from the image
            // decoder.
            ASSERT_TRUE(engine::describePackFile(pack.dir(), e.name, e, why)) << why;
        }
    }
    pack.text(engine::kAssetManifestFile, engine::formatAssetManifest(entries));

    const GameRun run = play(pack.dir());
    EXPECT_EQ(run.status, 3);
    const std::vector<std::string> lines = linesOf(run.err);
    // One line for the image and one closing line from the replay, which counts a single asset
    // error.
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_EQ(lines[0].rfind("E/engine: image \"Main_BG.png\" could not be loaded: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "frames.txt: played to its end with 1 asset error");
}

TEST(BrokenPack, APackMissingAFileStillPlaysWithAnErrorLineForIt) {
    // The manifest lists no files, so nothing vouches for those the game asks for.
    TempAssets pack;
    pack.manifest();
    const GameRun run = play(pack.dir());
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_NE(run.err.find("image \"Main_BG.png\" could not be loaded"), std::string::npos) << run.err;
    // Matched from the file name on, because the message for a sound puts the pack's path before
    // it, while the one for an image gives the bare name.
    EXPECT_NE(run.err.find("BG_Sound.mp3\" could not be loaded"), std::string::npos) << run.err;
}

}  // namespace
