// List widgets: a vertical scroll view and image buttons inside it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Node.h"

namespace engine {

class Texture;

// The kinds of touch event a button reports to its callback.
enum class WidgetTouch { Began, Moved, Ended, Canceled };

// A button drawn from image files. Its content size is a layout size (the image size
// until set); the image is drawn at its own size centred on the content rectangle, and
// that image rectangle is the area that takes taps. Buttons take touches through the
// scroll view whose inner container holds them.
class Button : public Node {
public:
    using Callback = std::function<void(Node* sender, WidgetTouch kind)>;

    // Empty pressed or disabled names mean "use the normal image". A missing normal
    // image gives an empty button (size 0, no tap area) and one error line. The
    // disabled image is not shown: list buttons are never drawn disabled, only their
    // touches are turned off.
    static std::unique_ptr<Button> create(const std::string& normalImage, const std::string& pressedImage = "",
                                          const std::string& disabledImage = "");
    ~Button() override;

    // A button with touch off ignores touches; the list treats its place as empty.
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // The callback gets this button and each event of a touch on it.
    void addTouchEventListener(Callback cb) { callback_ = std::move(cb); }
    // The tap area in the parent's space: the image's rectangle around the centre.
    Rect hitBox() const;
    // Whether it shows its pressed image: a touch on the list is on it.
    bool pressed() const { return pressed_; }

    const char* kind() const override { return "Button"; }
    std::string imageName() const override { return normal_; }

private:
    // The scroll view hands touches to its buttons through NodeHooks.
    friend class NodeHooks;
    Button();
    void draw(RenderContext& ctx, const Affine& world) override;
    void report(WidgetTouch kind);
    void setPressed(bool p);

    std::string normal_, pressedImage_;
    std::shared_ptr<Texture> texture_, pressedTexture_;
    Callback callback_;
    bool touchEnabled_ = true;
    bool pressed_ = false;
};

// A vertically scrolling list. Its position is the bottom-left corner of its view
// rectangle; children added with addItem live in the inner container, which opens
// scrolled to its top (jumpToFirstItem moves it to the first item instead). Drawing
// and touches are clipped to the view rectangle. The scroll range is what the items
// cover: past the container's edges where they stick out of it, short of them where
// the container is empty (the whole container when it holds nothing).
//
// Touches: the view carries its own listener, asked before the layer's. A touch that
// begins inside the view rectangle is claimed and swallowed; it presses the topmost
// button of the inner container whose tap area is under the finger (Began). A move
// past the scroll threshold scrolls the list (when touch is on) and cancels that button
// (Canceled); otherwise the end of the touch taps it (Ended) if the finger is still on
// its tap area, else cancels it; a touch cut short (Touch::cancelled) always cancels
// it. With touch off the view claims only touches that begin on a button, and never
// scrolls.
class ScrollView : public Node {
public:
    // An empty list of size 0 with bounce off and touch on.
    static std::unique_ptr<ScrollView> create();
    ~ScrollView() override;

    // The view rectangle's size in points (the node's content size, which
    // setContentSize sets too). Scrolls back to the top.
    void setViewSize(Size s);
    // The inner container's size in points, never smaller than the view. Scrolls back
    // to the top.
    void setInnerContainerSize(Size s);
    Size innerContainerSize() const;
    // Lets a drag pull the list past its ends (at half the finger's speed, at most half
    // the view's height); it springs back once the finger lifts.
    void setBounceEnabled(bool on) { bounce_ = on; }
    // Turns scrolling by touch on or off; the buttons keep answering taps either way.
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // How far, in points, a finger must move before the touch scrolls (10 at first);
    // lists drawn larger than the design take a larger one.
    void setScrollThreshold(float points) { threshold_ = points; }
    // Scrolls to the top end of the range: the highest item's top on the view's top
    // (the container's top when it holds nothing).
    void jumpToFirstItem();
    // Adds a child to the inner container.
    template <class T>
    T* addItem(std::unique_ptr<T> child, int z = 0) {
        return inner_->addChild(std::move(child), z);
    }
    Node* innerContainer() const { return inner_; }
    // The scene point where the last touch on this view ended.
    Vec2 touchEndPosition() const { return touchEnd_; }
    // How far the inner container is scrolled from its top, in points (negative or past
    // the end while bouncing, or where items stick out above the container's top).
    float scrollOffset() const;

    // Back on top after a cover: a touch cut off by the cover is cancelled.
    void onEnter() override;
    const char* kind() const override { return "ScrollView"; }

    struct Impl;

private:
    ScrollView();
    bool passesTouchesAt(Vec2 parentPoint) const override;
    bool clipRect(const Affine& world, Rect& out) const override;
    void tick(float dt) override;
    void layout();
    // The scroll range, as offsets from the container's top: from where the highest
    // item's top meets the view's top to where the lowest item's bottom meets its bottom.
    struct OffsetRange {
        float top, bottom;
    };
    OffsetRange offsetRange() const;
    float offsetFor(float fingerOffset, OffsetRange range) const;
    static float fingerOffsetFor(float offset, OffsetRange range);
    Vec2 toLocal(Vec2 scenePoint) const;
    Button* buttonAt(Vec2 local) const;
    bool stillOn(const Button& button, Vec2 local) const;
    void cancelPending();
    bool touchBegan(const Touch& t);
    void touchMoved(const Touch& t);
    void touchEnded(const Touch& t);

    Node* inner_ = nullptr;
    std::unique_ptr<Impl> impl_;
    bool bounce_ = false;
    bool touchEnabled_ = true;
    float threshold_ = 10;
    Vec2 touchEnd_;
};

}  // namespace engine
