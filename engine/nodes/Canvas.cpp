// Render-to-texture canvases: a target the renderer keeps on the view's device that node subtrees are
// drawn into, shown as a node with source-alpha blending.
#include "platform/Canvas.h"

#include <string>

#include "engine/EngineContext.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "platform/Log.h"

namespace engine {

struct Canvas::Impl {
    int width = 0;
    int height = 0;
    // The target, kept by the renderer on the view it was made on.
    TargetHandle target = 0;
    bool alphaOnly = false;
    bool drawing = false;
    bool reportedMaskedDraw = false;
    DisplayList list;

    static Renderer* renderer() {
        EngineContext* engine = EngineContext::currentOrNull();
        return engine ? &engine->renderer() : nullptr;
    }

    // The target, on the current view; null when there is none.
    RenderTarget* current() const {
        Renderer* r = renderer();
        return r ? r->target(target) : nullptr;
    }

    // The target on the current view, made on first use. A view that was replaced took
    // its targets with it, so the canvas starts over, transparent.
    bool ensureTarget() {
        if (width <= 0 || height <= 0) return false;
        Renderer& r = EngineContext::current().renderer();
        // The view is made here when none exists yet.
        if (!r.ensureDevice()) return false;
        if (r.target(target)) return true;
        std::string why;
        target = r.makeTarget(width, height, why);
        if (!target) {
            logError("canvas of %d x %d could not be made: %s", width, height, why.c_str());
            width = height = 0;
            return false;
        }
        return true;
    }

    void play() {
        EngineContext::current().renderer().play(target, list);
        list.clear();
    }
};

std::unique_ptr<Canvas> Canvas::create(int width, int height) {
    std::unique_ptr<Canvas> canvas(new Canvas());
    // A refused size still gives a canvas and not null; its zero size turns clearing and drawing
    // into no-ops.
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

// A target already dropped with its view (or its engine) is not found.
Canvas::~Canvas() {
    if (Renderer* r = Impl::renderer()) r->releaseTarget(impl_->target);
}

int Canvas::pixelWidth() const { return impl_->width; }
int Canvas::pixelHeight() const { return impl_->height; }

void Canvas::clear(Color4B colour) {
    if (!impl_->ensureTarget()) return;
    RenderContext(impl_->list, impl_->width, impl_->height, impl_->current()).clear(colour);
    impl_->play();
}

void Canvas::begin() {
    if (impl_->drawing) {
        logError("Canvas::begin: already drawing; call end first");
        return;
    }
    if (!impl_->ensureTarget()) return;
    impl_->drawing = true;
}

void Canvas::end() {
    if (!impl_->drawing) return;
    impl_->drawing = false;
    EngineContext::current().renderer().flush();
}

void Canvas::draw(Node& node) {
    if (!impl_->drawing) {
        if (impl_->width > 0) logError("Canvas::draw outside begin/end: call begin first");
        return;
    }
    if (!impl_->ensureTarget()) return;
    const Affine parentWorld = node.parent() ? node.parent()->nodeToWorldTransform() : Affine{};
    RenderContext ctx(impl_->list, impl_->width, impl_->height, impl_->current());
    ctx.setAlphaOnly(impl_->alphaOnly);
    renderTree(ctx, node, parentWorld);
    if (ctx.skippedByAlphaOnly() > 0 && !impl_->reportedMaskedDraw) {
        impl_->reportedMaskedDraw = true;
        logError("canvas: with only alpha writes on, only zero/zero erasers draw; \"%s\" was skipped",
                 node.name().c_str());
    }
    impl_->play();
}

// Two masks are accepted, all channels or alpha alone; a refused one leaves the current setting as
// it was.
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
    return EngineContext::current().renderer().readPixel(impl_->target, x, impl_->height - 1 - y);
}

void Canvas::draw(RenderContext& ctx, const Affine& world) {
    RenderTarget* target = impl_->current();
    if (!target) return;
    ctx.drawTarget(*target, world, contentSize(), opacity(), false, blend_);
}

}  // namespace engine
