// The director: the scene stack, the fade transition and the frame loop switch; it draws
// the running scene and its fade for the engine's renderer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Director.h"

namespace engine {

class Renderer;
class TextureCache;
class Trace;
class RenderContext;

class SceneStack : public Director {
public:
    // The stack draws through the renderer, traces its changes and purges textures.
    SceneStack(Renderer& renderer, Trace& trace, TextureCache& textures);
    ~SceneStack() override;

    // The view is the engine's renderer's.
    View* view() const override;
    std::unique_ptr<View> createView(const std::string& title) override;
    void setView(std::unique_ptr<View> view) override;
    // This engine draws no statistics overlay, so there is nothing to switch.
    void setDisplayStats(bool) override {}
    void setAnimationInterval(double seconds) override { interval_ = seconds; }
    double animationInterval() const override { return interval_; }
    Size visibleSize() const override;
    Vec2 visibleOrigin() const override { return {0, 0}; }

    void runWithScene(std::unique_ptr<Scene> scene) override;
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) override;
    void replaceStack(std::unique_ptr<Scene> scene, float fadeSeconds) override;
    void pushScene(std::unique_ptr<Scene> scene) override;
    void popScene() override;
    Scene* runningScene() const override;

    void stopAnimation() override;
    void startAnimation() override;
    bool animating() const { return animating_; }

    void purgeUnusedTextures() override;
    void flushDrawing() override;

    // Engine side of the frame.
    bool inTransition() const { return transition_.outgoing != nullptr; }
    // Whether the running scene has asked to be replaced or popped; it takes no more
    // touches, timers or actions, and its further scene changes are dropped.
    bool runningSceneLeaving() const { return leaving_ != nullptr && leaving_ == runningScene(); }
    // Steps timers, then actions and self-animating nodes, of the running scene.
    void stepScenes(double dt, long stepIndex);
    // Applies the scene changes asked for since the last call, in order.
    void applyPendingChanges();
    // Draws the running scene (and the fade) into ctx.
    void draw(RenderContext& ctx);
    // Called after every change of the running scene.
    void setOnSceneChange(std::function<void()> fn) { onSceneChange_ = std::move(fn); }
    // Called once scenes have been released (replaced, popped, or faded out), with all
    // they owned.
    void setOnScenesReleased(std::function<void()> fn) { onScenesReleased_ = std::move(fn); }
    const std::vector<std::unique_ptr<Scene>>& stack() const { return stack_; }

private:
    enum class Op { Replace, ReplaceStack, Push, Pop };
    struct Change {
        Op op;
        std::unique_ptr<Scene> scene;
        float fade = 0;
    };
    struct Transition {
        std::unique_ptr<Scene> outgoing;
        double elapsed = 0;
        double duration = 0;
    };

    // Queues a change unless the running scene is already on its way out.
    void request(Change change, const char* what);
    void apply(Change change);
    void finishTransition();
    // Releases the scenes and says so.
    void release(std::vector<std::unique_ptr<Scene>> scenes);
    void traceScene(const char* op, const Scene* scene, float fade);

    Renderer& renderer_;
    Trace& trace_;
    TextureCache& textures_;
    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<Change> pending_;
    // The scene a queued replace or pop takes away; null when none is queued.
    const Scene* leaving_ = nullptr;
    Transition transition_;
    std::function<void()> onSceneChange_;
    std::function<void()> onScenesReleased_;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
};

}  // namespace engine
