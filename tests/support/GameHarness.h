// Drives the real game headlessly: touches at design points, frames, and queries on
// nodes of the running scene and on the trace.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/StageFiles.h"
#include "support/Printers.h"

namespace engine {
class Engine;
enum class TouchPhase;
}  // namespace engine

class GameHarness {
public:
    // A fresh engine of the given visible size with the process-wide variables reset; shares
    // save their picture into shareFolder when one is given; the pack is the build's unless
    // assetDir names another.
    explicit GameHarness(engine::Size visibleSize = engine::kDesignSize, const std::string& shareFolder = "",
                         const std::string& assetDir = "");
    // The same, with stageFiles telling which scenes' files have arrived (as the browser's does).
    GameHarness(engine::Size visibleSize, std::unique_ptr<engine::StageFiles> stageFiles);
    ~GameHarness();

    engine::Engine& engine() { return *engine_; }
    // Starts the game as the host does (entry hook, launch).
    void launch();
    // Runs a scene as the first one, skipping the title.
    void start(std::unique_ptr<engine::Scene> scene);

    void frames(int n);
    // Whole frames covering the seconds (rounded up).
    void wait(double seconds);
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    void tap(float x, float y);
    // Taps the centre of a node's box, found by name in the running scene.
    void tap(const std::string& nodeName);
    void drag(float x1, float y1, float x2, float y2, int moves);

    engine::Scene* scene() const;
    std::string sceneName() const;
    // The named node of the running scene; fails the test when it is missing.
    engine::Node& node(const std::string& name) const;
    // The node's box centre in design units.
    engine::Vec2 centreOf(const std::string& name) const;
    // A node's position in design units.
    engine::Vec2 designPosition(const std::string& name) const;

    // Trace events of one kind, in order, and shorthands.
    std::vector<nlohmann::json> events(const std::string& ev) const;
    std::vector<std::string> effects() const;
    std::vector<nlohmann::json> scenes() const { return events("scene"); }
    // Each scene change as "op scene fade", e.g. "replace Spa_View 0.5".
    std::vector<std::string> sceneChanges() const;
    std::vector<std::string> adOps() const;
    void clearTrace();
    // Plays a replay script on this game with a fresh scratch folder (scratchPath of
    // shotFolder) as the working directory. Only the shots named in keepShots are taken:
    // the script is played from a copy in that folder with its other shot lines commented
    // out, line numbers unchanged. Returns the replay's status; its error lines go to err.
    int playScript(const std::string& scriptPath, const std::string& shotFolder, std::string& err,
                   const std::vector<std::string>& keepShots = {});
    float musicVolume() const;

private:
    void touch(engine::TouchPhase phase, float x, float y);

    std::unique_ptr<engine::Engine> engine_;
    float rx_ = 1, ry_ = 1;
};

// The asset pack the build made.
std::string testAssetDir();
