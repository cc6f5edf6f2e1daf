// Window events into the engine: the mouse and each finger on a touch screen are passed
// on as touches (the engine keeps one at a time as the game's); minimising and restoring the window are the background
// and foreground events; an exposed or resized window is drawn again whole.
#pragma once

#include <SDL.h>

#include <map>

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
    // A mouse event's point (SDL's logical coordinates), as touch 0 of the game.
    void mouseAt(TouchPhase phase, int x, int y);
    // A finger's normalised point, as a touch of the game.
    void fingerAt(TouchPhase phase, const SDL_TouchFingerEvent& f, int id);

    Engine& engine_;
    bool mousePressed_ = false;
    // The fingers down, by SDL's id, and the touch ids they were given (the mouse is 0).
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
    bool background_ = false;
};

}  // namespace engine
