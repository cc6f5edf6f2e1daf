// What the engine's own parts (nodes, textures, canvases, the log) reach of the engine that
// is running: the serials, the step clock, the texture cache, the particle definitions read,
// the log, the renderer and the draw generation. The engine's sources include this; Engine.h, which composes the whole
// engine, is for the mains, the backends and the tests.
#pragma once

#include <cstdint>

#include "engine/frame/StepClock.h"

namespace engine {

class LogService;
class ParticleDefinitionCache;
class Renderer;
class TextureCache;

class EngineContext {
public:
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The running engine's context (one is current at a time; tests make a fresh one each).
    static EngineContext& current();
    static EngineContext* currentOrNull();

    // Numbers unique for this engine's life: a new node's serial and its place among
    // children of equal z-order, a new texture's serial (display lists compare what drew,
    // not addresses).
    std::uint64_t nextNodeSerial() { return ++nodeSerial_; }
    long nextArrival() { return ++arrival_; }
    std::uint64_t nextTextureSerial() { return ++textureSerial_; }
    // Counts the changes that may alter what is drawn (platform/Node.h); a frame that
    // finds it where it was draws nothing.
    std::uint64_t drawGeneration() const { return drawGeneration_; }
    void noteDrawChange() { ++drawGeneration_; }
    // Which action and timer step is running.
    StepClock& steps() { return steps_; }

    TextureCache& textures() { return *textures_; }
    ParticleDefinitionCache& particleDefinitions() { return *particleDefinitions_; }
    LogService& log() { return *log_; }
    // The view, its device and what the last draw showed.
    Renderer& renderer() { return *renderer_; }

protected:
    // Becomes current at once, so that whatever the engine makes while it is put together
    // counts in its own serials.
    EngineContext();
    ~EngineContext();
    // The services the engine owns, handed in once they are made.
    void attach(LogService& log, TextureCache& textures, ParticleDefinitionCache& particleDefinitions,
                Renderer& renderer);
    // Hands being current back to the context that was current before this one.
    void leave();

private:
    std::uint64_t nodeSerial_ = 0;
    long arrival_ = 0;
    std::uint64_t textureSerial_ = 0;
    std::uint64_t drawGeneration_ = 0;
    StepClock steps_;
    LogService* log_ = nullptr;
    TextureCache* textures_ = nullptr;
    ParticleDefinitionCache* particleDefinitions_ = nullptr;
    Renderer* renderer_ = nullptr;
    EngineContext* previous_ = nullptr;
    bool current_ = false;
};

}  // namespace engine
