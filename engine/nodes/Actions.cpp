// The action kinds: timed intervals, instant actions and their combinators.
#include "platform/Actions.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/frame/StepClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

namespace engine {
namespace {

// An action spread over a duration; update receives the progress in [0, 1].
class Interval : public Action {
public:
    // A negative duration becomes zero, so such an action finishes on its first step.
    explicit Interval(double seconds) : duration_(std::max(0.0, seconds)) {}
    double duration() const override { return duration_; }
    void start(Node* target) override {
        Action::start(target);
        elapsed_ = 0;
        finished_ = false;
        begin();
    }
    // Returns the part of dt left after the end, so that a sequence can hand it to the next
    // element. With a duration of 0.5, 0.4 elapsed and dt = 0.3, elapsed_ is 0.7 and 0.2 comes
    // back; a step that ends inside the duration returns 0.
    double step(double dt) override {
        if (finished_) return dt;
        elapsed_ += dt;
        // The tolerance lets frame times that add up to a hair less than the duration end here and
        // not one frame later. A zero duration is also caught here, before the division below.
        if (elapsed_ + kStepTimeEpsilon >= duration_) {
            finished_ = true;
            update(1.0f);
            return std::max(0.0, elapsed_ - duration_);
        }
        update(static_cast<float>(elapsed_ / duration_));
        return 0;
    }
    bool done() const override { return finished_; }
    // Takes the start values from the target.
    virtual void begin() {}
    virtual void update(float t) = 0;

private:
    double duration_;
    double elapsed_ = 0;
    bool finished_ = false;
};

// An action without length: it runs once per start, on its first step, and gives the whole dt back
// because it used none of it.
class Instant : public Action {
public:
    double duration() const override { return 0; }
    void start(Node* target) override {
        Action::start(target);
        finished_ = false;
    }
    double step(double dt) override {
        if (!finished_) {
            // Set before run, so that a callback that leads to another step of this action doesn't
            // run it twice.
            finished_ = true;
            run();
        }
        return dt;
    }
    bool done() const override { return finished_; }
    virtual void run() = 0;

private:
    bool finished_ = false;
};

// t isn't clamped: a back easing's value outside 0 to 1 gives a point beyond a or b, which makes
// the overshoot visible.
Vec2 lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

class MoveTo : public Interval {
public:
    MoveTo(float s, Vec2 to, bool relative) : Interval(s), to_(to), relative_(relative) {}
    // The end is worked out at start and not at construction, so a repeated relative move goes on
    // from where the last round stopped. From (10, 5), a relative (3, 0) ends at (13, 5).
    void begin() override {
        from_ = target()->position();
        end_ = relative_ ? Vec2{from_.x + to_.x, from_.y + to_.y} : to_;
    }
    void update(float t) override { target()->setPosition(lerp(from_, end_, t)); }

private:
    Vec2 to_, from_, end_;
    bool relative_;
};

class ScaleTo : public Interval {
public:
    ScaleTo(float s, float sx, float sy) : Interval(s), toX_(sx), toY_(sy) {}
    void begin() override {
        fromX_ = target()->scaleX();
        fromY_ = target()->scaleY();
    }
    void update(float t) override { target()->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t); }

private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class RotateTo : public Interval {
public:
    RotateTo(float s, float degrees, bool relative) : Interval(s), deg_(degrees), relative_(relative) {}
    void begin() override {
        from_ = target()->rotation();
        // An absolute turn isn't shortened: from 350 to 10 gives -340, the long way round.
        by_ = relative_ ? deg_ : deg_ - from_;
    }
    void update(float t) override { target()->setRotation(from_ + by_ * t); }

private:
    float deg_, from_ = 0, by_ = 0;
    bool relative_;
};

class JumpTo : public Interval {
public:
    JumpTo(float s, Vec2 to, float height, int jumps)
        : Interval(s), to_(to), height_(height), jumps_(std::max(1, jumps)) {}
    void begin() override { from_ = target()->position(); }
    void update(float t) override {
        // frac is the progress within the current jump, and the hop is a parabola over it. With 2
        // jumps and t = 0.25, frac is 0.5 and the hop is height_ * 4 * 0.5 * 0.5 = height_. At t =
        // 1 frac is 0, so the node lands on to_.
        const double frac = std::fmod(static_cast<double>(t) * jumps_, 1.0);
        const double hop = height_ * 4.0 * frac * (1.0 - frac);
        target()->setPosition(from_.x + (to_.x - from_.x) * t,
                              static_cast<float>(from_.y + (to_.y - from_.y) * t + hop));
    }

private:
    Vec2 to_, from_;
    float height_;
    int jumps_;
};

class FadeTo : public Interval {
public:
    FadeTo(float s, int to) : Interval(s), to_(to) {}
    void begin() override { from_ = target()->opacity(); }
    // Rounded to the nearest step: 255 to 0 at t = 0.25 gives 191.25, so 191. Overshoot from a
    // back easing is clamped in Node::setOpacity.
    void update(float t) override { target()->setOpacity(static_cast<int>(std::lround(from_ + (to_ - from_) * t))); }

private:
    int to_, from_ = 255;
};

class Blink : public Interval {
public:
    Blink(float s, int times) : Interval(s), times_(std::max(1, times)) {}
    void begin() override { wasVisible_ = target()->isVisible(); }
    // Progress is cut into times_ slices, hidden in the first half and shown in the second. With 2
    // blinks a slice is 0.5: hidden up to t = 0.25, then shown until 0.5. At 1 the visibility
    // found at the start comes back, so a hidden node ends hidden.
    void update(float t) override {
        if (t >= 1.0f) {
            target()->setVisible(wasVisible_);
            return;
        }
        const float slice = 1.0f / static_cast<float>(times_);
        target()->setVisible(std::fmod(t, slice) > slice / 2);
    }

private:
    int times_;
    bool wasVisible_ = true;
};

class Delay : public Interval {
public:
    using Interval::Interval;
    void update(float) override {}
};

class Animate : public Interval {
public:
    // The base is initialised before frames_, so the size is read before the vector is moved from.
    // Five frames at 0.1 seconds last 0.5.
    Animate(std::vector<std::string> frames, float spf)
        : Interval(spf * static_cast<double>(frames.size())), frames_(std::move(frames)) {}
    void begin() override { shown_ = -1; }
    void update(float t) override {
        auto* sprite = dynamic_cast<Sprite*>(target());
        if (!sprite || frames_.empty()) return;
        const int n = static_cast<int>(frames_.size());
        const int index = std::min(n - 1, static_cast<int>(t * static_cast<float>(n)));
        if (index != shown_) {
            shown_ = index;
            sprite->setImage(frames_[static_cast<std::size_t>(index)]);
        }
    }

private:
    std::vector<std::string> frames_;
    int shown_ = -1;
};

// A sequence of timed and instant actions driven by its progress, so that an easing
// can reshape the time of the whole sequence. Progress below 0 or above 1 (the back
// easings) extrapolates the first or the last element; an instant runs once, when the
// progress first reaches its place.
class TimedSequence : public Interval {
public:
    // starts_ gets the time at which each element begins: lengths of 0.2, 0 and 0.3 give 0, 0.2
    // and 0.2.
    TimedSequence(std::vector<ActionPtr> list, double seconds) : Interval(seconds), list_(std::move(list)) {
        double at = 0;
        for (const auto& a : list_) {
            starts_.push_back(at);
            at += a->duration();
        }
    }
    void cancel() override {
        Interval::cancel();
        for (auto& a : list_) a->cancel();
    }
    void begin() override {
        next_ = 0;
        started_ = false;
    }
    // Turns progress into a time, finishes the elements passed since the last update, then drives
    // the current one by its own share. With elements of 0.2 and 0.3 and t = 0.6, at is 0.3: the
    // first gets 1, the second (0.3 - 0.2) / 0.3, about 0.33.
    void update(float t) override {
        const double at = static_cast<double>(t) * duration();
        std::size_t reached = 0;
        while (reached + 1 < list_.size() && starts_[reached + 1] <= at + kStepTimeEpsilon) ++reached;
        // When a back easing makes progress fall, the sequence stays on the element it has
        // reached, so an instant that has run isn't run again.
        reached = std::max(reached, next_);
        for (; next_ < reached; ++next_) {
            drive(next_, 1.0f);
            // A callback may have stopped the sequence; the elements after it must then not start.
            if (cancelled()) return;
        }
        if (next_ >= list_.size()) return;
        const double length = list_[next_]->duration();
        drive(next_, length > 0 ? static_cast<float>((at - starts_[next_]) / length) : 1.0f);
        if (dynamic_cast<Instant*>(list_[next_].get())) ++next_;
    }

private:
    void drive(std::size_t i, float progress) {
        Action& a = *list_[i];
        if (!started_) a.start(target());
        started_ = true;
        // An interval is driven through update and not step, because its time comes from this
        // sequence and its own clock stands still.
        if (auto* interval = dynamic_cast<Interval*>(&a)) {
            interval->update(progress);
        } else {
            a.step(0);
        }
        // The last element stays started, so progress that goes past its end and comes back keeps
        // the same start values.
        if (i + 1 < list_.size() && progress >= 1.0f) started_ = false;
    }

    std::vector<ActionPtr> list_;
    std::vector<double> starts_;
    std::size_t next_ = 0;
    bool started_ = false;
};

class Ease : public Interval {
public:
    Ease(std::unique_ptr<Interval> inner, float (*curve)(float))
        : Interval(inner->duration()), inner_(std::move(inner)), curve_(curve) {}
    void cancel() override {
        Interval::cancel();
        inner_->cancel();
    }
    // Starting the inner action makes it take its start values from the target; from then on Ease
    // uses its update and not its step.
    void begin() override { inner_->start(target()); }
    // The end passes exactly 1 and not the curve's value, which float rounding could leave just
    // below it; Blink, for one, restores the visibility at 1 or more.
    void update(float t) override { inner_->update(t >= 1.0f ? 1.0f : curve_(t)); }

private:
    std::unique_ptr<Interval> inner_;
    float (*curve_)(float);
};

class Visibility : public Instant {
public:
    explicit Visibility(bool visible) : visible_(visible) {}
    void run() override { target()->setVisible(visible_); }

private:
    bool visible_;
};

class Call : public Instant {
public:
    explicit Call(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    void run() override {
        // An empty function is allowed and does nothing; calling an empty std::function would
        // throw.
        if (fn_) fn_(target());
    }

private:
    std::function<void(Node*)> fn_;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> list) : list_(std::move(list)) {}
    void cancel() override {
        Action::cancel();
        for (auto& a : list_) a->cancel();
    }
    // A negative duration stands for endless, so one endless element makes the whole sequence
    // endless.
    double duration() const override {
        double total = 0;
        for (const auto& a : list_) {
            if (a->duration() < 0) return -1;
            total += a->duration();
        }
        return total;
    }
    void start(Node* target) override {
        Action::start(target);
        index_ = 0;
        currentStarted_ = false;
    }
    // Time left by a finished element goes into the next one within the same step. With elements
    // of 0.1 and 0.3 and dt = 0.25, the first returns 0.15 and the second starts and advances by
    // that.
    double step(double dt) override {
        double left = dt;
        while (index_ < list_.size()) {
            Action& current = *list_[index_];
            if (!currentStarted_) {
                // Started when its turn comes and not in start, so that it takes its start values
                // from where the earlier elements left the target.
                current.start(target());
                currentStarted_ = true;
            }
            left = current.step(left);
            if (cancelled()) return 0;
            if (!current.done()) return 0;
            ++index_;
            currentStarted_ = false;
        }
        return left;
    }
    bool done() const override { return index_ >= list_.size(); }
    // Whether every element is a timed or an instant action (so it can be eased).
    bool isTimed() const {
        return std::all_of(list_.begin(), list_.end(), [](const ActionPtr& a) {
            return dynamic_cast<const Interval*>(a.get()) || dynamic_cast<const Instant*>(a.get());
        });
    }
    std::vector<ActionPtr> takeElements() { return std::move(list_); }

private:
    std::vector<ActionPtr> list_;
    std::size_t index_ = 0;
    bool currentStarted_ = false;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> list) : list_(std::move(list)) {}
    void cancel() override {
        Action::cancel();
        for (auto& a : list_) a->cancel();
    }
    double duration() const override {
        double longest = 0;
        for (const auto& a : list_) {
            if (a->duration() < 0) return -1;
            longest = std::max(longest, a->duration());
        }
        return longest;
    }
    void start(Node* target) override {
        Action::start(target);
        for (auto& a : list_) a->start(target);
    }
    // The elements run side by side, so each unfinished one gets the full dt, and the smallest
    // remainder is that of the one that ended last. With 0.2 and 0.4 to go and dt = 0.5, the
    // remainders are 0.3 and 0.1, so 0.1 is returned.
    double step(double dt) override {
        double left = dt;
        bool all = true;
        for (auto& a : list_) {
            if (a->done()) continue;
            left = std::min(left, a->step(dt));
            if (cancelled()) return 0;
            all = all && a->done();
        }
        return all ? left : 0;
    }
    bool done() const override {
        return std::all_of(list_.begin(), list_.end(), [](const ActionPtr& a) { return a->done(); });
    }

private:
    std::vector<ActionPtr> list_;
};

// Restarts its inner action `times` times, or forever when times is negative.
class Repeat : public Action {
public:
    Repeat(ActionPtr inner, int times) : inner_(std::move(inner)), times_(times) {}
    void cancel() override {
        Action::cancel();
        inner_->cancel();
    }
    double duration() const override { return times_ < 0 ? -1 : inner_->duration() * times_; }
    void start(Node* target) override {
        Action::start(target);
        count_ = 0;
        inner_->start(target);
    }
    // Time left after a round goes into the next one, so the rounds don't drift against the clock:
    // with an inner action of 0.5 and a dt of 0.6, the second round begins with 0.1.
    double step(double dt) override {
        double left = inner_->step(dt);
        while (!cancelled() && inner_->done()) {
            ++count_;
            if (times_ >= 0 && count_ >= times_) return left;
            inner_->start(target());
            // An inner action without duration runs once per step, never in a tight loop.
            if (inner_->duration() <= 0) return 0;
            left = inner_->step(left);
        }
        return 0;
    }
    bool done() const override { return times_ >= 0 && count_ >= times_; }

private:
    ActionPtr inner_;
    int times_;
    int count_ = 0;
};

std::unique_ptr<Interval> asInterval(ActionPtr action) {
    // A sequence of timed and instant actions is eased as a whole.
    if (auto* sequence = dynamic_cast<Sequence*>(action.get()); sequence && sequence->isTimed()) {
        // Read before takeElements empties the list. As arguments of one call the two could be
        // evaluated in either order, and the sum might come out as 0.
        const double seconds = sequence->duration();
        return std::make_unique<TimedSequence>(sequence->takeElements(), seconds);
    }
    auto* interval = dynamic_cast<Interval*>(action.get());
    assert(interval && "easing wraps a timed action");
    // The cast pointer refers to the same object, so the old owner lets go before the new one
    // takes it.
    action.release();
    return std::unique_ptr<Interval>(interval);
}

}  // namespace

namespace act {

// Runs from 0 to 1 but dips below 0 first: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about
// -0.088.
float easeBackIn(float t) {
    constexpr float s = 1.70158f;
    return t * t * ((s + 1) * t - s);
}

// The mirror image of easeBackIn: it passes 1 and settles back, with about 1.088 at t = 0.5.
float easeBackOut(float t) {
    constexpr float s = 1.70158f;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

ActionPtr moveTo(float s, Vec2 p) { return std::make_unique<MoveTo>(s, p, false); }
ActionPtr moveBy(float s, Vec2 d) { return std::make_unique<MoveTo>(s, d, true); }
ActionPtr scaleTo(float s, float scale) { return std::make_unique<ScaleTo>(s, scale, scale); }
ActionPtr scaleTo(float s, float sx, float sy) { return std::make_unique<ScaleTo>(s, sx, sy); }
ActionPtr rotateBy(float s, float deg) { return std::make_unique<RotateTo>(s, deg, true); }
ActionPtr rotateTo(float s, float deg) { return std::make_unique<RotateTo>(s, deg, false); }
ActionPtr jumpTo(float s, Vec2 p, float h, int jumps) { return std::make_unique<JumpTo>(s, p, h, jumps); }
ActionPtr fadeOut(float s) { return std::make_unique<FadeTo>(s, 0); }
ActionPtr fadeIn(float s) { return std::make_unique<FadeTo>(s, 255); }
ActionPtr fadeTo(float s, int opacity) { return std::make_unique<FadeTo>(s, opacity); }
ActionPtr blink(float s, int times) { return std::make_unique<Blink>(s, times); }
ActionPtr delay(float s) { return std::make_unique<Delay>(s); }
ActionPtr show() { return std::make_unique<Visibility>(true); }
ActionPtr hide() { return std::make_unique<Visibility>(false); }
ActionPtr call(std::function<void(Node*)> fn) { return std::make_unique<Call>(std::move(fn)); }
ActionPtr sequence(std::vector<ActionPtr> list) { return std::make_unique<Sequence>(std::move(list)); }
ActionPtr spawn(std::vector<ActionPtr> list) { return std::make_unique<Spawn>(std::move(list)); }
// The count of -1 makes Repeat endless and its duration negative for a timed inner action.
ActionPtr repeatForever(ActionPtr inner) { return std::make_unique<Repeat>(std::move(inner), -1); }
ActionPtr repeat(ActionPtr inner, int times) { return std::make_unique<Repeat>(std::move(inner), times); }
// inner must be a timed action or a sequence made up of timed and instant ones; a Spawn or a
// Repeat fails the assertion in asInterval.
ActionPtr backIn(ActionPtr inner) { return std::make_unique<Ease>(asInterval(std::move(inner)), easeBackIn); }
ActionPtr backOut(ActionPtr inner) { return std::make_unique<Ease>(asInterval(std::move(inner)), easeBackOut); }
ActionPtr animate(std::vector<std::string> frames, float spf) {
    return std::make_unique<Animate>(std::move(frames), spf);
}

}  // namespace act
}  // namespace engine
