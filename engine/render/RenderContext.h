// Drawing in scene points (y up) as a display list in the target's pixels (y down);
// the flip between the two happens here and nowhere else.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DisplayList.h"
#include "platform/Geometry.h"
#include "platform/Sprite.h"

namespace engine {

class Texture;
class RenderTarget;

// One flat-coloured textured quad in world points: corners counter-clockwise from the
// bottom left, matching the texture's bottom-left, bottom-right, top-right, top-left.
struct ColouredQuad {
    Vec2 corners[4];
    Color4B colour;
};

class RenderContext {
public:
    // Records into list for a target of width x height pixels (one pixel a point unless
    // pixelsPerPoint says more, as on a high-density screen); destination is that target,
    // when it is one a node may show (a canvas).
    RenderContext(DisplayList& list, int width, int height, const RenderTarget* destination = nullptr,
                  float pixelsPerPoint = 1);

    // Which node the next operations belong to (lists are compared by node).
    void setNode(std::uint64_t serial) {
        node_ = serial;
        part_ = 0;
    }
    void clear(Color4B colour);
    // Draws a texture over the content rectangle (0,0)-(size) mapped by world.
    void drawTexture(Texture& texture, const Affine& world, Size size, int opacity, bool flipX, BlendFunc blend);
    // The same for another target's pixels; a target never draws into itself.
    void drawTarget(RenderTarget& target, const Affine& world, Size size, int opacity, bool flipX, BlendFunc blend);
    // With alpha-only writes on, only erasing draws (zero / zero blend factors) take
    // effect; every other draw is skipped and counted, since it would change colours.
    void setAlphaOnly(bool on) { alphaOnly_ = on; }
    // Records a picture apart from the screen: nodes marked as chrome are left out, and
    // canvases keep the areas written since the screen's last draw for its next one.
    void setApartFromScreen(bool on) { apart_ = on; }
    bool apartFromScreen() const { return apart_; }
    int skippedByAlphaOnly() const { return skippedByAlphaOnly_; }
    // Draws quads of one texture tinted by their colours, source-alpha blended, in one batch.
    void drawQuads(Texture& texture, const std::vector<ColouredQuad>& quads);
    // Fills a world rectangle with a colour, blended or as a plain write.
    void fillRect(const Rect& rect, Color4B colour, bool blend);
    void pushClip(const Rect& worldRect);
    void popClip();
    float targetHeight() const { return static_cast<float>(height_); }

private:
    Affine toPixels(const Affine& world) const { return Affine{scale_, 0, 0, -scale_, 0, targetHeight()}.then(world); }
    Vec2 toPixels(Vec2 p) const { return {p.x * scale_, targetHeight() - p.y * scale_}; }
    // A new operation of the current node, clipped; null when it would touch nothing.
    DrawOp* push(DrawKind kind, const Affine& world, Size size);
    bool quadOp(const Affine& world, Size size, int opacity, bool flipX, BlendFunc blend, DrawOp*& out);

    DisplayList& list_;
    int width_, height_;
    const RenderTarget* destination_;
    float scale_;
    std::vector<PixelRect> clips_;
    std::uint64_t node_ = 0;
    int part_ = 0;
    bool alphaOnly_ = false;
    bool apart_ = false;
    int skippedByAlphaOnly_ = 0;
};

// Records a node and its subtree in drawing order (negative z below the node).
void renderTree(RenderContext& ctx, Node& node, const Affine& parentWorld);

}  // namespace engine
