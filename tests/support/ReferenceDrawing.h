// The yardstick for the engine's software frames: a display list drawn with pixman, each
// operation as one composite of its source over its box, with no shortcuts.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/render/RenderDevice.h"

// How particles' colours are drawn: as the benchmarks' yardstick does, only their opacity
// (one composite a particle), or all of it (each particle's image tinted first, as the
// list asks).
enum class QuadColour { OpacityOnly, Tinted };

class ReferenceDrawing {
public:
    ReferenceDrawing(int width, int height, pixman_filter_t filter, QuadColour quads = QuadColour::OpacityOnly);
    ~ReferenceDrawing();
    ReferenceDrawing(const ReferenceDrawing&) = delete;
    ReferenceDrawing& operator=(const ReferenceDrawing&) = delete;

    // Copies the pixels of the list's canvases once, as the reference's own sources.
    void takeCanvases(const engine::DisplayList& list, engine::RenderDevice& device);
    // Draws every operation of the list over its box, clipped to the areas (the whole
    // screen when areas is empty).
    void draw(const engine::DisplayList& list, const std::vector<engine::PixelRect>& areas = {});
    // The pixels drawn: premultiplied a8r8g8b8 words, rows from the top.
    engine::ScreenPixels pixels() const { return {pixels_.data(), width_, height_, width_}; }

private:
    pixman_image_t* canvasOf(const engine::RenderTarget* t) const;
    void transformed(pixman_image_t* src, double a, double b, double c, double d, double tx, double ty,
                     pixman_image_t* mask, const engine::PixelRect& r);
    pixman_image_t* alphaMask(std::uint8_t alpha);
    void dropMask();
    void composite(pixman_image_t* src, int texW, int texH, const engine::DrawOp& op, const engine::PixelRect& r);
    void quad(const engine::PixelQuad& q, engine::Texture& texture, const engine::PixelRect& clip);
    // The texture's premultiplied image with its colours times the quad's, made anew.
    static pixman_image_t* tintedCopy(engine::Texture& texture, engine::Color4B colour);
    // A pixman image over the texture's premultiplied pixels, made once; null without pixels.
    pixman_image_t* imageOf(engine::Texture& texture);
    void drawOp(const engine::DisplayList& list, const engine::DrawOp& op, const engine::PixelRect& r);

    int width_, height_;
    pixman_filter_t filter_;
    QuadColour quadColour_;
    std::vector<std::uint32_t> pixels_;
    pixman_image_t* screen_ = nullptr;
    pixman_image_t* mask_ = nullptr;
    std::vector<std::pair<const engine::RenderTarget*, pixman_image_t*>> canvases_;
    std::vector<std::pair<std::uint64_t, pixman_image_t*>> images_;
};

// How far two screens of premultiplied words lie apart, channel by channel.
struct PixelDifference {
    int largest = 0;  // the largest difference of one channel, in levels
    double mean = 0;  // the mean difference of a channel over the area compared
    long pixels = 0;  // how many pixels were compared
};
// Compares a and b inside area (clipped to both).
PixelDifference compareScreens(const engine::ScreenPixels& a, const engine::ScreenPixels& b,
                               const engine::PixelRect& area);
