// Image loading through SDL_image, shared by file name.
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/ImageDecode.h"

#include "platform/Log.h"

namespace engine {

namespace {
std::uint64_t g_textureSerial = 0;
}  // namespace

Texture::Texture(SDL_Surface* surface)
    : surface_(surface), width_(surface->w), height_(surface->h), serial_(++g_textureSerial) {}

Texture::~Texture() {
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::forRenderer(SDL_Renderer* renderer) {
    if (owner_ != renderer) {
        if (uploaded_) SDL_DestroyTexture(uploaded_);
        // Software drawing may have taken the image over (a view drawn in software before);
        // the renderer then gets the straight pixels made back for the upload.
        SDL_Surface* source = surface_ ? surface_ : straightFromPremultiplied();
        uploaded_ = source ? SDL_CreateTextureFromSurface(renderer, source) : nullptr;
        if (source != surface_) SDL_FreeSurface(source);
        if (uploaded_) SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
        owner_ = renderer;
    }
    return uploaded_;
}

namespace {

// A premultiplied a8r8g8b8 word as straight r, g, b, a.
Color4B unpremultiplied(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0) return {0, 0, 0, 0};
    auto un = [a](std::uint32_t c) { return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)); };
    return {un(p >> 16 & 0xff), un(p >> 8 & 0xff), un(p & 0xff), static_cast<std::uint8_t>(a)};
}

}  // namespace

Color4B Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    if (surface_) {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    return unpremultiplied(premultipliedPixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                                static_cast<std::size_t>(x)]);
}

SDL_Surface* Texture::straightFromPremultiplied() const {
    if (premultipliedPixels_.empty()) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return nullptr;
    for (int y = 0; y < height_; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width_; ++x) {
            const Color4B c = pixel(x, y);
            row[4 * x] = c.r;
            row[4 * x + 1] = c.g;
            row[4 * x + 2] = c.b;
            row[4 * x + 3] = c.a;
        }
    }
    return s;
}

std::size_t Texture::bytes() const {
    const std::size_t straight = surface_ ? static_cast<std::size_t>(surface_->pitch) * std::size_t(height_) : 0;
    return straight + premultipliedPixels_.size() * sizeof(std::uint32_t);
}

void Texture::releaseUpload() {
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    uploaded_ = nullptr;
    owner_ = nullptr;
}

TextureCache::TextureCache(std::string assetDir) : assetDir_(std::move(assetDir)) {}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    if (failed_.count(file)) return nullptr;
    const std::string path = assetPath(assetDir_, file);
    SDL_Surface* rgba = loadImageFile(path);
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
        it = it->second.use_count() == 1 ? textures_.erase(it) : std::next(it);
    }
}

std::size_t TextureCache::bytes() const {
    std::size_t sum = 0;
    for (const auto& [name, texture] : textures_) sum += texture->bytes();
    return sum;
}

void TextureCache::dropRendererCopies() {
    for (auto& [name, texture] : textures_) texture->releaseUpload();
}

}  // namespace engine
