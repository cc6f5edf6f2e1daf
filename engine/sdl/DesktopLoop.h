// The desktop frame loop: SDL events in, fixed 1/60 s steps paced to the wall clock.
#pragma once

namespace engine {

class Engine;

// Runs until the window is closed or Escape is pressed; returns the process exit status.
int runDesktopLoop(Engine& engine);

}  // namespace engine
