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

// A button drawn from image files. Its content size is a layout size; the area that
// takes taps is its normal image, centred on the button.
class Button : public Node {
public:
    using Callback = std::function<void(Node* sender, WidgetTouch kind)>;

    // Empty pressed or disabled names mean "use the normal image".
    static std::unique_ptr<Button> create(const std::string& normalImage,
                                          const std::string& pressedImage = "",
                                          const std::string& disabledImage = "");
    ~Button() override;

    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void addTouchEventListener(Callback cb) { callback_ = std::move(cb); }
    // The tap area in the parent's space: the image's rectangle around the centre.
    Rect hitBox() const;

    // Engine side: the scroll view hands touches to its buttons through these.
    void report(WidgetTouch kind);
    bool pressed() const { return pressed_; }
    void setPressed(bool p) { pressed_ = p; }

    void draw(RenderContext& ctx, const Affine& world) override;
    const char* kind() const override { return "Button"; }
    std::string imageName() const override { return normal_; }

private:
    Button();
    std::string normal_, pressedImage_;
    std::shared_ptr<Texture> texture_, pressedTexture_;
    Callback callback_;
    bool touchEnabled_ = true;
    bool pressed_ = false;
};

// A vertically scrolling list. Its position is the bottom-left corner of its view
// rectangle; children added with addItem live in the inner container, which opens
// scrolled to its top. Drawing and touches are clipped to the view rectangle.
class ScrollView : public Node {
public:
    static std::unique_ptr<ScrollView> create();
    ~ScrollView() override;

    // The view rectangle's size in points (the node's content size).
    void setViewSize(Size s);
    void setInnerContainerSize(Size s);
    Size innerContainerSize() const;
    void setBounceEnabled(bool on) { bounce_ = on; }
    // Turns scrolling by touch on or off; the buttons keep answering taps either way.
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Adds a child to the inner container.
    template <class T>
    T* addItem(std::unique_ptr<T> child, int z = 0) {
        return inner_->addChild(std::move(child), z);
    }
    Node* innerContainer() const { return inner_; }
    // The scene point where the last touch on this view ended.
    Vec2 touchEndPosition() const { return touchEnd_; }
    // How far the inner container is scrolled from its top, in points.
    float scrollOffset() const;

    bool passesTouchesAt(Vec2 parentPoint) const override;
    bool clipRect(const Affine& world, Rect& out) const override;
    void tick(float dt) override;
    const char* kind() const override { return "ScrollView"; }

    struct Impl;

private:
    ScrollView();
    Node* inner_ = nullptr;
    std::unique_ptr<Impl> impl_;
    bool bounce_ = false;
    bool touchEnabled_ = true;
    Vec2 touchEnd_;
};

}  // namespace engine
