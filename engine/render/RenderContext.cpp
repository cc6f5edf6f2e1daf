// Recording sprites, canvases, particles and fills as display-list operations.
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/nodes/NodeHooks.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "platform/Node.h"

namespace engine {
namespace {

// Turns drawing calls in world points into clipped operations in target pixels, appended to a
// display list. Single shapes go through push, which computes the pixel box and drops what falls
// outside the clip; quad batches do the same by hand and become one operation. The walk over the
// node tree sets the current node before each draw, and operations are then numbered within that
// node. Clips nest as a stack whose top is already cut by those beneath it.
BlendMode toMode(BlendFunc f) {
    if (f.src == BlendFactor::One && f.dst == BlendFactor::Zero) return BlendMode::Replace;
    if (f.dst == BlendFactor::One) return BlendMode::Add;
    return BlendMode::Blend;
}

// Has to be tested before toMode, which would class zero/zero as an ordinary blend.
bool isErase(BlendFunc f) { return f.src == BlendFactor::Zero && f.dst == BlendFactor::Zero; }

// Clamping comes before the cast: 300 becomes 255, where the cast alone would wrap it to 44.
std::uint8_t alphaOf(int opacity) { return static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

}  // namespace

RenderContext::RenderContext(DisplayList& list, int width, int height, const RenderTarget* destination,
                             float pixelsPerPoint)
    : list_(list), width_(width), height_(height), destination_(destination), scale_(pixelsPerPoint) {}

// The part number advances only for a recorded operation. The returned pointer is into the list's
// vector, so it must be filled in before another operation is added.
DrawOp* RenderContext::push(DrawKind kind, const Affine& world, Size size) {
    DrawOp op;
    op.kind = kind;
    op.node = node_;
    op.part = part_;
    op.toPixels = toPixels(world);
    op.size = size;
    op.clip = clips_.empty() ? PixelRect{0, 0, width_, height_} : clips_.back();
    Vec2 corners[4];
    cornersOf(op, corners);
    op.box = coverOf(corners).intersect(op.clip);
    if (op.box.empty()) return nullptr;
    ++part_;
    list_.ops.push_back(op);
    return &list_.ops.back();
}

void RenderContext::clear(Color4B c) {
    if (alphaOnly_) {
        ++skippedByAlphaOnly_;
        return;
    }
    // The clips are set aside so that the fill reaches the whole target. fillRect takes points,
    // hence the division: 200 pixels at scale 2 are passed as 100 points.
    const std::vector<PixelRect> saved = std::move(clips_);
    clips_.clear();
    fillRect(Rect{{0, 0}, {static_cast<float>(width_) / scale_, static_cast<float>(height_) / scale_}}, c, false);
    clips_ = saved;
}

// False tells the caller to add nothing more; an erase may still have been recorded, complete as
// it is.
bool RenderContext::quadOp(const Affine& world, Size size, int opacity, bool flipX, BlendFunc blend, DrawOp*& out) {
    out = nullptr;
    if (size.width <= 0 || size.height <= 0) return false;
    // Comes before the alpha-only and opacity checks, so an erase is recorded in alpha-only mode
    // and even at opacity 0.
    if (isErase(blend)) {
        // Zero/zero factors leave nothing of source or destination: the quad's pixels
        // become fully transparent. Used to punch holes into canvases.
        push(DrawKind::Erase, world, size);
        return false;
    }
    if (alphaOnly_) {
        ++skippedByAlphaOnly_;
        return false;
    }
    // An invisible quad can be dropped when blending, but Replace still overwrites the pixels
    // beneath.
    if (opacity <= 0 && toMode(blend) != BlendMode::Replace) return false;
    out = push(DrawKind::Image, world, size);
    if (!out) return false;
    out->colour = {255, 255, 255, alphaOf(opacity)};
    out->flipX = flipX;
    out->blend = toMode(blend);
    return true;
}

void RenderContext::drawTexture(Texture& texture, const Affine& world, Size size, int opacity, bool flipX,
                                BlendFunc blend) {
    DrawOp* op = nullptr;
    if (!quadOp(world, size, opacity, flipX, blend, op)) return;
    op->texture = &texture;
    op->source = texture.serial();
}

void RenderContext::drawTarget(RenderTarget& target, const Affine& world, Size size, int opacity, bool flipX,
                               BlendFunc blend) {
    if (&target == destination_) return;
    DrawOp* op = nullptr;
    if (!quadOp(world, size, opacity, flipX, blend, op)) return;
    // quadOp records an Image; the kind is changed here once the operation is known to exist.
    op->kind = DrawKind::Target;
    op->target = &target;
    op->source = target.version();
    // Taking the dirty area also resets it, so this happens only after the draw was recorded; a
    // culled draw leaves the area for a later one.
    if (!apart_) op->sourceDirty = target.takeDirty();
}

void RenderContext::drawQuads(Texture& texture, const std::vector<ColouredQuad>& quads) {
    if (quads.empty()) return;
    if (alphaOnly_) {
        ++skippedByAlphaOnly_;
        return;
    }
    DrawOp op;
    op.kind = DrawKind::Quads;
    op.node = node_;
    op.part = part_;
    op.texture = &texture;
    op.source = texture.serial();
    op.clip = clips_.empty() ? PixelRect{0, 0, width_, height_} : clips_.back();
    // An index rather than a pointer, because the quad vector may move as it grows.
    op.firstQuad = list_.quads.size();
    PixelRect cover;
    for (const ColouredQuad& q : quads) {
        if (q.colour.a == 0) continue;
        PixelQuad pq;
        for (int i = 0; i < 4; ++i) pq.corners[i] = toPixels(q.corners[i]);
        pq.colour = q.colour;
        const PixelRect c = coverOf(pq.corners).intersect(op.clip);
        if (c.empty()) continue;
        cover = cover.unite(c);
        list_.quads.push_back(pq);
    }
    op.quadCount = list_.quads.size() - op.firstQuad;
    op.box = cover;
    // Nothing was appended to the quads in this case, so the list is left as it was.
    if (op.quadCount == 0) return;
    ++part_;
    list_.ops.push_back(op);
}

void RenderContext::fillRect(const Rect& r, Color4B c, bool blend) {
    if (alphaOnly_) {
        ++skippedByAlphaOnly_;
        return;
    }
    // A plain write with alpha 0 still goes ahead, since it makes the pixels transparent.
    if (blend && c.a == 0) return;
    DrawOp* op = push(DrawKind::Fill, Affine{1, 0, 0, 1, r.minX(), r.minY()}, r.size);
    if (!op) return;
    op->colour = c;
    op->blend = blend ? BlendMode::Blend : BlendMode::Replace;
}

void RenderContext::pushClip(const Rect& worldRect) {
    const int x0 = static_cast<int>(std::floor(worldRect.minX() * scale_));
    // The flip makes the rectangle's top edge the smaller y. In a target 600 high at scale 1,
    // world y from 100 to 150 gives rows 450 to 500.
    const int y0 = static_cast<int>(std::floor(targetHeight() - worldRect.maxY() * scale_));
    PixelRect r{x0, y0, x0 + static_cast<int>(std::ceil(worldRect.size.width * scale_)),
                y0 + static_cast<int>(std::ceil(worldRect.size.height * scale_))};
    r = r.intersect(clips_.empty() ? PixelRect{0, 0, width_, height_} : clips_.back());
    // Pushed even when empty, so each pushClip stays paired with one popClip.
    clips_.push_back(r);
}

void RenderContext::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// A hidden node takes its whole subtree with it. The first loop relies on children sorted by z:
// with -1, 0 and 2 it draws one child, and the second loop resumes at the child with 0 after the
// node itself.
void renderTree(RenderContext& ctx, Node& node, const Affine& parentWorld) {
    if (!node.isVisible() || (node.isChrome() && ctx.apartFromScreen())) return;
    const Affine world = parentWorld.then(node.nodeToParentTransform());
    const auto& children = node.orderedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
        renderTree(ctx, *children[i], world);
    }
    // Set after the first loop, because the children drawn there have put their own serials in the
    // context.
    ctx.setNode(node.serial());
    NodeHooks::draw(node, ctx, world);
    Rect clip;
    const bool clipped = NodeHooks::clipRect(node, world, clip);
    // Pushed after the node's own drawing, so this clip limits only children with z of 0 or more.
    if (clipped) ctx.pushClip(clip);
    for (; i < children.size(); ++i) renderTree(ctx, *children[i], world);
    if (clipped) ctx.popClip();
}

}  // namespace engine
