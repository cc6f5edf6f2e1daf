// Display lists played through an SDL renderer: plain copies where a quad is axis-aligned,
// textured geometry where it is turned. Used where a GPU renderer draws (GL, WebGL).
#include "engine/render/sdl/SdlDevice.h"

#include <algorithm>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// The two triangles of a quad whose corners run around it.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Blend leaves the switch instead of returning, so it shares the final return with a value outside
// the enum, and the function has a result for whatever it is given.
SDL_BlendMode toSdl(BlendMode m) {
    switch (m) {
        case BlendMode::Replace:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Blend:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_FPoint point(Vec2 p) { return {p.x, p.y}; }

// An image uploaded to the renderer, freed with the image or when the renderer goes.
class Upload : public Texture::DeviceCopy {
public:
    explicit Upload(SDL_Texture* texture) : texture_(texture) {}
    ~Upload() override { SDL_DestroyTexture(texture_); }
    Upload(const Upload&) = delete;
    Upload& operator=(const Upload&) = delete;
    SDL_Texture* texture() const { return texture_; }

private:
    SDL_Texture* texture_;
};

// Owns its texture, when it has one. The device's methods reach the texture by static_cast from
// RenderTarget, with no check, so a target must only be handed to the kind of device that made it.
class SdlTarget : public RenderTarget {
public:
    // texture is null for the renderer's own target. alive turns false with the
    // renderer, which frees its textures itself.
    SdlTarget(int w, int h, SDL_Texture* texture, std::shared_ptr<bool> alive)
        : RenderTarget(w, h), texture_(texture), alive_(std::move(alive)) {}
    ~SdlTarget() override {
        // Both tests matter: the renderer's own target has no texture to free, and once the flag
        // is false the texture is left to the renderer. The flag is shared, so it can still be
        // read after the device itself is gone.
        if (texture_ && *alive_) SDL_DestroyTexture(texture_);
    }
    SDL_Texture* texture() const { return texture_; }

private:
    SDL_Texture* texture_;
    std::shared_ptr<bool> alive_;
};

// Binds a target for one operation and puts back the renderer's previous target and
// clip. Returning to the renderer's own target makes SDL restore its viewport, clip and
// logical scale itself; a previous texture target needs its clip back.
class Binding {
public:
    Binding(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
        // The clip is read before the target changes, because SDL keeps the clip with the current
        // target and the old one could not be asked for afterwards.
        clipWasOn_ = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
        SDL_RenderGetClipRect(renderer, &clip_);
        if (previous_ != target) SDL_SetRenderTarget(renderer, target);
        changed_ = previous_ != target;
    }
    ~Binding() {
        if (changed_) SDL_SetRenderTarget(renderer_, previous_);
        // With the target unchanged the operation may have moved the clip, so it is put back. With
        // the target changed, only a previous texture needs this, and it has to follow the switch
        // back or the clip would land on the wrong target. Draw colour and blend modes are not
        // restored, so drawing code sets the ones it depends on.
        if (!changed_ || previous_) SDL_RenderSetClipRect(renderer_, clipWasOn_ ? &clip_ : nullptr);
    }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
    SDL_Rect clip_{};
    bool clipWasOn_ = false;
    bool changed_ = false;
};

class SdlDevice : public RenderDevice {
public:
    SdlDevice(SDL_Renderer* renderer, int w, int h, bool screenIsTexture)
        : renderer_(renderer), alive_(std::make_shared<bool>(true)) {
        SDL_Texture* tex = nullptr;
        if (screenIsTexture) {
            // If the texture cannot be made, tex stays null and the screen becomes the renderer's
            // own target, just as when screenIsTexture is false; present() tells the two cases
            // apart by that pointer.
            tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            // With no blending, present() copies the screen's pixels to the window as they are,
            // whatever alpha the drawing left in them.
            if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        }
        screen_ = std::make_unique<SdlTarget>(w, h, tex, alive_);
        Binding bound(renderer_, tex);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // This body runs before the members are destroyed, so screen_ already sees false and leaves
    // its texture to the renderer, as does any target that outlives the device.
    ~SdlDevice() override { *alive_ = false; }

    RenderTarget& screen() override { return *screen_; }

    std::unique_ptr<RenderTarget> makeTarget(int w, int h, std::string& why) override {
        SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!tex) {
            why = SDL_GetError();
            return nullptr;
        }
        // Unlike the screen, such a target starts fully transparent and is later drawn over other
        // content, so its texture blends. drawImage() sets the mode again from each op.
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        Binding bound(renderer_, tex);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderClear(renderer_);
        return std::make_unique<SdlTarget>(w, h, tex, alive_);
    }

    // Plays the whole list once per area, in list order, so later ops cover earlier ones within
    // each area. No areas means the whole target. A pixel lying in two areas receives its ops
    // twice.
    void play(RenderTarget& target, const DisplayList& list, const std::vector<PixelRect>& areas) override {
        auto& t = static_cast<SdlTarget&>(target);
        Binding bound(renderer_, t.texture());
        const std::vector<PixelRect> whole{target.bounds()};
        for (const PixelRect& area : areas.empty() ? whole : areas) {
            for (const DrawOp& op : list.ops) {
                // The op may draw only where its own clip and the area meet; an op whose box
                // misses that is skipped without touching the renderer.
                const PixelRect clip = op.clip.intersect(area);
                if (!op.box.intersects(clip)) continue;
                // PixelRect holds two edges and SDL wants a size: x0 = 10 and x1 = 30 become x =
                // 10 and w = 20.
                const SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
                SDL_RenderSetClipRect(renderer_, &r);
                draw(list, op);
                // Reports just the part of the op's box that the clip let through, not the whole
                // box.
                target.touched(op.box.intersect(clip));
            }
        }
    }

    Color4B readPixel(RenderTarget& target, int x, int y) override {
        Binding bound(renderer_, static_cast<SdlTarget&>(target).texture());
        const SDL_Rect px{x, y, 1, 1};
        // Starting from zeros means a read that delivers nothing answers transparent black rather
        // than stray memory. RGBA32 names the byte order in memory, so the four bytes are r, g, b,
        // a on any machine.
        Uint8 rgba[4] = {0, 0, 0, 0};
        SDL_RenderReadPixels(renderer_, &px, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    Picture read(RenderTarget& target) override {
        Picture shot;
        shot.width = target.width();
        shot.height = target.height();
        shot.rgba.resize(shot.pitch() * static_cast<std::size_t>(shot.height));
        Binding bound(renderer_, static_cast<SdlTarget&>(target).texture());
        SDL_RenderFlush(renderer_);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, shot.rgba.data(),
                                 static_cast<int>(shot.pitch())) != 0) {
            // A failed read gives an empty picture instead of one with the right size and blank
            // pixels, so the caller can tell them apart.
            return Picture{};
        }
        return shot;
    }

    // The areas are not used. A screen texture is copied over the window in full; a screen that is
    // the renderer's own target has been drawn in place and only needs presenting.
    void present(const std::vector<PixelRect>&) override {
        if (SDL_Texture* tex = screen_->texture()) {
            // The window's back buffer keeps nothing between frames: the whole screen goes over.
            Binding bound(renderer_, nullptr);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, tex, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
            return;
        }
        SDL_RenderPresent(renderer_);
    }

    void flush() override { SDL_RenderFlush(renderer_); }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    // May answer null, for an op without an image, an image that could not be uploaded, or a
    // target that has no texture; drawImage() and drawQuads() then draw nothing.
    SDL_Texture* sourceOf(const DrawOp& op) {
        if (op.kind == DrawKind::Target) return static_cast<SdlTarget*>(op.target)->texture();
        return op.texture ? uploaded(*op.texture) : nullptr;
    }

    // The image's copy on the renderer, made on first use and kept with the image.
    SDL_Texture* uploaded(Texture& image) {
        // Copies are looked up by device address, and the cast relies on uploaded() being the one
        // place that stores a copy under this device.
        if (auto* kept = static_cast<Upload*>(image.deviceCopy(this))) return kept->texture();
        // Software drawing may have taken the image over (a view drawn in software before);
        // the renderer then gets the straight pixels made back for the upload.
        StraightPixels px = image.straight();
        // Declared out here because the surface below borrows the pixels without copying them: the
        // vector must live until the texture has been made. Rows are packed, so an image 100
        // pixels wide has a pitch of 400 bytes.
        std::vector<std::uint8_t> madeBack;
        if (!px.pixels) {
            madeBack = image.straightCopy();
            px = {madeBack.data(), image.width() * 4};
        }
        SDL_Surface* source =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px.pixels), image.width(), image.height(), 32,
                                               px.pitch, SDL_PIXELFORMAT_ABGR8888);
        SDL_Texture* texture = source ? SDL_CreateTextureFromSurface(renderer_, source) : nullptr;
        SDL_FreeSurface(source);
        // A failure is not remembered, so the next op using the image tries the upload again.
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        image.keepDeviceCopy(this, std::make_unique<Upload>(texture));
        return texture;
    }

    void draw(const DisplayList& list, const DrawOp& op) {
        Vec2 c[4];
        cornersOf(op, c);
        switch (op.kind) {
            case DrawKind::Fill: {
                SDL_SetRenderDrawBlendMode(renderer_, toSdl(op.blend));
                SDL_SetRenderDrawColor(renderer_, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
                // Corners 0 and 2 lie opposite each other, and a mapping may swap which is
                // smaller. Corners (10, 50) and (30, 20) give x = 10, y = 20, width 20, height 30.
                const float x0 = std::min(c[0].x, c[2].x), y0 = std::min(c[0].y, c[2].y);
                const SDL_FRect dst{x0, y0, std::max(c[0].x, c[2].x) - x0, std::max(c[0].y, c[2].y) - y0};
                SDL_RenderFillRectF(renderer_, &dst);
                return;
            }
            case DrawKind::Erase: {
                SDL_Vertex v[4];
                for (int i = 0; i < 4; ++i) v[i] = {point(c[i]), {0, 0, 0, 0}, {0, 0}};
                // Without a texture, SDL takes the renderer's blend mode for geometry. Under NONE
                // the zero vertices replace the pixels with transparent black; under blending
                // their zero alpha would change nothing.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
                return;
            }
            case DrawKind::Quads:
                drawQuads(list, op);
                return;
            case DrawKind::Image:
            case DrawKind::Target:
                drawImage(op, c);
                return;
        }
    }

    void drawImage(const DrawOp& op, const Vec2 (&c)[4]) {
        SDL_Texture* tex = sourceOf(op);
        if (!tex) return;
        SDL_SetTextureBlendMode(tex, toSdl(op.blend));
        SDL_SetTextureAlphaMod(tex, op.colour.a);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        if (op.axisAligned()) {
            const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
            const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
            const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            int flip = SDL_FLIP_NONE;
            // dst has a positive size whatever the mapping, so mirroring must go into the flip
            // flags. The image's own flip and a negative x scale cancel: flipX with a = -1 draws
            // unflipped.
            if (op.flipX != (op.toPixels.a < 0)) flip |= SDL_FLIP_HORIZONTAL;
            // Content y runs up, pixel rows down: a mapping that keeps y's direction flips.
            if (op.toPixels.d > 0) flip |= SDL_FLIP_VERTICAL;
            SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        // Texture rows run top to bottom while content y runs upward.
        const float u0 = op.flipX ? 1.f : 0.f, u1 = op.flipX ? 0.f : 1.f;
        const SDL_FPoint uv[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
        SDL_Vertex v[4];
        // SDL ignores the texture's alpha and colour mods for geometry, so the op's alpha has to
        // travel in the vertices.
        for (int i = 0; i < 4; ++i) v[i] = {point(c[i]), {255, 255, 255, op.colour.a}, uv[i]};
        SDL_RenderGeometry(renderer_, tex, v, 4, kQuadIndices, 6);
    }

    void drawQuads(const DisplayList& list, const DrawOp& op) {
        SDL_Texture* tex = sourceOf(op);
        if (!tex) return;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        vertices_.clear();
        indices_.clear();
        for (std::size_t k = 0; k < op.quadCount; ++k) {
            const PixelQuad& q = list.quads[op.firstQuad + k];
            // Each quad's indices are shifted past the vertices already gathered: the second quad
            // has base 4 and uses 4, 5, 6, 4, 6, 7. The whole op then goes out in a single
            // geometry call.
            const int base = static_cast<int>(vertices_.size());
            const SDL_Color col{q.colour.r, q.colour.g, q.colour.b, q.colour.a};
            for (int i = 0; i < 4; ++i) vertices_.push_back({point(q.corners[i]), col, uv[i]});
            for (int i : kQuadIndices) indices_.push_back(base + i);
        }
        SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }

    SDL_Renderer* renderer_;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<SdlTarget> screen_;
    // Scratch space for drawQuads(), cleared for each op but kept between them so its memory is
    // reused.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace

SDL_Renderer* sdlRendererOf(RenderDevice& device) {
    auto* sdl = dynamic_cast<SdlDevice*>(&device);
    return sdl ? sdl->renderer() : nullptr;
}

std::unique_ptr<RenderDevice> makeSdlDevice(SDL_Renderer* renderer, int width, int height, bool screenIsTexture) {
    return std::make_unique<SdlDevice>(renderer, width, height, screenIsTexture);
}

}  // namespace engine
