// Render-to-texture canvases: an SDL target texture on the view's renderer that node
// subtrees are drawn into, shown as a node with source-alpha blending.
#include "platform/Canvas.h"

#include "engine/Engine.h"
#include "engine/RenderContext.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Binds a canvas target for one operation and puts back the renderer's previous
// target and clip. Returning to the window's own target makes SDL restore its
// viewport, clip and logical scale itself; a previous texture target needs its clip back.
class TargetBinding {
public:
    TargetBinding(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
        clipWasOn_ = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
        SDL_RenderGetClipRect(renderer, &clip_);
        SDL_SetRenderTarget(renderer, target);
    }
    ~TargetBinding() {
        SDL_SetRenderTarget(renderer_, previous_);
        if (previous_) SDL_RenderSetClipRect(renderer_, clipWasOn_ ? &clip_ : nullptr);
    }
    TargetBinding(const TargetBinding&) = delete;
    TargetBinding& operator=(const TargetBinding&) = delete;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
    SDL_Rect clip_{};
    bool clipWasOn_ = false;
};

}  // namespace

struct Canvas::Impl {
    int width = 0;
    int height = 0;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    bool alphaOnly = false;
    bool reportedMaskedDraw = false;
    std::unique_ptr<TargetBinding> binding;
    std::unique_ptr<RenderContext> ctx;

    // The current view's renderer, making the view first when none exists yet.
    static SDL_Renderer* viewRenderer() {
        SceneStack& director = Engine::current().director();
        if (!director.renderView()) director.setView(director.createView("makeover"));
        RenderView* view = director.renderView();
        return view ? view->renderer() : nullptr;
    }

    // The target texture on the current renderer, made on first use. A view that was
    // replaced took its textures with it, so the canvas starts over, transparent.
    bool ensureTarget() {
        if (width <= 0 || height <= 0) return false;
        SDL_Renderer* current = viewRenderer();
        if (!current) return false;
        if (target && renderer == current) return true;
        target = SDL_CreateTexture(current, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        renderer = current;
        if (!target) {
            logError("canvas of %d x %d could not be made: %s", width, height, SDL_GetError());
            width = height = 0;
            return false;
        }
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
        TargetBinding bound(renderer, target);
        RenderContext(renderer, static_cast<float>(height)).clear({0, 0, 0, 0});
        return true;
    }
};

std::unique_ptr<Canvas> Canvas::create(int width, int height) {
    std::unique_ptr<Canvas> canvas(new Canvas());
    if (width <= 0 || height <= 0) {
        logError("canvas of %d x %d refused: both sides must be positive", width, height);
        return canvas;
    }
    canvas->impl_->width = width;
    canvas->impl_->height = height;
    canvas->setContentSize({static_cast<float>(width), static_cast<float>(height)});
    return canvas;
}

Canvas::Canvas() : impl_(std::make_unique<Impl>()) {}

Canvas::~Canvas() {
    impl_->ctx.reset();
    impl_->binding.reset();
    // The texture dies with its renderer; destroy it here only while that renderer lives.
    Engine* engine = Engine::currentOrNull();
    RenderView* view = engine ? engine->renderViewOrNull() : nullptr;
    if (impl_->target && view && view->renderer() == impl_->renderer) SDL_DestroyTexture(impl_->target);
}

int Canvas::pixelWidth() const { return impl_->width; }
int Canvas::pixelHeight() const { return impl_->height; }

void Canvas::clear(Color4B colour) {
    if (impl_->ctx) {
        impl_->ctx->clear(colour);
        return;
    }
    if (!impl_->ensureTarget()) return;
    TargetBinding bound(impl_->renderer, impl_->target);
    RenderContext(impl_->renderer, static_cast<float>(impl_->height)).clear(colour);
}

void Canvas::begin() {
    if (impl_->ctx) {
        logError("Canvas::begin: already drawing; call end first");
        return;
    }
    if (!impl_->ensureTarget()) return;
    impl_->binding = std::make_unique<TargetBinding>(impl_->renderer, impl_->target);
    impl_->ctx = std::make_unique<RenderContext>(impl_->renderer, static_cast<float>(impl_->height));
}

void Canvas::end() {
    if (!impl_->ctx) return;
    SDL_RenderFlush(impl_->renderer);
    impl_->ctx.reset();
    impl_->binding.reset();
}

void Canvas::draw(Node& node) {
    RenderContext* ctx = impl_->ctx.get();
    if (!ctx) {
        if (impl_->width > 0) logError("Canvas::draw outside begin/end: call begin first");
        return;
    }
    const Affine parentWorld = node.parent() ? node.parent()->nodeToWorldTransform() : Affine{};
    ctx->setAlphaOnly(impl_->alphaOnly);
    const int skippedBefore = ctx->skippedByAlphaOnly();
    renderTree(*ctx, node, parentWorld);
    if (ctx->skippedByAlphaOnly() > skippedBefore && !impl_->reportedMaskedDraw) {
        impl_->reportedMaskedDraw = true;
        logError("canvas: with only alpha writes on, only zero/zero erasers draw; \"%s\" was skipped",
                 node.name().c_str());
    }
}

void Canvas::setColorMask(bool red, bool green, bool blue, bool alpha) {
    const bool all = red && green && blue && alpha;
    const bool alphaOnly = !red && !green && !blue && alpha;
    if (!all && !alphaOnly) {
        logError("canvas: colour mask (%d,%d,%d,%d) refused; use all channels or alpha only", red, green, blue, alpha);
        return;
    }
    impl_->alphaOnly = alphaOnly;
}

Color4B Canvas::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return {0, 0, 0, 0};
    if (!impl_->ensureTarget()) return {0, 0, 0, 0};
    std::unique_ptr<TargetBinding> bound;
    if (!impl_->ctx) bound = std::make_unique<TargetBinding>(impl_->renderer, impl_->target);
    const SDL_Rect px{x, impl_->height - 1 - y, 1, 1};
    Uint8 rgba[4] = {0, 0, 0, 0};
    SDL_RenderReadPixels(impl_->renderer, &px, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void Canvas::draw(RenderContext& ctx, const Affine& world) {
    if (!impl_->target || ctx.renderer() != impl_->renderer) return;
    // A canvas never draws into itself.
    if (SDL_GetRenderTarget(ctx.renderer()) == impl_->target) return;
    ctx.drawRendererTexture(impl_->target, world, contentSize(), opacity(), false, blend_);
}

}  // namespace engine
