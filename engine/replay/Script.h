// Replay scripts read into commands before anything plays: every word checked, every
// count bounded, so a bad line is refused with its line number and nothing runs on
// numbers that would play for hours or not at all.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The most frames one command may play: an hour of game time at 60 frames a second.
// A count (wait, frames, the moves of drag, the repeats of move) beyond it is refused.
constexpr long kMaxScriptFrames = 216000;
// Coordinates lie within this many design units of the origin, either way.
constexpr double kMaxScriptCoordinate = 100000;

struct ScriptCommand {
    enum class Kind { Frames, Down, Move, Up, Drag, Background, Foreground, Shot, Dump };
    Kind kind = Kind::Frames;
    int line = 0;
    // Frames: frames to play. Move: how many moves to the point. Drag: moves between
    // the two points.
    long count = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // design units
    std::string file;                       // shot, dump
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// The largest script read, in bytes: far beyond any playthrough (the whole game is 18 KB).
constexpr std::size_t kMaxScriptBytes = 4u << 20;

// Reads a script's text; a byte-order mark at its start is skipped. False, with the first
// bad line's number and message in error; words are quoted with control characters escaped.
bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, ScriptError& error);

// A number of the script language: an optional sign, decimal digits with an optional
// fraction and exponent ("12", "-1.5", "1e3", "2.5E-2"). No hex, no inf or nan.
// False when the word is none, or when its value is beyond a double.
bool parseScriptNumber(const std::string& word, double& out);

}  // namespace engine
