// What the game tells its web page: trace lines for the console, each frame drawn (the
// page counts them for its frame rate and its time to the first frame), and a refused pack.
#pragma once

#include <string>

namespace engine {

// Prints one trace event as a line on the page's console.
void printTraceLine(const std::string& line);
// Tells the page that a frame was drawn.
void notifyPageOfFrame(long frame);
// Tells the page that the downloaded asset pack is not one (no manifest): the game does not start.
void notifyPageOfRefusedPack();

}  // namespace engine
