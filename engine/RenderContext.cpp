// Sprite quads through SDL's renderer: a plain copy when the quad is axis-aligned,
// textured geometry when it is rotated.
#include "engine/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"
#include "platform/Node.h"

namespace engine {
namespace {

// The two triangles of a quad whose corners run around it.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// The SDL blend mode closest to a pair of blend factors.
SDL_BlendMode toSdl(BlendFunc f) {
    // The order of the tests decides: One/Zero is a plain write, a destination factor of One adds
    // whatever the source factor is, and the rest blends by source alpha. Zero/Zero would end up
    // there too, so drawRendererTexture handles erasing before it asks for a mode.
    if (f.src == BlendFactor::One && f.dst == BlendFactor::Zero) return SDL_BLENDMODE_NONE;
    if (f.dst == BlendFactor::One) return SDL_BLENDMODE_ADD;
    return SDL_BLENDMODE_BLEND;
}

bool isErase(BlendFunc f) { return f.src == BlendFactor::Zero && f.dst == BlendFactor::Zero; }

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, float targetHeight)
    : renderer_(renderer), targetHeight_(targetHeight) {}

// The draw colour and blend mode stay set on the renderer after this call, so fillRect sets both
// for itself.
void RenderContext::clear(Color4B c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);
}

void RenderContext::drawTexture(Texture& texture, const Affine& world, Size size, int opacity, bool flipX,
                                BlendFunc blend) {
    // Erasing needs no pixels of the image, so it works before (or without) an upload.
    drawRendererTexture(isErase(blend) ? nullptr : texture.forRenderer(renderer_), world, size, opacity, flipX, blend);
}

void RenderContext::eraseQuad(const Vec2 (&corners)[4]) {
    // Zero/zero factors leave nothing of source or destination: the quad's pixels
    // become fully transparent. Used to punch holes into canvases.
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {toPixels(corners[i]), {0, 0, 0, 0}, {0, 0}};
    // Geometry without a texture uses the renderer's draw blend mode. NONE makes the all-zero
    // vertex colours overwrite the pixels; with BLEND they would change nothing.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
}

void RenderContext::drawRendererTexture(SDL_Texture* tex, const Affine& world, Size size, int opacity, bool flipX,
                                        BlendFunc blend) {
    if (size.width <= 0 || size.height <= 0) return;
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({size.width, 0}), world.apply({size.width, size.height}),
                             world.apply({0, size.height})};
    // Erasing is tested before the alpha-only and null checks, because it must work in alpha-only
    // mode and drawTexture passes a null texture for it.
    if (isErase(blend)) {
        eraseQuad(corners);
        return;
    }
    if (alphaOnly_) {
        // Canvas::draw compares this count before and after a subtree to learn whether something
        // was skipped.
        ++skippedByAlphaOnly_;
        return;
    }
    if (!tex) return;
    // Blend mode and modulation stay on the texture between draws, so they are set afresh here
    // rather than inherited from the last user.
    SDL_SetTextureBlendMode(tex, toSdl(blend));
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::clamp(opacity, 0, 255)));
    SDL_SetTextureColorMod(tex, 255, 255, 255);

    // A quarter turn has non-zero b and c, so it takes the geometry path although its edges are
    // straight.
    const bool axisAligned = world.b == 0 && world.c == 0;
    if (axisAligned) {
        // A negative scale swaps opposite corners. Taking min and max keeps the width and height
        // positive, and the flip flags below put the mirroring back.
        const float x0 = std::min(corners[0].x, corners[2].x);
        const float x1 = std::max(corners[0].x, corners[2].x);
        const float y0 = std::min(corners[0].y, corners[2].y);
        const float y1 = std::max(corners[0].y, corners[2].y);
        // The top edge in pixels comes from the largest y: with a target 600 high and content from
        // y 100 to 150, the rectangle starts at 450 and is 50 high.
        const SDL_FRect dst{x0, targetHeight_ - y1, x1 - x0, y1 - y0};
        int flip = SDL_FLIP_NONE;
        // Two mirrorings cancel out, so flipX together with a negative a draws the image
        // unflipped.
        if (flipX != (world.a < 0)) flip |= SDL_FLIP_HORIZONTAL;
        if (world.d < 0) flip |= SDL_FLIP_VERTICAL;
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Texture rows run top to bottom while content y runs upward.
    const float u0 = flipX ? 1.f : 0.f, u1 = flipX ? 0.f : 1.f;
    const SDL_FPoint uv[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
    // SDL's geometry calls ignore the texture's alpha modulation, so the opacity has to travel in
    // the vertex colours.
    const Uint8 a = static_cast<Uint8>(std::clamp(opacity, 0, 255));
    SDL_Vertex v[4];
    // Negative scales need no flag here, since the corners already arrive mirrored.
    for (int i = 0; i < 4; ++i) v[i] = {toPixels(corners[i]), {255, 255, 255, a}, uv[i]};
    SDL_RenderGeometry(renderer_, tex, v, 4, kQuadIndices, 6);
}

void RenderContext::drawQuads(Texture& texture, const std::vector<ColouredQuad>& quads) {
    if (quads.empty()) return;
    if (alphaOnly_) {
        // A whole batch counts as one skipped draw, however many quads it holds.
        ++skippedByAlphaOnly_;
        return;
    }
    SDL_Texture* tex = texture.forRenderer(renderer_);
    if (!tex) return;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    // Texture rows run top to bottom while content y runs upward.
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(quads.size() * 4);
    indices.reserve(quads.size() * 6);
    for (const ColouredQuad& q : quads) {
        // Indices are offset by the vertices already stored: the third quad starts at 8 and uses
        // 8, 9, 10, 8, 10, 11.
        const int base = static_cast<int>(vertices.size());
        const SDL_Color c{q.colour.r, q.colour.g, q.colour.b, q.colour.a};
        for (int i = 0; i < 4; ++i) vertices.push_back({toPixels(q.corners[i]), c, uv[i]});
        for (int i : kQuadIndices) indices.push_back(base + i);
    }
    SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void RenderContext::fillRect(const Rect& r, Color4B c, bool blend) {
    if (alphaOnly_) {
        ++skippedByAlphaOnly_;
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect dst{r.minX(), targetHeight_ - r.maxY(), r.size.width, r.size.height};
    SDL_RenderFillRectF(renderer_, &dst);
}

void RenderContext::pushClip(const Rect& worldRect) {
    Rect r = worldRect;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        // A nested clip can only shrink the outer one: 80 to 150 inside 0 to 100 leaves 80 to 100.
        // Rectangles that do not meet get a size of 0 instead of a negative one.
        const float x0 = std::max(r.minX(), outer.minX()), y0 = std::max(r.minY(), outer.minY());
        const float x1 = std::min(r.maxX(), outer.maxX()), y1 = std::min(r.maxY(), outer.maxY());
        r = Rect{{x0, y0}, {std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)}};
    }
    // The stored rectangle is already cut to its outer clips, so popClip can restore the previous
    // clip from the top of the stack alone.
    clips_.push_back(r);
    applyClip();
}

void RenderContext::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void RenderContext::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    // SDL clips in whole pixels: the origin is rounded down and the size up, so x 10.4 and width
    // 20.2 become 10 and 21.
    const SDL_Rect px{static_cast<int>(std::floor(r.minX())), static_cast<int>(std::floor(targetHeight_ - r.maxY())),
                      static_cast<int>(std::ceil(r.size.width)), static_cast<int>(std::ceil(r.size.height))};
    SDL_RenderSetClipRect(renderer_, &px);
}

void renderTree(RenderContext& ctx, Node& node, const Affine& parentWorld) {
    // An invisible node hides its whole subtree, whatever its children's own visibility.
    if (!node.isVisible()) return;
    const Affine world = parentWorld.then(node.nodeToParentTransform());
    const auto& children = node.orderedChildren();
    std::size_t i = 0;
    // This relies on the children being sorted by z-order: the loop stops at the first one that is
    // not negative, and the later loop carries on from the same index.
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
        renderTree(ctx, *children[i], world);
    }
    node.draw(ctx, world);
    Rect clip;
    // The clip is pushed after the node and its negative children are drawn, so it limits only the
    // children at z-order 0 and above. The result is kept so that each push gets exactly one pop.
    const bool clipped = node.clipRect(world, clip);
    if (clipped) ctx.pushClip(clip);
    for (; i < children.size(); ++i) renderTree(ctx, *children[i], world);
    if (clipped) ctx.popClip();
}

}  // namespace engine
