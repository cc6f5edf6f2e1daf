// Decoded images shared by name, and the cache that loads them once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "platform/Geometry.h"

namespace engine {

// Straight (not premultiplied) RGBA pixels: r, g, b, a bytes, rows from the top, pitch
// bytes apart; null pixels for none.
struct StraightPixels {
    const std::uint8_t* pixels = nullptr;
    int pitch = 0;
};

// A decoded image's straight pixels and what holds them in memory (ImageDecode.h's
// RgbaPixels, made by the decoders from files).
class DecodedImage {
public:
    virtual ~DecodedImage() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual StraightPixels pixels() const = 0;
    // The bytes held.
    virtual std::size_t bytes() const = 0;
};

// Premultiplied a8r8g8b8 words (alpha in the top byte), rows without gaps; null pixels for none.
struct PremultipliedPixels {
    const std::uint32_t* pixels = nullptr;
    // Every pixel is opaque.
    bool opaque = false;
};

// Pixels of one image, kept in memory once, in the form the drawing device reads: the
// decoded straight pixels, which SDL's renderer uploads on first draw, or, once software
// drawing has used the image, only its premultiplied copy; and one slot for what the
// drawing device made of them.
class Texture {
public:
    explicit Texture(std::unique_ptr<DecodedImage> decoded);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The decoded straight pixels; none once software drawing has taken the image over.
    StraightPixels straight() const;
    // The straight pixels whichever form is kept, copied out (rows without gaps).
    std::vector<std::uint8_t> straightCopy() const;
    // The straight colour of a pixel (x, y from the top-left), from whichever form is kept.
    Color4B pixel(int x, int y) const;
    // Unique for the life of its engine, so that a list compares images, not addresses.
    std::uint64_t serial() const { return serial_; }

    // What a drawing device made of the image for itself (SDL's renderer: its upload;
    // software drawing: its image over the premultiplied pixels and the copies behind it).
    class DeviceCopy {
    public:
        virtual ~DeviceCopy() = default;
    };
    // The copy kept for this device; null when there is none.
    DeviceCopy* deviceCopy(const void* device) const { return copyOwner_ == device ? copy_.get() : nullptr; }
    // Keeps a device's copy, in place of any other device's.
    void keepDeviceCopy(const void* device, std::unique_ptr<DeviceCopy> copy);
    // Releases the device's copy (the device is going away); the pixels stay.
    void releaseDeviceCopy();

    // The pixels premultiplied, as software drawing reads them; made on first use, when the
    // decoded pixels are freed (the premultiplied ones stay, whichever device comes next).
    PremultipliedPixels premultiplied();
    // The bytes the texture keeps in memory (the device's copy aside).
    std::size_t bytes() const;

private:
    std::unique_ptr<DecodedImage> decoded_;
    int width_, height_;
    std::uint64_t serial_;
    std::unique_ptr<DeviceCopy> copy_;
    const void* copyOwner_ = nullptr;
    std::vector<std::uint32_t> premultipliedPixels_;
    bool opaque_ = false;
};

// The size of a texture's image in points; empty when there is none.
inline Size imageSize(const std::shared_ptr<Texture>& texture) {
    return texture ? Size{static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Size{};
}

class ImageDecoder;

class TextureCache {
public:
    // Images are decoded by decoder; none can be without one.
    TextureCache(std::string assetDir, std::shared_ptr<const ImageDecoder> decoder);
    // The texture of an image file, loaded once; null (with one error line per file)
    // when the file is missing or unreadable.
    std::shared_ptr<Texture> get(const std::string& file);
    // Drops textures that no sprite holds.
    void purgeUnused();
    // The bytes of the images kept.
    std::size_t bytes() const;
    // Whether the image of a file is loaded (held by the cache).
    bool holds(const std::string& file) const { return textures_.count(file) != 0; }
    // Releases every device's copy (the device is going away).
    void dropDeviceCopies();
    // The path of an asset file in this cache's folder.
    std::string pathOf(const std::string& file) const { return assetPath(assetDir_, file); }

private:
    std::string assetDir_;
    std::shared_ptr<const ImageDecoder> decoder_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::set<std::string> failed_;
};

}  // namespace engine
