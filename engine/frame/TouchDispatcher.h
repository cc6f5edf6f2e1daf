// Delivers touches to one-by-one listeners in scene-graph priority: the node drawn
// on top is asked first. Each claimed touch gets its moves and its end (a lift, or a
// cancel that cuts it short), and nothing else gets them.
#pragma once

#include <map>
#include <vector>

#include "platform/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Vec2 location;  // scene points
};

class TouchDispatcher {
public:
    void deliver(Scene& scene, const TouchEvent& event);
    // Forgets claimed touches (the scene they belong to is no longer on top).
    void reset() { claims_.clear(); }
    // Cuts every claimed touch short at the last point it reached: each owner's ended
    // handler runs once, with Touch::cancelled set.
    void cancelAll();
    // Cuts one claimed touch short in the same way; nothing when it is not claimed.
    void cancel(int id);

private:
    struct Claim {
        std::vector<Node*> owners;
        Vec2 start;
        Vec2 last;
    };
    // Runs each owner's ended handler with Touch::cancelled set.
    static void endCutShort(int id, const Claim& claim);
    std::map<int, Claim> claims_;
};

}  // namespace engine
