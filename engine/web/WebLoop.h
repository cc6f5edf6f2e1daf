// The browser's frame loop: one callback per animation frame runs the fixed 1/60 s steps
// owed since the last one and then draws once; the page's pointer is the touch, and hiding
// and showing the tab are the background and foreground.
#pragma once

namespace engine {

class Engine;

// Hands the loop to the browser and returns: the engine must outlive the page.
void runWebLoop(Engine& engine);

}  // namespace engine
