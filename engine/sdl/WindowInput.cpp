// Mouse events that SDL makes up from touches are skipped: the finger events carry them.
#include "engine/sdl/WindowInput.h"

#include <limits>

#include "engine/Engine.h"

namespace engine {

bool WindowInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                mousePressed_ = true;
                touchAt(TouchPhase::Began, static_cast<float>(e.button.x), static_cast<float>(e.button.y), 0);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mousePressed_ && e.motion.which != SDL_TOUCH_MOUSEID) {
                touchAt(TouchPhase::Moved, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), 0);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mousePressed_ && e.button.which != SDL_TOUCH_MOUSEID) {
                mousePressed_ = false;
                touchAt(TouchPhase::Ended, static_cast<float>(e.button.x), static_cast<float>(e.button.y), 0);
            }
            break;
        case SDL_FINGERDOWN: {
            const int id = nextFinger_;
            nextFinger_ = nextFinger_ == std::numeric_limits<int>::max() ? 1 : nextFinger_ + 1;
            fingers_[e.tfinger.fingerId] = id;
            fingerAt(TouchPhase::Began, e.tfinger, id);
            break;
        }
        case SDL_FINGERMOTION: {
            const auto found = fingers_.find(e.tfinger.fingerId);
            if (found != fingers_.end()) fingerAt(TouchPhase::Moved, e.tfinger, found->second);
            break;
        }
        case SDL_FINGERUP: {
            const auto found = fingers_.find(e.tfinger.fingerId);
            if (found != fingers_.end()) {
                const int id = found->second;
                fingers_.erase(found);
                fingerAt(TouchPhase::Ended, e.tfinger, id);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // The window system may have lost what was shown: show it all again.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                engine_.renderer().redrawAll();
            }
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                setBackground(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                setBackground(false);
            }
            break;
        default:
            break;
    }
    return true;
}

void WindowInput::setBackground(bool on) {
    if (on == background_) return;
    background_ = on;
    if (on) {
        engine_.enterBackground();
    } else {
        engine_.enterForeground();
    }
}

void WindowInput::touchAt(TouchPhase phase, float x, float y, int id) {
    // Screen points have y up; SDL's logical coordinates (the visible size) have y down.
    const Size size = engine_.director().visibleSize();
    engine_.queueTouch(phase, {x, size.height - y}, id);
}

void WindowInput::fingerAt(TouchPhase phase, const SDL_TouchFingerEvent& f, int id) {
    SDL_Window* window = SDL_GetWindowFromID(f.windowID);
    if (!window) window = SDL_GetMouseFocus();
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    float x = 0, y = 0;
    SDL_RenderWindowToLogical(renderer, static_cast<int>(f.x * static_cast<float>(w)),
                              static_cast<int>(f.y * static_cast<float>(h)), &x, &y);
    touchAt(phase, x, y, id);
}

}  // namespace engine
