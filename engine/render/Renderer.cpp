// Each draw records the frame as a display list, compares it with the last one and plays
// only the damaged rectangles into the screen, which keeps its pixels between draws.
#include "engine/render/Renderer.h"

#include <atomic>

#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "platform/Log.h"

namespace engine {

Renderer::Renderer(TextureCache& textures, ViewFactory factory, Size defaultSize, bool showDamage)
    : textures_(textures), factory_(std::move(factory)), defaultSize_(defaultSize), showDamage_(showDamage) {}

Renderer::~Renderer() { dropView(); }

void Renderer::dropView() {
    // What was made on the view's device (targets, the images' copies) goes before it.
    targets_.clear();
    // The cached textures keep their pixels here and lose only what this device made of them, so
    // the next device can make its own copies without loading the files again.
    textures_.dropDeviceCopies();
    view_.reset();
}

std::unique_ptr<View> Renderer::createView(const std::string& title) {
    if (!factory_) return nullptr;
    return factory_(title, defaultSize_);
}

// The cast is tested before ownership moves, so a refused or null view leaves the current one in
// place, and the refused view is destroyed with the parameter on return.
void Renderer::setView(std::unique_ptr<View> view) {
    auto* rv = dynamic_cast<RenderView*>(view.get());
    if (!rv) {
        logError("setView: a view of another engine was refused");
        return;
    }
    // From here until view_ takes it, rv is the only pointer to the new view. The old view and
    // what was made on its device go first.
    view.release();
    dropView();
    view_.reset(rv);
    // The new number no longer matches listView_, which makes the next drawChanges redraw the
    // whole screen.
    ++viewGeneration_;
}

RenderDevice* Renderer::ensureDevice() {
    if (!view_) setView(createView("makeover"));
    return device();
}

void Renderer::flush() {
    if (RenderDevice* d = device()) d->flush();
}

// The counter is shared by all renderers of the process and is raised before use, so the first
// handle is 1 and 0 stays free to mean failure.
TargetHandle Renderer::makeTarget(int width, int height, std::string& why) {
    static std::atomic<TargetHandle> lastHandle{0};
    RenderDevice* d = ensureDevice();
    if (!d) {
        why = "no drawing device";
        return 0;
    }
    std::unique_ptr<RenderTarget> made = d->makeTarget(width, height, why);
    if (!made) return 0;
    const TargetHandle handle = ++lastHandle;
    targets_[handle] = std::move(made);
    return handle;
}

RenderTarget* Renderer::target(TargetHandle handle) const {
    const auto it = targets_.find(handle);
    return it == targets_.end() ? nullptr : it->second.get();
}

// A target that is found implies a live device, because dropView clears targets_ before it resets
// the view. The empty rectangle list stands for the whole target.
void Renderer::play(TargetHandle handle, const DisplayList& list) {
    if (RenderTarget* t = target(handle)) device()->play(*t, list, {});
}

Color4B Renderer::readPixel(TargetHandle handle, int x, int y) {
    RenderTarget* t = target(handle);
    return t ? device()->readPixel(*t, x, y) : Color4B{0, 0, 0, 0};
}

bool Renderer::drawChanges(const FrameDraw& draw) {
    RenderDevice* device = this->device();
    if (!device) return false;
    RenderTarget& screen = device->screen();
    const bool full = redrawAll_ || listView_ != viewGeneration_;
    // The cheap way out, taken before anything is recorded. Moving images still to be shown at
    // rest, or outlines still on screen, force a draw even when the generation has not moved.
    if (!full && !settling_ && outlined_.empty() && drawGeneration() == listGeneration_) {
        stats_ = DrawStats{};
        return true;
    }
    // The two lists take turns: with shown_ 0 the frame is recorded into list 1, while list 0
    // keeps the last frame to compare with. So shown_ may change only after the comparison.
    const int next = 1 - shown_;
    DisplayList& list = lists_[next];
    list.clear();
    RenderContext ctx(list, screen.width(), screen.height(), &screen, view_->pixelsPerPoint());
    draw(ctx);
    // Images turning since the last change are marked moving (a device may draw them
    // cheaper); a redraw of the same picture keeps the marks; the first draw after they
    // stop leaves them unmarked, which redraws them still.
    if (drawGeneration() != listGeneration_) {
        settling_ = markMoving(lists_[shown_], list);
    } else {
        settling_ = full && keepMoving(lists_[shown_], list);
    }

    Damage damage;
    if (full) {
        damage.add(screen.bounds());
    } else {
        diffLists(lists_[shown_], list, damage, dropOldDamage_);
    }
    // The outlines of the last draw are in neither list, so the comparison cannot find them. Their
    // rectangles are added by hand, and cleared before outline() stores new ones.
    for (const PixelRect& r : outlined_) damage.add(r);
    outlined_.clear();
    damage.finish(screen.bounds());
    redrawAll_ = false;
    listView_ = viewGeneration_;
    shown_ = next;

    stats_ = DrawStats{};
    stats_.areas = damage.rects();
    stats_.pixels = damage.area();
    // An operation counts once for each rectangle it meets, so one that spans two damaged
    // rectangles adds 2.
    for (const DrawOp& op : list.ops) {
        if (op.kind == DrawKind::Target && !op.sourceDirty.empty()) stats_.canvasWritten = true;
        for (const PixelRect& r : damage.rects()) {
            if (op.box.intersects(r)) ++stats_.ops;
        }
    }
    if (!damage.empty()) {
        device->play(screen, list, damage.rects());
        if (showDamage_) outline(*device, damage);
        // Appended, not assigned: capture() draws without presenting, and its rectangles must wait
        // here for the next render().
        unpresented_.insert(unpresented_.end(), damage.rects().begin(), damage.rects().end());
    }
    // Drawing into the screen counts as a change too; what the list shows is now drawn.
    listGeneration_ = drawGeneration();
    return true;
}

void Renderer::outline(RenderDevice& device, const Damage& damage) {
    RenderTarget& screen = device.screen();
    DisplayList marks;
    RenderContext ctx(marks, screen.width(), screen.height(), &screen);
    const float h = static_cast<float>(screen.height());
    // Rectangles count y down from the top and the context counts it up from the bottom. On a
    // screen 600 high, rows 100 to 150 give top 500 and bottom 450. The four edges lie inside the
    // rectangle, so redrawing it removes them.
    for (const PixelRect& r : damage.rects()) {
        const float x0 = float(r.x0), x1 = float(r.x1), top = h - float(r.y0), bottom = h - float(r.y1);
        const float w = x1 - x0, hh = top - bottom;
        const Rect edges[4] = {
            {{x0, bottom}, {w, 1}}, {{x0, top - 1}, {w, 1}}, {{x0, bottom}, {1, hh}}, {{x1 - 1, bottom}, {1, hh}}};
        for (const Rect& e : edges) ctx.fillRect(e, {255, 0, 64, 255}, false);
        outlined_.push_back(r);
    }
    device.play(screen, marks, {});
}

void Renderer::render(const FrameDraw& draw) {
    // After a capture() this can present rectangles even when the present draw changed nothing.
    if (!drawChanges(draw) || unpresented_.empty()) return;
    view_->present(unpresented_);
    unpresented_.clear();
}

Picture Renderer::capture(const FrameDraw& draw) {
    if (!drawChanges(draw)) return Picture{};
    RenderDevice* d = device();
    d->flush();
    return d->capture();
}

// Works on a list and a target of its own, so lists_, shown_ and the pending rectangles are not
// touched. Unlike makeTarget it does not create a view when there is none.
Picture Renderer::drawApart(int width, int height, const FrameDraw& draw) {
    RenderDevice* d = device();
    if (!d) return Picture{};
    std::string why;
    const std::unique_ptr<RenderTarget> target = d->makeTarget(width, height, why);
    if (!target) {
        logError("a picture of %d x %d pixels could not be made", width, height);
        return Picture{};
    }
    DisplayList list;
    RenderContext ctx(list, width, height, target.get());
    ctx.setApartFromScreen(true);
    draw(ctx);
    d->play(*target, list, {});
    d->flush();
    return d->read(*target);
}

}  // namespace engine
