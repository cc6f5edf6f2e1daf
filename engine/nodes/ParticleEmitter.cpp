// Particle emitters: particles in the emitter's own space, simulated per frame from a
// seeded stream of their own, drawn as one batch of tinted quads.
#include "platform/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/nodes/ParticleDefinitionCache.h"
#include "engine/nodes/SeededRandom.h"
#include "engine/render/ImageDecode.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Emits, moves and draws particles from a definition copied out of the engine's cache. Each tick
// ages and moves the living particles, removes the expired ones, then emits what the rate has made
// due; draw turns the survivors into world-space quads. The active flag governs emission alone, so
// particles already out live on after a stop. An emitter whose definition could not be read is
// still a usable node, but never becomes active.
constexpr double kTimeEpsilon = 1e-9;
constexpr float kDegrees = static_cast<float>(M_PI / 180.0);

// Current size and colour are not stored: draw works them out from age / life.
struct Particle {
    Vec2 position;   // emitter space, points
    Vec2 velocity;   // points per second
    double age = 0;  // seconds; double, so that a life of whole frames ends on its frame
    double life = 1;
    float startSize = 0;
    float rotation = 0;  // degrees, clockwise
};

// A soft white disc, the particle image of definitions that name none.
std::shared_ptr<Texture> makeDot() {
    constexpr int kSide = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return nullptr;
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSide; ++x) {
            // Measured from the pixel's centre, which keeps the disc symmetric about the middle of
            // the image.
            const float dx = static_cast<float>(x) + 0.5f - kSide / 2.f;
            const float dy = static_cast<float>(y) + 0.5f - kSide / 2.f;
            // Alpha is full up to 12 pixels from the centre and fades to nothing at 16; at 14 it
            // is (16 - 14) / 4 = 0.5, stored as 127.
            const float edge = std::clamp((kSide / 2.f - std::hypot(dx, dy)) / 4.f, 0.f, 1.f);
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(edge * 255.f));
        }
    }
    return std::make_shared<Texture>(decodedImageOf(s));
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rounds to nearest, so 0.5 becomes 128, and clamps first so that a value beyond the unit range
// cannot wrap in the byte.
Uint8 channel(float unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.f, 1.f) * 255.f)); }

}  // namespace

struct ParticleEmitter::Impl {
    // Set once a definition has been read; resetSystem relies on it to leave a failed emitter
    // inactive.
    bool valid = false;
    bool active = false;
    ParticleDefinition def;
    SeededRandom random{0};
    std::shared_ptr<Texture> texture;
    std::vector<Particle> particles;
    std::vector<ColouredQuad> quads;  // reused by every draw
    double elapsed = 0;               // seconds of emission so far
    // Carries fractions between steps: at 30 particles a second and 60 steps a second each step
    // adds 0.5, so one particle comes out every second step.
    double owed = 0;                  // particles due but not yet emitted

    void emitOne() {
        Particle p;
        // Six random values are drawn per particle in a fixed order, x before y because braces
        // evaluate left to right. Adding or moving a draw changes every later particle of the
        // stream.
        p.position = {def.positionVarianceX * random.symmetric(), def.positionVarianceY * random.symmetric()};
        const float angle = (def.angle + def.angleVariance * random.symmetric()) * kDegrees;
        const float speed = def.speed + def.speedVariance * random.symmetric();
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.life = std::max(0.f, def.life + def.lifeVariance * random.symmetric());
        p.startSize = std::max(0.f, def.startSize + def.startSizeVariance * random.symmetric());
        particles.push_back(p);
    }

    void step(float dt) {
        for (Particle& p : particles) {
            p.age += dt;
            // Velocity changes before position uses it: from rest, gravityY -100 and dt 0.1 give a
            // velocity of -10 and a move of -1.
            p.velocity.x += def.gravityX * dt;
            p.velocity.y += def.gravityY * dt;
            p.position.x += p.velocity.x * dt;
            p.position.y += p.velocity.y * dt;
            p.rotation += def.rotationPerSecond * dt;
        }
        // Expired particles go before emission, so their room can be filled in the same step. New
        // particles first move on the next one.
        particles.erase(std::remove_if(particles.begin(), particles.end(),
                                       [](const Particle& p) { return p.age + kTimeEpsilon >= p.life; }),
                        particles.end());
        if (!active) return;
        elapsed += dt;
        owed += static_cast<double>(def.particlesPerSecond()) * dt;
        const auto room = static_cast<std::size_t>(def.maxParticles);
        while (owed + kTimeEpsilon >= 1 && particles.size() < room) {
            emitOne();
            owed -= 1;
        }
        // A full system does not save up a burst for when room comes free.
        owed = std::min(owed, 1.0);
        // Checked after emission, so the step that reaches the duration still emits its share. A
        // duration of 0 ends after one step.
        if (def.duration >= 0 && elapsed + kTimeEpsilon >= def.duration) active = false;
    }
};

std::unique_ptr<ParticleEmitter> ParticleEmitter::create(const std::string& plistFile) {
    std::unique_ptr<ParticleEmitter> emitter(new ParticleEmitter());
    emitter->file_ = plistFile;
    Impl& impl = *emitter->impl_;
    EngineContext& engine = EngineContext::current();
    TextureCache& cache = engine.textures();
    const ParticleDefinition* def = engine.particleDefinitions().get(plistFile, cache.pathOf(plistFile));
    if (!def) return emitter;
    impl.def = *def;
    impl.valid = impl.active = true;
    // Seeded from the file name, so emitters of one file start from the same seed.
    impl.random = SeededRandom(SeededRandom::seedFor(plistFile));
    if (!impl.def.texture.empty()) impl.texture = cache.get(impl.def.texture);
    // Also covers a named image for which the cache gives nothing.
    if (!impl.texture) impl.texture = makeDot();
    return emitter;
}

ParticleEmitter::ParticleEmitter() : impl_(std::make_unique<Impl>()) {}
ParticleEmitter::~ParticleEmitter() = default;

// The random stream is not reseeded, so a restarted emitter continues it instead of repeating its
// first run.
void ParticleEmitter::resetSystem() {
    impl_->particles.clear();
    impl_->elapsed = impl_->owed = 0;
    impl_->active = impl_->valid;
}

void ParticleEmitter::stopSystem() { impl_->active = false; }

bool ParticleEmitter::isActive() const { return impl_->active; }

int ParticleEmitter::particleCount() const { return static_cast<int>(impl_->particles.size()); }

void ParticleEmitter::tick(float dt) {
    // Taken before the step, so that the step removing the last particle still notes a change and
    // the picture is redrawn without it.
    const bool hadParticles = !impl_->particles.empty();
    impl_->step(dt);
    if (hadParticles || !impl_->particles.empty()) noteDrawChange();
}

void ParticleEmitter::draw(RenderContext& ctx, const Affine& world) {
    if (impl_->particles.empty() || !impl_->texture) return;
    const ParticleDefinition& d = impl_->def;
    // The node's opacity is folded into each quad's alpha, as drawQuads is given no opacity of its
    // own.
    const float fade = static_cast<float>(opacity()) / 255.f;
    std::vector<ColouredQuad>& quads = impl_->quads;
    quads.clear();
    for (const Particle& p : impl_->particles) {
        const float t = static_cast<float>(std::clamp(p.age / p.life, 0.0, 1.0));
        // Half the side, as corners are offsets from the centre: shrinking from 16 to 0, a
        // particle midway through its life has side 8 and half 4.
        const float half = lerp(p.startSize, d.endSize, t) / 2;
        const float cs = std::cos(p.rotation * kDegrees), sn = std::sin(p.rotation * kDegrees);
        ColouredQuad q;
        const Vec2 offsets[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        for (int i = 0; i < 4; ++i) {
            // Clockwise by the particle's rotation, as nodes turn.
            const Vec2 o{offsets[i].x * cs + offsets[i].y * sn, -offsets[i].x * sn + offsets[i].y * cs};
            // Corners are transformed here, which lets all the particles go out in one drawQuads
            // call without a transform.
            q.corners[i] = world.apply({p.position.x + o.x, p.position.y + o.y});
        }
        q.colour = {channel(lerp(d.startColor.r, d.endColor.r, t)), channel(lerp(d.startColor.g, d.endColor.g, t)),
                    channel(lerp(d.startColor.b, d.endColor.b, t)),
                    channel(lerp(d.startColor.a, d.endColor.a, t) * fade)};
        quads.push_back(q);
    }
    ctx.drawQuads(*impl_->texture, quads);
}

}  // namespace engine
