// Decoded images shared by name, and the cache that loads them once.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "platform/Geometry.h"

union pixman_image;

namespace engine {

// Pixels of one image, kept in memory once, in the form the drawing device reads: the
// decoded straight RGBA surface, which SDL's renderer uploads on first draw, or, once
// software drawing has used the image, only its premultiplied copy.
class Texture {
public:
    explicit Texture(SDL_Surface* surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The decoded straight RGBA pixels; null once software drawing has taken the image over.
    SDL_Surface* surface() const { return surface_; }
    // The straight colour of a pixel (x, y from the top-left), from whichever form is kept.
    Color4B pixel(int x, int y) const;
    // Unique for the life of its engine, so that a list compares images, not addresses.
    std::uint64_t serial() const { return serial_; }
    // The renderer's copy, made on first use and kept for that renderer.
    SDL_Texture* forRenderer(SDL_Renderer* renderer);
    void releaseUpload();
    // The pixels premultiplied, as software drawing reads them; made on first use, when the
    // decoded surface is freed.
    union pixman_image* premultiplied();
    // Whether every pixel is opaque (known once premultiplied was made).
    bool opaque() const { return opaque_; }
    bool uploadedTo(const SDL_Renderer* renderer) const { return uploaded_ && owner_ == renderer; }
    // The bytes the texture keeps in memory (the renderer's copy aside).
    std::size_t bytes() const;

private:
    // A straight RGBA surface made back from the premultiplied pixels; the caller frees it.
    SDL_Surface* straightFromPremultiplied() const;

    SDL_Surface* surface_;
    int width_, height_;
    std::uint64_t serial_;
    SDL_Texture* uploaded_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    // Software drawing's copy, released by the deleter software drawing gave it.
    std::vector<std::uint32_t> premultipliedPixels_;
    std::shared_ptr<union pixman_image> premultiplied_;
    bool opaque_ = false;
};

// The size of a texture's image in points; empty when there is none.
inline Size imageSize(const std::shared_ptr<Texture>& texture) {
    return texture ? Size{static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Size{};
}

class TextureCache {
public:
    explicit TextureCache(std::string assetDir);
    // The texture of an image file, loaded once; null (with one error line per file)
    // when the file is missing or unreadable.
    std::shared_ptr<Texture> get(const std::string& file);
    // Drops textures that no sprite holds.
    void purgeUnused();
    // The bytes of the images kept.
    std::size_t bytes() const;
    // Whether the image of a file is loaded (held by the cache).
    bool holds(const std::string& file) const { return textures_.count(file) != 0; }
    // Forgets every renderer copy (the renderer is going away).
    void dropRendererCopies();
    // The path of an asset file in this cache's folder.
    std::string pathOf(const std::string& file) const { return assetPath(assetDir_, file); }

private:
    std::string assetDir_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::set<std::string> failed_;
};

}  // namespace engine
