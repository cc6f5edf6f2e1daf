// The game binary's headless replay: the menu walk's trace, and bad script lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetManifest.h"
#include "support/Scratch.h"
#include "support/TempAssets.h"

namespace fs = std::filesystem;

namespace {

// Runs the game binary as a child process and checks what it leaves behind: its exit status, its
// standard error and its JSON-lines trace. Each run has a scratch folder as its working directory,
// so the relative names in scripts and options land there, and a test can find them again through
// the folder's name. Most tests hand replay() a script, check the status first, then compare the
// trace, either event by event or reduced to words by summary(). The script and trace failures
// that need their own command line go through runBinary() instead.
struct ReplayRun {
    int status = -1;
    std::string err;
    std::vector<nlohmann::json> trace;
};

// Runs the binary headless in a folder with the given arguments; its standard error
// is kept, and no trace is read.
ReplayRun runBinary(const fs::path& dir, const std::string& args) {
    // The redirect follows the cd, so err.txt lands in dir. The arguments go to the shell as they
    // are, so a caller quotes any path inside them.
    const std::string cmd = "cd '" + dir.string() + "' && '" MAKEOVER_BINARY "' --headless " + args + " 2> err.txt";
    ReplayRun run;
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code: a shell that exits with 2 is decoded to
    // 2 here. One ended by a signal gives -1, which no test expects.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream all;
    // The temporary file stream lives to the end of this statement, long enough for the copy. An
    // empty err.txt sets the fail bit on the string stream, but str() still gives an empty string.
    all << std::ifstream(dir / "err.txt").rdbuf();
    run.err = all.str();
    return run;
}

// Runs the binary on a script written into a fresh folder, with the folder as cwd;
// options go on the command line before the replay's own, env (NAME=value words) in
// front of the program. A share folder set in the caller's environment is not passed on.
ReplayRun replay(const std::string& name, const std::string& script, const std::string& options = "",
                 const std::string& env = "") {
    // Tests that look at the files afterwards rebuild this name, as in
    // scratchPath("replay_files"), so the prefix must stay the same in both places.
    const fs::path dir = freshScratchDir("replay_" + name);
    // The temporary stream is closed at the end of the statement, so the script is on disk before
    // the binary starts.
    std::ofstream(dir / "script.txt") << script;
    // env removes the inherited variable before it applies the assignments, so a
    // MAKEOVER_SHARE_DIR passed in env still takes effect. The env words are not quoted here: the
    // shell expands them, and a value with spaces needs quotes of its own.
    const std::string cmd = "cd '" + dir.string() + "' && env -u MAKEOVER_SHARE_DIR " + env +
                            " '" MAKEOVER_BINARY "' --headless " + options +
                            " --replay script.txt --trace trace.jsonl 2> err.txt";
    ReplayRun run;
    const int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(dir / "err.txt");
    std::stringstream all;
    all << err.rdbuf();
    run.err = all.str();
    std::ifstream trace(dir / "trace.jsonl");
    // A trace that was never opened reads as no lines and leaves the vector empty. A line that is
    // not valid JSON throws, which fails the test.
    for (std::string line; std::getline(trace, line);) run.trace.push_back(nlohmann::json::parse(line));
    return run;
}

// The trace as "ev:detail" words, leaving out debug lines.
std::vector<std::string> summary(const std::vector<nlohmann::json>& trace) {
    // Only scene, effect, ad, music and error events become words. Others, share among them, drop
    // out, so the tests that count shares read the trace itself.
    std::vector<std::string> out;
    for (const auto& e : trace) {
        const std::string ev = e["ev"];
        if (ev == "scene") out.push_back("scene:" + e["op"].get<std::string>() + ":" + e["scene"].get<std::string>());
        if (ev == "effect") out.push_back("effect:" + e["file"].get<std::string>());
        if (ev == "ad") out.push_back("ad:" + e["op"].get<std::string>());
        if (ev == "music") {
            const std::string op = e["op"];
            // A play is named by its file and any other operation by itself: "music:BG_Sound.mp3"
            // against "music:volume".
            out.push_back("music:" + (op == "play" ? e["file"].get<std::string>() : op));
        }
        if (ev == "error") out.push_back("error:" + e["msg"].get<std::string>());
    }
    return out;
}

TEST(Replay, PlayWaitNextTwiceHomeGivesTheMenuEventsInOrder) {
    const ReplayRun run = replay("menus", R"(# tap play, wait 1 s, tap next twice, tap home
down 441 561
up 441 561
wait 1
down 700 477
up 700 477
down 700 477
up 700 477
down 61 851
up 61 851
wait 1
)");
    ASSERT_EQ(run.status, 0) << run.err;
    // The second next tap falls inside the 1.2 s paging lock: it clicks nothing.
    const std::vector<std::string> expected = {"ad:banner_show",
                                               "music:volume",
                                               "music:BG_Sound.mp3",
                                               "scene:run:HelloWorld",
                                               "effect:Play_Btn.mp3",
                                               "ad:fullscreen",
                                               "scene:replace:Level_Screen",
                                               "effect:Button.mp3",
                                               "effect:Button.mp3",
                                               "ad:banner_show",
                                               "music:volume",
                                               "music:BG_Sound.mp3",
                                               "scene:replace:HelloWorld"};
    // The whole list is compared, and summary() keeps errors, so an asset error or an extra sound
    // fails here just as a missing event does.
    EXPECT_EQ(summary(run.trace), expected);
    for (const auto& e : run.trace) {
        ASSERT_TRUE(e.contains("frame") && e.contains("t") && e.contains("ev"));
        const double t = e["t"], frame = e["frame"];
        // Time is derived from the frame number at 60 frames a second: frame 30 stands at 0.5 s.
        // Reading the frame as a double keeps the division from being an integer one.
        EXPECT_NEAR(t, frame / 60.0, 1e-9);
    }
    // The scene changes carry their fade.
    for (const auto& e : run.trace) {
        if (e["ev"] == "scene" && e["op"] == "replace") {
            EXPECT_EQ(e["fade"], 0.5);
        }
    }
}

// The reader's cases are in-process (replay_script_test); here the binary's side of one.
TEST(Replay, ABadLineStopsWithItsLineNumberAndStatusTwo) {
    // The first line is valid and would play for 0.1 s, so an empty trace shows that the script is
    // checked to its end before any of it runs.
    const ReplayRun run = replay("bad_line", "wait 0.1\njump 1 2\nwait 1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "script.txt:2: unknown command 'jump'\n");
    // Nothing played: the trace was never opened.
    EXPECT_TRUE(run.trace.empty());
}

TEST(Replay, CountsAndExponentsPlayAsTheLinesTheyStandFor) {
    // Each shorthand has a spelled-out twin below: 1e1 is 10 frames, the trailing 40 repeats the
    // move 40 times, and 2.5E-1 s is 15 frames at 60 a second. The wait of 1e-320 s, too small for
    // a normal double, has no twin because it must add no frame and must not be refused.
    const ReplayRun counted =
        replay("counted", "frames 1e1\nmove 441 561 40\ndown 441 561\nup 441 561\nwait 1e-320\nwait 2.5E-1\n");
    std::string spelled = "frames 10\n";
    for (int i = 0; i < 40; ++i) spelled += "move 441 561\n";
    spelled += "down 441 561\nup 441 561\nframes 15\n";
    const ReplayRun plain = replay("spelled", spelled);
    ASSERT_EQ(counted.status, 0) << counted.err;
    ASSERT_EQ(plain.status, 0) << plain.err;
    // Whole events are compared, frame and time included, so a count that is off by one before the
    // tap shows even when the order of events is the same.
    EXPECT_EQ(counted.trace, plain.trace);
    // The play button answered the touch, 51 frames in.
    long playedAt = -1;
    for (const auto& e : plain.trace) {
        if (e["ev"] == "effect" && e["file"] == "Play_Btn.mp3") playedAt = e["frame"];
    }
    EXPECT_EQ(playedAt, 51);
}

TEST(Replay, AFolderForAScriptOrATraceThatCannotBeWrittenFails) {
    const fs::path dir = freshScratchDir("replay_unwritable");
    std::ofstream(dir / "script.txt") << "frames 2\n";
    const ReplayRun folder = runBinary(dir, "--replay '" + dir.string() + "'");
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find(dir.string() + ":0: is a folder, not a script"), std::string::npos) << folder.err;

    // /dev/full opens normally and fails on writing, so this run reaches the check on written
    // output and not the one on opening.
    const ReplayRun full = runBinary(dir, "--replay script.txt --trace /dev/full");
    EXPECT_EQ(full.status, 2);
    EXPECT_NE(full.err.find("cannot write /dev/full"), std::string::npos) << full.err;
}

TEST(Replay, TextThatIsNotUtf8ReachesTheTraceWithReplacementCharacters) {
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string replaced = "\xEF\xBF\xBD";
    std::stringstream dressup;
    dressup << std::ifstream(MAKEOVER_SOURCE_DIR "/replays/dressup.txt").rdbuf();
    const ReplayRun shared =
        replay("latin1_link", dressup.str(), "", "MAKEOVER_STORE_LINK=\"$(printf 'caf\\351 \\377')\"");
    ASSERT_EQ(shared.status, 0) << shared.err;
    int shares = 0;
    for (const auto& e : shared.trace) {
        if (e["ev"] != "share") continue;
        ++shares;
        EXPECT_EQ(e["args"][1], "caf" + replaced + " " + replaced);
    }
    // Without this count the loop above would pass on a trace with no share at all.
    EXPECT_EQ(shares, 1);

    TempAssets pack;
    // The last byte of the folder's name is FF, so the file system must accept names that are not
    // UTF-8.
    const fs::path folder = fs::path(pack.dir()) / "pack\xff";
    fs::create_directory(folder);
    std::ofstream(folder / engine::kAssetManifestFile) << engine::kAssetManifestHeader << "\n";
    // The manifest lists no files: each one the title asks for is an asset error.
    const ReplayRun silent = replay("latin1_folder", "frames 3\n", "--assets '" + folder.string() + "'");
    // The game runs and leaves a trace here, so missing assets give status 3, where a bad script
    // or an unwritable trace gives 2.
    ASSERT_EQ(silent.status, 3) << silent.err;
    bool named = false;
    for (const auto& e : silent.trace) {
        if (e["ev"] != "error") continue;
        const std::string msg = e["msg"];
        named = named || msg.find("pack" + replaced + "/BG_Sound.mp3") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

TEST(Replay, ShotAndDumpWriteTheirFiles) {
    const ReplayRun run = replay("files", "frames 2\nshot a.png\ndump tree.json\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path dir = scratchPath("replay_files");
    // file_size throws when the file is missing; the floor catches one that is empty or cut short.
    EXPECT_GT(fs::file_size(dir / "a.png"), 1000u);
    std::ifstream in(dir / "tree.json");
    const auto tree = nlohmann::json::parse(in);
    EXPECT_EQ(tree["kind"], "Scene");
    const auto& layer = tree["children"][0];
    bool found = false;
    for (const auto& child : layer["children"]) {
        if (child["name"] == "playButton") {
            found = true;
            EXPECT_EQ(child["image"], "Main_Play.png");
            const double x = child["position"][0], y = child["position"][1];
            // This is the point the scripts tap, so a button that moves away from it would also
            // break the tests that press play.
            EXPECT_NEAR(x, 441, 1e-3);
            EXPECT_NEAR(y, 561, 1e-3);
        }
    }
    EXPECT_TRUE(found);
}

TEST(Replay, RatiosMapDesignPointsOnAnotherScreenSize) {
    // The script stays in design units of 768 x 1024. By the ratios 720/768 and 1280/1024, the
    // point 441 561 falls at about 413 701 on this screen.
    const ReplayRun run = replay("size", "down 441 561\nup 441 561\n", "--size 720x1280");
    ASSERT_EQ(run.status, 0) << run.err;
    bool opened = false;
    // The kind is tested first because only some events have a scene key, and reading a missing
    // key of a const json object is undefined.
    for (const auto& e : run.trace) opened = opened || (e["ev"] == "scene" && e["scene"] == "Level_Screen");
    EXPECT_TRUE(opened);
}

TEST(Replay, TheDressUpWalkDressesTheLadySharesAndReturnsToTheStageSelection) {
    std::ifstream in(MAKEOVER_SOURCE_DIR "/replays/dressup.txt");
    std::stringstream script;
    script << in.rdbuf();
    const ReplayRun run = replay("dressup", script.str());
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> fromDressUp;
    bool entered = false;
    for (const std::string& word : summary(run.trace)) {
        // The flag is set before the push, so the list begins with the scene change itself and
        // leaves out the menu walk before it.
        entered = entered || word == "scene:replace:DressUp_View";
        if (entered) fromDressUp.push_back(word);
    }
    const std::vector<std::string> expected = {"scene:replace:DressUp_View",
                                               "effect:Bottoms.mp3",
                                               "effect:Dress.mp3",
                                               "effect:Bottoms.mp3",
                                               "effect:Purse.mp3",
                                               "effect:Bottoms.mp3",
                                               "effect:Necklace.mp3",
                                               "effect:Bottoms.mp3",
                                               "effect:Shoes.mp3",
                                               "ad:fullscreen",
                                               "effect:Button.mp3",
                                               "effect:Button.mp3",
                                               "ad:fullscreen",
                                               "scene:replace:Level_Screen"};
    EXPECT_EQ(fromDressUp, expected);
    int shares = 0;
    for (const auto& e : run.trace) {
        if (e["ev"] != "share") continue;
        ++shares;
        EXPECT_EQ(e["args"][0], "Velmora Games");
        EXPECT_EQ(e["args"][4], "poster.png");
    }
    EXPECT_EQ(shares, 1);
}

// Headless, a share saves its picture only into a folder given by MAKEOVER_SHARE_DIR.
TEST(Replay, AShareSavesItsPictureOnlyIntoTheFolderGiven) {
    // The dress-up walk without its shots and dumps, so that the share is the only file it makes.
    std::ifstream in(MAKEOVER_SOURCE_DIR "/replays/dressup.txt");
    std::string dressup;
    for (std::string line; std::getline(in, line);) {
        // rfind from position 0 is a starts-with test, and the space in the prefix keeps it to the
        // whole command word.
        if (line.rfind("shot ", 0) != 0 && line.rfind("dump ", 0) != 0) dressup += line + "\n";
    }
    // The folder is relative to the run's own. The test does not create it, so the binary has to,
    // or the directory iterator below throws.
    const ReplayRun given = replay("share_given", dressup, "", "MAKEOVER_SHARE_DIR=pictures");
    ASSERT_EQ(given.status, 0) << given.err;
    const fs::path dir = scratchPath("replay_share_given");
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(dir / "pictures")) pictures.push_back(entry.path());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].extension(), ".png");
    EXPECT_NE(given.err.find("I/engine: share picture saved as pictures/" + pictures[0].filename().string()),
              std::string::npos)
        << given.err;
    for (const auto& e : given.trace) EXPECT_NE(e["ev"], "error") << e;

    const ReplayRun notGiven = replay("share_not_given", dressup);
    ASSERT_EQ(notGiven.status, 0) << notGiven.err;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(scratchPath("replay_share_not_given"))) {
        files.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    // These three are what replay() itself brings about; a picture saved without a folder given
    // would be a fourth.
    EXPECT_EQ(files, (std::vector<std::string>{"err.txt", "script.txt", "trace.jsonl"}));
}

}  // namespace
