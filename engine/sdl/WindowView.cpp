// Desktop window: drawing happens at the visible size, in software or with the renderer;
// SDL scales it to the window and maps mouse coordinates back. Software frames that fill
// the window pixel for pixel are copied into its surface a changed rectangle at a time.
#include "engine/sdl/WindowView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/diag/LogService.h"
#include "engine/render/sdl/SdlDevice.h"
#include "platform/Application.h"
#include "platform/Log.h"

namespace engine {
namespace {

class WindowView : public RenderView {
public:
    WindowView(const std::string& title, Size size, bool drawInSoftware) : size_(size) {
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
        if (drawInSoftware) {
            // Frames drawn in software go straight into the window's own pixels through
            // SDL's software renderer: a GPU renderer would only copy them once more (on
            // Mesa's software GL, with a thread on every core), and so would SDL's own
            // GPU-backed window surface, which the hint turns off.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        } else {
            renderer_ = SDL_CreateRenderer(
                window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
        }
        if (!renderer_) {
            logEngine("no GPU renderer (%s); using the software renderer", SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            logError("renderer could not be made: %s", SDL_GetError());
            return;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0) {
            logEngine("renderer: %s", info.name);
            // SDL's software renderer draws into the window's own surface, which keeps its
            // pixels: the parts of it that changed can be sent on their own.
            keepsWindowSurface_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        }
        SDL_RenderSetLogicalSize(renderer_, static_cast<int>(size.width), static_cast<int>(size.height));
        // Where the display is dense, the window's size is in points and its drawable in more
        // pixels: the screen is drawn at that density, while the layout stays in points.
        int pixelsW = 0, pointsW = 0, pointsH = 0;
        SDL_GetRendererOutputSize(renderer_, &pixelsW, nullptr);
        SDL_GetWindowSize(window_, &pointsW, &pointsH);
        if (pointsW > 0 && pixelsW > pointsW)
            pixelsPerPoint_ = static_cast<float>(pixelsW) / static_cast<float>(pointsW);
        logEngine("window of %dx%d points, %.2f pixels a point", pointsW, pointsH, pixelsPerPoint_);
        const int vw = static_cast<int>(std::lround(size.width * pixelsPerPoint_));
        const int vh = static_cast<int>(std::lround(size.height * pixelsPerPoint_));
        if (drawInSoftware) {
            // A scaled or letterboxed picture is shown by the renderer, from a texture that
            // takes the changed parts; an unscaled one goes to the window's surface. The screen's pixels are opaque
            // a8r8g8b8 words: in the window's own format where that is x8r8g8b8, they go to the window as plain copies.
            const Uint32 format = SDL_GetWindowPixelFormat(window_) == SDL_PIXELFORMAT_RGB888
                                      ? SDL_PIXELFORMAT_RGB888
                                      : SDL_PIXELFORMAT_ARGB8888;
            shown_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, vw, vh);
            if (shown_) {
                SDL_SetTextureBlendMode(shown_, SDL_BLENDMODE_NONE);
                device_ = makePixmanDevice(vw, vh);
                logEngine("drawing in software");
                return;
            }
            logEngine("no texture to show software frames (%s); drawing with the renderer", SDL_GetError());
        }
        // The back buffer is undefined after a swap, so frames are drawn into a screen
        // texture that keeps them, and only changed parts are drawn again.
        device_ = makeSdlDevice(renderer_, vw, vh, true);
    }
    ~WindowView() override {
        device_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    Size visibleSize() const override { return size_; }
    RenderDevice* device() override { return device_.get(); }
    float pixelsPerPoint() const override { return pixelsPerPoint_; }
    void present(const std::vector<PixelRect>& changed) override {
        if (!shown_) {
            RenderView::present(changed);
            return;
        }
        const ScreenPixels screen = device_->screenPixels();
        if (SDL_Surface* surface = unscaledSurface(screen)) {
            showInSurface(*surface, screen, changed);
        } else {
            showThroughRenderer(screen, changed);
        }
    }

private:
    // The window's surface where SDL's software renderer draws into it and it matches the
    // screen pixel for pixel (no scaling, no bars): frames are copied into it directly.
    SDL_Surface* unscaledSurface(const ScreenPixels& screen) const {
        if (!keepsWindowSurface_) return nullptr;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w != screen.width || h != screen.height) return nullptr;
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        return surface && surface->w == screen.width && surface->h == screen.height ? surface : nullptr;
    }

    // Copies the changed rectangles into the window's surface and sends only them to the
    // display: one copy of the pixels. A surface not yet filled at this size takes the
    // whole screen.
    void showInSurface(SDL_Surface& surface, const ScreenPixels& screen, const std::vector<PixelRect>& changed) {
        const bool whole = surfaceW_ != screen.width || surfaceH_ != screen.height;
        const std::vector<PixelRect> all{{0, 0, screen.width, screen.height}};
        const std::vector<PixelRect>& rects = whole ? all : changed;
        if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return;
        rects_.clear();
        for (const PixelRect& r : rects) {
            copyRect(surface, screen, r);
            rects_.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
        }
        if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
        surfaceW_ = screen.width;
        surfaceH_ = screen.height;
        textureStale_ = true;
    }

    // The screen's opaque a8r8g8b8 words into the surface: row copies where its format has
    // the same layout (x8r8g8b8 or a8r8g8b8), SDL's conversion otherwise.
    static void copyRect(SDL_Surface& surface, const ScreenPixels& screen, const PixelRect& r) {
        const std::uint32_t* from = screen.pixels + static_cast<std::ptrdiff_t>(r.y0) * screen.stride + r.x0;
        auto* to = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(r.y0) * surface.pitch +
                   static_cast<std::ptrdiff_t>(r.x0) * surface.format->BytesPerPixel;
        const int w = r.x1 - r.x0, h = r.y1 - r.y0;
        const Uint32 format = surface.format->format;
        if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, from, screen.stride * 4, format, to, surface.pitch);
            return;
        }
        for (int y = 0; y < h; ++y, from += screen.stride, to += surface.pitch) {
            std::memcpy(to, from, static_cast<std::size_t>(w) * 4);
        }
    }

    // Scaled, letterboxed or fullscreen: the renderer shows the whole picture from the
    // texture, which first takes what changed (everything, after frames went to the
    // window's surface without it).
    void showThroughRenderer(const ScreenPixels& screen, const std::vector<PixelRect>& changed) {
        const std::vector<PixelRect> all{{0, 0, screen.width, screen.height}};
        for (const PixelRect& r : textureStale_ ? all : changed) {
            const SDL_Rect rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
            const std::uint32_t* first = screen.pixels + static_cast<std::ptrdiff_t>(r.y0) * screen.stride + r.x0;
            SDL_UpdateTexture(shown_, &rect, first, screen.stride * 4);
        }
        textureStale_ = false;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, shown_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        // The window's surface now holds the scaled picture, not the screen.
        surfaceW_ = surfaceH_ = 0;
    }

    Size size_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* shown_ = nullptr;
    bool keepsWindowSurface_ = false;
    // The size at which the window's surface holds the screen as last shown; 0 when it
    // holds something else.
    int surfaceW_ = 0, surfaceH_ = 0;
    // Frames went to the window's surface since the texture last took the screen.
    bool textureStale_ = false;
    std::vector<SDL_Rect> rects_;
    float pixelsPerPoint_ = 1;
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace

std::unique_ptr<RenderView> makeWindowView(const std::string& title, Size size, bool drawInSoftware) {
    return std::make_unique<WindowView>(title, size, drawInSoftware);
}

}  // namespace engine
