// Vertical scroll views: the inner container's scroll offset, bounce and spring-back,
// clipping, and the view's own touch handling for the buttons inside it.
#include "platform/Widgets.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/nodes/NodeHooks.h"

namespace engine {
namespace {

// Past an end the list follows the finger at this fraction of its movement.
constexpr float kBounceResistance = 0.5f;
// Spring-back rate per second: the overshoot shrinks by e^-rate each second.
constexpr float kSpringRate = 12;
// Overshoot below which the spring snaps to the end, in points.
constexpr float kSpringSnap = 0.5f;

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

struct ScrollView::Impl {
    Size inner;
    // Points scrolled from the top; outside [minOffset, maxOffset] only while bouncing.
    float offset = 0;
    // The finger's unresisted offset during a drag; offset follows it through the bounce.
    float fingerOffset = 0;
    bool touching = false;
    bool scrolling = false;
    int touchId = 0;
    Vec2 start;
    Vec2 last;
    Button* pending = nullptr;
    // The draw generation when the view last came to rest at its end; while nothing has
    // changed since, it is still there and its items need not be measured again.
    std::uint64_t restingAt = 0;
    bool resting = false;
};

std::unique_ptr<ScrollView> ScrollView::create() { return std::unique_ptr<ScrollView>(new ScrollView()); }

ScrollView::ScrollView() : impl_(std::make_unique<Impl>()) {
    setAnchorPoint({0, 0});
    auto inner = std::make_unique<Node>();
    inner->setAnchorPoint({0, 0});
    inner->setName("innerContainer");
    inner_ = addChild(std::move(inner));

    TouchListener listener;
    listener.swallow = true;
    listener.began = [this](const Touch& t) { return touchBegan(t); };
    listener.moved = [this](const Touch& t) { touchMoved(t); };
    listener.ended = [this](const Touch& t) { touchEnded(t); };
    setTouchListener(std::move(listener));
}

ScrollView::~ScrollView() = default;

void ScrollView::setViewSize(Size s) {
    setContentSize(s);
    impl_->offset = 0;
    layout();
}

void ScrollView::setInnerContainerSize(Size s) {
    impl_->inner = s;
    impl_->offset = 0;
    layout();
}

Size ScrollView::innerContainerSize() const { return inner_->contentSize(); }

float ScrollView::scrollOffset() const { return impl_->offset; }

namespace {

struct Extent {
    float low, high;
};

// The lowest and highest edges of what the container's children show (a button: its
// image, not its layout size), in container points; none when nothing shows.
std::optional<Extent> itemExtent(const Node& container) {
    std::optional<Extent> extent;
    for (const auto& child : container.children()) {
        const auto* button = dynamic_cast<const Button*>(child.get());
        const Rect box = button ? button->hitBox() : child->boundingBox();
        if (box.empty()) continue;
        if (!extent) extent = Extent{box.minY(), box.maxY()};
        extent->low = std::min(extent->low, box.minY());
        extent->high = std::max(extent->high, box.maxY());
    }
    return extent;
}

}  // namespace

void ScrollView::jumpToFirstItem() {
    layout();
    impl_->offset = offsetRange().top;
    layout();
}

ScrollView::OffsetRange ScrollView::offsetRange() const {
    // What the items cover, not the container's empty parts (all of it when empty).
    const float height = inner_->contentSize().height;
    const std::optional<Extent> items = itemExtent(*inner_);
    const float low = items ? items->low : 0;
    const float high = items ? items->high : height;
    const float top = -(high - height);
    return {top, std::max(top, height - contentSize().height - low)};
}

void ScrollView::layout() {
    const Size view = contentSize();
    inner_->setContentSize({std::max(impl_->inner.width, view.width), std::max(impl_->inner.height, view.height)});
    inner_->setPosition(0, view.height - inner_->contentSize().height + impl_->offset);
}

bool ScrollView::passesTouchesAt(Vec2 parentPoint) const { return boundingBox().containsPoint(parentPoint); }

bool ScrollView::clipRect(const Affine& world, Rect& out) const {
    out = world.applyToRect(Rect{{0, 0}, contentSize()});
    return true;
}

void ScrollView::tick(float dt) {
    layout();
    if (impl_->touching) {
        impl_->resting = false;
        return;
    }
    if (impl_->resting && impl_->restingAt == drawGeneration()) return;
    const OffsetRange range = offsetRange();
    const float end = std::clamp(impl_->offset, range.top, range.bottom);
    if (impl_->offset == end) {
        impl_->resting = true;
        impl_->restingAt = drawGeneration();
        return;
    }
    impl_->resting = false;
    const float overshoot = (impl_->offset - end) * std::exp(-kSpringRate * dt);
    impl_->offset = std::fabs(overshoot) < kSpringSnap ? end : end + overshoot;
    layout();
}

void ScrollView::onEnter() {
    // The dispatcher forgot this view's touch when another scene covered it, so its
    // end will never come.
    cancelPending();
    impl_->touching = impl_->scrolling = false;
    Node::onEnter();
}

Vec2 ScrollView::toLocal(Vec2 scenePoint) const { return nodeToWorldTransform().inverse().apply(scenePoint); }

Button* ScrollView::buttonAt(Vec2 local) const {
    const Vec2 p = inner_->nodeToParentTransform().inverse().apply(local);
    const auto& items = inner_->orderedChildren();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* button = dynamic_cast<Button*>(*it);
        if (!button || !button->isVisible() || !button->isTouchEnabled()) continue;
        if (button->hitBox().containsPoint(p)) return button;
    }
    return nullptr;
}

bool ScrollView::stillOn(const Button& button, Vec2 local) const {
    return button.hitBox().containsPoint(inner_->nodeToParentTransform().inverse().apply(local));
}

void ScrollView::cancelPending() {
    Button* button = impl_->pending;
    if (!button) return;
    impl_->pending = nullptr;
    NodeHooks::setPressed(*button, false);
    NodeHooks::report(*button, WidgetTouch::Canceled);
}

bool ScrollView::touchBegan(const Touch& t) {
    layout();
    const Vec2 local = toLocal(t.location);
    if (!Rect{{0, 0}, contentSize()}.containsPoint(local)) return false;
    Button* hit = buttonAt(local);
    if (!touchEnabled_ && !hit) return false;
    impl_->touching = true;
    impl_->scrolling = false;
    impl_->touchId = t.id;
    impl_->start = impl_->last = local;
    impl_->pending = hit;
    if (hit) {
        NodeHooks::setPressed(*hit, true);
        NodeHooks::report(*hit, WidgetTouch::Began);
    }
    return true;
}

void ScrollView::touchMoved(const Touch& t) {
    if (!impl_->touching || t.id != impl_->touchId) return;
    const Vec2 local = toLocal(t.location);
    if (!impl_->scrolling && touchEnabled_ && distance(local, impl_->start) > threshold_) {
        impl_->scrolling = true;
        impl_->fingerOffset = fingerOffsetFor(impl_->offset, offsetRange());
        impl_->last = impl_->start;
        cancelPending();
    }
    if (impl_->scrolling) {
        impl_->fingerOffset += local.y - impl_->last.y;
        impl_->offset = offsetFor(impl_->fingerOffset, offsetRange());
        layout();
    } else if (Button* button = impl_->pending) {
        NodeHooks::setPressed(*button, stillOn(*button, local));
        NodeHooks::report(*button, WidgetTouch::Moved);
    }
    impl_->last = local;
}

void ScrollView::touchEnded(const Touch& t) {
    if (!impl_->touching || t.id != impl_->touchId) return;
    touchEnd_ = t.location;
    impl_->touching = false;
    impl_->scrolling = false;
    Button* button = impl_->pending;
    if (!button) return;
    impl_->pending = nullptr;
    NodeHooks::setPressed(*button, false);
    // A touch cut short chooses nothing, wherever the finger was.
    const bool tapped = !t.cancelled && stillOn(*button, toLocal(t.location));
    NodeHooks::report(*button, tapped ? WidgetTouch::Ended : WidgetTouch::Canceled);
}

float ScrollView::offsetFor(float finger, OffsetRange range) const {
    const auto [top, bottom] = range;
    if (!bounce_) return std::clamp(finger, top, bottom);
    const float limit = contentSize().height / 2;
    if (finger < top) return top - std::min(limit, (top - finger) * kBounceResistance);
    if (finger > bottom) return bottom + std::min(limit, (finger - bottom) * kBounceResistance);
    return finger;
}

float ScrollView::fingerOffsetFor(float offset, OffsetRange range) {
    const auto [top, bottom] = range;
    if (offset < top) return top - (top - offset) / kBounceResistance;
    if (offset > bottom) return bottom + (offset - bottom) / kBounceResistance;
    return offset;
}

}  // namespace engine
