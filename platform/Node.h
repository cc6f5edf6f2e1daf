// Scene-graph nodes: the tree, transforms, bounding boxes, actions, one-shot timers
// and the one-by-one touch listener a node may carry.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace engine {

// Counts the running engine's changes that may alter what is drawn (placement, looks, the
// tree, canvas writes, particles, scene changes): a frame that finds it where it was draws
// nothing.
std::uint64_t drawGeneration();
void noteDrawChange();

class Action;
using ActionPtr = std::unique_ptr<Action>;
class RenderContext;

// One touch as a listener sees it; locations are scene points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 startLocation;
    // Set on the end of a touch cut short rather than lifted (the app went to the
    // background). Widgets take it as a cancel and choose nothing; a layer's ended
    // handler still runs, so a tool in hand is put away, and may read this where a
    // cut-short touch must not count as a lift.
    bool cancelled = false;
};

// A one-by-one touch listener. began claims the touch by returning true; moved and
// ended then go to this listener only, ended exactly once (with Touch::cancelled set
// when the touch was cut short). With swallow set, a claimed touch is not
// offered to listeners further down.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    bool swallow = true;
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- tree -------------------------------------------------------------
    // Adds a child at z-order z (higher draws on top, equal z in order of arrival)
    // and keeps it alive until this node ends. A null child is refused with a log line.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0) {
        T* raw = child.get();
        adoptChild(std::unique_ptr<Node>(std::move(child)), z);
        return raw;
    }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // Children in drawing order: by z, then by arrival.
    const std::vector<Node*>& orderedChildren() const;
    // Changing the z-order moves the node behind the other children of that z.
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    // Depth-first search of this node's subtree by name; null when absent.
    Node* findByName(const std::string& name);
    // Unique for the life of the process: tells nodes apart where pointers may be reused.
    std::uint64_t serial() const { return serial_; }

    // ---- placement ----------------------------------------------------------
    void setPosition(Vec2 p) {
        if (p.x == position_.x && p.y == position_.y) return;
        position_ = p;
        noteDrawChange();
    }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 position() const { return position_; }
    void setAnchorPoint(Vec2 a) {
        if (a.x == anchor_.x && a.y == anchor_.y) return;
        anchor_ = a;
        noteDrawChange();
    }
    Vec2 anchorPoint() const { return anchor_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        if (sx == scaleX_ && sy == scaleY_) return;
        scaleX_ = sx;
        scaleY_ = sy;
        noteDrawChange();
    }
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees) {
        if (degrees == rotation_) return;
        rotation_ = degrees;
        noteDrawChange();
    }
    float rotation() const { return rotation_; }
    void setVisible(bool v) {
        if (v == visible_) return;
        visible_ = v;
        noteDrawChange();
    }
    bool isVisible() const { return visible_; }
    // Marks the node as the screen's chrome (a button over the picture): pictures of the
    // scene drawn apart from the screen, such as the share card, leave it and its
    // children out. The screen still shows it.
    void setChrome(bool chrome) { chrome_ = chrome; }
    bool isChrome() const { return chrome_; }
    // 0 (transparent) to 255 (opaque).
    void setOpacity(int opacity);
    int opacity() const { return opacity_; }
    void setContentSize(Size s) {
        if (s.width == contentSize_.width && s.height == contentSize_.height) return;
        contentSize_ = s;
        noteDrawChange();
    }
    Size contentSize() const { return contentSize_; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    // The content rectangle after anchor, scale and rotation, as an axis-aligned box
    // in the parent's space. Empty when either scale is 0.
    Rect boundingBox() const;

    // ---- actions and timers --------------------------------------------------
    // Starts the action at once: it takes its start values now.
    Action* runAction(ActionPtr action);
    // Drops every running action without running its callbacks.
    void stopAllActions();
    int numberOfRunningActions() const;
    // Calls fn once after delay seconds, passing the elapsed time. Scheduling the same
    // key again replaces the pending call.
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);

    // ---- touch ----------------------------------------------------------------
    void setTouchListener(TouchListener listener);
    TouchListener* touchListener() { return listener_.get(); }

    // ---- lifecycle --------------------------------------------------------------
    // The activation step: runs when the node's scene becomes the running scene
    // (first shown, or uncovered by a pop). The default passes it to the children.
    virtual void onEnter();
    // Type and image, for dumps.
    virtual const char* kind() const { return "Node"; }
    virtual std::string imageName() const { return {}; }

private:
    // The engine's side of a node: drawing, per-frame steps and touch clipping. Only the
    // engine calls them, through engine/nodes/NodeHooks.h; engine nodes override the
    // virtual ones (documented there).
    friend class NodeHooks;
    virtual void tick(float /*dt*/) {}
    virtual void draw(RenderContext& /*ctx*/, const Affine& /*world*/) {}
    virtual bool clipRect(const Affine& /*world*/, Rect& /*out*/) const { return false; }
    virtual bool passesTouchesAt(Vec2 /*parentPoint*/) const { return true; }
    void stepTimers(double dt, long stepIndex);
    void stepActions(double dt, long stepIndex);

    struct Timer;
    void adoptChild(std::unique_ptr<Node> child, int z);
    void compactActions();
    void compactTimers();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    mutable std::vector<Node*> ordered_;
    mutable bool orderDirty_ = false;
    std::string name_;
    long arrival_ = 0;
    std::uint64_t serial_;
    int z_ = 0;

    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool chrome_ = false;
    int opacity_ = 255;
    Size contentSize_;

    std::vector<ActionPtr> actions_;
    int actionStepDepth_ = 0;
    std::vector<std::unique_ptr<Timer>> timers_;
    int timerStepDepth_ = 0;
    std::unique_ptr<TouchListener> listener_;
};

// A layer: the node a scene class derives from. init is its own set-up.
class Layer : public Node {
public:
    Layer();
    virtual bool init() { return true; }
    const char* kind() const override { return "Layer"; }
};

// The root of one screen; carries the class name of the layer it was built for.
class Scene : public Node {
public:
    explicit Scene(std::string className) : className_(std::move(className)) {}
    static std::unique_ptr<Scene> create(std::string className) {
        return std::make_unique<Scene>(std::move(className));
    }
    const std::string& className() const { return className_; }
    const char* kind() const override { return "Scene"; }

private:
    std::string className_;
};

}  // namespace engine
