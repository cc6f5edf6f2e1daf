// The game binary's headless replay: the menu walk's trace, and bad script lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

struct ReplayRun {
    int status = -1;
    std::string err;
    std::vector<nlohmann::json> trace;
};

// Runs the binary on a script written into a fresh folder, with the folder as cwd;
// options go on the command line before the replay's own.
ReplayRun replay(const std::string& name, const std::string& script, const std::string& options = "") {
    const fs::path dir = freshScratchDir("replay_" + name);
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd = "cd '" + dir.string() + "' && '" MAKEOVER_BINARY "' --headless " + options +
                            " --replay script.txt --trace trace.jsonl 2> err.txt";
    ReplayRun run;
    const int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(dir / "err.txt");
    std::stringstream all;
    all << err.rdbuf();
    run.err = all.str();
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) run.trace.push_back(nlohmann::json::parse(line));
    return run;
}

// The trace as "ev:detail" words, leaving out debug lines.
std::vector<std::string> summary(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> out;
    for (const auto& e : trace) {
        const std::string ev = e["ev"];
        if (ev == "scene") out.push_back("scene:" + e["op"].get<std::string>() + ":" + e["scene"].get<std::string>());
        if (ev == "effect") out.push_back("effect:" + e["file"].get<std::string>());
        if (ev == "ad") out.push_back("ad:" + e["op"].get<std::string>());
        if (ev == "music") {
            const std::string op = e["op"];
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
    EXPECT_EQ(summary(run.trace), expected);
    for (const auto& e : run.trace) {
        ASSERT_TRUE(e.contains("frame") && e.contains("t") && e.contains("ev"));
        const double t = e["t"], frame = e["frame"];
        EXPECT_NEAR(t, frame / 60.0, 1e-9);
    }
    // The scene changes carry their fade.
    for (const auto& e : run.trace) {
        if (e["ev"] == "scene" && e["op"] == "replace") {
            EXPECT_EQ(e["fade"], 0.5);
        }
    }
}

TEST(Replay, ABadLineStopsWithItsLineNumberAndStatusTwo) {
    struct Case {
        const char* name;
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"unknown", "wait 0.1\njump 1 2\nwait 1\n", "script.txt:2: unknown command 'jump'"},
        {"count", "# comment\n\ndown 10\n", "script.txt:3: down takes 2 arguments"},
        {"number", "frames 2\nmove x 4\n", "script.txt:2: 'x' is not a number"},
        {"negative", "frames -3\n", "script.txt:1: '-3' is not a whole number >= 0"},
        {"extra", "down 1 2\nmove 1 2 3\n", "script.txt:2: move takes 2 arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReplayRun run = replay(c.name, c.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(Replay, ShotAndDumpWriteTheirFiles) {
    const ReplayRun run = replay("files", "frames 2\nshot a.png\ndump tree.json\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path dir = scratchPath("replay_files");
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
            EXPECT_NEAR(x, 441, 1e-3);
            EXPECT_NEAR(y, 561, 1e-3);
        }
    }
    EXPECT_TRUE(found);
}

TEST(Replay, RatiosMapDesignPointsOnAnotherScreenSize) {
    const ReplayRun run = replay("size", "down 441 561\nup 441 561\n", "--size 720x1280");
    ASSERT_EQ(run.status, 0) << run.err;
    bool opened = false;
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

}  // namespace
