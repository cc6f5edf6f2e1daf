// The engine's side of the nodes: drawing, per-frame steps, touch clipping and the list
// buttons' presses. Scenes see none of it: these are private members of the node classes
// in platform/, and this accessor, their only friend, is engine-only.
#pragma once

#include "platform/Node.h"
#include "platform/Widgets.h"

namespace engine {

class NodeHooks {
public:
    // Draws this node only (children are drawn by the renderer's walk).
    static void draw(Node& node, RenderContext& ctx, const Affine& world) { node.draw(ctx, world); }
    // Nodes that clip their children (for drawing and for touches) give their rectangle in
    // world space and return true.
    static bool clipRect(const Node& node, const Affine& world, Rect& out) { return node.clipRect(world, out); }
    // Whether a touch at a parent-space point may reach this node's children: false
    // outside a clipping node's rectangle.
    static bool passesTouchesAt(const Node& node, Vec2 parentPoint) { return node.passesTouchesAt(parentPoint); }
    // One step of the node's own timers, then (a separate pass) its actions and the
    // per-frame work of nodes that animate themselves (emitters, scroll views); dt in
    // seconds.
    static void stepTimers(Node& node, double dt, long stepIndex) { node.stepTimers(dt, stepIndex); }
    static void stepActions(Node& node, double dt, long stepIndex) { node.stepActions(dt, stepIndex); }
    static void tick(Node& node, float dt) { node.tick(dt); }

    // The scroll view presses its buttons and reports each event of a touch on them to
    // the button's callback, with the button as the sender.
    static void setPressed(Button& button, bool pressed) { button.setPressed(pressed); }
    static void report(Button& button, WidgetTouch kind) { button.report(kind); }
};

}  // namespace engine
