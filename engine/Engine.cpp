// The engine context and the frame: input, timers and actions, scene changes, drawing.
#include "engine/Engine.h"

#include <SDL_image.h>

#include <cassert>

#include "engine/DesktopBridge.h"
#include "engine/RenderContext.h"
#include "engine/StepClock.h"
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
    audio_ = std::make_unique<AudioService>(
        options.assetDir, trace_, options.audioDevice ? std::move(options.audioDevice) : makeSilentAudioDevice());
    bridge_ = options.bridge ? std::move(options.bridge)
                             : std::make_unique<DesktopBridge>(trace_, DesktopBridge::defaultStoreLink(),
                                                               options.shareFolder, [this] { return captureScreen(); });
    ViewFactory factory = options.viewFactory ? options.viewFactory
                                              : [](const std::string&, Size size) { return makeOffscreenView(size); };
    director_ = std::make_unique<SceneStack>(*this, std::move(factory), options.visibleSize);
    director_->setOnSceneChange([this] { touches_.reset(); });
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
}

bool Engine::drawInto(RenderView* view) {
    if (!view || !view->renderer()) return false;
    RenderContext ctx(view->renderer(), view->visibleSize().height);
    director_->draw(ctx);
    return true;
}

void Engine::render() {
    RenderView* view = director_->renderView();
    if (drawInto(view)) view->present();
}

bool Engine::writeScreenshot(const std::string& path) {
    SDL_Surface* shot = captureScreen();
    if (!shot) return false;
    const bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

SDL_Surface* Engine::captureScreen() {
    RenderView* view = director_->renderView();
    if (!drawInto(view)) return nullptr;
    SDL_RenderFlush(view->renderer());
    return view->capture();
}

void Engine::enterBackground() {
    inBackground_ = true;
    // A finger down when the app leaves is lifted where it last was, so no tool stays
    // held; touches not yet delivered are dropped with everything after them.
    input_.clear();
    touches_.endAll();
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
