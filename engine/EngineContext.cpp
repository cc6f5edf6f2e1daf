// Which engine context is current, and handing it back when an engine ends.
#include "engine/EngineContext.h"

#include <cassert>

namespace engine {
namespace {
// Null when no context is current; the others chain back through previous_, newest first.
EngineContext* g_current = nullptr;
}  // namespace

EngineContext::EngineContext() : previous_(g_current), current_(true) { g_current = this; }

EngineContext::~EngineContext() { leave(); }

void EngineContext::attach(LogService& log, TextureCache& textures, ParticleDefinitionCache& particleDefinitions,
                           Renderer& renderer) {
    // Only addresses are kept: the services stay the engine's members and are destroyed before
    // this base.
    log_ = &log;
    textures_ = &textures;
    particleDefinitions_ = &particleDefinitions;
    renderer_ = &renderer;
}

void EngineContext::leave() {
    // ~Engine leaves before its members are destroyed, then the base destructor calls again; that
    // second call must change nothing.
    if (!current_) return;
    current_ = false;
    g_current = previous_;
}

EngineContext& EngineContext::current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

EngineContext* EngineContext::currentOrNull() { return g_current; }

}  // namespace engine
