// Sprites: an image from the texture cache drawn over the node's content rectangle.
#include "platform/Sprite.h"

#include "engine/EngineContext.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Ties a node to one image: the name is looked up in the current context's texture cache, the node
// takes the image's size, and drawing passes the texture on with the node's size, opacity, flip
// and blend mode. The texture may be null; draw then does nothing and paintsInside answers false.
// paintsInside works the other way round from drawing, mapping a rectangle of the parent back to
// image pixels, so it answers by what the image shows and not by its box.
std::unique_ptr<Sprite> Sprite::create(const std::string& image) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setImage(image);
    return sprite;
}

Sprite::~Sprite() = default;

void Sprite::setImage(const std::string& image) {
    image_ = image;
    texture_ = EngineContext::current().textures().get(image);
    noteDrawChange();
    // Replaces whatever content size was set before, so a caller that wants another size must set
    // it after the image.
    setContentSize(imageSize(texture_));
}

bool Sprite::paintsInside(const Rect& parentRect) const {
    const Size size = contentSize();
    // A zero size would divide by zero below, and a zero scale leaves a transform that has no
    // inverse.
    if (!texture_ || parentRect.empty() || size.width <= 0 || size.height <= 0 || scaleX() == 0 || scaleY() == 0) {
        return false;
    }
    const Texture& image = *texture_;
    // Only the image pixels under the rectangle's corners, taken back into the content's
    // space, are looked at.
    const Affine toParent = nodeToParentTransform();
    Vec2 corners[4];
    toParent.inverse().applyToCorners(parentRect, corners);
    const Bounds local = boundsOf(corners);
    const float pixelsPerX = static_cast<float>(image.width()) / size.width;
    const float pixelsPerY = static_cast<float>(image.height()) / size.height;
    // With an image 100 pixels wide on content 50 wide, local x from 10.2 to 12.6 becomes 20.4 to
    // 25.2, so columns 20 to 25 are visited.
    const int x0 = std::max(0, static_cast<int>(std::floor(local.min.x * pixelsPerX)));
    const int x1 = std::min(image.width(), static_cast<int>(std::ceil(local.max.x * pixelsPerX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(local.min.y * pixelsPerY)));
    const int y1 = std::min(image.height(), static_cast<int>(std::ceil(local.max.y * pixelsPerY)));

    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 centre{(static_cast<float>(x) + 0.5f) / pixelsPerX, (static_cast<float>(y) + 0.5f) / pixelsPerY};
            // Under rotation the bounds of the corners cover more than the rectangle itself, so
            // each pixel's centre is tested again in the parent's space.
            if (!parentRect.containsPoint(toParent.apply(centre))) continue;
            // Content y grows upward; the image's rows run from the top.
            const int column = flippedX_ ? image.width() - 1 - x : x;
            if (image.pixel(column, image.height() - 1 - y).a > 0) return true;
        }
    }
    return false;
}

void Sprite::draw(RenderContext& ctx, const Affine& world) {
    if (!texture_) return;
    ctx.drawTexture(*texture_, world, contentSize(), opacity(), flippedX_, blend_);
}

}  // namespace engine
