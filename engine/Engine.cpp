// The engine and the frame: input, timers and actions, scene changes, drawing.
#include "engine/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/bridge/DesktopBridge.h"
#include "engine/bridge/ShareCard.h"
#include "engine/bridge/SharePicture.h"
#include "engine/files/FileWrite.h"
#include "engine/render/PngEncode.h"
#include "platform/Application.h"

namespace engine {
namespace {
// The desktop's and the headless backend's: the whole pack is on disk.
class AllFilesHere : public StageFiles {
public:
    bool ready(const std::string&) override { return true; }
    void awaiting(const std::string&) override {}
    void stopAwaiting() override {}
};

std::unique_ptr<Application> g_app;
SurfaceAttributes g_surface;
}  // namespace

Engine::Engine(EngineOptions options)
    : log_(trace_),
      textures_(options.assetDir),
      renderer_(textures_, options.viewFactory, options.visibleSize, options.showDamage) {
    attach(log_, textures_, particleDefinitions_, renderer_);
    trace_.setRecording(options.recordTrace);
    log_.setEcho(options.echoLog);
    audio_ = std::make_unique<AudioService>(
        options.assetDir, trace_, options.audioDevice ? std::move(options.audioDevice) : makeSilentAudioDevice());
    SharePictureSink keepPicture = options.sharePicture;
    if (!keepPicture && !options.shareFolder.empty()) keepPicture = sharePicturesSavedIn(options.shareFolder);
    bridge_ = options.bridge
                  ? std::move(options.bridge)
                  : std::make_unique<DesktopBridge>(
                        trace_, options.storeLink.empty() ? DesktopBridge::defaultStoreLink() : options.storeLink,
                        [this] { return shareCard(); }, std::move(keepPicture));
    stageFiles_ = options.stageFiles ? std::move(options.stageFiles) : std::make_unique<AllFilesHere>();
    director_ = std::make_unique<SceneStack>(renderer_, trace_, textures_);
    director_->setOnSceneChange([this] { touches_.reset(); });
    director_->setOnScenesReleased([this] { releaseImages(); });
}

Engine::~Engine() {
    // Scenes go before the view whose device their textures and canvases were made on.
    director_.reset();
    // The rest goes with the engine that was current before this one current again.
    leave();
}

// Every context is an engine's: only Engine derives from EngineContext.
Engine& Engine::current() { return static_cast<Engine&>(EngineContext::current()); }

Engine* Engine::currentOrNull() { return static_cast<Engine*>(EngineContext::currentOrNull()); }

void Engine::releaseImages() {
    textures_.purgeUnused();
    if (RenderDevice* device = renderer_.device()) device->forgetDerivedImages();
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

void Engine::queueWindowTouch(TouchPhase phase, Vec2 windowPoint, int id) {
    queueTouch(phase, touchSpaces().fromTopLeft(windowPoint), id);
}

void Engine::queueCanvasTouch(TouchPhase phase, Vec2 canvasPixel, int id) {
    queueTouch(phase, touchSpaces().fromTopLeft(canvasPixel), id);
}

void Engine::queueDesignTouch(TouchPhase phase, Vec2 designPoint, int id) {
    queueTouch(phase, touchSpaces().fromDesign(designPoint), id);
}

void Engine::frame(double dt) {
    if (!director_->animating()) return;
    ++frame_;
    trace_.setFrame(frame_);

    std::vector<TouchEvent> events;
    events.swap(input_);
    for (const TouchEvent& e : events) {
        const TouchGate::Decision admitted = gate_.admit(e, time_);
        if (admitted.cancel) touches_.cancel(*admitted.cancel);
        if (!admitted.pass) continue;
        // No touches reach any scene while a fade runs, nor a scene on its way out.
        Scene* running = director_->runningScene();
        if (running && !director_->inTransition() && !director_->runningSceneLeaving()) {
            touches_.deliver(*running, e);
        }
    }

    const long step = steps().beginStep();
    director_->stepScenes(dt, step);
    steps().endStep();
    time_ += dt;

    director_->applyPendingChanges();
    if (drawEveryFrame_) render();
    if (frameListener_) frameListener_();
}

FrameDraw Engine::scenes() {
    return [this](RenderContext& ctx) { director_->draw(ctx); };
}

void Engine::render() { renderer_.render(scenes()); }

bool Engine::writeScreenshot(const std::string& path, std::string& error) {
    const Picture shot = captureScreen();
    if (shot.empty()) {
        error = "cannot write " + path + ": the screen could not be read";
        return false;
    }
    const std::vector<std::uint8_t> png = encodePng({shot.rgba.data(), shot.width, shot.height, shot.pitch()});
    if (png.empty()) {
        error = "cannot write " + path + ": the picture could not be encoded";
        return false;
    }
    return writeWholeFile(path, png.data(), png.size(), WriteMode::Replace, error) == WriteResult::Written;
}

Picture Engine::captureScreen() { return renderer_.capture(scenes()); }

Picture Engine::shareCard() {
    Scene* running = director_->runningScene();
    if (!running) return Picture{};
    return drawShareCard(renderer_, textures_, *running, renderer_.visibleSize());
}

void Engine::enterBackground() {
    inBackground_ = true;
    // A finger down when the app leaves is cut short where it last was: no button or
    // list item under it is chosen, but its layer sees the end, so no tool stays held.
    // Touches not yet delivered are dropped with everything after them.
    input_.clear();
    touches_.cancelAll();
    gate_.reset();
    if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void Engine::enterForeground() {
    inBackground_ = false;
    if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

// ---- the platform's access points -------------------------------------------------

Director& director() { return Engine::current().director(); }
std::uint64_t drawGeneration() {
    const EngineContext* e = EngineContext::currentOrNull();
    return e ? e->drawGeneration() : 0;
}
// A node let go of after its engine has nothing left to be drawn in.
void noteDrawChange() {
    if (EngineContext* e = EngineContext::currentOrNull()) e->noteDrawChange();
}
Audio& audio() { return Engine::current().audio(); }
Bridge& bridge() { return Engine::current().bridge(); }
StageFiles& stageFiles() { return Engine::current().stageFiles(); }

void Application::install(std::unique_ptr<Application> app) { g_app = std::move(app); }
Application* Application::instance() { return g_app.get(); }
void Application::setSurfaceAttributes(const SurfaceAttributes& a) { g_surface = a; }
SurfaceAttributes Application::surfaceAttributes() { return g_surface; }

}  // namespace engine
