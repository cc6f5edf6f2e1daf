// The game played headlessly for a benchmark, to a point of a replay script.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace bench {

class BenchGame {
public:
    // Plays the first lines of a replay script from replays/ (its shots and dumps left out), then
    // draws the whole screen once.
    BenchGame(const std::string& replay, int lines);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::RenderDevice& device() { return *engine_->renderer().device(); }
    // A touch at a point in design units, delivered by the next frame.
    void touch(engine::TouchPhase phase, float x, float y) { engine_->queueDesignTouch(phase, {x, y}); }

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bench
