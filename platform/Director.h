// The application's scene stack and frame loop, as the game sees them.
#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/Node.h"

namespace engine {

// The drawing surface: a window on the desktop, an offscreen target headless.
class View {
public:
    virtual ~View() = default;
    // Visible size in points.
    virtual Size visibleSize() const = 0;
};

class Director {
public:
    virtual ~Director() = default;

    virtual View* view() const = 0;
    // Creates the drawing surface of this backend, with a window title.
    virtual std::unique_ptr<View> createView(const std::string& title) = 0;
    virtual void setView(std::unique_ptr<View> view) = 0;
    virtual void setDisplayStats(bool on) = 0;
    // Seconds between frames.
    virtual void setAnimationInterval(double seconds) = 0;
    virtual double animationInterval() const = 0;

    // Visible size in points and its origin.
    virtual Size visibleSize() const = 0;
    virtual Vec2 visibleOrigin() const = 0;

    // Scene changes take effect at one point of the frame, after input, timers and
    // actions; they are safe to ask for from touch handlers and callbacks.
    virtual void runWithScene(std::unique_ptr<Scene> scene) = 0;
    // Replaces the top scene, inside a fade to black and back when fadeSeconds > 0.
    virtual void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0) = 0;
    // Replaces the whole stack: scenes suspended beneath the top are released too.
    virtual void replaceStack(std::unique_ptr<Scene> scene, float fadeSeconds = 0) = 0;
    virtual void pushScene(std::unique_ptr<Scene> scene) = 0;
    virtual void popScene() = 0;
    virtual Scene* runningScene() const = 0;

    // Stops and restarts the frame loop (lifecycle).
    virtual void stopAnimation() = 0;
    virtual void startAnimation() = 0;

    // Drops cached textures that no sprite holds.
    virtual void purgeUnusedTextures() = 0;
    // Renders all drawing queued so far.
    virtual void flushDrawing() = 0;
};

Director& director();

}  // namespace engine
