// The drawing device behind a view: persistent pixel targets (the screen and canvases)
// that display lists are played into, only inside given areas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/render/Picture.h"
#include "platform/Node.h"

namespace engine {

// Pixels that keep what was drawn into them until drawn over. Targets go before their
// device (the renderer drops a canvas's with the view).
class RenderTarget {
public:
    RenderTarget(int width, int height) : width_(width), height_(height) {}
    virtual ~RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }
    // Counts the writes; a list that shows this target compares versions.
    std::uint64_t version() const { return version_; }
    // Notes a write to these pixels.
    void touched(const PixelRect& r) {
        ++version_;
        noteDrawChange();
        dirty_ = dirty_.unite(r.intersect(bounds()));
    }
    // The pixels written since the last call.
    PixelRect takeDirty() {
        const PixelRect d = dirty_;
        dirty_ = PixelRect{};
        return d;
    }

private:
    int width_, height_;
    std::uint64_t version_ = 1;
    PixelRect dirty_;
};

// A screen's pixels in memory, for a view to show: premultiplied a8r8g8b8 words (alpha
// in the top byte), rows from the top, stride in words.
struct ScreenPixels {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // The screen: what present shows; as large as the view's visible size.
    virtual RenderTarget& screen() = 0;
    // A new target, fully transparent; null on failure, with the reason in why.
    virtual std::unique_ptr<RenderTarget> makeTarget(int width, int height, std::string& why) = 0;
    // Draws the list's operations in order into the target, inside the areas only
    // (the whole target when areas is empty).
    virtual void play(RenderTarget& target, const DisplayList& list, const std::vector<PixelRect>& areas) = 0;
    // One pixel, straight (not premultiplied) alpha; x, y from the top-left.
    virtual Color4B readPixel(RenderTarget& target, int x, int y) = 0;
    // A target's pixels read back (the screen's, or a picture drawn apart); empty when they
    // cannot be.
    virtual Picture read(RenderTarget& target) = 0;
    Picture capture() { return read(screen()); }
    // Shows the screen where the device has a display of its own (an SDL renderer); areas
    // are the parts changed since the last present (all when empty). A device that only
    // draws into memory shows nothing: its view copies the pixels out (screenPixels).
    virtual void present(const std::vector<PixelRect>& areas) { (void)areas; }
    // Finishes queued drawing.
    virtual void flush() {}
    // Forgets what the device made from images (tinted copies, say): images were released.
    virtual void forgetDerivedImages() {}
    // The screen's pixels in memory where the device draws there (in software); none
    // (null pixels) otherwise.
    virtual ScreenPixels screenPixels() const { return {}; }
};

// A device drawing in software with pixman into a screen of its own, in memory.
std::unique_ptr<RenderDevice> makePixmanDevice(int width, int height);

}  // namespace engine
