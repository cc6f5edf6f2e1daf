// Node tree, transforms, and the per-node action and timer lists.
#include "platform/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineContext.h"
#include "platform/Actions.h"
#include "platform/Log.h"

namespace engine {

// Ties nodes into a tree and advances the actions and timers each one holds. A node owns its
// children and keeps a plain pointer to its parent; sibling order comes from a lazily sorted list
// of pointers. Steps walk the action and timer lists by index while callbacks may add or cancel
// entries, so cancelling only sets a flag, and flagged entries are erased once no walk of that
// list is running.
struct Node::Timer {
    std::string key;
    std::function<void(float)> fn;
    double delay = 0;
    double elapsed = 0;
    long addedInStep = -1;
    bool cancelled = false;
};

Node::Node() : arrival_(EngineContext::current().nextArrival()), serial_(EngineContext::current().nextNodeSerial()) {}
Node::~Node() { noteDrawChange(); }

Layer::Layer() { setAnchorPoint({0, 0}); }

void Node::adoptChild(std::unique_ptr<Node> child, int z) {
    if (!child) {
        logError("addChild: a null child was refused (its creation failed)");
        return;
    }
    child->parent_ = this;
    child->z_ = z;
    // A new arrival number places the child after its siblings of equal z, whatever number it got
    // when it was constructed.
    child->arrival_ = EngineContext::current().nextArrival();
    children_.push_back(std::move(child));
    orderDirty_ = true;
    noteDrawChange();
}

const std::vector<Node*>& Node::orderedChildren() const {
    // Comparing sizes also rebuilds the list when children_ has grown or shrunk without the flag
    // being set.
    if (orderDirty_ || ordered_.size() != children_.size()) {
        ordered_.clear();
        for (const auto& c : children_) ordered_.push_back(c.get());
        // Lower z comes first and arrival settles ties: (z 0, arrival 7), (z 0, arrival 5), (z -1,
        // arrival 9) sort to arrivals 9, 5, 7.
        std::stable_sort(ordered_.begin(), ordered_.end(), [](const Node* a, const Node* b) {
            return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
        });
        orderDirty_ = false;
    }
    return ordered_;
}

// Setting the z a node already has still moves it last among siblings of that z, because it takes
// a new arrival number.
void Node::setLocalZOrder(int z) {
    z_ = z;
    arrival_ = EngineContext::current().nextArrival();
    if (parent_) parent_->orderDirty_ = true;
    noteDrawChange();
}

Node* Node::findByName(const std::string& name) {
    if (name_ == name) return this;
    for (auto& c : children_) {
        if (Node* hit = c->findByName(name)) return hit;
    }
    return nullptr;
}

void Node::setOpacity(int opacity) {
    const int clamped = std::clamp(opacity, 0, 255);
    if (clamped == opacity_) return;
    opacity_ = clamped;
    noteDrawChange();
}

Affine Node::nodeToParentTransform() const {
    // Most nodes are not turned: no trigonometry for them (every frame walks them all).
    float cs = 1, sn = 0;
    if (rotation_ != 0) {
        const double rad = static_cast<double>(rotation_) * M_PI / 180.0;
        cs = static_cast<float>(std::cos(rad));
        sn = static_cast<float>(std::sin(rad));
    }
    const float ax = anchor_.x * contentSize_.width;
    const float ay = anchor_.y * contentSize_.height;
    // translate(position) * rotate(clockwise) * scale * translate(-anchor)
    Affine t;
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    // The offset makes the anchor land on position_. With content 100 x 40, anchor (0.5, 0.5),
    // scale 2, no rotation and position (10, 20), tx is 10 - 100 = -90 and ty is 20 - 40 = -20, so
    // the point (50, 20) maps to (10, 20).
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor goes in front of the product so far, so the node's own transform applies first
    // and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().then(t);
    return t;
}

Rect Node::boundingBox() const { return nodeToParentTransform().applyToRect(Rect{{0, 0}, contentSize_}); }

// ---- actions ------------------------------------------------------------------

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    Action* raw = action.get();
    // The step stamp keeps stepActions from advancing the action in the step that started it. The
    // returned pointer is good only until compactActions erases the action.
    raw->addedInStep = EngineContext::current().steps().currentStepOrNone();
    raw->start(this);
    actions_.push_back(std::move(action));
    return raw;
}

void Node::stopAllActions() {
    for (auto& a : actions_) a->cancel();
    // During a walk the flagged actions must stay, since erasing them would free the one whose
    // step is still running.
    if (actionStepDepth_ == 0) compactActions();
}

int Node::numberOfRunningActions() const {
    return static_cast<int>(
        std::count_if(actions_.begin(), actions_.end(), [](const ActionPtr& a) { return !a->cancelled(); }));
}

void Node::compactActions() {
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                  [](const ActionPtr& a) { return a->cancelled() || a->done(); }),
                   actions_.end());
}

void Node::stepActions(double dt, long stepIndex) {
    ++actionStepDepth_;
    // Actions started by this step's callbacks begin stepping on the next frame;
    // new ones are appended, so the count taken here bounds the walk.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Action* a = actions_[i].get();
        // The count does not exclude an action started earlier in the same step, such as by a
        // timer, so the stamp is checked too.
        if (a->cancelled() || a->done() || a->addedInStep == stepIndex) continue;
        a->step(dt);
    }
    --actionStepDepth_;
    if (actionStepDepth_ == 0) compactActions();
}

// ---- timers -------------------------------------------------------------------

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    // A key has at most one live timer: scheduling it again replaces the pending one and starts
    // its delay over.
    unschedule(key);
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->fn = std::move(fn);
    timer->delay = delay;
    timer->addedInStep = EngineContext::current().steps().currentStepOrNone();
    timers_.push_back(std::move(timer));
}

void Node::unschedule(const std::string& key) {
    for (auto& t : timers_) {
        if (t->key == key) t->cancelled = true;
    }
    if (timerStepDepth_ == 0) compactTimers();
}

void Node::compactTimers() {
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const std::unique_ptr<Timer>& t) { return t->cancelled; }),
        timers_.end());
}

void Node::stepTimers(double dt, long stepIndex) {
    if (timers_.empty()) return;
    ++timerStepDepth_;
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer* t = timers_[i].get();
        if (t->cancelled || t->addedInStep == stepIndex) continue;
        t->elapsed += dt;
        // Summing steps leaves rounding error: ten steps of 0.1 come to just under 1, and without
        // the tolerance a delay of 1 would wait for an eleventh.
        if (t->elapsed + kStepTimeEpsilon >= t->delay) {
            // Flagged before the call, so the timer fires once and its callback can schedule the
            // same key again.
            t->cancelled = true;
            t->fn(static_cast<float>(t->elapsed));
        }
    }
    --timerStepDepth_;
    if (timerStepDepth_ == 0) compactTimers();
}

// ---- touch and lifecycle --------------------------------------------------------

void Node::setTouchListener(TouchListener listener) {
    listener_ = std::make_unique<TouchListener>(std::move(listener));
}

void Node::onEnter() {
    // Indexing survives a child's onEnter adding siblings, which could reallocate the vector and
    // break iterators.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

}  // namespace engine
