// A render-to-texture canvas: an RGBA target of a given size in points, shown as a
// node (anchor at its centre), that nodes can be drawn into.
#pragma once

#include <memory>
#include <vector>

#include "platform/Node.h"
#include "platform/Sprite.h"

namespace engine {

class Canvas : public Node {
public:
    // A canvas of width x height points (one pixel per point), cleared to transparent.
    // Its texture lives on the view's renderer; the view is made if none exists yet.
    static std::unique_ptr<Canvas> create(int width, int height);
    ~Canvas() override;

    // Fills the whole canvas with a colour (0-255 per channel).
    void clear(Color4B colour);
    // Drawing into the canvas happens between begin and end.
    void begin();
    void end();
    // Draws a node and its subtree at its current place on screen (its parents'
    // transforms apply); a hidden node draws nothing. Only between begin and end.
    void draw(Node& node);
    // Limits which channels later draws write: all four, or alpha only. With only alpha
    // on, a node whose blend factors are zero / zero sets alpha to 0 inside its rectangle
    // (the colour there goes with it, which source-alpha blending never shows); other
    // nodes draw nothing then, with one error line. Other masks are refused with a line.
    void setColorMask(bool red, bool green, bool blue, bool alpha);

    // How the canvas is blended onto the screen (source alpha / one minus source alpha
    // by default).
    void setBlendFunc(BlendFunc f) {
        if (f == blend_) return;
        blend_ = f;
        noteDrawChange();
    }
    BlendFunc blendFunc() const { return blend_; }

    // Size of the target in pixels (0 when the canvas could not be made).
    int pixelWidth() const;
    int pixelHeight() const;
    // The pixel at (x, y), counted from the bottom-left corner; for tests and tools.
    Color4B pixelAt(int x, int y) const;

    const char* kind() const override { return "Canvas"; }

    struct Impl;

private:
    void draw(RenderContext& ctx, const Affine& world) override;
    Canvas();
    std::unique_ptr<Impl> impl_;
    BlendFunc blend_;
};

}  // namespace engine
