// Script commands: wait, frames, down/move/up, drag, background/foreground, shot, dump.
#include "engine/replay/Replay.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Engine.h"

namespace engine {
namespace {

struct BadLine {
    std::string message;
};

double number(const std::string& word) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || !std::isfinite(v)) throw BadLine{"'" + word + "' is not a number"};
    return v;
}

long count(const std::string& word) {
    const double v = number(word);
    if (v < 0 || v != std::floor(v)) throw BadLine{"'" + word + "' is not a whole number >= 0"};
    return static_cast<long>(v);
}

class Player {
public:
    explicit Player(Engine& e) : engine_(e) {
        const Size s = e.director().visibleSize();
        rx_ = s.width / kDesignSize.width;
        ry_ = s.height / kDesignSize.height;
    }

    void run(const std::vector<std::string>& w) {
        const std::string& cmd = w[0];
        if (cmd == "wait") {
            args(w, 1);
            const double s = number(w[1]);
            if (s < 0) throw BadLine{"wait needs seconds >= 0"};
            frames(static_cast<long>(std::ceil(s * 60.0 - 1e-6)));
        } else if (cmd == "frames") {
            args(w, 1);
            frames(count(w[1]));
        } else if (cmd == "down" || cmd == "move" || cmd == "up") {
            args(w, 2);
            const TouchPhase phase = cmd == "down"   ? TouchPhase::Began
                                     : cmd == "move" ? TouchPhase::Moved
                                                     : TouchPhase::Ended;
            touch(phase, number(w[1]), number(w[2]));
        } else if (cmd == "drag") {
            args(w, 5);
            const double x1 = number(w[1]), y1 = number(w[2]), x2 = number(w[3]), y2 = number(w[4]);
            const long n = count(w[5]);
            if (n < 1) throw BadLine{"drag needs at least 1 move"};
            touch(TouchPhase::Began, x1, y1);
            for (long i = 1; i <= n; ++i) {
                const double f = static_cast<double>(i) / static_cast<double>(n);
                touch(TouchPhase::Moved, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
            }
            touch(TouchPhase::Ended, x2, y2);
        } else if (cmd == "background") {
            args(w, 0);
            engine_.enterBackground();
        } else if (cmd == "foreground") {
            args(w, 0);
            engine_.enterForeground();
        } else if (cmd == "shot") {
            args(w, 1);
            if (!engine_.writeScreenshot(w[1])) throw BadLine{"cannot write " + w[1]};
        } else if (cmd == "dump") {
            args(w, 1);
            Scene* scene = engine_.director().runningScene();
            std::ofstream out(w[1]);
            if (!scene || !out) throw BadLine{"cannot write " + w[1]};
            out << dumpTree(*scene, rx_, ry_).dump(1) << '\n';
        } else {
            throw BadLine{"unknown command '" + cmd + "'"};
        }
    }

private:
    static void args(const std::vector<std::string>& w, std::size_t n) {
        if (w.size() != n + 1) {
            throw BadLine{w[0] + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s")};
        }
    }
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

}  // namespace

int runReplay(Engine& engine, const std::string& scriptPath, std::ostream& err) {
    std::ifstream in(scriptPath);
    if (!in) {
        err << scriptPath << ":0: cannot open the script\n";
        return 2;
    }
    Player player(engine);
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        try {
            player.run(w);
        } catch (const BadLine& bad) {
            err << scriptPath << ':' << lineNo << ": " << bad.message << '\n';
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
