// Image buttons: drawn at the image's own size centred on the layout rectangle, which is
// also the area that takes taps.
#include "platform/Widgets.h"

#include "engine/EngineContext.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The image rectangle in the button's own space: the image's size around the centre of
// the content rectangle.
Rect imageRect(Size content, Size image) {
    return Rect{{(content.width - image.width) / 2, (content.height - image.height) / 2}, image};
}

}  // namespace

std::unique_ptr<Button> Button::create(const std::string& normalImage, const std::string& pressedImage,
                                       const std::string& /*disabledImage*/) {
    std::unique_ptr<Button> button(new Button());
    TextureCache& cache = EngineContext::current().textures();
    button->normal_ = normalImage;
    button->texture_ = cache.get(normalImage);
    if (!pressedImage.empty()) {
        button->pressedImage_ = pressedImage;
        button->pressedTexture_ = cache.get(pressedImage);
    }
    button->setContentSize(imageSize(button->texture_));
    return button;
}

Button::Button() = default;
Button::~Button() = default;

Rect Button::hitBox() const {
    const Rect r = imageRect(contentSize(), imageSize(texture_));
    if (r.empty()) return Rect{};
    return nodeToParentTransform().applyToRect(r);
}

void Button::report(WidgetTouch kind) {
    // A copy, so that a callback that replaces the listener finishes safely.
    const Callback callback = callback_;
    if (callback) callback(this, kind);
}

void Button::setPressed(bool p) {
    if (p == pressed_) return;
    pressed_ = p;
    noteDrawChange();
}

void Button::draw(RenderContext& ctx, const Affine& world) {
    const std::shared_ptr<Texture>& shown = pressed_ && pressedTexture_ ? pressedTexture_ : texture_;
    if (!shown) return;
    const Size image = imageSize(shown);
    const Rect r = imageRect(contentSize(), image);
    const Affine placed = world.then(Affine{1, 0, 0, 1, r.minX(), r.minY()});
    ctx.drawTexture(*shown, placed, image, opacity(), false, BlendFunc{});
}

}  // namespace engine
