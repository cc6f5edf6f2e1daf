// Touch dispatch by drawing order, top first, with swallowing.
#include "engine/frame/TouchDispatcher.h"

#include <algorithm>

#include "engine/nodes/NodeHooks.h"

namespace engine {
namespace {

// Collects listener nodes in drawing order (bottom first). Children of a node that
// clips touches are skipped where the point lies outside its rectangle.
void collect(Node& node, Vec2 parentPoint, std::vector<Node*>& out) {
    // An invisible node takes its whole subtree out of the search.
    if (!node.isVisible()) return;
    const Vec2 local = node.nodeToParentTransform().inverse().apply(parentPoint);
    const bool childrenReachable = NodeHooks::passesTouchesAt(node, parentPoint);
    const auto& children = node.orderedChildren();
    std::size_t i = 0;
    // Children with a negative z order are drawn beneath their parent, so they are listed before
    // it: orders -1, 0 and 2 give -1, the node, 0, 2. This relies on the children being sorted.
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
        if (childrenReachable) collect(*children[i], local, out);
    }
    // Clipping bars only the children; the node's own listener is still asked.
    if (node.touchListener()) out.push_back(&node);
    for (; i < children.size(); ++i) {
        if (childrenReachable) collect(*children[i], local, out);
    }
}

}  // namespace

void TouchDispatcher::deliver(Scene& scene, const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        // A second Began with the same id drops the earlier claim without running its ended
        // handlers.
        claims_.erase(event.id);
        std::vector<Node*> order;
        collect(scene, event.location, order);
        Claim claim{{}, event.location, event.location};
        const Touch touch{event.id, event.location, event.location};
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            TouchListener* l = (*it)->touchListener();
            // A listener owns the touch only if its began handler returns true; without that
            // handler it is passed over. Several may own one touch until a swallowing owner stops
            // the search.
            if (!l || !l->began || !l->began(touch)) continue;
            claim.owners.push_back(*it);
            if (l->swallow) break;
        }
        if (!claim.owners.empty()) claims_[event.id] = std::move(claim);
        return;
    }
    auto found = claims_.find(event.id);
    if (found == claims_.end()) return;
    found->second.last = event.location;
    // A copy, because a handler may cancel or reset claims while this loop runs. An ended touch is
    // also erased beforehand, so cancelling it from a handler finds nothing.
    const Claim claim = found->second;
    if (event.phase == TouchPhase::Ended) claims_.erase(found);
    const Touch touch{event.id, event.location, claim.start};
    for (Node* owner : claim.owners) {
        // Looked up anew for each owner, since its listener may have been removed after the claim.
        TouchListener* l = owner->touchListener();
        if (!l) continue;
        if (event.phase == TouchPhase::Moved && l->moved) l->moved(touch);
        if (event.phase == TouchPhase::Ended && l->ended) l->ended(touch);
    }
}

void TouchDispatcher::endCutShort(int id, const Claim& claim) {
    const Touch touch{id, claim.last, claim.start, true};
    for (Node* owner : claim.owners) {
        TouchListener* l = owner->touchListener();
        if (l && l->ended) l->ended(touch);
    }
}

void TouchDispatcher::cancelAll() {
    // The claims are taken out before any handler runs, so none is ended twice.
    const std::map<int, Claim> open = std::move(claims_);
    // A moved-from map is not guaranteed to be empty, hence the explicit clear.
    claims_.clear();
    for (const auto& [id, claim] : open) endCutShort(id, claim);
}

void TouchDispatcher::cancel(int id) {
    auto found = claims_.find(id);
    if (found == claims_.end()) return;
    const Claim claim = std::move(found->second);
    // Erased before the handlers run, so a handler that cancels the same id does not end it twice.
    claims_.erase(found);
    endCutShort(id, claim);
}

}  // namespace engine
