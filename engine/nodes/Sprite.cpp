// Sprites: an image from the texture cache drawn over the node's content rectangle.
#include "platform/Sprite.h"

#include "engine/Engine.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::create(const std::string& image) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setImage(image);
    return sprite;
}

Sprite::~Sprite() = default;

void Sprite::setImage(const std::string& image) {
    image_ = image;
    texture_ = Engine::current().textures().get(image);
    noteDrawChange();
    setContentSize(imageSize(texture_));
}

void Sprite::draw(RenderContext& ctx, const Affine& world) {
    if (!texture_) return;
    ctx.drawTexture(*texture_, world, contentSize(), opacity(), flippedX_, blend_);
}

}  // namespace engine
