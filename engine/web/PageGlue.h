// What the game tells its web page: trace lines for the console, each frame drawn (the
// page counts them for its frame rate and its time to the first frame), a refused pack, the
// picture of each share, and the canvas's pixels; and the page's pointer, which the game asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/bridge/DesktopBridge.h"

namespace engine {

// The page's own address, without its query: the link a share sends.
std::string pageAddress();
// Prints one trace event as a line on the page's console.
void printTraceLine(const std::string& line);
// Tells the page that a frame was drawn.
void notifyPageOfFrame(long frame);
// Tells the page that the downloaded asset pack is not one (no manifest): the game does not start.
void notifyPageOfRefusedPack();
// Hands each share's picture, as a PNG, with the share's strings to the page, which passes
// them to the system's share sheet or downloads the picture.
SharePictureSink sharePicturesOnPage();

// Tells the page the picture's edge colours (0xrrggbb), which its margins take.
void showPageEdgeColours(std::uint32_t top, std::uint32_t bottom);
// Makes the page's canvas width x height pixels, drawn through its 2D context.
void openPageCanvas(int width, int height);
// Puts the rectangles (x, y, width, height each, count of them) of the picture (width x
// height pixels, bytes r, g, b, a, rows from the top) on the canvas; the rest stays as it was.
void showOnPageCanvas(const std::uint32_t* pixels, int width, int height, const int* rects, int count);

// Where the page's pointers go: phase 0 down, 1 moved, 2 up; the pointer's id; x and y in
// canvas pixels from the top left.
using PointerSink = void (*)(void* to, int phase, int id, double x, double y);
// Passes every pointer on the canvas (each finger, or a mouse's left button, held past the
// canvas's edge) to sink(to, ...) as it comes.
void listenToPagePointer(PointerSink sink, void* to);
// Calls sink(to) when the browser gives the canvas back after taking its pixels away (it may,
// for a page in the background): everything must be put on it again.
void listenToPageCanvasRestored(void (*sink)(void* to), void* to);

}  // namespace engine
