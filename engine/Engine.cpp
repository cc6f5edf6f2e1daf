// The engine context and the frame: input, timers and actions, scene changes, drawing.
#include "engine/Engine.h"

#include <cassert>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/bridge/DesktopBridge.h"
#include "engine/bridge/SharePicture.h"
#include "engine/files/FileWrite.h"
#include "engine/frame/StepClock.h"
#include "engine/render/PngEncode.h"
#include "engine/render/RenderContext.h"
#include "platform/Application.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
std::unique_ptr<Application> g_app;
SurfaceAttributes g_surface;
}  // namespace

Engine::Engine(EngineOptions options) : log_(trace_), textures_(options.assetDir), previous_(g_current) {
    g_current = this;
    trace_.setRecording(options.recordTrace);
    log_.setEcho(options.echoLog);
    showDamage_ = options.showDamage;
    audio_ = std::make_unique<AudioService>(
        options.assetDir, trace_, options.audioDevice ? std::move(options.audioDevice) : makeSilentAudioDevice());
    SharePictureSink keepPicture = options.sharePicture;
    if (!keepPicture && !options.shareFolder.empty()) keepPicture = sharePicturesSavedIn(options.shareFolder);
    bridge_ = options.bridge ? std::move(options.bridge)
                             : std::make_unique<DesktopBridge>(
                                   trace_, DesktopBridge::defaultStoreLink(), [this] { return captureScreen(); },
                                   std::move(keepPicture));
    ViewFactory factory = options.viewFactory ? options.viewFactory
                                              : [](const std::string&, Size size) { return makeOffscreenView(size); };
    director_ = std::make_unique<SceneStack>(*this, std::move(factory), options.visibleSize);
    director_->setOnSceneChange([this] { touches_.reset(); });
    director_->setOnScenesReleased([this] { releaseImages(); });
}

Engine::~Engine() {
    director_.reset();
    g_current = previous_;
}

Engine& Engine::current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

void Engine::releaseImages() {
    textures_.purgeUnused();
    if (RenderView* view = director_->renderView()) {
        if (RenderDevice* device = view->device()) device->forgetDerivedImages();
    }
#ifdef __GLIBC__
    // The allocator keeps freed memory for reuse; a stage's images are many megabytes that
    // the next stage may never need, so they go back to the system.
    malloc_trim(0);
#endif
}

void Engine::queueTouch(TouchPhase phase, Vec2 p, int id) {
    // In the background the game takes no input; nothing is saved up for the return.
    if (inBackground_) return;
    input_.push_back(TouchEvent{phase, id, p});
}

void Engine::frame(double dt) {
    if (!director_->animating()) return;
    ++frame_;
    trace_.setFrame(frame_);

    std::vector<TouchEvent> events;
    events.swap(input_);
    for (const TouchEvent& e : events) {
        // No touches reach any scene while a fade runs, nor a scene on its way out.
        Scene* running = director_->runningScene();
        if (running && !director_->inTransition() && !director_->runningSceneLeaving()) {
            touches_.deliver(*running, e);
        }
    }

    const long step = StepClock::beginStep();
    director_->stepScenes(dt, step);
    StepClock::endStep();

    director_->applyPendingChanges();
    if (drawEveryFrame_) render();
    if (frameListener_) frameListener_();
}

bool Engine::drawInto(RenderView* view) {
    RenderDevice* device = view ? view->device() : nullptr;
    if (!device) return false;
    RenderTarget& screen = device->screen();
    const std::uint64_t generation = director_->viewGeneration();
    const bool full = redrawAll_ || listView_ != generation;
    if (!full && outlined_.empty() && drawGeneration() == listGeneration_) {
        stats_ = DrawStats{};
        return true;
    }
    const int next = 1 - shown_;
    DisplayList& list = lists_[next];
    list.clear();
    RenderContext ctx(list, screen.width(), screen.height(), &screen, view->pixelsPerPoint());
    director_->draw(ctx);

    Damage damage;
    if (full) {
        damage.add(screen.bounds());
    } else {
        diffLists(lists_[shown_], list, damage);
    }
    for (const PixelRect& r : outlined_) damage.add(r);
    outlined_.clear();
    damage.finish(screen.bounds());
    redrawAll_ = false;
    listView_ = generation;
    shown_ = next;

    stats_ = DrawStats{};
    stats_.areas = damage.rects();
    stats_.pixels = damage.area();
    for (const DrawOp& op : list.ops) {
        if (op.kind == DrawKind::Target && !op.sourceDirty.empty()) stats_.canvasWritten = true;
        for (const PixelRect& r : damage.rects()) {
            if (op.box.intersects(r)) ++stats_.ops;
        }
    }
    if (!damage.empty()) {
        device->play(screen, list, damage.rects());
        if (showDamage_) outline(*device, damage);
        unpresented_.insert(unpresented_.end(), damage.rects().begin(), damage.rects().end());
    }
    // Drawing into the screen counts as a change too; what the list shows is now drawn.
    listGeneration_ = drawGeneration();
    return true;
}

void Engine::outline(RenderDevice& device, const Damage& damage) {
    RenderTarget& screen = device.screen();
    DisplayList marks;
    RenderContext ctx(marks, screen.width(), screen.height(), &screen);
    const float h = static_cast<float>(screen.height());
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

void Engine::render() {
    RenderView* view = director_->renderView();
    if (!drawInto(view) || unpresented_.empty()) return;
    view->present(unpresented_);
    unpresented_.clear();
}

bool Engine::writeScreenshot(const std::string& path, std::string& error) {
    SDL_Surface* shot = captureScreen();
    if (!shot) {
        error = "cannot write " + path + ": the screen could not be read";
        return false;
    }
    const std::vector<std::uint8_t> png = encodePng(
        {static_cast<const std::uint8_t*>(shot->pixels), shot->w, shot->h, static_cast<std::size_t>(shot->pitch)});
    SDL_FreeSurface(shot);
    if (png.empty()) {
        error = "cannot write " + path + ": the picture could not be encoded";
        return false;
    }
    return writeWholeFile(path, png.data(), png.size(), WriteMode::Replace, error) == WriteResult::Written;
}

SDL_Surface* Engine::captureScreen() {
    RenderView* view = director_->renderView();
    if (!drawInto(view)) return nullptr;
    view->device()->flush();
    return view->device()->capture();
}

void Engine::enterBackground() {
    inBackground_ = true;
    // A finger down when the app leaves is cut short where it last was: no button or
    // list item under it is chosen, but its layer sees the end, so no tool stays held.
    // Touches not yet delivered are dropped with everything after them.
    input_.clear();
    touches_.cancelAll();
    if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void Engine::enterForeground() {
    inBackground_ = false;
    if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

// ---- the platform's access points -------------------------------------------------

Director& director() { return Engine::current().director(); }
Audio& audio() { return Engine::current().audio(); }
Bridge& bridge() { return Engine::current().bridge(); }

void Application::install(std::unique_ptr<Application> app) { g_app = std::move(app); }
Application* Application::instance() { return g_app.get(); }
void Application::setSurfaceAttributes(const SurfaceAttributes& a) { g_surface = a; }
SurfaceAttributes Application::surfaceAttributes() { return g_surface; }

}  // namespace engine
