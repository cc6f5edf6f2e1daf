// Images loaded once by file name and shared, in the form the drawing device reads.
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/diag/LogService.h"
#include "engine/render/ImageDecode.h"

namespace engine {

// The image must not be null. The sizes are read through decoded_, which is declared first and so
// is already set, since the parameter has been moved from by then.
Texture::Texture(std::unique_ptr<DecodedImage> decoded)
    : decoded_(std::move(decoded)),
      width_(decoded_->width()),
      height_(decoded_->height()),
      serial_(EngineContext::current().nextTextureSerial()) {}

// The device's copy goes before the pixels it was made from.
Texture::~Texture() { releaseDeviceCopy(); }

// Assigning destroys the copy kept before. A null copy also clears the owner, so the slot then
// reads as empty. The device's address only serves for comparison.
void Texture::keepDeviceCopy(const void* device, std::unique_ptr<DeviceCopy> copy) {
    copy_ = std::move(copy);
    copyOwner_ = copy_ ? device : nullptr;
}

void Texture::releaseDeviceCopy() {
    copy_.reset();
    copyOwner_ = nullptr;
}

// The first call converts and frees the decoded pixels; later calls return at the first test. The
// vector is not resized after that, so the returned pointer holds as long as the texture does.
PremultipliedPixels Texture::premultiplied() {
    if (!decoded_) return {premultipliedPixels_.empty() ? nullptr : premultipliedPixels_.data(), opaque_};
    const int w = width_, h = height_;
    premultipliedPixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    bool opaque = true;
    // The decoded image holds straight r, g, b, a bytes; software drawing wants
    // premultiplied a8r8g8b8 words, the screen's own format.
    const StraightPixels decoded = decoded_->pixels();
    for (int y = 0; y < h; ++y) {
        // Rows of the decoded image are pitch bytes apart and may have gaps, while the output rows
        // are packed.
        const std::uint8_t* in = decoded.pixels + std::ptrdiff_t(y) * decoded.pitch;
        std::uint32_t* out = premultipliedPixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x, in += 4) {
            const std::uint32_t a = in[3];
            // Adding 127 rounds to the nearest level: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            out[x] = a << 24 | mul(in[0]) << 16 | mul(in[1]) << 8 | mul(in[2]);
            opaque = opaque && a == 255;
        }
    }
    opaque_ = opaque;
    // One decoded copy is kept: from now on the premultiplied one.
    decoded_.reset();
    // With decoded_ gone this call takes the first branch, so it goes only one level deep.
    return premultiplied();
}

StraightPixels Texture::straight() const { return decoded_ ? decoded_->pixels() : StraightPixels{}; }

namespace {

// A premultiplied a8r8g8b8 word as straight r, g, b, a.
Color4B unpremultiplied(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    // At alpha 0 the colour was lost in premultiplying, and the division below would be by zero.
    if (a == 0) return {0, 0, 0, 0};
    // The inverse is not exact: 200 at alpha 128 was stored as 100 and comes back as (25500 + 64)
    // / 128 = 199. The minimum keeps a channel larger than its alpha from wrapping in the byte.
    auto un = [a](std::uint32_t c) { return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)); };
    return {un(p >> 16 & 0xff), un(p >> 8 & 0xff), un(p & 0xff), static_cast<std::uint8_t>(a)};
}

}  // namespace

Color4B Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    if (decoded_) {
        const StraightPixels px = decoded_->pixels();
        const std::uint8_t* p = px.pixels + std::ptrdiff_t(y) * px.pitch + std::ptrdiff_t(x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    return unpremultiplied(premultipliedPixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                                static_cast<std::size_t>(x)]);
}

// Goes through pixel(), so either kept form serves. Once the image is premultiplied, translucent
// colours come back rounded and fully transparent pixels come back as zeros.
std::vector<std::uint8_t> Texture::straightCopy() const {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    std::uint8_t* to = out.data();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x, to += 4) {
            const Color4B c = pixel(x, y);
            to[0] = c.r;
            to[1] = c.g;
            to[2] = c.b;
            to[3] = c.a;
        }
    }
    return out;
}

// After the conversion only the second term counts, at four bytes a pixel.
std::size_t Texture::bytes() const {
    return (decoded_ ? decoded_->bytes() : 0) + premultipliedPixels_.size() * sizeof(std::uint32_t);
}

TextureCache::TextureCache(std::string assetDir, std::shared_ptr<const ImageDecoder> decoder)
    : assetDir_(std::move(assetDir)), decoder_(std::move(decoder)) {}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    // A name that failed is not tried again by this cache, even if the file appears later; this is
    // what limits the error to one line.
    if (failed_.count(file)) return nullptr;
    const std::string path = assetPath(assetDir_, file);
    // This text stands as the reason when there is no decoder, since nothing else then writes to
    // it.
    std::string why = "no image decoder";
    std::unique_ptr<RgbaPixels> rgba =
        decoder_ ? loadImageFile(*decoder_, path, why,
                                 [&file](const char* warning) { logEngine("image \"%s\": %s", file.c_str(), warning); })
                 : nullptr;
    if (!rgba) {
        failed_.insert(file);
        logAssetError("image \"%s\" could not be loaded: %s", file.c_str(), why.c_str());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(rgba));
    textures_[file] = texture;
    return texture;
}

void TextureCache::purgeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means that only the map holds the texture. A later get() loads the file
        // again, as a new texture with a new serial.
        it = it->second.use_count() == 1 ? textures_.erase(it) : std::next(it);
    }
}

std::size_t TextureCache::bytes() const {
    std::size_t sum = 0;
    for (const auto& [name, texture] : textures_) sum += texture->bytes();
    return sum;
}

// Purging erases only textures nobody else holds, so each one that get() handed out and is still
// in use is reached here.
void TextureCache::dropDeviceCopies() {
    for (auto& [name, texture] : textures_) texture->releaseDeviceCopy();
}

}  // namespace engine
