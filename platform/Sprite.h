// A node that draws one image file, looked up by name in the texture cache.
#pragma once

#include <memory>
#include <string>

#include "platform/Node.h"

namespace engine {

class Texture;

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha };

struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

class Sprite : public Node {
public:
    // A missing or unreadable image gives an empty sprite (size 0) and one error line.
    static std::unique_ptr<Sprite> create(const std::string& image);
    ~Sprite() override;

    // Swaps the image by file name; the content size follows the new image.
    void setImage(const std::string& image);
    const std::string& image() const { return image_; }
    void setFlippedX(bool flipped) {
        if (flipped == flippedX_) return;
        flippedX_ = flipped;
        noteDrawChange();
    }
    bool isFlippedX() const { return flippedX_; }
    void setBlendFunc(BlendFunc f) {
        if (f == blend_) return;
        blend_ = f;
        noteDrawChange();
    }
    BlendFunc blendFunc() const { return blend_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Whether a pixel of the image that is not fully transparent has its centre inside a
    // rectangle of the parent's space (anchor, scale, rotation and flip applied); false
    // without an image. Visibility and opacity do not count.
    bool paintsInside(const Rect& parentRect) const;

    const char* kind() const override { return "Sprite"; }
    std::string imageName() const override { return image_; }

private:
    void draw(RenderContext& ctx, const Affine& world) override;

    std::string image_;
    std::shared_ptr<Texture> texture_;
    bool flippedX_ = false;
    BlendFunc blend_;
};

}  // namespace engine
