// What the game tells its web page: trace lines for the console, each frame drawn (the
// page counts them for its frame rate and its time to the first frame), a refused pack, and
// the picture of each share.
#pragma once

#include <string>
#include <vector>

#include "engine/bridge/DesktopBridge.h"

namespace engine {

// Prints one trace event as a line on the page's console.
void printTraceLine(const std::string& line);
// Tells the page that a frame was drawn.
void notifyPageOfFrame(long frame);
// Tells the page that the downloaded asset pack is not one (no manifest): the game does not start.
void notifyPageOfRefusedPack();
// Hands each share's picture, as a PNG, with the share's strings to the page, which passes
// them to the system's share sheet or downloads the picture.
SharePictureSink sharePicturesOnPage();

}  // namespace engine
