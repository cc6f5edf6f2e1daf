// The desktop window on SDL's dummy video driver: Escape quits the loop, F11 fills the display
// with the picture letterboxed at the visible size's shape, and F11 again leaves it; a window
// that shows the picture pixel for pixel is sent only what changed, and a picture scaled
// after such frames still shows what they changed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EntryHook.h"
#include "app/Globals.h"
#include "engine/Engine.h"
#include "engine/sdl/DesktopLoop.h"
#include "engine/sdl/WindowView.h"
#include "platform/Application.h"
#include "support/EngineProbes.h"

using namespace engine;

namespace {

// Pushes one event after a delay, from SDL's timer thread.
struct TimedEvent {
    SDL_Event event;
    bool* fired = nullptr;
};

Uint32 pushLater(Uint32, void* param) {
    auto* timed = static_cast<TimedEvent*>(param);
    if (timed->fired) *timed->fired = true;
    SDL_PushEvent(&timed->event);
    return 0;
}

SDL_Event keyDown(SDL_Keycode key, Uint32 windowId) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = windowId;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    return e;
}

class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER), 0) << SDL_GetError();
        resetGlobals();
        EngineOptions options;
        options.assetDir = MAKEOVER_TEST_ASSET_DIR;
        options.visibleSize = visibleSize_;
        options.viewFactory = [this](const std::string& title, Size s) {
            return makeWindowView(title, s, drawInSoftware_);
        };
        engine_ = std::make_unique<Engine>(std::move(options));
        ASSERT_TRUE(gameEntryHook());
        // The game's one window; SDL numbers windows from 1 each time video starts.
        for (Uint32 id = 1; id < 16 && !window_; ++id) window_ = SDL_GetWindowFromID(id);
        ASSERT_NE(window_, nullptr);
        // Should a key be missed, the loop still ends, and the test says so.
        safety_.event.type = SDL_QUIT;
        safety_.fired = &safetyFired_;
        safetyTimer_ = SDL_AddTimer(20000, pushLater, &safety_);
    }
    void TearDown() override {
        SDL_RemoveTimer(safetyTimer_);
        Application::install(nullptr);
        engine_.reset();
        SDL_Quit();
    }

    // Runs the loop with the keys pressed one after another, a second apart, so that frames are
    // drawn between them; the last key is Escape.
    int runWithKeys(const std::vector<SDL_Keycode>& keys) {
        timed_.clear();
        timed_.reserve(keys.size());
        Uint32 delay = 300;
        std::vector<SDL_TimerID> timers;
        for (SDL_Keycode key : keys) {
            timed_.push_back(TimedEvent{keyDown(key, SDL_GetWindowID(window_)), nullptr});
            timers.push_back(SDL_AddTimer(delay, pushLater, &timed_.back()));
            delay += 1000;
        }
        const int status = runDesktopLoop(*engine_);
        for (SDL_TimerID t : timers) SDL_RemoveTimer(t);
        return status;
    }

    // The window's own pixels as last shown (the software renderer draws into its surface).
    Screen shown() const { return screenOf(SDL_GetWindowSurface(window_)); }
    // The first pixel outside skip where the window does not show the screen's colour, as
    // text; empty when it shows them all. Colours are compared as drawn (premultiplied).
    std::string firstUnshown(const SDL_Rect& skip) const {
        const ScreenPixels screen = engine_->renderer().device()->screenPixels();
        const Screen window = shown();
        if (window.width != screen.width || window.height != screen.height) return "sizes differ";
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const SDL_Point p{x, y};
                if (SDL_PointInRect(&p, &skip)) continue;
                const std::uint32_t word = screen.pixels[std::size_t(y) * std::size_t(screen.stride) + std::size_t(x)];
                const std::uint8_t* got =
                    &window.rgba[(std::size_t(y) * std::size_t(window.width) + std::size_t(x)) * 4];
                if (got[0] != (word >> 16 & 0xff) || got[1] != (word >> 8 & 0xff) || got[2] != (word & 0xff)) {
                    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        return {};
    }

    // The dummy display is 1024 x 768: the design size is shown scaled down to fit it.
    Size visibleSize_ = kDesignSize;
    bool drawInSoftware_ = false;
    std::unique_ptr<Engine> engine_;
    SDL_Window* window_ = nullptr;
    std::vector<TimedEvent> timed_;
    TimedEvent safety_;
    bool safetyFired_ = false;
    SDL_TimerID safetyTimer_ = 0;
};

TEST_F(DesktopWindow, EscapeQuitsTheLoop) {
    EXPECT_EQ(runWithKeys({SDLK_ESCAPE}), 0);
    EXPECT_FALSE(safetyFired_);
}

TEST_F(DesktopWindow, F11FillsTheDisplayWithTheLetterboxedPicture) {
    SDL_DisplayMode display;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
    EXPECT_EQ(runWithKeys({SDLK_F11, SDLK_ESCAPE}), 0);
    EXPECT_FALSE(safetyFired_);
    ASSERT_NE(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN, 0u);
    const Screen screen = shown();
    ASSERT_EQ(screen.width, display.w);
    ASSERT_EQ(screen.height, display.h);
    // The 3 : 4 picture at the display's height, centred; black bars beside it where the
    // display is wider.
    const double scale = std::min(display.w / 768.0, display.h / 1024.0);
    const int pictureW = static_cast<int>(768 * scale), pictureH = static_cast<int>(1024 * scale);
    const int left = (display.w - pictureW) / 2, bottom = (display.h - pictureH) / 2;
    ASSERT_GT(left, 2) << "the dummy display is expected to be wider than 3 : 4";
    const Color4B black{0, 0, 0, 255};
    for (int y : {bottom + 2, display.h / 2, bottom + pictureH - 3}) {
        EXPECT_TRUE(same(screen.at(1, y), black)) << y;
        EXPECT_TRUE(same(screen.at(display.w - 2, y), black)) << y;
        EXPECT_FALSE(same(screen.at(left + pictureW / 2, y), black)) << y;
    }
    // The title's background sky fills the picture's top-left corner.
    EXPECT_FALSE(same(screen.at(left + 2, bottom + pictureH - 3), black));
}

// (The dummy driver keeps the display's size on the way back; the window's own size is
// checked under a real X server by scripts/dev/window-keys.sh.)
TEST_F(DesktopWindow, F11AgainLeavesFullscreen) {
    EXPECT_EQ(runWithKeys({SDLK_F11, SDLK_F11, SDLK_ESCAPE}), 0);
    EXPECT_FALSE(safetyFired_);
    EXPECT_EQ(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN, 0u);
}

// Drawn in software, as the game's window draws by default, in a window small enough for
// the dummy display, so that the picture fills it pixel for pixel.
class UnscaledWindow : public DesktopWindow {
protected:
    UnscaledWindow() {
        visibleSize_ = {384, 512};
        drawInSoftware_ = true;
    }
};

TEST_F(UnscaledWindow, RunningFramesShowOnlyTheChangedRectanglesAndAWholeRedrawShowsAll) {
    engine_->setDrawEveryFrame(true);
    engine_->frame(1.0 / 60);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 384);
    // A mark in the sky's top-left corner, which the title's animation never redraws: a
    // frame shown whole would wipe it.
    const Color4B mark{255, 0, 255, 255};
    const SDL_Rect corner{0, 0, 4, 4};
    SDL_FillRect(surface, &corner, SDL_MapRGB(surface->format, mark.r, mark.g, mark.b));
    int partial = 0;
    for (int i = 0; i < 60; ++i) {
        engine_->frame(1.0 / 60);
        const long drawn = engine_->renderer().lastDraw().pixels;
        if (drawn > 0 && drawn < 384L * 512L) ++partial;
    }
    ASSERT_GT(partial, 0) << "the title drew no frame in part";
    EXPECT_TRUE(same(shown().at(1, 510), mark)) << "a frame was shown whole";
    EXPECT_EQ(firstUnshown(corner), "");

    // An exposed window is drawn and shown whole again.
    engine_->renderer().redrawAll();
    engine_->frame(1.0 / 60);
    EXPECT_EQ(firstUnshown({}), "");
}

TEST_F(UnscaledWindow, AScaledPictureAfterUnscaledFramesShowsWhatTheyChanged) {
    engine_->setDrawEveryFrame(true);
    for (int i = 0; i < 40; ++i) engine_->frame(1.0 / 60);
    // Fullscreen scales the picture; the loop's redraw on the size change is left out, so
    // that the next frames reach the scaled picture in part.
    ASSERT_EQ(SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP), 0) << SDL_GetError();
    int partial = 0;
    for (int i = 0; i < 20; ++i) {
        engine_->frame(1.0 / 60);
        const long drawn = engine_->renderer().lastDraw().pixels;
        if (drawn > 0 && drawn < 384L * 512L) ++partial;
    }
    ASSERT_GT(partial, 0) << "the title drew no frame in part";
    const Screen inPart = shown();
    ASSERT_GT(inPart.width, 384) << "the picture was not scaled";
    // The same screen, shown whole.
    engine_->renderer().redrawAll();
    engine_->frame(0);
    const Screen whole = shown();
    ASSERT_EQ(inPart.width, whole.width);
    ASSERT_EQ(inPart.height, whole.height);
    EXPECT_TRUE(inPart.rgba == whole.rgba);
}

}  // namespace
