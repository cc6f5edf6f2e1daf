// The screen is premultiplied a8r8g8b8 words; the canvas takes r, g, b, a bytes. Each
// changed rectangle is converted into a copy of the screen in the canvas's order, and only
// those rectangles are put on the canvas, which keeps the rest of what it showed. The page
// is told the colours of the picture's top and bottom rows, for its margins.
#include "engine/web/CanvasView.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/web/PageGlue.h"

namespace engine {
namespace {

class CanvasView : public RenderView {
public:
    explicit CanvasView(Size size)
        : size_(size),
          width_(static_cast<int>(size.width)),
          height_(static_cast<int>(size.height)),
          device_(makePixmanDevice(width_, height_)),
          shown_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        openPageCanvas(width_, height_);
    }
    Size visibleSize() const override { return size_; }
    RenderDevice* device() override { return device_.get(); }

    void present(const std::vector<PixelRect>& changed) override {
        const ScreenPixels screen = device_->screenPixels();
        rects_.clear();
        for (const PixelRect& r : changed) {
            for (int y = r.y0; y < r.y1; ++y) {
                const std::uint32_t* from = screen.pixels + static_cast<std::ptrdiff_t>(y) * screen.stride;
                std::uint32_t* to = shown_.data() + static_cast<std::ptrdiff_t>(y) * width_;
                // Premultiplied colour is the colour over the page's black: red and blue change
                // places, and the canvas is opaque.
                for (int x = r.x0; x < r.x1; ++x) {
                    const std::uint32_t p = from[x];
                    to[x] = 0xff000000u | (p & 0x0000ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
                }
            }
            rects_.insert(rects_.end(), {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
        }
        showOnPageCanvas(shown_.data(), width_, height_, rects_.data(), static_cast<int>(changed.size()));
        bool edgesChanged = false;
        for (const PixelRect& r : changed) edgesChanged = edgesChanged || r.y0 == 0 || r.y1 == height_;
        if (edgesChanged) {
            const std::uint32_t top = commonColourOfRow(0), bottom = commonColourOfRow(height_ - 1);
            if (top != edges_[0] || bottom != edges_[1]) {
                edges_[0] = top;
                edges_[1] = bottom;
                showPageEdgeColours(top, bottom);
            }
        }
    }

private:
    // The colour most of a row of what the canvas shows has (the mean of the pixels in the
    // commonest of coarse colour bins, so that a row of sky and one cloud gives the sky), as
    // 0xrrggbb.
    std::uint32_t commonColourOfRow(int y) {
        const std::uint32_t* row = shown_.data() + static_cast<std::ptrdiff_t>(y) * width_;
        const auto bin = [](std::uint32_t p) { return ((p >> 4) & 0xfu) | ((p >> 8) & 0xf0u) | ((p >> 12) & 0xf00u); };
        bins_.assign(4096, 0);
        for (int x = 0; x < width_; ++x) ++bins_[bin(row[x])];
        const std::uint32_t common =
            static_cast<std::uint32_t>(std::max_element(bins_.begin(), bins_.end()) - bins_.begin());
        std::uint64_t sum[3] = {0, 0, 0};
        std::uint64_t count = 0;
        for (int x = 0; x < width_; ++x) {
            if (bin(row[x]) != common) continue;
            ++count;
            for (int c = 0; c < 3; ++c) sum[c] += (row[x] >> (8 * c)) & 0xffu;
        }
        const auto mean = [&](int c) { return static_cast<std::uint32_t>(sum[c] / count); };
        return (mean(0) << 16) | (mean(1) << 8) | mean(2);
    }

    Size size_;
    int width_, height_;
    std::unique_ptr<RenderDevice> device_;
    // The canvas's pixels as last put on it, bytes r, g, b, a.
    std::vector<std::uint32_t> shown_;
    // x, y, width, height of each rectangle put on the canvas.
    std::vector<int> rects_;
    // The colour bins' counts of one row.
    std::vector<int> bins_;
    // The top and bottom rows' colours last told to the page; none told yet.
    std::uint32_t edges_[2] = {0xffffffffu, 0xffffffffu};
};

}  // namespace

std::unique_ptr<RenderView> makeCanvasView(Size size) { return std::make_unique<CanvasView>(size); }

}  // namespace engine
