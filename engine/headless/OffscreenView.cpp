// Headless drawing surface: SDL's software renderer over an RGBA surface.
#include "engine/RenderView.h"

#include "platform/Log.h"

namespace engine {
namespace {

class OffscreenView : public RenderView {
public:
    explicit OffscreenView(Size size) : size_(size) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 32,
                                                  SDL_PIXELFORMAT_ABGR8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) logError("offscreen renderer could not be made: %s", SDL_GetError());
    }
    ~OffscreenView() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Size visibleSize() const override { return size_; }
    SDL_Renderer* renderer() override { return renderer_; }
    void present() override {
        if (renderer_) SDL_RenderPresent(renderer_);
    }
    SDL_Surface* capture() override {
        if (!surface_) return nullptr;
        return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ABGR8888, 0);
    }

private:
    Size size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

std::unique_ptr<RenderView> makeOffscreenView(Size size) { return std::make_unique<OffscreenView>(size); }

}  // namespace engine
