// The engine: owns the services behind the platform interfaces and runs one frame at a
// time. One engine is current at a time (tests make a fresh one each). The mains, the
// backends and the tests compose it here; the engine's own parts reach it through
// EngineContext.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/audio/AudioService.h"
#include "engine/bridge/DesktopBridge.h"
#include "engine/diag/LogService.h"
#include "engine/diag/Trace.h"
#include "engine/frame/SceneStack.h"
#include "engine/frame/TouchDispatcher.h"
#include "engine/frame/TouchGate.h"
#include "engine/frame/TouchSpaces.h"
#include "engine/nodes/ParticleDefinitionCache.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "platform/Bridge.h"
#include "platform/StageFiles.h"

namespace engine {

struct EngineOptions {
    // Visible size in points of the view the backend creates.
    Size visibleSize = kDesignSize;
    std::string assetDir;
    // Makes the drawing surface: offscreen (the headless backend's) unless another is set.
    ViewFactory viewFactory = [](const std::string&, Size size) { return makeOffscreenView(size); };
    // Plays sound; silent when unset.
    std::unique_ptr<AudioDevice> audioDevice;
    // Ads and sharing; the desktop stand-in when unset.
    std::unique_ptr<Bridge> bridge;
    // The link the desktop stand-in sends with a share; DesktopBridge::defaultStoreLink() when empty.
    std::string storeLink;
    // Which scenes' files have arrived; all of them, always, when unset.
    std::unique_ptr<StageFiles> stageFiles;
    // Where the desktop stand-in saves the card of each share; nothing is saved when empty.
    std::string shareFolder;
    // What takes each share's picture instead (the browser's share sheet).
    SharePictureSink sharePicture;
    bool echoLog = false;
    // Outline the rectangles each frame redraws (a debugging aid).
    bool showDamage = false;
    // Keep trace events in memory (tests read them).
    bool recordTrace = false;
};

class Engine : public EngineContext {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    SceneStack& director() { return *director_; }
    AudioService& audio() { return *audio_; }
    Bridge& bridge() { return *bridge_; }
    StageFiles& stageFiles() { return *stageFiles_; }
    Trace& trace() { return trace_; }

    // Queues a touch event of finger `id`, delivered by the next frame; one entry for each
    // space a point arrives in (TouchSpaces.h), all mapped here to screen points. Backends
    // pass every finger: the engine keeps one at a time as the game's touch.
    // In screen points (y up from the bottom left).
    void queueTouch(TouchPhase phase, Vec2 screenPoint, int id = 0);
    // In the window's logical coordinates: screen points from its top left, y down.
    void queueWindowTouch(TouchPhase phase, Vec2 windowPoint, int id);
    // In the page canvas's pixels from its top left, y down (one pixel a screen point).
    void queueCanvasTouch(TouchPhase phase, Vec2 canvasPixel, int id);
    // In design units (y up), as replay scripts, tests and benchmarks give them.
    void queueDesignTouch(TouchPhase phase, Vec2 designPoint, int id = 0);
    // One frame: input, timers and actions, scene changes, drawing (when asked).
    // Does nothing while the frame loop is stopped.
    void frame(double dt);
    long frameIndex() const { return frame_; }
    // Draw every frame (the window) or only on request (headless).
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    // Draws what changed in the running scene since the last draw into the view's screen
    // and shows it; a frame where nothing changed draws and shows nothing.
    void render();
    // Called at the end of every frame (tools and tests watch frames through it).
    void setFrameListener(std::function<void()> fn) { frameListener_ = std::move(fn); }
    // Draws and writes the frame as a PNG file; false, with the reason in error, when the
    // screen cannot be read or the file cannot be written whole (nothing is left of it then).
    bool writeScreenshot(const std::string& path, std::string& error);
    // Draws and reads the frame back; an empty picture without a view.
    Picture captureScreen();
    // The share card of the running scene (ShareCard.h); empty without a view or a scene.
    Picture shareCard();

    // Lifecycle events from the host, forwarded to the application. Entering the
    // background cancels the touches in progress and drops input until the foreground.
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return inBackground_; }

private:
    // After scenes were released: drops the images nothing holds any more, what the device
    // made from them, and gives the freed memory back.
    void releaseImages();
    // What the screen shows: the running scene and its fade.
    FrameDraw scenes();
    TouchSpaces touchSpaces() const { return TouchSpaces{renderer_.visibleSize()}; }

    Trace trace_;
    LogService log_;
    TextureCache textures_;
    ParticleDefinitionCache particleDefinitions_;
    Renderer renderer_;
    std::unique_ptr<AudioService> audio_;
    std::unique_ptr<Bridge> bridge_;
    std::unique_ptr<StageFiles> stageFiles_;
    std::unique_ptr<SceneStack> director_;
    TouchGate gate_;
    TouchDispatcher touches_;
    std::vector<TouchEvent> input_;
    long frame_ = 0;
    // Game seconds run so far (the touch gate's clock).
    double time_ = 0;
    bool drawEveryFrame_ = false;
    std::function<void()> frameListener_;
    bool inBackground_ = false;
};

}  // namespace engine
