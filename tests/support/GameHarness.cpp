// Test driver over the headless engine.
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/EntryHook.h"
#include "app/Globals.h"
#include "engine/Engine.h"
#include "engine/replay/Replay.h"
#include "platform/Application.h"
#include "support/Scratch.h"

using namespace engine;

// Drives a headless engine for tests: touches given in design units are queued and fixed frames
// are stepped, then the outcome is read from the running scene's nodes and from the recorded
// trace. A scene has to be running, through launch or start, before nodes can be looked up or
// tapped by name. Each touch costs a frame of game time, so timing checks must count them.
// Positions read back are divided by the screen's scale factors, which lets one set of expected
// numbers serve different screen sizes.
std::string testAssetDir() { return MAKEOVER_TEST_ASSET_DIR; }

namespace {

// An empty assetDir falls back to the build's pack. The trace must be recorded because effects,
// scene changes and ads are read from it.
EngineOptions harnessOptions(Size visibleSize, const std::string& assetDir = "") {
    EngineOptions options;
    options.visibleSize = visibleSize;
    options.assetDir = assetDir.empty() ? testAssetDir() : assetDir;
    options.recordTrace = true;
    return options;
}

}  // namespace

GameHarness::GameHarness(Size visibleSize, const std::string& shareFolder, const std::string& assetDir) {
    // Process-wide variables outlive a harness, so they are reset before the new engine is built.
    resetGlobals();
    EngineOptions options = harnessOptions(visibleSize, assetDir);
    options.shareFolder = shareFolder;
    engine_ = std::make_unique<Engine>(std::move(options));
    // Screen units per design unit: on a screen twice the design width rx_ is 2, and a node at x
    // 768 reads as 384.
    rx_ = visibleSize.width / engine::kDesignSize.width;
    ry_ = visibleSize.height / engine::kDesignSize.height;
}

GameHarness::GameHarness(Size visibleSize, std::unique_ptr<StageFiles> stageFiles) {
    resetGlobals();
    EngineOptions options = harnessOptions(visibleSize);
    options.stageFiles = std::move(stageFiles);
    engine_ = std::make_unique<Engine>(std::move(options));
    rx_ = visibleSize.width / engine::kDesignSize.width;
    ry_ = visibleSize.height / engine::kDesignSize.height;
}

GameHarness::~GameHarness() {
    Application::install(nullptr);
    engine_.reset();
}

// A failed ASSERT returns from this function only; the calling test carries on.
void GameHarness::launch() { ASSERT_TRUE(gameEntryHook()); }

void GameHarness::start(std::unique_ptr<Scene> scene) {
    Director& d = engine_->director();
    if (!d.view()) d.setView(d.createView("test"));
    d.runWithScene(std::move(scene));
}

void GameHarness::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(Trace::kFrameSeconds);
}

// Tiny rounding excess must not add a frame, hence the 1e-6: 1.2 s gives 72 frames, 0.01 s gives 1
// and 0 gives none.
void GameHarness::wait(double seconds) { frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6))); }

void GameHarness::touch(TouchPhase phase, float x, float y) {
    // The touch is only queued here; the frame after it lets the engine handle it. A tap therefore
    // takes two frames.
    engine_->queueDesignTouch(phase, {x, y});
    frames(1);
}

void GameHarness::down(float x, float y) { touch(TouchPhase::Began, x, y); }
void GameHarness::move(float x, float y) { touch(TouchPhase::Moved, x, y); }
void GameHarness::up(float x, float y) { touch(TouchPhase::Ended, x, y); }

void GameHarness::tap(float x, float y) {
    down(x, y);
    up(x, y);
}

void GameHarness::tap(const std::string& nodeName) {
    // The centre is taken once, before the press, so on a sliding node the release lands at the
    // same point, not at its new place.
    const Vec2 c = centreOf(nodeName);
    tap(c.x, c.y);
}

void GameHarness::drag(float x1, float y1, float x2, float y2, int moves) {
    down(x1, y1);
    // Starting at 1 makes the last move land on the end point: from 0 to 100 in 4 moves gives 25,
    // 50, 75, 100. With no moves the loop and its division are skipped.
    for (int i = 1; i <= moves; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        move(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
    }
    up(x2, y2);
}

Scene* GameHarness::scene() const { return engine_->director().runningScene(); }

std::string GameHarness::sceneName() const { return scene() ? scene()->className() : std::string(); }

Node& GameHarness::node(const std::string& name) const {
    Node* found = scene() ? scene()->findByName(name) : nullptr;
    if (!found) {
        ADD_FAILURE() << "no node named " << name << " in " << sceneName();
        static Node missing;
        return missing;
    }
    return *found;
}

Vec2 GameHarness::centreOf(const std::string& name) const {
    const Node& n = node(name);
    // The bounding box is in the parent's coordinates, so the parent's transform is applied, not
    // the node's own.
    Affine toWorld = n.parent() ? n.parent()->nodeToWorldTransform() : Affine{};
    const Rect box = n.boundingBox();
    const Vec2 c = toWorld.apply({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    return {c.x / rx_, c.y / ry_};
}

Vec2 GameHarness::designPosition(const std::string& name) const {
    // Relative to the parent, unlike centreOf, which goes through world coordinates.
    const Vec2 p = node(name).position();
    return {p.x / rx_, p.y / ry_};
}

std::vector<nlohmann::json> GameHarness::events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : engine_->trace().events()) {
        // Events are copied, so a result stays valid after clearTrace.
        if (e["ev"] == ev) out.push_back(e);
    }
    return out;
}

std::vector<std::string> GameHarness::effects() const {
    std::vector<std::string> out;
    for (const auto& e : events("effect")) out.push_back(e["file"]);
    return out;
}

std::vector<std::string> GameHarness::sceneChanges() const {
    std::vector<std::string> out;
    for (const auto& e : scenes()) {
        // get yields the bare strings without JSON quotes, while dump writes the fade as its JSON
        // text.
        out.push_back(e["op"].get<std::string>() + " " + e["scene"].get<std::string>() + " " + e["fade"].dump());
    }
    return out;
}

std::vector<std::string> GameHarness::adOps() const {
    std::vector<std::string> out;
    for (const auto& e : events("ad")) out.push_back(e["op"]);
    return out;
}

namespace {

// A copy of the script in folder with every shot line not named in keep turned into a
// comment; the script itself when it cannot be read, for the replay to report.
std::string copyKeepingShots(const std::string& scriptPath, const std::filesystem::path& folder,
                             const std::vector<std::string>& keep) {
    std::ifstream in(scriptPath);
    if (!in) return scriptPath;
    const std::filesystem::path copy = folder / std::filesystem::path(scriptPath).filename();
    std::ofstream out(copy);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string cmd, file;
        words >> cmd >> file;
        // An empty keep drops every shot line.
        const bool dropped = cmd == "shot" && std::find(keep.begin(), keep.end(), file) == keep.end();
        out << (dropped ? "# " : "") << line << '\n';
    }
    return copy.string();
}

}  // namespace

int GameHarness::playScript(const std::string& scriptPath, const std::string& shotFolder, std::string& err,
                            const std::vector<std::string>& keepShots) {
    namespace fs = std::filesystem;
    const fs::path folder = freshScratchDir(shotFolder);
    // Copied before the working directory changes, so a relative scriptPath still resolves.
    const std::string script = copyKeepingShots(scriptPath, folder, keepShots);
    const fs::path home = fs::current_path();
    fs::current_path(folder);
    std::ostringstream errors;
    const int status = runReplay(*engine_, script, errors);
    // The working directory belongs to the whole process, so it is put back for whatever runs
    // next.
    fs::current_path(home);
    err = errors.str();
    return status;
}

// Only the record is emptied; the scene and its running actions go on.
void GameHarness::clearTrace() { engine_->trace().clear(); }

float GameHarness::musicVolume() const { return engine_->audio().backgroundMusicVolume(); }
