// Timed actions run on nodes: durations in seconds, targets in the node's parent space.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace engine {

class Node;

// An action drives one node over time. It takes its start values (position, scale,
// opacity...) when it starts; inside a sequence an element starts only when the
// sequence reaches it.
class Action {
public:
    virtual ~Action() = default;
    // Seconds; 0 for instant actions, negative for endless ones.
    virtual double duration() const = 0;
    virtual void start(Node* target) { target_ = target; }
    // Advances by dt seconds; returns the part of dt left over once the action is
    // done (0 while it still runs).
    virtual double step(double dt) = 0;
    virtual bool done() const = 0;
    Node* target() const { return target_; }
    // Drops the action without running the rest of it; combinators pass it on to the
    // actions they drive, so a callback nested at any depth stops them all.
    virtual void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

    long addedInStep = -1;

protected:
    Node* target_ = nullptr;

private:
    bool cancelled_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

namespace act {

ActionPtr moveTo(float seconds, Vec2 target);
ActionPtr moveBy(float seconds, Vec2 delta);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr rotateTo(float seconds, float degrees);
// Parabolic hops ending at target; height is in points and not scaled.
ActionPtr jumpTo(float seconds, Vec2 target, float height, int jumps);
ActionPtr fadeOut(float seconds);
ActionPtr fadeIn(float seconds);
ActionPtr fadeTo(float seconds, int opacity);
// Toggles visibility times times over the duration, then restores it.
ActionPtr blink(float seconds, int times);
ActionPtr delay(float seconds);
ActionPtr show();
ActionPtr hide();
ActionPtr call(std::function<void(Node*)> fn);
ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeatForever(ActionPtr inner);
ActionPtr repeat(ActionPtr inner, int times);
// Standard back easings, overshoot 1.70158.
ActionPtr backIn(ActionPtr inner);
ActionPtr backOut(ActionPtr inner);
// Shows each image for secondsPerFrame; the node must be a sprite.
ActionPtr animate(std::vector<std::string> frames, float secondsPerFrame);

template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> list;
    list.push_back(std::move(first));
    (list.push_back(std::forward<A>(rest)), ...);
    return sequence(std::move(list));
}

template <class... A>
ActionPtr spawn(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> list;
    list.push_back(std::move(first));
    (list.push_back(std::forward<A>(rest)), ...);
    return spawn(std::move(list));
}

// Easing curves on t in [0, 1].
float easeBackIn(float t);
float easeBackOut(float t);

}  // namespace act
}  // namespace engine
