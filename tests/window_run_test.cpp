// The game binary in its window (on SDL's dummy video driver): what reaches the terminal, and a
// clean exit when the desktop asks it to quit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetManifest.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

struct WindowRun {
    int status = -1;
    std::string err;
    std::string trace;
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Starts the window with the options, asks it to quit once it has started (a terminate signal
// becomes SDL's quit event, as the window's close button does), and collects what it wrote.
WindowRun runWindow(const std::string& name, const std::vector<std::string>& options) {
    const fs::path dir = freshScratchDir("window_" + name);
    std::vector<std::string> args{MAKEOVER_BINARY, "--trace", (dir / "trace.jsonl").string()};
    args.insert(args.end(), options.begin(), options.end());
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = open((dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, 2);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The trace is opened after SDL is up (so its signal handler is in place) and before the game
    // starts; the start-up's log lines are written before the first event is read.
    WindowRun run;
    for (int i = 0; i < 1000 && !fs::exists(dir / "trace.jsonl"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGTERM);
    int raw = 0;
    waitpid(pid, &raw, 0);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = readAll(dir / "err.txt");
    run.trace = readAll(dir / "trace.jsonl");
    return run;
}

bool hasLineStarting(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

TEST(WindowTerminal, QuietWithoutVerboseYetErrorsStillReachStandardError) {
    // A pack that has its manifest and none of its files.
    const fs::path empty = freshScratchDir("window_empty_pack");
    std::ofstream(empty / engine::kAssetManifestFile) << engine::kAssetManifestHeader << '\n';
    const WindowRun run = runWindow("quiet", {"--assets", empty.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The start-up wrote its debug line and its banner request, only not to the terminal.
    EXPECT_NE(run.trace.find("gameEntryHook"), std::string::npos);
    EXPECT_FALSE(hasLineStarting(run.err, "D/")) << run.err;
    EXPECT_FALSE(hasLineStarting(run.err, "I/")) << run.err;
    EXPECT_TRUE(hasLineStarting(run.err, "E/engine: image \"Main_BG.png\"")) << run.err;
}

TEST(WindowTerminal, VerboseEchoesTheDebugLinesAndTheEngineNotes) {
    const WindowRun run = runWindow("verbose", {"--verbose"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(hasLineStarting(run.err, "D/main: gameEntryHook")) << run.err;
    EXPECT_TRUE(hasLineStarting(run.err, "I/engine: banner ad shown")) << run.err;
    EXPECT_FALSE(hasLineStarting(run.err, "E/")) << run.err;
}

}  // namespace
