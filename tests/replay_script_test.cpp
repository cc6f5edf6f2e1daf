// The replay script reader in-process: each bad line refused with its number and message
// before anything plays, and a file that is no script, or too large to be one, refused whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/replay/Replay.h"
#include "engine/replay/Script.h"
#include "support/Scratch.h"

using engine::ScriptCommand;
namespace fs = std::filesystem;

namespace {

// Runs script text and script files through the reader and checks both the error it gives and the
// commands it leaves. A row of the first table holds text for parseScript, whose ScriptError is
// compared with the row's line and message. A row of the second makes a file for loadScript, which
// takes a path and writes path, line and message to a stream. Lines count from 1, and 0 stands for
// the file as a whole. Both tables also require an empty command list after a refusal.
struct BadLineCase {
    const char* name;
    // A std::string and not a C string, because a script may hold a zero byte: the NulInANumber
    // row gives its length, 10, to keep the one before the newline.
    std::string script;
    int line;
    std::string message;  // how the message starts
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of its raw bytes.
void PrintTo(const BadLineCase& c, std::ostream* out) { *out << c.name; }

class BadScriptLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(BadScriptLine, IsRefusedWithItsLineNumberAndMessage) {
    const BadLineCase& c = GetParam();
    std::vector<ScriptCommand> commands;
    engine::ScriptError error;
    ASSERT_FALSE(engine::parseScript(c.script, commands, error));
    EXPECT_EQ(error.line, c.line);
    // Only the start is compared, as the message may go on. If it is shorter than expected, substr
    // gives what there is and the comparison fails.
    EXPECT_EQ(error.message.substr(0, c.message.size()), c.message) << error.message;
    // A huge word is quoted cut short, not copied whole.
    EXPECT_LT(error.message.size(), 120u);
    EXPECT_TRUE(commands.empty());
}

// Far beyond the largest double, about 1.8e308, so the LongNumber row meets the range check and
// the shortened quote at once.
const std::string kHugeNumber(100000, '7');

// Numbers fail in stages: 0x10 is not read as a number, 1e400 fits no double, and 1e12 fits but
// passes the limit for a wait. 1e300 and 1e19 also exceed a 64-bit long, about 9.2e18, and
// converting such a double to one is undefined in C++. At 60 frames a second 3600 seconds are
// 216000 frames, so the two limits agree, and 216001 is one too many. The names become test names,
// so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptLine,
    ::testing::Values(
        BadLineCase{"Unknown", "wait 0.1\njump 1 2\nwait 1\n", 2, "unknown command 'jump'"},
        BadLineCase{"Count", "# comment\n\ndown 10\n", 3, "down takes 2 arguments"},
        BadLineCase{"Number", "frames 2\nmove x 4\n", 2, "'x' is not a number"},
        BadLineCase{"Negative", "frames -3\n", 1, "'-3' is not a whole number >= 0"},
        BadLineCase{"Fraction", "frames 1.5\n", 1, "'1.5' is not a whole number >= 0"},
        BadLineCase{"Extra", "down 1 2\nmove 1 2 3 4\n", 2, "move takes 2 or 3 arguments"},
        BadLineCase{"NoMoves", "move 1 2 0\n", 1, "move needs at least 1 move"},
        BadLineCase{"Hex", "wait 0x10\n", 1, "'0x10' is not a number"},
        BadLineCase{"Inf", "wait inf\n", 1, "'inf' is not a number"},
        BadLineCase{"Nan", "frames nan\n", 1, "'nan' is not a number"},
        BadLineCase{"BareExponent", "wait 1e\n", 1, "'1e' is not a number"},
        BadLineCase{"HourOfWaiting", "wait 1e12\n", 1, "'1e12' is more than 3600 seconds"},
        BadLineCase{"WaitBeyondALong", "wait 1e300\n", 1, "'1e300' is more than 3600 seconds"},
        BadLineCase{"BeyondADouble", "wait 1e400\n", 1, "'1e400' is out of range"},
        BadLineCase{"Frames", "frames 1e18\n", 1, "'1e18' is more than 216000 frames"},
        BadLineCase{"FramesBeyondALong", "frames 1e19\n", 1, "'1e19' is more than 216000 frames"},
        BadLineCase{"Drag", "drag 0 0 768 1024 100000000\n", 1, "'100000000' is more than 216000 moves"},
        BadLineCase{"MoveCount", "move 5 5 216001\n", 1, "'216001' is more than 216000 moves"},
        BadLineCase{"Coordinate", "down 1e9 2\n", 1, "'1e9' is out of range"},
        BadLineCase{"LongNumber", "wait " + kHugeNumber + "\n", 1, "'777777777777777777777777...' is out of range"},
        // Every line is read before any plays: a long wait before a bad line costs nothing.
        BadLineCase{"CheckedFirst", "wait 3600\nfrmes 1\n", 2, "unknown command 'frmes'"},
        // A terminal's escape sequence and other control characters are shown escaped.
        BadLineCase{"EscapeSequence", "frames 1\n\x1b[2Jclear 1\n", 2, "unknown command '\\x1b[2Jclear'"},
        BadLineCase{"NulInANumber", std::string("frames 2\0\n", 10), 1, "'2\\x00' is not a number"},
        BadLineCase{"C1Control",
                    "wait \xc2\x9b"
                    "1\n",
                    1, "'\\xc2\\x9b1' is not a number"},
        BadLineCase{"BrokenUtf8", "t\xe9l\xe9porte 1\n", 1, "unknown command 't\\xe9l\\xe9porte'"},
        // A byte-order mark is skipped at the start of the file only.
        BadLineCase{"AfterAByteOrderMark", "\xEF\xBB\xBFjump 1\n", 1, "unknown command 'jump'"},
        BadLineCase{"ByteOrderMarkLater", "frames 1\n\xEF\xBB\xBFwait 1\n", 2, "unknown command '\xEF\xBB\xBFwait'"}),
    [](const ::testing::TestParamInfo<BadLineCase>& c) { return std::string(c.param.name); });

TEST(ScriptReader, AByteOrderMarkAtTheStartIsSkippedAndUtf8InNamesIsKept) {
    std::vector<ScriptCommand> commands;
    engine::ScriptError error;
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows: joined, the f of frames would become part of \xBF.
    ASSERT_TRUE(
        engine::parseScript("\xEF\xBB\xBF"
                            "frames 2\nshot caf\xc3\xa9.png\n",
                            commands, error))
        << error.message;
    // Stops on a wrong count, since the lines below index both commands.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Frames);
    EXPECT_EQ(commands[0].count, 2);
    EXPECT_EQ(commands[1].file, "caf\xc3\xa9.png");
}

// Holds a maker instead of text, since a folder, device or pipe cannot be given as a string. It is
// a plain function pointer, so the lambdas in the table can capture nothing and get their folder
// as an argument.
struct BadFileCase {
    const char* name;
    // Makes the file in the folder and returns its path.
    std::string (*make)(const fs::path& dir);
    // Compared whole, unlike the message of a line case.
    std::string message;  // after "PATH:0: "
};

void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

class BadScriptFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadScriptFile, IsRefusedBeforeAnyLineIsRead) {
    const BadFileCase& c = GetParam();
    const fs::path dir = freshScratchDir(std::string("bad_script_") + c.name);
    const std::string path = c.make(dir);
    std::vector<ScriptCommand> commands;
    std::ostringstream err;
    EXPECT_FALSE(engine::loadScript(path, commands, err));
    // The whole stream is compared, so a second message, or a line number from parsing, would fail
    // the case.
    EXPECT_EQ(err.str(), path + ":0: " + c.message + "\n");
    EXPECT_TRUE(commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadScriptFile,
    ::testing::Values(BadFileCase{"Missing", [](const fs::path& d) { return (d / "none.txt").string(); },
                                  "cannot be opened: No such file or directory"},
                      BadFileCase{"Folder", [](const fs::path& d) { return d.string(); }, "is a folder, not a script"},
                      BadFileCase{"EndlessDevice", [](const fs::path&) { return std::string("/dev/zero"); },
                                  "is not a regular file"},
                      // A pipe with no writer: opening it must not wait for one.
                      BadFileCase{"Fifo",
                                  [](const fs::path& d) {
                                      const fs::path p = d / "fifo";
                                      // EXPECT, because a failing ASSERT returns without a value
                                      // and this lambda must return a path.
                                      EXPECT_EQ(mkfifo(p.c_str(), 0600), 0);
                                      return p.string();
                                  },
                                  "is not a regular file"},
                      // One byte over the cap, its last line bad: refused for its size, not parsed.
                      BadFileCase{"OverTheCap",
                                  [](const fs::path& d) {
                                      const fs::path p = d / "big.txt";
                                      std::ofstream out(p, std::ios::binary);
                                      out << std::string(engine::kMaxScriptBytes, '\n') << "x";
                                      return p.string();
                                  },
                                  "is over 4 MiB, too large for a script"}),
    [](const ::testing::TestParamInfo<BadFileCase>& c) { return std::string(c.param.name); });

TEST(ScriptReader, AFileAtTheCapIsReadWhole) {
    const fs::path dir = freshScratchDir("script_at_cap");
    const fs::path path = dir / "script.txt";
    const std::string last = "frames 7\n";
    // The newlines and the 9 bytes of the last line add up to exactly the cap. The temporary
    // stream closes at the end of the statement, so the file is complete before it is loaded.
    std::ofstream(path, std::ios::binary) << std::string(engine::kMaxScriptBytes - last.size(), '\n') << last;
    std::vector<ScriptCommand> commands;
    std::ostringstream err;
    ASSERT_TRUE(engine::loadScript(path.string(), commands, err)) << err.str();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].count, 7);
    // Each newline before the command ends one blank line, so its number is their count plus one.
    EXPECT_EQ(commands[0].line, static_cast<int>(engine::kMaxScriptBytes - last.size()) + 1);
}

TEST(ScriptReader, AMessageNamesTheFileWithItsControlCharactersEscaped) {
    const fs::path dir = freshScratchDir("script_odd_name");
    // ESC ]0; up to the BEL byte is the sequence that sets a terminal's window title, so printing
    // this name raw would act on the terminal.
    const fs::path path = dir / "odd\x1b]0;name\x07.txt";
    std::ofstream(path) << "frames x\n";
    std::vector<ScriptCommand> commands;
    std::ostringstream err;
    EXPECT_FALSE(engine::loadScript(path.string(), commands, err));
    // The doubled backslashes expect the four visible characters \x1b, not the byte itself.
    EXPECT_EQ(err.str(), (dir / "odd\\x1b]0;name\\x07.txt").string() + ":1: 'x' is not a number\n");
}

}  // namespace
