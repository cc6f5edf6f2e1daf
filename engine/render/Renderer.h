// The one owner of a frame's drawing: the view and its device, and what the last draw put
// on screen, so that each draw redraws only what changed since.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/render/RenderView.h"

namespace engine {

class RenderContext;
class RenderDevice;
class RenderTarget;
class TextureCache;

// A target kept by the renderer on its view's device (a canvas's pixels); 0 names none.
// Unique in the process, so that no handle names another engine's target.
using TargetHandle = std::uint64_t;

// What the last draw did: the rectangles redrawn, their pixels and the operations
// played into them.
struct DrawStats {
    std::vector<PixelRect> areas;
    long pixels = 0;
    int ops = 0;
    // A canvas on screen was written since the draw before.
    bool canvasWritten = false;
};

// Records what a frame shows into a context (the scene stack's draw).
using FrameDraw = std::function<void(RenderContext& ctx)>;

class Renderer {
public:
    // Views come from factory, at defaultSize; showDamage outlines the rectangles each
    // draw redraws (a debugging aid).
    Renderer(TextureCache& textures, ViewFactory factory, Size defaultSize, bool showDamage);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // ---- the view -----------------------------------------------------------------
    std::unique_ptr<View> createView(const std::string& title);
    // Draws into this view from now on; a view of another engine is refused with a log
    // line. What was made on the view before (its textures, canvases' targets) goes with it.
    void setView(std::unique_ptr<View> view);
    // The view drawn into; null before one is set.
    RenderView* view() const { return view_.get(); }
    // The view's device; null without a view or when it could not be made.
    RenderDevice* device() const { return view_ ? view_->device() : nullptr; }
    // The same, the view made first when none is set yet.
    RenderDevice* ensureDevice();
    // Counts the views set so far: what was made on one view is gone with the next.
    std::uint64_t viewGeneration() const { return viewGeneration_; }
    // The view's visible size in points, or the default size before there is a view.
    Size visibleSize() const { return view_ ? view_->visibleSize() : defaultSize_; }
    // Finishes the device's queued drawing.
    void flush();

    // ---- targets ------------------------------------------------------------------
    // A new target of width x height pixels on the view's device (the view made first when
    // none is set yet), fully transparent; 0 on failure, with the reason in why. It goes
    // with the view.
    TargetHandle makeTarget(int width, int height, std::string& why);
    // The target; null once its view was replaced or it was released.
    RenderTarget* target(TargetHandle handle) const;
    // Frees the target (its owner is going away).
    void releaseTarget(TargetHandle handle) { targets_.erase(handle); }
    // Draws the list into the whole target; nothing when it is gone.
    void play(TargetHandle handle, const DisplayList& list);
    // One pixel of the target, straight alpha, x, y from the top-left; transparent when it is gone.
    Color4B readPixel(TargetHandle handle, int x, int y);

    // ---- drawing ------------------------------------------------------------------
    // Draws what changed since the last draw into the view's screen and shows it; a
    // frame where nothing changed draws and shows nothing.
    void render(const FrameDraw& draw);
    // Draws what changed, then reads the screen back; an empty picture without a view.
    Picture capture(const FrameDraw& draw);
    // Draws a picture of width x height pixels (one a point) apart from the screen, on the
    // view's device, and reads it back: the screen and what the next draw redraws stay as
    // they were. Empty without a view or when the device cannot make the target.
    Picture drawApart(int width, int height, const FrameDraw& draw);
    // The next draw redraws the whole screen.
    void redrawAll() { redrawAll_ = true; }
    const DrawStats& lastDraw() const { return stats_; }
    // The operations of the last draw, in target pixels.
    const DisplayList& lastList() const { return lists_[shown_]; }
    // A fault made on purpose: each draw's damage leaves out where changed operations
    // were drawn before, so that the damage tests can show they catch it.
    void setDropOldDamage(bool on) { dropOldDamage_ = on; }

private:
    void dropView();
    // Draws what changed into the view's screen; false when there is nothing to draw into.
    bool drawChanges(const FrameDraw& draw);
    // Outlines the damaged rectangles on screen, and remembers them to be drawn over.
    void outline(RenderDevice& device, const Damage& damage);

    TextureCache& textures_;
    ViewFactory factory_;
    Size defaultSize_;
    std::unique_ptr<RenderView> view_;
    std::uint64_t viewGeneration_ = 0;
    // The targets made on the view's device, dropped before it.
    std::map<TargetHandle, std::unique_ptr<RenderTarget>> targets_;
    DisplayList lists_[2];
    int shown_ = 0;
    // The view the last list was drawn on.
    std::uint64_t listView_ = 0;
    // The draw generation of the last list; unmoved, nothing can have changed.
    std::uint64_t listGeneration_ = 0;
    bool redrawAll_ = true;
    // The last list has moving images: the next draw happens even if nothing changes, to
    // show them still.
    bool settling_ = false;
    bool showDamage_ = false;
    bool dropOldDamage_ = false;
    std::vector<PixelRect> outlined_;
    std::vector<PixelRect> unpresented_;
    DrawStats stats_;
};

}  // namespace engine
