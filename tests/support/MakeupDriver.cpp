// Test driver of the makeup stage.
#include "support/MakeupDriver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "platform/Canvas.h"
#include "platform/Widgets.h"
#include "scenes/catalog/Categories.h"

using namespace engine;

namespace {

// The index here is the page number used throughout: `pageOnShow` returns it, `open` taps the name
// at it, and each `page` in `kPaintedCategories` refers to it, so 8 means `eyeshadowPage`. A
// change of order has to be made in both tables.
const char* const kPages[] = {"blushPage",    "earringPage", "eyeballPage", "eyebrowPage",   "eyelashPage",
                              "eyelinerPage", "hairPage",    "lipsPage",    "eyeshadowPage", "nextButton"};
constexpr float kListBottom = 320;
// Item centres this far inside the view's top and bottom edges count as in view.
constexpr float kInViewMargin = 55;

// The eraser stamps this far (design units) above the finger; raked strokes step by less
// than its 55-unit side.
constexpr float kEraserLift = 50;
// Finger steps along a row and between rows, in design units. Both stay below the stamp's side of
// 55, so neighbouring rows overlap by 15 units.
constexpr float kRakeStep = 20;
constexpr float kRakeRow = 40;

}  // namespace

// `selected` holds the address of the global, so a test reads its current value through it. The
// null list of the eyeshadow makes `choose` tap the shade directly.
const PaintedCategory kPaintedCategories[6] = {
    {{"blush", 0, "blushList", "blushButtons"}, "blushLayers", catalog::kBlush.items, &SELECTED_BLUSH},
    {{"eyebrow", 3, "eyebrowList", "eyebrowButtons"}, "eyebrowLayers", catalog::kEyebrow.items, &SELECTED_EYEBRO},
    {{"eyeshadow", 8, nullptr, "eyeshadowShades"}, "eyeshadowLayers", catalog::kEyeshadow.items, &SELECTED_EYESHADOW},
    {{"eyelash", 4, "eyelashList", "eyelashButtons"}, "eyelashLayers", catalog::kEyelash.items, &SELECTED_EYELASH},
    {{"eyeliner", 5, "eyelinerList", "eyelinerButtons"},
     "eyelinerLayers",
     catalog::kEyeliner.items,
     &SELECTED_EYELINER},
    {{"lips", 7, "lipsList", "lipsButtons"}, "lipsLayers", catalog::kLips.items, &SELECTED_LIPS},
};

const char* MakeupDriver::pageName(int index) { return kPages[index]; }

// A page is on show when its x lies within half a unit of 375. While the pages are moving none may
// qualify, which records a test failure and returns 0, so let a move finish before calling this.
int MakeupDriver::pageOnShow() const {
    for (int i = 0; i < 10; ++i) {
        if (std::fabs(game_.designPosition(kPages[i]).x - 375) < 0.5f) return i;
    }
    ADD_FAILURE() << "no carousel page on show";
    return 0;
}

void MakeupDriver::pageTo(int index) {
    // The position is read again after each tap. Ten rounds are enough, as the farthest pages are
    // nine apart.
    for (int guard = 0; guard < 10 && pageOnShow() != index; ++guard) {
        game_.tap(pageOnShow() < index ? "nextArrow" : "previousArrow");
        game_.wait(0.5);
    }
    // A failed assertion returns from this method only; `open` would still go on to tap the page.
    ASSERT_EQ(pageOnShow(), index);
}

void MakeupDriver::open(int index) {
    pageTo(index);
    game_.tap(kPages[index]);
}

void MakeupDriver::tapItem(const std::string& list, const std::string& button) {
    const auto& view = static_cast<const ScrollView&>(game_.node(list));
    // The height is turned from screen pixels into design units. With a screen 2048 high and a
    // view of 800, the top is 320 + 800 / 2 = 720, and centres from 375 to 665 count as in view.
    const float viewTop =
        kListBottom + view.contentSize().height / (game_.engine().director().visibleSize().height / 1024);
    // After eight drags the button is tapped wherever it stands.
    for (int guard = 0; guard < 8; ++guard) {
        const Vec2 c = game_.centreOf(button);
        const float low = kListBottom + kInViewMargin, high = viewTop - kInViewMargin;
        if (c.y >= low && c.y <= high) break;
        // Drag the content so the item comes to the middle of the view; long ways go in parts.
        const float middle = (kListBottom + viewTop) / 2;
        // One drag covers at most 150 units, centred on the middle of the view. With the view from
        // 320 to 720 and an item at 100, the wanted 420 becomes 150 and the finger goes from 445
        // to 595.
        const float shift = std::fmax(-150.f, std::fmin(150.f, middle - c.y));
        game_.drag(c.x, middle - shift / 2, c.x, middle + shift / 2, 6);
        game_.wait(1.0);
    }
    game_.tap(button);
}

void MakeupDriver::choose(const MakeupCategory& category, int item) {
    open(category.page);
    // Buttons are named by list and number, such as `blushButtons.3`.
    const std::string button = std::string(category.items) + "." + std::to_string(item);
    if (category.list) {
        tapItem(category.list, button);
    } else {
        game_.tap(button);
    }
}

void MakeupDriver::paint(Vec2 from, Vec2 to, int moves) { game_.drag(from.x, from.y, to.x, to.y, moves); }

void MakeupDriver::strokeOver(Vec2 design) {
    // For a design point at y 500 the finger moves at 450, which puts the stamp on the point.
    const float y = design.y - kEraserLift;
    paint({design.x - 10, y}, {design.x + 10, y}, 3);
}

void MakeupDriver::paintWhole(const PaintedCategory& category) {
    // The box of the first layer stands for all layers of the category.
    const Node& layer = game_.node(std::string(category.layers) + ".1");
    const Size screen = game_.engine().director().visibleSize();
    const float rx = screen.width / 768, ry = screen.height / 1024;
    const Rect box = layer.boundingBox();
    const float left = box.minX() / rx, right = box.maxX() / rx;
    const float bottom = box.minY() / ry - kEraserLift, top = box.maxY() / ry - kEraserLift;
    game_.down(left, bottom);
    bool rightwards = true;
    // The limit lies one row past the top so that the clamped last row runs along the top edge
    // itself: from 100 to 190 the rows are 100, 140, 180 and 190.
    for (float y = bottom; y <= top + kRakeRow; y += kRakeRow) {
        // Every second row is mirrored, so the finger never lifts or jumps back across the box.
        // Between 100 and 150 the x values are 100, 120, 140, then 150, 130, 110.
        for (float x = left; x <= right; x += kRakeStep)
            game_.move(rightwards ? x : left + right - x, std::fmin(y, top));
        rightwards = !rightwards;
    }
    game_.up(left, top);
}

Color4B MakeupDriver::canvasAt(Vec2 design) const {
    const auto& canvas = static_cast<const Canvas&>(game_.node("canvas"));
    const Size size = game_.engine().director().visibleSize();
    // Design units are scaled to screen pixels and truncated: on a screen 1536 wide, x 375 reads
    // pixel 750.
    return canvas.pixelAt(static_cast<int>(design.x * size.width / 768),
                          static_cast<int>(design.y * size.height / 1024));
}

::testing::AssertionResult MakeupDriver::onlyVisible(const std::string& layers, int count, int item) const {
    for (int i = 1; i <= count; ++i) {
        const bool visible = game_.node(layers + "." + std::to_string(i)).isVisible();
        // Item 0 matches no layer, so every layer must then be hidden. The first layer in the
        // wrong state ends the check and is named in the message.
        if (visible != (i == item)) {
            return ::testing::AssertionFailure() << layers << "." << i << (visible ? " is visible" : " is hidden");
        }
    }
    return ::testing::AssertionSuccess();
}
