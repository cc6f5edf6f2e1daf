// Bad input through the real binary: each case gives its message and the exit status the
// README states, never a crash, a hang or a signal, and leaves no file it should not.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/Sha256.h"
#include "engine/render/PngEncode.h"
#include "support/GameHarness.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

// A folder "pack" in dir that links to every file of the build's pack; the case then puts
// its own file in place of one.
fs::path linkedPack(const fs::path& dir) {
    const fs::path pack = dir / "pack";
    fs::create_directory(pack);
    for (const auto& entry : fs::directory_iterator(testAssetDir())) {
        fs::create_symlink(entry.path(), pack / entry.path().filename());
    }
    return pack;
}

// Makes the manifest of dir/pack vouch for the regular files a case put in it, as if the
// generator had written them, so that they reach the game's readers.
void vouchForReplacedFiles(const fs::path& dir) {
    const fs::path pack = dir / "pack";
    std::vector<engine::PackEntry> entries;
    std::string why;
    ASSERT_TRUE(engine::readAssetManifest(pack.string(), entries, why)) << why;
    for (engine::PackEntry& e : entries) {
        const fs::path file = pack / e.name;
        if (fs::is_symlink(file) || !fs::is_regular_file(file)) continue;
        const std::string bytes = fileContents(file);
        e.size = bytes.size();
        e.sha256 = engine::sha256Hex(bytes.data(), bytes.size());
    }
    fs::remove(pack / engine::kAssetManifestFile);
    std::ofstream(pack / engine::kAssetManifestFile, std::ios::binary) << engine::formatAssetManifest(entries);
}

fs::path replaced(const fs::path& dir, const std::string& file) {
    const fs::path path = linkedPack(dir) / file;
    fs::remove(path);
    return path;
}

void bigEndian(std::string& out, std::uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A binary property list of `levels` arrays, each holding the next: 990 KB for 110,000.
std::string nestedBinaryPlist(std::uint32_t levels) {
    std::string out = "bplist00";
    std::vector<std::uint64_t> offsets;
    for (std::uint32_t i = 0; i < levels; ++i) {
        offsets.push_back(out.size());
        if (i + 1 < levels) {
            out += '\xA1';
            bigEndian(out, i + 1, 4);
        } else {
            out += '\xA0';
        }
    }
    const std::uint64_t table = out.size();
    for (std::uint64_t at : offsets) bigEndian(out, at, 4);
    out += std::string(6, '\0');
    out += '\x04';  // offset size
    out += '\x04';  // object reference size
    bigEndian(out, levels, 8);
    bigEndian(out, 0, 8);
    bigEndian(out, table, 8);
    return out;
}

// A solid PNG of the given size, written fast.
std::string solidPng(int width, int height) {
    const std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height), 200);
    const std::vector<std::uint8_t> png = engine::encodePng({px.data(), width, height, std::size_t(width) * 4});
    return std::string(png.begin(), png.end());
}

// The script that walks from the title into the spa, which opens its particle files.
const char* const kToTheSpa =
    "wait 0.5\ndown 441 561\nup 441 561\nwait 1\ndown 700 477\nup 700 477\nwait 1.2\n"
    "down 384 512\nup 384 512\nwait 1\n";

// The dress-up walk without its shots and dumps: the share is the only file it makes.
std::string dressUpWalk() {
    std::ifstream in(MAKEOVER_SOURCE_DIR "/replays/dressup.txt");
    std::string walk;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("shot ", 0) != 0 && line.rfind("dump ", 0) != 0) walk += line + "\n";
    }
    return walk;
}

struct BadInput {
    const char* name;
    std::string script;  // written as script.txt
    // Shell words: a command before (ulimit), settings, the program's arguments, and what
    // comes after it (a pipe).
    std::string before, env, args, after;
    // Prepares the folder beyond the script (files, links, a pack).
    void (*setUp)(const fs::path& dir);
    int status;
    std::string message;  // how a line of standard error starts; empty: nothing is written there
    // What the folder holds afterwards besides script.txt, run.sh, err.txt (and pack).
    std::vector<std::string> files;
};

void PrintTo(const BadInput& c, std::ostream* out) { *out << c.name; }

void nothing(const fs::path&) {}

class BadInputThroughTheBinary : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputThroughTheBinary, GivesItsMessageAndStatus) {
    const BadInput& c = GetParam();
    const fs::path dir = freshScratchDir(std::string("bad_input_") + c.name);
    std::ofstream(dir / "script.txt", std::ios::binary) << c.script;
    c.setUp(dir);
    if (fs::exists(dir / "pack")) vouchForReplacedFiles(dir);
    // PIPESTATUS gives the program's own status, also when it writes into a pipe; a signal
    // shows as 128 and its number, a hang as the timeout's 124.
    std::ofstream(dir / "run.sh") << c.before << " env -u MAKEOVER_SHARE_DIR SDL_VIDEODRIVER=dummy "
                                  << "SDL_AUDIODRIVER=dummy " << c.env << " timeout 60 '" MAKEOVER_BINARY "' " << c.args
                                  << " 2> err.txt " << c.after << "\nexit ${PIPESTATUS[0]}\n";
    const int raw = std::system(("cd '" + dir.string() + "' && bash run.sh").c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    const std::string err = fileContents(dir / "err.txt");
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << err;
    if (c.message.empty()) {
        EXPECT_EQ(err, "");
    } else {
        std::vector<std::string> lines;
        std::istringstream in(err);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.compare(0, c.message.size(), c.message) == 0;
        })) << err;
    }
    // No raw control character reaches the terminal.
    EXPECT_EQ(err.find('\x1b'), std::string::npos);
    EXPECT_EQ(err.find("saved as"), std::string::npos) << err;

    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "script.txt" && name != "run.sh" && name != "err.txt" && name != "pack") files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, c.files);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputThroughTheBinary,
    ::testing::Values(
        BadInput{"ShotOnAFullDevice",
                 "frames 2\nshot /dev/full\nframes 2\n",
                 "",
                 "",
                 "--headless --replay script.txt",
                 "",
                 nothing,
                 2,
                 "script.txt:2: cannot write /dev/full: No space left on device",
                 {}},
        // A screen is about 150 KB: past a 16 KiB file-size limit it is cut short.
        BadInput{"ShotPastAFileSizeLimit",
                 "frames 2\nshot a.png\n",
                 "ulimit -f 16;",
                 "",
                 "--headless --replay script.txt",
                 "",
                 nothing,
                 2,
                 "script.txt:2: cannot write a.png: File too large",
                 {}},
        BadInput{"DumpOnAFullDevice",
                 "frames 2\ndump /dev/full\n",
                 "",
                 "",
                 "--headless --replay script.txt",
                 "",
                 nothing,
                 2,
                 "script.txt:2: cannot write /dev/full: No space left on device",
                 {}},
        // A failed share picture is one error line; the game goes on to its end.
        BadInput{"ShareOnAFullDisk",
                 dressUpWalk(),
                 "ulimit -f 16;",
                 "MAKEOVER_SHARE_DIR=pictures",
                 "--headless --replay script.txt",
                 "",
                 [](const fs::path& dir) { fs::create_directory(dir / "pictures"); },
                 0,
                 "E/engine: share picture not saved: cannot write pictures/rosabels-makeover-",
                 {"pictures"}},
        BadInput{"ATraceThatIsTheScript",
                 "frames 2\n",
                 "",
                 "",
                 "--headless --replay script.txt --trace ./script.txt",
                 "",
                 nothing,
                 2,
                 "cannot write ./script.txt: it is the script being replayed",
                 {}},
        BadInput{"ATraceThatIsTheScriptThroughALink",
                 "frames 2\n",
                 "",
                 "",
                 "--headless --replay script.txt --trace link",
                 "",
                 [](const fs::path& dir) { fs::create_hard_link(dir / "script.txt", dir / "link"); },
                 2,
                 "cannot write link: it is the script being replayed",
                 {"link"}},
        BadInput{"AScriptWithoutEnd",
                 "",
                 "",
                 "",
                 "--headless --replay /dev/zero --trace trace.jsonl",
                 "",
                 nothing,
                 2,
                 "/dev/zero:0: is not a regular file",
                 {}},
        BadInput{"AScriptOverTheCap",
                 "",
                 "",
                 "",
                 "--headless --replay big.txt --trace trace.jsonl",
                 "",
                 [](const fs::path& dir) { std::ofstream(dir / "big.txt") << std::string(5 << 20, '\n') << "jump\n"; },
                 2,
                 "big.txt:0: is over 4 MiB, too large for a script",
                 {"big.txt"}},
        BadInput{"AByteOrderMark",
                 "\xEF\xBB\xBFwait 0.1\n",
                 "",
                 "",
                 "--headless --replay script.txt --trace trace.jsonl",
                 "",
                 nothing,
                 0,
                 "",
                 {"trace.jsonl"}},
        BadInput{"ControlCharactersInAScript",
                 "frames 1\n\x1b]2;owned\x07 1 2\n",
                 "",
                 "",
                 "--headless --replay script.txt --trace trace.jsonl",
                 "",
                 nothing,
                 2,
                 "script.txt:2: unknown command '\\x1b]2;owned\\x07'",
                 {}},
        // The reader of the trace quits at once.
        BadInput{"ATraceIntoAPipeWhoseReaderQuits",
                 "wait 2\n",
                 "",
                 "",
                 "--headless --replay script.txt --trace /dev/stdout",
                 "| true",
                 nothing,
                 2,
                 "cannot write /dev/stdout: Broken pipe",
                 {}},
        BadInput{"ASizeThatWouldWrap",
                 "frames 1\n",
                 "",
                 "",
                 "--headless --replay script.txt --size 4294968064x1024",
                 "",
                 nothing,
                 2,
                 "--size wants WxH with each side from 16 to 8192, for example 720x1280",
                 {}},
        BadInput{"ASizeWithALongNumber",
                 "frames 1\n",
                 "",
                 "",
                 "--headless --replay script.txt --size 768x99999999999999999999",
                 "",
                 nothing,
                 2,
                 "--size wants WxH with each side from 16 to 8192, for example 720x1280",
                 {}},
        // A file the manifest vouches for that the game cannot use is one line; the replay
        // plays to its end and says it met it with status 3.
        // 110,000 nested arrays in a binary list of 990 KB overflowed libplist's stack.
        BadInput{"ADeepParticleFile",
                 kToTheSpa,
                 "",
                 "",
                 "--headless --replay script.txt --assets pack",
                 "",
                 [](const fs::path& dir) {
                     std::ofstream(replaced(dir, "Water_Shawer.plist"), std::ios::binary) << nestedBinaryPlist(110000);
                 },
                 3,
                 "E/engine: particle file \"Water_Shawer.plist\" is over 64 KiB, too large for a particle file; the "
                 "emitter stays empty",
                 {}},
        BadInput{"AnImageOverTheSideLimit",
                 "frames 2\n",
                 "",
                 "",
                 "--headless --replay script.txt --assets pack",
                 "",
                 [](const fs::path& dir) {
                     std::ofstream(replaced(dir, "Main_BG.png"), std::ios::binary) << solidPng(4097, 4097);
                 },
                 3,
                 "E/engine: image \"Main_BG.png\" could not be loaded: PNG image of 4097 x 4097 pixels is larger than "
                 "the 4096 x 4096 taken",
                 {}},
        // The play button's effect, with junk after it to 96 MB.
        BadInput{"ASoundOverTheBudget",
                 "wait 0.5\ndown 441 561\nup 441 561\nframes 2\n",
                 "",
                 "",
                 "--headless --replay script.txt --assets pack",
                 "",
                 [](const fs::path& dir) {
                     const fs::path effect = replaced(dir, "Play_Btn.mp3");
                     std::string mp3 = fileContents(fs::path(testAssetDir()) / "Play_Btn.mp3");
                     mp3.resize(96u << 20, '\0');
                     std::ofstream(effect, std::ios::binary) << mp3;
                 },
                 3,
                 "E/engine: sound \"pack/Play_Btn.mp3\" could not be loaded: is over 8 MiB, too large for a sound",
                 {}},
        BadInput{"AFifoForAnImage",
                 "frames 2\n",
                 "",
                 "",
                 "--headless --replay script.txt --assets pack",
                 "",
                 [](const fs::path& dir) { ASSERT_EQ(mkfifo(replaced(dir, "Main_BG.png").c_str(), 0600), 0); },
                 1,
                 "the asset pack in pack is damaged: Main_BG.png is not a regular file",
                 {}}),
    [](const ::testing::TestParamInfo<BadInput>& c) { return std::string(c.param.name); });

#if defined(__SANITIZE_ADDRESS__)
// The sanitized build leaves out the GPU drawing that would deadlock in Mesa.
TEST(BadInput, TheSanitizedBuildRefusesToDrawOnTheGpu) {
    const fs::path dir = freshScratchDir("bad_input_gpu");
    const std::string cmd = "cd '" + dir.string() + "' && '" MAKEOVER_BINARY "' --draw-on-gpu 2> err.txt";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(fileContents(dir / "err.txt").rfind("--draw-on-gpu is left out of the sanitized build", 0), 0u);
}
#endif

}  // namespace
