// What a scene cannot call though its headers name it: the nodes' drawing, per-frame steps,
// touch clipping and the list buttons' presses are the engine's (engine/nodes/NodeHooks.h).
#include <type_traits>
#include <utility>

#include "platform/Canvas.h"
#include "platform/ParticleEmitter.h"
#include "platform/Sprite.h"
#include "platform/Widgets.h"

namespace {

using engine::Affine;
using engine::Rect;
using engine::RenderContext;
using engine::Vec2;

// This is declared but never defined. It appears only inside decltype, which evaluates nothing, so
// a type needs no usable constructor to be asked about.
template <class T>
T& any();

// The primary template answers false. The specialization is chosen only when CALL is well formed
// for T, and access control is part of that check, so a private member gives false instead of a
// compile error.
#define CAN_CALL(NAME, CALL)          \
    template <class T, class = void>  \
    struct NAME : std::false_type {}; \
    template <class T>                \
    struct NAME<T, std::void_t<decltype(CALL)>> : std::true_type {};

// The arguments must keep the shape of the hooks' parameters: a call that fails to match them also
// counts as out of reach.
CAN_CALL(CanDraw, any<T>().draw(any<RenderContext>(), any<const Affine>()))
CAN_CALL(CanClip, any<const T>().clipRect(any<const Affine>(), any<Rect>()))
CAN_CALL(CanAskTouchClip, any<const T>().passesTouchesAt(Vec2{}))
CAN_CALL(CanTick, any<T>().tick(0.f))
CAN_CALL(CanStepTimers, any<T>().stepTimers(0.0, 0L))
CAN_CALL(CanStepActions, any<T>().stepActions(0.0, 0L))
CAN_CALL(CanPress, any<T>().setPressed(true))
CAN_CALL(CanReport, any<T>().report(engine::WidgetTouch::Ended))

template <class T>
constexpr bool anyHookInReach() {
    // One hook in reach is enough to make this true.
    return CanDraw<T>::value || CanClip<T>::value || CanAskTouchClip<T>::value || CanTick<T>::value ||
           CanStepTimers<T>::value || CanStepActions<T>::value || CanPress<T>::value || CanReport<T>::value;
}

// The detector itself finds a public member of the same shape.
struct Public {
    void tick(float) {}
};
// Without this check, a detector that always answered false would let every assertion below pass.
static_assert(CanTick<Public>::value, "the detector finds public members");

static_assert(!anyHookInReach<engine::Node>(), "Node's engine hooks are private");
static_assert(!anyHookInReach<engine::Layer>(), "Layer's engine hooks are private");
static_assert(!anyHookInReach<engine::Sprite>(), "Sprite's engine hooks are private");
static_assert(!anyHookInReach<engine::Canvas>(), "Canvas's engine hooks are private");
static_assert(!anyHookInReach<engine::ParticleEmitter>(), "ParticleEmitter's engine hooks are private");
static_assert(!anyHookInReach<engine::Button>(), "Button's engine hooks are private");
static_assert(!anyHookInReach<engine::ScrollView>(), "ScrollView's engine hooks are private");

}  // namespace
