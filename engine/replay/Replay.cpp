// Plays a script's commands against the running game, one frame after each touch.
#include "engine/replay/Replay.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Engine.h"
#include "engine/replay/Script.h"

namespace engine {
namespace {

class Player {
public:
    explicit Player(Engine& e) : engine_(e) {
        const Size s = e.director().visibleSize();
        rx_ = s.width / kDesignSize.width;
        ry_ = s.height / kDesignSize.height;
    }

    // Plays one command; false when its file cannot be written.
    bool run(const ScriptCommand& c) {
        using Kind = ScriptCommand::Kind;
        switch (c.kind) {
            case Kind::Frames:
                frames(c.count);
                return true;
            case Kind::Down:
                touch(TouchPhase::Began, c.x1, c.y1);
                return true;
            case Kind::Move:
                for (long i = 0; i < c.count; ++i) touch(TouchPhase::Moved, c.x1, c.y1);
                return true;
            case Kind::Up:
                touch(TouchPhase::Ended, c.x1, c.y1);
                return true;
            case Kind::Drag:
                touch(TouchPhase::Began, c.x1, c.y1);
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
                return engine_.writeScreenshot(c.file);
            case Kind::Dump: {
                Scene* scene = engine_.director().runningScene();
                std::ofstream out(c.file);
                if (!scene || !out) return false;
                out << dumpTree(*scene, rx_, ry_).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
                return out.good();
            }
        }
        return true;
    }

private:
    void frames(long n) {
        for (long i = 0; i < n; ++i) engine_.frame(Trace::kFrameSeconds);
    }
    void touch(TouchPhase phase, double x, double y) {
        engine_.queueTouch(phase, {static_cast<float>(x) * rx_, static_cast<float>(y) * ry_});
        frames(1);
    }

    Engine& engine_;
    float rx_ = 1, ry_ = 1;
};

// The script's text; false when it is no readable file (a folder, say).
bool readScript(const std::string& path, std::string& text, std::string& why) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        why = "is a folder, not a script";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open the script";
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    if (in.bad()) {
        why = "cannot read the script";
        return false;
    }
    text = all.str();
    return true;
}

}  // namespace

int runReplay(Engine& engine, const std::string& scriptPath, std::ostream& err) {
    std::string text, why;
    if (!readScript(scriptPath, text, why)) {
        err << scriptPath << ":0: " << why << '\n';
        return 2;
    }
    std::vector<ScriptCommand> commands;
    ScriptError bad;
    if (!parseScript(text, commands, bad)) {
        err << scriptPath << ':' << bad.line << ": " << bad.message << '\n';
        return 2;
    }
    Player player(engine);
    for (const ScriptCommand& c : commands) {
        if (!player.run(c)) {
            err << scriptPath << ':' << c.line << ": cannot write " << c.file << '\n';
            return 2;
        }
    }
    return 0;
}

nlohmann::json dumpTree(const Node& node, float rx, float ry) {
    const Rect box = node.boundingBox();
    nlohmann::json j;
    j["name"] = node.name();
    j["kind"] = node.kind();
    j["image"] = node.imageName();
    j["position"] = {node.position().x / rx, node.position().y / ry};
    j["scale"] = {node.scaleX() / rx, node.scaleY() / ry};
    j["rotation"] = node.rotation();
    j["opacity"] = node.opacity();
    j["visible"] = node.isVisible();
    j["z"] = node.localZOrder();
    j["box"] = {box.minX() / rx, box.minY() / ry, box.size.width / rx, box.size.height / ry};
    nlohmann::json children = nlohmann::json::array();
    for (const Node* c : node.orderedChildren()) children.push_back(dumpTree(*c, rx, ry));
    j["children"] = std::move(children);
    return j;
}

}  // namespace engine
