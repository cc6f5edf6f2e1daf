// Image loading through SDL_image, shared by file name.
#include "engine/Texture.h"

#include <SDL_image.h>
#include <pixman.h>

#include "platform/Log.h"

namespace engine {

namespace {
// Loads images into RGBA surfaces shared by file name, and derives two forms from each on demand:
// an SDL texture for one renderer, and a premultiplied pixman image for software drawing. The
// surface stays in memory as the source of both, so an upload can be dropped and made again.
std::uint64_t g_textureSerial = 0;
}  // namespace

// Takes ownership of the surface. Serials start at 1 and are not reused, unlike addresses.
Texture::Texture(SDL_Surface* surface) : surface_(surface), serial_(++g_textureSerial) {}

Texture::~Texture() {
    if (premultiplied_) pixman_image_unref(premultiplied_);
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::forRenderer(SDL_Renderer* renderer) {
    // One upload is kept, for the last renderer asked. A failed upload is not retried for that
    // renderer until releaseUpload clears the owner.
    if (owner_ != renderer) {
        if (uploaded_) SDL_DestroyTexture(uploaded_);
        uploaded_ = SDL_CreateTextureFromSurface(renderer, surface_);
        if (uploaded_) SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
        owner_ = renderer;
    }
    return uploaded_;
}

pixman_image_t* Texture::premultiplied() {
    if (premultiplied_) return premultiplied_;
    const int w = surface_->w, h = surface_->h;
    premultipliedPixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    bool opaque = true;
    // The surface holds straight r, g, b, a bytes; software drawing wants premultiplied
    // a8r8g8b8 words, the screen's own format.
    for (int y = 0; y < h; ++y) {
        // Rows start a pitch apart, which can be more than w * 4 bytes.
        const auto* in = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        std::uint32_t* out = premultipliedPixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x, in += 4) {
            const std::uint32_t a = in[3];
            // Adding 127 rounds to nearest: 201 at alpha 128 is 25728, plus 127 is 25855, and /
            // 255 gives 101, where plain division gives 100.
            auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            out[x] = a << 24 | mul(in[0]) << 16 | mul(in[1]) << 8 | mul(in[2]);
            opaque = opaque && a == 255;
        }
    }
    opaque_ = opaque;
    // The image points into premultipliedPixels_ without copying, so that vector must not be
    // resized while the image lives.
    premultiplied_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, premultipliedPixels_.data(), w * 4);
    return premultiplied_;
}

void Texture::releaseUpload() {
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    uploaded_ = nullptr;
    // With no owner, the next forRenderer uploads afresh, even if a new renderer sits at the old
    // address.
    owner_ = nullptr;
}

TextureCache::TextureCache(std::string assetDir) : assetDir_(std::move(assetDir)) {}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    // A failed file is not tried again, so its error is logged once.
    if (failed_.count(file)) return nullptr;
    const std::string path = assetPath(assetDir_, file);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        failed_.insert(file);
        logError("image \"%s\" could not be loaded: %s", file.c_str(), IMG_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba);
    textures_[file] = texture;
    return texture;
}

void TextureCache::purgeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means only the cache still holds the texture.
        it = it->second.use_count() == 1 ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::dropRendererCopies() {
    // SDL destroys a renderer's textures along with it, so this has to run before the renderer
    // goes.
    for (auto& [name, texture] : textures_) texture->releaseUpload();
}

}  // namespace engine
