// The rule for a second finger, applied to every backend's touches as they reach the engine.
#include "engine/frame/TouchGate.h"

#include <cmath>

namespace engine {

TouchGate::Decision TouchGate::admit(const TouchEvent& event, double now) {
    Decision d;
    const bool isCurrent = current_ && current_->id == event.id;
    switch (event.phase) {
        case TouchPhase::Began:
            // The same finger beginning again is a new press of the touch.
            if (current_ && !isCurrent) {
                if (now - current_->restSince < kRestSeconds) return d;
                d.cancel = current_->id;
            }
            current_ = Held{event.id, event.location, now};
            d.pass = true;
            return d;
        case TouchPhase::Moved:
            if (!isCurrent) return d;
            if (std::hypot(event.location.x - current_->restPoint.x, event.location.y - current_->restPoint.y) >
                kRestSlop) {
                current_->restPoint = event.location;
                current_->restSince = now;
            }
            d.pass = true;
            return d;
        case TouchPhase::Ended:
            if (!isCurrent) return d;
            current_.reset();
            d.pass = true;
            return d;
    }
    return d;
}

}  // namespace engine
