// Desktop window: drawing happens at the visible size; SDL scales it to the window
// and maps mouse coordinates back.
#include "engine/sdl/WindowView.h"

#include <algorithm>

#include "engine/LogService.h"
#include "platform/Application.h"
#include "platform/Log.h"

namespace engine {
namespace {

class WindowView : public RenderView {
public:
    WindowView(const std::string& title, Size size) : size_(size) {
        const SurfaceAttributes a = Application::surfaceAttributes();
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);

        int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            const float fit = std::min({1.0f, 0.95f * static_cast<float>(usable.w) / size.width,
                                        0.95f * static_cast<float>(usable.h) / size.height});
            w = static_cast<int>(size.width * fit);
            h = static_cast<int>(size.height * fit);
        }
        // A fullscreen game that loses focus (another window, a notification) stays where it is:
        // only minimising sends it to the background.
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            logError("window could not be made: %s", SDL_GetError());
            return;
        }
        renderer_ = SDL_CreateRenderer(
            window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            logEngine("no GPU renderer (%s); using the software renderer", SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            logError("renderer could not be made: %s", SDL_GetError());
            return;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0) logEngine("renderer: %s", info.name);
        SDL_RenderSetLogicalSize(renderer_, static_cast<int>(size.width), static_cast<int>(size.height));
        // The back buffer is undefined after a swap, so frames are drawn into a screen
        // texture that keeps them, and only changed parts are drawn again.
        device_ = makeSdlDevice(renderer_, static_cast<int>(size.width), static_cast<int>(size.height), true);
    }
    ~WindowView() override {
        device_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    Size visibleSize() const override { return size_; }
    RenderDevice* device() override { return device_.get(); }

private:
    Size size_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace

std::unique_ptr<RenderView> makeWindowView(const std::string& title, Size size) {
    return std::make_unique<WindowView>(title, size);
}

}  // namespace engine
