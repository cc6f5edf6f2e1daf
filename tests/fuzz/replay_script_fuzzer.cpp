// Fuzzes the replay script reader: any text is read without fault, and what it accepts
// stays inside the language's bounds.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/replay/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::ScriptCommand> commands;
    engine::ScriptError error;
    if (!engine::parseScript(text, commands, error)) {
        if (error.line < 1 || error.message.empty() || error.message.size() > 200) std::abort();
        return 0;
    }
    for (const engine::ScriptCommand& c : commands) {
        if (c.count < 0 || c.count > engine::kMaxScriptFrames) std::abort();
        for (double v : {c.x1, c.y1, c.x2, c.y2}) {
            if (!std::isfinite(v) || std::fabs(v) > engine::kMaxScriptCoordinate) std::abort();
        }
    }
    return 0;
}
