// Headless drawing surfaces: the software screen, or an RGBA surface drawn by SDL's
// software renderer.
#include <SDL.h>

#include "engine/render/RenderView.h"
#include "engine/render/sdl/SdlDevice.h"

#include "platform/Log.h"

namespace engine {
namespace {

class SdlOffscreenView : public RenderView {
public:
    SdlOffscreenView(Size size, bool screenTexture) : size_(size) {
        const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            logError("offscreen renderer could not be made: %s", SDL_GetError());
            return;
        }
        // The surface keeps its pixels from frame to frame: it can be the screen itself.
        device_ = makeSdlDevice(renderer_, w, h, screenTexture);
    }
    ~SdlOffscreenView() override {
        device_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Size visibleSize() const override { return size_; }
    RenderDevice* device() override { return device_.get(); }

private:
    Size size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
};

// The software screen on its own: nothing to show it on.
class PixmanOffscreenView : public RenderView {
public:
    explicit PixmanOffscreenView(Size size)
        : size_(size), device_(makePixmanDevice(static_cast<int>(size.width), static_cast<int>(size.height))) {}
    Size visibleSize() const override { return size_; }
    RenderDevice* device() override { return device_.get(); }

private:
    Size size_;
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace

std::unique_ptr<RenderView> makeSdlOffscreenView(Size size, bool screenTexture) {
    return std::make_unique<SdlOffscreenView>(size, screenTexture);
}
std::unique_ptr<RenderView> makeOffscreenView(Size size) { return std::make_unique<PixmanOffscreenView>(size); }

}  // namespace engine
