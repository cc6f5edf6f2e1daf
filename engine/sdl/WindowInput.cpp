// Mouse events that SDL makes up from touches are skipped: the finger events carry them.
#include "engine/sdl/WindowInput.h"

#include <limits>

#include "engine/Engine.h"

namespace engine {

// Turns SDL's window events into engine touches, redraws and background changes, and returns false
// only for SDL_QUIT. Mouse and finger events end in queueWindowTouch, the mouse as touch 0 and
// fingers under ids handed out from 1. A move or release is passed on only if its press was
// recorded here first.
bool WindowInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                mousePressed_ = true;
                mouseAt(TouchPhase::Began, e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion with no button held is hovering, not a touch.
            if (mousePressed_ && e.motion.which != SDL_TOUCH_MOUSEID) {
                mouseAt(TouchPhase::Moved, e.motion.x, e.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mousePressed_ && e.button.which != SDL_TOUCH_MOUSEID) {
                mousePressed_ = false;
                mouseAt(TouchPhase::Ended, e.button.x, e.button.y);
            }
            break;
        case SDL_FINGERDOWN: {
            const int id = nextFinger_;
            // Wraps to 1, skipping the mouse's 0 and avoiding signed overflow.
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
                // Copied first, since erasing invalidates the iterator.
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
    // Restoring a window can bring both RESTORED and SHOWN; the second changes nothing and stops
    // here, as does a SHOWN before any minimising.
    if (on == background_) return;
    background_ = on;
    if (on) {
        engine_.enterBackground();
    } else {
        engine_.enterForeground();
    }
}

void WindowInput::mouseAt(TouchPhase phase, int x, int y) {
    engine_.queueWindowTouch(phase, {static_cast<float>(x), static_cast<float>(y)}, 0);
}

void WindowInput::fingerAt(TouchPhase phase, const SDL_TouchFingerEvent& f, int id) {
    SDL_Window* window = SDL_GetWindowFromID(f.windowID);
    // Where the event names no known window, the one under the mouse is used.
    if (!window) window = SDL_GetMouseFocus();
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    float x = 0, y = 0;
    // Finger positions are fractions of the window, so they are scaled to window points and then
    // mapped to logical ones: 0.5 across an 800-point window is 400, which becomes 480 if the
    // logical width is 960 and there are no bars.
    SDL_RenderWindowToLogical(renderer, static_cast<int>(f.x * static_cast<float>(w)),
                              static_cast<int>(f.y * static_cast<float>(h)), &x, &y);
    engine_.queueWindowTouch(phase, {x, y}, id);
}

}  // namespace engine
