// Image loading through SDL_image, shared by file name.
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include "engine/render/ImageDecode.h"

#include "platform/Log.h"

namespace engine {

namespace {
std::uint64_t g_textureSerial = 0;
}  // namespace

Texture::Texture(SDL_Surface* surface) : surface_(surface), serial_(++g_textureSerial) {}

Texture::~Texture() {
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::forRenderer(SDL_Renderer* renderer) {
    if (owner_ != renderer) {
        if (uploaded_) SDL_DestroyTexture(uploaded_);
        uploaded_ = SDL_CreateTextureFromSurface(renderer, surface_);
        if (uploaded_) SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
        owner_ = renderer;
    }
    return uploaded_;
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

void TextureCache::dropRendererCopies() {
    for (auto& [name, texture] : textures_) texture->releaseUpload();
}

}  // namespace engine
