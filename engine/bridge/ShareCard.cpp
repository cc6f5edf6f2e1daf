// The share card composed on the view's device, apart from the screen.
#include "engine/bridge/ShareCard.h"

#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "platform/Node.h"

namespace engine {

// Composes the card in layers inside the callback given to drawApart: a white ground, the scene
// scaled and clipped to the look's rectangle, then the frame stretched over the whole card. A
// visible size without area returns before the texture is fetched, which also keeps the scale
// below from dividing by zero.
Picture drawShareCard(Renderer& renderer, TextureCache& textures, Node& scene, Size visibleSize) {
    if (visibleSize.width <= 0 || visibleSize.height <= 0) return Picture{};
    const std::shared_ptr<Texture> frame = textures.get(kShareCardFrame);
    const auto cardW = static_cast<float>(kShareCardWidth), cardH = static_cast<float>(kShareCardHeight);
    // The look's rectangle in the card's points, y up from the bottom.
    const Size lookSize{static_cast<float>(kShareCardLookWidth), static_cast<float>(kShareCardLookHeight)};
    // Turns the top offset into a bottom one: 1280 - 184 - 1024 = 72.
    const Rect look{
        {static_cast<float>(kShareCardLookLeft), cardH - static_cast<float>(kShareCardLookTop) - lookSize.height},
        lookSize};
    return renderer.drawApart(kShareCardWidth, kShareCardHeight, [&](RenderContext& ctx) {
        ctx.setNode(0);
        ctx.clear({255, 255, 255, 255});
        ctx.pushClip(look);
        // Each axis scales on its own: 768 x 1536 visible points give 1 across and 2/3 up.
        const Affine toLook{lookSize.width / visibleSize.width,   0,           0,
                            lookSize.height / visibleSize.height, look.minX(), look.minY()};
        renderTree(ctx, scene, toLook);
        ctx.popClip();
        if (frame) {
            const Size image = imageSize(frame);
            ctx.setNode(0);
            ctx.drawTexture(*frame, Affine{cardW / image.width, 0, 0, cardH / image.height, 0, 0}, image, 255, false,
                            BlendFunc{});
        }
    });
}

}  // namespace engine
