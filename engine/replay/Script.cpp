// The replay language: one command a line, '#' to the end of a line is a comment.
#include "engine/replay/Script.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/diag/Printable.h"

namespace engine {
namespace {

// Turns script text into a list of checked commands. parseScript cuts each line at '#', splits it
// on white space and passes the words to command, which picks the command by its first word and
// reads the rest through number, coordinate and count. Any of these throws BadLine with a message,
// and parseScript catches it and adds the line number, so the exception never leaves this code.
// Commands gather in a local list that reaches the caller only when every line is good.
struct BadLine {
    std::string message;
};

// A word as messages quote it: long ones cut short, so a huge word is not copied whole, and
// control characters escaped, so that none reaches the terminal.
std::string quoted(const std::string& word) {
    // The limit counts bytes before escaping, so the quoted text can come out longer than this.
    constexpr std::size_t kShown = 24;
    if (word.size() <= kShown) return "'" + printable(word) + "'";
    return "'" + printable(word.substr(0, kShown)) + "...'";
}

bool wellFormed(const std::string& word);

double number(const std::string& word) {
    double v = 0;
    if (parseScriptNumber(word, v)) return v;
    // The second look at the word tells the two failures apart: 1e999 is well formed but overflows
    // a double, while 0x10 is not a number here.
    throw BadLine{quoted(word) + (wellFormed(word) ? " is out of range" : " is not a number")};
}

double coordinate(const std::string& word) {
    const double v = number(word);
    if (std::fabs(v) > kMaxScriptCoordinate) {
        throw BadLine{quoted(word) + " is out of range (coordinates lie within 100000 of 0)"};
    }
    return v;
}

// A whole number from 0 to kMaxScriptFrames; what names what is counted in the message.
long count(const std::string& word, const char* what) {
    const double v = number(word);
    // Counts go through the number parser, so 1e3 is accepted as 1000, while 2.5 and -1 are
    // refused.
    if (v < 0 || v != std::floor(v)) throw BadLine{quoted(word) + " is not a whole number >= 0"};
    // The bound is checked before the cast below, since converting a double too large for a long
    // is undefined.
    if (v > static_cast<double>(kMaxScriptFrames)) {
        throw BadLine{quoted(word) + " is more than " + std::to_string(kMaxScriptFrames) + " " + what +
                      " (an hour of game time)"};
    }
    return static_cast<long>(v);
}

void args(const std::vector<std::string>& w, std::size_t n) {
    // The list includes the command word itself, hence n + 1. Callers run this before they index
    // the arguments.
    if (w.size() != n + 1) {
        throw BadLine{w[0] + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s")};
    }
}

// Needs at least one word; parseScript skips empty lines before calling it.
ScriptCommand command(const std::vector<std::string>& w) {
    using Kind = ScriptCommand::Kind;
    const std::string& cmd = w[0];
    ScriptCommand c;
    if (cmd == "wait") {
        args(w, 1);
        const double s = number(w[1]);
        if (s < 0) throw BadLine{"wait needs seconds >= 0"};
        if (s > static_cast<double>(kMaxScriptFrames) / 60.0) {
            throw BadLine{quoted(w[1]) + " is more than 3600 seconds (an hour of game time)"};
        }
        c.kind = Kind::Frames;
        // A part of a frame is rounded up, so the wait is not shorter than asked: 0.51 s is 30.6
        // frames and plays 31. The small subtraction keeps a product that lands a hair above a
        // whole number from gaining a frame; 0.5 s gives 29.999999 and still plays 30.
        c.count = static_cast<long>(std::ceil(s * 60.0 - 1e-6));
        if (c.count < 0) c.count = 0;
    } else if (cmd == "frames") {
        args(w, 1);
        c.kind = Kind::Frames;
        c.count = count(w[1], "frames");
    } else if (cmd == "down" || cmd == "up") {
        args(w, 2);
        c.kind = cmd == "down" ? Kind::Down : Kind::Up;
        c.x1 = coordinate(w[1]);
        c.y1 = coordinate(w[2]);
    } else if (cmd == "move") {
        if (w.size() != 3 && w.size() != 4) throw BadLine{"move takes 2 or 3 arguments"};
        c.kind = Kind::Move;
        c.x1 = coordinate(w[1]);
        c.y1 = coordinate(w[2]);
        c.count = w.size() == 4 ? count(w[3], "moves") : 1;
        // count accepts 0, so the lower bound is set here; a move of 0 would send no touch at all.
        if (c.count < 1) throw BadLine{"move needs at least 1 move"};
    } else if (cmd == "drag") {
        args(w, 5);
        c.kind = Kind::Drag;
        c.x1 = coordinate(w[1]);
        c.y1 = coordinate(w[2]);
        c.x2 = coordinate(w[3]);
        c.y2 = coordinate(w[4]);
        c.count = count(w[5], "moves");
        // With 0 moves the touch would jump from press to release without passing between the
        // points.
        if (c.count < 1) throw BadLine{"drag needs at least 1 move"};
    } else if (cmd == "background" || cmd == "foreground") {
        args(w, 0);
        c.kind = cmd == "background" ? Kind::Background : Kind::Foreground;
    } else if (cmd == "shot" || cmd == "dump") {
        args(w, 1);
        c.kind = cmd == "shot" ? Kind::Shot : Kind::Dump;
        // The name is a single word taken after comments are cut, so it can contain neither white
        // space nor '#'.
        c.file = w[1];
    } else {
        throw BadLine{"unknown command " + quoted(cmd)};
    }
    return c;
}

// The cast matters for bytes above 127: a negative char passed to isdigit is undefined.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Checked by hand: strtod alone would take hex, inf and nan as well.
bool wellFormed(const std::string& word) {
    std::size_t i = 0;
    const std::size_t n = word.size();
    if (i < n && (word[i] == '+' || word[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < n && isDigit(word[i]); ++i) ++digits;
    if (i < n && word[i] == '.') {
        for (++i; i < n && isDigit(word[i]); ++i) ++digits;
    }
    // Digits on either side of the point will do: ".5" and "5." pass, "." and "-" do not.
    if (digits == 0) return false;
    if (i < n && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < n && (word[i] == '+' || word[i] == '-')) ++i;
        std::size_t exponent = 0;
        for (; i < n && isDigit(word[i]); ++i) ++exponent;
        if (exponent == 0) return false;
    }
    // Anything left over makes the word malformed, as in "12px".
    return i == n;
}

}  // namespace

// The out value is written only on success.
bool parseScriptNumber(const std::string& word, double& out) {
    if (!wellFormed(word)) return false;
    // Tiny values come back as 0 or subnormal, which is their value to a double's precision;
    // only overflow to infinity is refused.
    const double v = std::strtod(word.c_str(), nullptr);
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, ScriptError& error) {
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    // Text shorter than the mark simply compares unequal, so an empty script is fine and gives no
    // commands.
    std::istringstream in(
        text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    std::vector<ScriptCommand> commands;
    // Blank and comment lines are counted too, so the numbers match what an editor shows. A
    // carriage return left by a Windows line ending is white space to the word splitting below and
    // disappears there.
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        try {
            ScriptCommand c = command(w);
            c.line = lineNo;
            commands.push_back(std::move(c));
        } catch (const BadLine& bad) {
            error = {lineNo, bad.message};
            return false;
        }
    }
    // Replaces whatever the caller's list held; after a bad line that list is left as it was.
    out = std::move(commands);
    return true;
}

}  // namespace engine
