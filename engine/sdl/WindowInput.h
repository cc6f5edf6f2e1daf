// Window events into the engine: the mouse, or the first finger on a touch screen, is the
// game's touch; minimising and restoring the window are the background and foreground
// events; an exposed or resized window is drawn again whole.
#pragma once

#include <SDL.h>

#include "engine/frame/TouchDispatcher.h"

namespace engine {

class Engine;

class WindowInput {
public:
    explicit WindowInput(Engine& engine) : engine_(engine) {}

    // Handles one event; false when it asks the program to quit.
    bool handle(const SDL_Event& e);
    // The host's lifecycle; only a change is passed on to the engine.
    void setBackground(bool on);

private:
    // A point in the window's coordinates, as a touch of the game.
    void touchAt(TouchPhase phase, float x, float y);
    // A finger's normalised point, as a touch of the game.
    void fingerAt(TouchPhase phase, const SDL_TouchFingerEvent& f);

    Engine& engine_;
    bool mousePressed_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool background_ = false;
};

}  // namespace engine
