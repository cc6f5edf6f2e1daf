// Scene changes at one point of the frame; replaced and popped scenes are released.
#include "engine/frame/SceneStack.h"

#include <algorithm>

#include "engine/diag/Trace.h"
#include "engine/frame/StepClock.h"
#include "engine/nodes/NodeHooks.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Holds the scenes as a stack whose top is the running one, and changes them only between steps.
// Requests are queued with the leaving scene marked, and the queue is later drained in order by
// taking each change out and applying it: ownership moves, the old scene is released or kept for a
// fade, then the new top is entered. Stepping walks the running scene's tree twice, timers first,
// and moves the fade forward. Drawing picks the outgoing or the running scene by how far the fade
// has come.
void stepTree(Node& node, double dt, long stepIndex, bool timers) {
    if (timers) {
        NodeHooks::stepTimers(node, dt, stepIndex);
    } else {
        NodeHooks::stepActions(node, dt, stepIndex);
        NodeHooks::tick(node, static_cast<float>(dt));
    }
    // Children added by this step are visited from the next frame on.
    const std::size_t count = node.children().size();
    // The node is stepped before its children, and the count is read after that step, so children
    // that the node itself has just added are included while those added during this loop are not.
    for (std::size_t i = 0; i < count; ++i) stepTree(*node.children()[i], dt, stepIndex, timers);
}

}  // namespace

SceneStack::SceneStack(Renderer& renderer, Trace& trace, TextureCache& textures)
    : renderer_(renderer), trace_(trace), textures_(textures) {}

SceneStack::~SceneStack() {
    // Scenes go while the callbacks and the other members still exist. The release callback is not
    // run here, since nothing passes through release().
    pending_.clear();
    transition_.outgoing.reset();
    stack_.clear();
}

View* SceneStack::view() const { return renderer_.view(); }

std::unique_ptr<View> SceneStack::createView(const std::string& title) { return renderer_.createView(title); }

void SceneStack::setView(std::unique_ptr<View> view) { renderer_.setView(std::move(view)); }

Size SceneStack::visibleSize() const { return renderer_.visibleSize(); }

Scene* SceneStack::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

// With nothing running and nothing queued the scene is applied at once, so it is already running
// and entered when this returns. Otherwise it becomes an ordinary replacement without a fade, and
// is dropped if the running scene is already leaving.
void SceneStack::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) {
        logError("runWithScene: no scene");
        return;
    }
    if (stack_.empty() && pending_.empty()) {
        apply(Change{Op::Push, std::move(scene), 0});
        return;
    }
    replaceScene(std::move(scene), 0);
}

void SceneStack::replaceScene(std::unique_ptr<Scene> scene, float fade) {
    if (scene) request(Change{Op::Replace, std::move(scene), fade}, "replaceScene");
}

void SceneStack::replaceStack(std::unique_ptr<Scene> scene, float fade) {
    if (scene) request(Change{Op::ReplaceStack, std::move(scene), fade}, "replaceStack");
}

void SceneStack::pushScene(std::unique_ptr<Scene> scene) {
    if (scene) request(Change{Op::Push, std::move(scene), 0}, "pushScene");
}

void SceneStack::popScene() { request(Change{Op::Pop, nullptr, 0}, "popScene"); }

void SceneStack::request(Change change, const char* what) {
    // A scene on its way out asks for nothing more: a timer or a tap that fires after
    // its replacement was asked for would otherwise act on the scene that follows it.
    if (runningSceneLeaving()) {
        logDebug("%s: %s is on its way out; the change is dropped", what, leaving_->className().c_str());
        return;
    }
    // A push keeps the running scene on the stack, so it is not marked and may ask for more. A
    // replace or pop marks it now, though the change itself waits in the queue.
    if (change.op != Op::Push) leaving_ = runningScene();
    pending_.push_back(std::move(change));
}

void SceneStack::stopAnimation() {
    if (!animating_) return;
    animating_ = false;
    trace_.emit("loop", {{"op", "stop"}});
}

void SceneStack::startAnimation() {
    if (animating_) return;
    animating_ = true;
    trace_.emit("loop", {{"op", "start"}});
}

void SceneStack::purgeUnusedTextures() { textures_.purgeUnused(); }

void SceneStack::flushDrawing() { renderer_.flush(); }

void SceneStack::stepScenes(double dt, long stepIndex) {
    // The scene fading out stands still under the fade, and so does a running scene
    // from the moment it asks to leave (a timer of its own may ask between the passes).
    for (bool timers : {true, false}) {
        Scene* running = runningScene();
        // A timer that asks for a replacement does not stop the walk it runs in, but the action
        // pass that follows is skipped.
        if (running && !runningSceneLeaving()) stepTree(*running, dt, stepIndex, timers);
    }
    if (inTransition()) {
        // The fade darkens or lightens every frame it runs.
        noteDrawChange();
        transition_.elapsed += dt;
        // The tolerance absorbs rounding: thirty steps of 1/60 s may sum to slightly under a 0.5 s
        // fade, which would otherwise last a thirty-first step.
        if (transition_.elapsed + kStepTimeEpsilon >= transition_.duration) finishTransition();
    }
}

void SceneStack::applyPendingChanges() {
    // A change may be asked for while another applies (an onEnter that replaces).
    while (!pending_.empty()) {
        // The change leaves the queue before it is applied, because onEnter may append to the
        // queue and move its elements.
        Change change = std::move(pending_.front());
        pending_.erase(pending_.begin());
        apply(std::move(change));
    }
}

// Ends a fade that has run its time or that a new change cuts short. The outgoing scene is moved
// out first, so inTransition() is already false when the scene is destroyed and the callback runs.
void SceneStack::finishTransition() {
    noteDrawChange();
    std::vector<std::unique_ptr<Scene>> outgoing;
    outgoing.push_back(std::move(transition_.outgoing));
    transition_.elapsed = transition_.duration = 0;
    release(std::move(outgoing));
}

void SceneStack::release(std::vector<std::unique_ptr<Scene>> scenes) {
    // The scenes are destroyed before the callback, so whatever they owned is gone by the time it
    // runs.
    scenes.clear();
    if (onScenesReleased_) onScenesReleased_();
}

void SceneStack::traceScene(const char* op, const Scene* scene, float fade) {
    trace_.emit("scene", {{"op", op}, {"scene", scene ? scene->className() : std::string()}, {"fade", fade}});
}

void SceneStack::apply(Change change) {
    // There is room for one outgoing scene only, so a fade still running is ended before the next
    // change.
    if (inTransition()) finishTransition();
    // Cleared before the old scene can be freed, so the mark never outlives it. A pop refused
    // below has cleared it too, and the scene is stepped again.
    if (change.op != Op::Push) leaving_ = nullptr;
    std::vector<std::unique_ptr<Scene>> released;
    switch (change.op) {
        case Op::Push: {
            const bool first = stack_.empty();
            stack_.push_back(std::move(change.scene));
            traceScene(first ? "run" : "push", stack_.back().get(), 0);
            break;
        }
        case Op::Replace:
        case Op::ReplaceStack: {
            std::unique_ptr<Scene> old;
            if (!stack_.empty()) {
                old = std::move(stack_.back());
                stack_.pop_back();
            }
            // The scenes beneath are released at once even with a fade; only the old top is kept
            // to be shown.
            if (change.op == Op::ReplaceStack) {
                for (auto& beneath : stack_) released.push_back(std::move(beneath));
                stack_.clear();
            }
            stack_.push_back(std::move(change.scene));
            traceScene("replace", stack_.back().get(), change.fade);
            // The new scene is already on top and running while the old one fades. With no old
            // scene there is nothing to fade from, and the change is immediate.
            if (change.fade > 0 && old) {
                transition_.outgoing = std::move(old);
                transition_.duration = change.fade;
            } else if (old) {
                released.push_back(std::move(old));
            }
            break;
        }
        case Op::Pop: {
            if (stack_.size() < 2) {
                logError("popScene: there is no scene beneath to return to");
                return;
            }
            released.push_back(std::move(stack_.back()));
            stack_.pop_back();
            traceScene("pop", stack_.back().get(), 0);
            break;
        }
    }
    // Released only once the stack has its new shape, so the callback sees the new running scene.
    if (!released.empty()) release(std::move(released));
    noteDrawChange();
    if (onSceneChange_) onSceneChange_();
    // Comes last, when the stack and both callbacks are done, so changes asked for here start from
    // a settled state. A scene uncovered by a pop is entered again as well.
    stack_.back()->onEnter();
}

void SceneStack::draw(RenderContext& ctx) {
    ctx.clear({0, 0, 0, 255});
    Scene* shown = runningScene();
    float black = 0;
    if (inTransition()) {
        // The first half darkens the outgoing scene and the second lightens the running one. For a
        // 1 s fade, black is 0.5 at 0.25 s, 1 at 0.5 s and 0.5 again at 0.75 s. The half is never
        // zero, as a fade starts only with a positive duration.
        const double half = transition_.duration / 2;
        if (transition_.elapsed < half) {
            shown = transition_.outgoing.get();
            black = static_cast<float>(transition_.elapsed / half);
        } else {
            black = static_cast<float>(1.0 - (transition_.elapsed - half) / half);
        }
    }
    if (shown) renderTree(ctx, *shown, Affine{});
    if (black > 0) {
        ctx.setNode(0);
        const Size s = visibleSize();
        // Clamped before the cast, so the result stays within a byte: 0.5 gives 127.
        const auto alpha = static_cast<std::uint8_t>(std::clamp(black, 0.f, 1.f) * 255.f);
        ctx.fillRect(Rect{{0, 0}, s}, {0, 0, 0, alpha}, true);
    }
}

}  // namespace engine
