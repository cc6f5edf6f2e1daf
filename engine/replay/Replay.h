// Replays a script of input headlessly: the tool behind bug reports, QA runs and
// tests that look at the game from outside.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;
class Node;
struct ScriptCommand;

// Reads and checks the whole script at path (a regular file of at most kMaxScriptBytes).
// False after writing "SCRIPT:LINE: message" to err, with line 0 for a file that cannot be
// read whole; control characters in the line are escaped.
bool loadScript(const std::string& scriptPath, std::vector<ScriptCommand>& commands, std::ostream& err);

// Runs the script against the engine's running game. Returns 0, or 2 after writing
// "SCRIPT:LINE: message" to err: for a script that cannot be read or its first bad line,
// found before anything plays, or for a shot or dump that cannot be written (nothing after
// it runs).
int runReplay(Engine& engine, const std::string& scriptPath, std::ostream& err);

// Plays commands already read (loadScript, parseScript) against the engine's running game.
// Returns 0, or 2 after writing "SCRIPT:LINE: cannot write FILE: reason" to err for a shot
// or dump that cannot be written whole. It also stops, returning 2 with nothing written to
// err, after a command whose trace lines could not all be written: the caller, who named
// the trace, reports that.
int playCommands(Engine& engine, const std::vector<ScriptCommand>& commands, const std::string& scriptName,
                 std::ostream& err);

// The node tree in design units (768 x 1024), for dumps and tests.
nlohmann::json dumpTree(const Node& node, float ratioX, float ratioY);

}  // namespace engine
