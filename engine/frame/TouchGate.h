// One finger at a time is the game's touch. A finger that comes down while another is
// moving is ignored; one that comes down while the other has rested in place for a moment
// (a hand holding the phone, a thumb at the edge) cuts the resting one short and becomes
// the touch.
#pragma once

#include <optional>

#include "engine/frame/TouchDispatcher.h"

namespace engine {

class TouchGate {
public:
    // How long a press must stay put before a new finger may take over, in seconds.
    static constexpr double kRestSeconds = 0.5;
    // How far a resting finger may tremble and still rest, in screen points.
    static constexpr float kRestSlop = 10;

    struct Decision {
        // The touch to cut short first (as leaving for the background does), if any.
        std::optional<int> cancel;
        // Whether the event goes on to the scenes.
        bool pass = false;
    };
    // Decides on one event of any finger at `now` (seconds of game time).
    Decision admit(const TouchEvent& event, double now);
    // Forgets the finger that is the touch (its touch was cut short elsewhere).
    void reset() { current_.reset(); }

private:
    struct Held {
        int id;
        // Where it last came to rest, and since when.
        Vec2 restPoint;
        double restSince;
    };
    std::optional<Held> current_;
};

}  // namespace engine
