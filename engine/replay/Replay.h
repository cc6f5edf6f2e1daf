// Replays a script of input headlessly: the tool behind bug reports, QA runs and
// tests that look at the game from outside.
#pragma once

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;
class Node;

// Runs the script against the engine's running game. Returns 0, or 2 after writing
// "SCRIPT:LINE: message" to err: for the first bad line, found before anything plays,
// or for a shot or dump that cannot be written (nothing after it runs).
int runReplay(Engine& engine, const std::string& scriptPath, std::ostream& err);

// The node tree in design units (768 x 1024), for dumps and tests.
nlohmann::json dumpTree(const Node& node, float ratioX, float ratioY);

}  // namespace engine
