// Plays the makeup stage for tests: pages the carousel, opens categories, scrolls a
// list to an item and taps it, paints with the held tool, reads the canvas.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Geometry.h"
#include "support/GameHarness.h"

// A category as the player meets it: its carousel page, its list (null for the eyeshadow,
// whose shades are tapped in the side panel) and its item buttons or shades.
struct MakeupCategory {
    const char* name;
    int page;
    const char* list;
    const char* items;
};
// A painted category: its layers, and the variable the dress-up stage reads.
struct PaintedCategory {
    MakeupCategory category;
    const char* layers;
    int count;
    int* selected;
};
// The six painted categories, in the order the stage looks for the held tool.
extern const PaintedCategory kPaintedCategories[6];

class MakeupDriver {
public:
    explicit MakeupDriver(GameHarness& game) : game_(game) {}

    // The carousel page names, by page index 0 to 9.
    static const char* pageName(int index);
    // The page index on show, read from where the pages stand.
    int pageOnShow() const;
    // Taps the arrows until `index` is on show, waiting out each move.
    void pageTo(int index);
    // Pages to a category and taps its page.
    void open(int index);
    // Scrolls the list until the button stands well inside the list's view, then taps it.
    void tapItem(const std::string& list, const std::string& button);
    // Opens the category and taps its item (a shade: touched and let go).
    void choose(const MakeupCategory& category, int item);
    // A finger stroke in design units; the eraser stamps 50 units above the finger.
    void paint(engine::Vec2 from, engine::Vec2 to, int moves);
    // A short stroke whose eraser passes over the design point.
    void strokeOver(engine::Vec2 design);
    // One stroke that rakes the eraser over the whole box of the category's layers, so
    // that the item chosen shows whole.
    void paintWhole(const PaintedCategory& category);
    // The canvas pixel under a design point.
    engine::Color4B canvasAt(engine::Vec2 design) const;
    // Whether exactly the given 1-based item of a layer array is visible (0: none).
    ::testing::AssertionResult onlyVisible(const std::string& layers, int count, int item) const;

private:
    GameHarness& game_;
};
