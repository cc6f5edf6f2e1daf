// The browser's frame loop: one callback per animation frame runs the fixed 1/60 s steps
// owed since the last one; hiding and showing the tab are the background and foreground.
#pragma once

namespace engine {

class Engine;

// Hands the loop to the browser and does not return: main's stack is left behind, so the
// engine must outlive this call.
[[noreturn]] void runWebLoop(Engine& engine);

}  // namespace engine
