// Drawing onto one SDL renderer target in scene points (y up); the renderer's own
// y-down pixels are handled here and nowhere else.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/Geometry.h"
#include "platform/Sprite.h"

namespace engine {

class Texture;

// One flat-coloured textured quad in world points: corners counter-clockwise from the
// bottom left, matching the texture's bottom-left, bottom-right, top-right, top-left.
struct ColouredQuad {
    Vec2 corners[4];
    Color4B colour;
};

class RenderContext {
public:
    // targetHeight is the height in points of what is drawn into (screen or canvas).
    RenderContext(SDL_Renderer* renderer, float targetHeight);

    void clear(Color4B colour);
    // Draws a texture over the content rectangle (0,0)-(size) mapped by world.
    void drawTexture(Texture& texture, const Affine& world, Size size, int opacity, bool flipX, BlendFunc blend);
    // The same for a texture that already lives on this renderer (a canvas target).
    void drawRendererTexture(SDL_Texture* texture, const Affine& world, Size size, int opacity, bool flipX,
                             BlendFunc blend);
    // With alpha-only writes on, only erasing draws (zero / zero blend factors) take
    // effect; every other draw is skipped and counted, since it would change colours.
    void setAlphaOnly(bool on) { alphaOnly_ = on; }
    int skippedByAlphaOnly() const { return skippedByAlphaOnly_; }
    // Draws quads of one texture tinted by their colours, source-alpha blended, in one batch.
    void drawQuads(Texture& texture, const std::vector<ColouredQuad>& quads);
    // Fills a world rectangle with a colour, blended or as a plain write.
    void fillRect(const Rect& rect, Color4B colour, bool blend);
    void pushClip(const Rect& worldRect);
    void popClip();
    SDL_Renderer* renderer() const { return renderer_; }
    float targetHeight() const { return targetHeight_; }

private:
    SDL_FPoint toPixels(Vec2 p) const { return {p.x, targetHeight_ - p.y}; }
    void eraseQuad(const Vec2 (&corners)[4]);
    void applyClip();

    SDL_Renderer* renderer_;
    float targetHeight_;
    std::vector<Rect> clips_;
    bool alphaOnly_ = false;
    int skippedByAlphaOnly_ = 0;
};

// Draws a node and its subtree in drawing order (negative z below the node).
void renderTree(RenderContext& ctx, Node& node, const Affine& parentWorld);

}  // namespace engine
