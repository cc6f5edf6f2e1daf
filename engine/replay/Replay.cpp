// Plays a script's commands against the running game, one frame after each touch.
#include "engine/replay/Replay.h"

#include <ostream>
#include <vector>

#include "engine/Engine.h"
#include "engine/diag/Printable.h"
#include "engine/files/FileRead.h"
#include "engine/files/FileWrite.h"
#include "engine/replay/Script.h"

namespace engine {
namespace {

// Turns each command into touches, frames or files on the engine. Touches go in as design units;
// the ratios, visible size over design size, serve only to bring dumps back to those units. They
// are taken once, here, so a later change of the visible size is not followed.
class Player {
public:
    explicit Player(Engine& e) : engine_(e) {
        const Size s = e.director().visibleSize();
        rx_ = s.width / kDesignSize.width;
        ry_ = s.height / kDesignSize.height;
    }

    // Plays one command; false, with the reason in error, when its file cannot be written.
    bool run(const ScriptCommand& c, std::string& error) {
        using Kind = ScriptCommand::Kind;
        switch (c.kind) {
            case Kind::Frames:
                frames(c.count);
                return true;
            case Kind::Down:
                touch(TouchPhase::Began, c.x1, c.y1);
                return true;
            case Kind::Move:
                // Each repeat is a touch with its own frame, so the count is also how long the
                // finger rests at the point; zero sends nothing.
                for (long i = 0; i < c.count; ++i) touch(TouchPhase::Moved, c.x1, c.y1);
                return true;
            case Kind::Up:
                touch(TouchPhase::Ended, c.x1, c.y1);
                return true;
            case Kind::Drag:
                touch(TouchPhase::Began, c.x1, c.y1);
                // Counting from 1 to count makes the last move land on the end point. From x = 100
                // to 300 in 4 moves gives 150, 200, 250, 300. With the press and the release the
                // drag takes count + 2 frames; a count of zero skips the loop, and so the
                // division.
                for (long i = 1; i <= c.count; ++i) {
                    const double f = static_cast<double>(i) / static_cast<double>(c.count);
                    touch(TouchPhase::Moved, c.x1 + (c.x2 - c.x1) * f, c.y1 + (c.y2 - c.y1) * f);
                }
                touch(TouchPhase::Ended, c.x2, c.y2);
                return true;
            case Kind::Background:
                engine_.enterBackground();
                return true;
            case Kind::Foreground:
                engine_.enterForeground();
                return true;
            case Kind::Shot:
                return engine_.writeScreenshot(c.file, error);
            case Kind::Dump: {
                Scene* scene = engine_.director().runningScene();
                if (!scene) {
                    error = "cannot write " + c.file + ": no scene is running";
                    return false;
                }
                // The replace handler puts a substitute character where a name is not valid UTF-8;
                // the default handler would throw and end the replay.
                const std::string text =
                    dumpTree(*scene, rx_, ry_).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
                return writeWholeFile(c.file, text.data(), text.size(), WriteMode::Replace, error) ==
                       WriteResult::Written;
            }
        }
        return true;
    }

private:
    void frames(long n) {
        // Every frame advances by the same fixed step, so a replay does not depend on how fast the
        // machine runs.
        for (long i = 0; i < n; ++i) engine_.frame(Trace::kFrameSeconds);
    }
    void touch(TouchPhase phase, double x, double y) {
        engine_.queueDesignTouch(phase, {static_cast<float>(x), static_cast<float>(y)});
        frames(1);
    }

    Engine& engine_;
    float rx_ = 1, ry_ = 1;
};

}  // namespace

bool loadScript(const std::string& scriptPath, std::vector<ScriptCommand>& commands, std::ostream& err) {
    std::string text, why;
    if (!readRegularFile(scriptPath, kMaxScriptBytes, "script", text, why)) {
        // The whole line is escaped, path included, since the script's name may itself hold
        // control characters.
        err << printable(scriptPath + ":0: " + why) << '\n';
        return false;
    }
    ScriptError bad;
    if (!parseScript(text, commands, bad)) {
        err << printable(scriptPath + ':' + std::to_string(bad.line) + ": " + bad.message) << '\n';
        return false;
    }
    return true;
}

int runReplay(Engine& engine, const std::string& scriptPath, std::ostream& err) {
    std::vector<ScriptCommand> commands;
    if (!loadScript(scriptPath, commands, err)) return 2;
    return playCommands(engine, commands, scriptPath, err);
}

int playCommands(Engine& engine, const std::vector<ScriptCommand>& commands, const std::string& scriptName,
                 std::ostream& err) {
    Player player(engine);
    for (const ScriptCommand& c : commands) {
        std::string error;
        // A command's own error is reported before the trace is looked at, so it still reaches err
        // when both fail.
        if (!player.run(c, error)) {
            err << printable(scriptName + ':' + std::to_string(c.line) + ": " + error) << '\n';
            return 2;
        }
        // Checked between commands, not frames: a long wait plays to its end before a failed trace
        // stops the run.
        if (engine.trace().writeFailed()) return 2;
    }
    return 0;
}

// Walks the tree depth first, each node holding its children in the order orderedChildren() gives.
// Both ratios must be non-zero.
nlohmann::json dumpTree(const Node& node, float rx, float ry) {
    const Rect box = node.boundingBox();
    nlohmann::json j;
    j["name"] = node.name();
    j["kind"] = node.kind();
    j["image"] = node.imageName();
    j["position"] = {node.position().x / rx, node.position().y / ry};
    // Scale is divided like position: at a ratio of 2, a node scaled by 2 is dumped as 1, so dumps
    // from different screen sizes can be compared.
    j["scale"] = {node.scaleX() / rx, node.scaleY() / ry};
    j["rotation"] = node.rotation();
    j["opacity"] = node.opacity();
    j["visible"] = node.isVisible();
    j["z"] = node.localZOrder();
    j["box"] = {box.minX() / rx, box.minY() / ry, box.size.width / rx, box.size.height / ry};
    // Made an array from the start so that a node without children dumps [] and not null.
    nlohmann::json children = nlohmann::json::array();
    for (const Node* c : node.orderedChildren()) children.push_back(dumpTree(*c, rx, ry));
    j["children"] = std::move(children);
    return j;
}

}  // namespace engine
