// Each touch entry maps its coordinate space to the scene point a listener sees, on the
// design screen and on screens of other shapes.
#include <gtest/gtest.h>

#include <utility>

#include "engine/Engine.h"
#include "platform/Node.h"

using namespace engine;

namespace {

// Names the coordinate space of a test point; queue() turns each value into the matching engine
// call, so a new space needs a branch there, rows in kCases and a place in the background test's
// list.
enum class Space { Screen, Window, Canvas, Design };

// `given` is in the units of `space`, while `seen` is in scene points with y up, on a screen of
// size `visible`.
struct Case {
    const char* name;
    Size visible;
    Space space;
    Vec2 given;
    Vec2 seen;
};

// Window and canvas rows flip y against the screen height: 40 down from the top of 2340 is 2300.
// Design rows scale each axis by itself from 768 x 1024: 384 * 1080 / 768 = 540 and 512 * 2340 /
// 1024 = 1170.
const Case kCases[] = {
    {"screen points pass as they are", {1080, 2340}, Space::Screen, {100, 40}, {100, 40}},
    {"the window's top left is the screen's top left", {768, 1024}, Space::Window, {0, 0}, {0, 1024}},
    {"window points turn y down into y up", {1080, 2340}, Space::Window, {100, 40}, {100, 2300}},
    {"the canvas's bottom right is the screen's bottom right", {1536, 2048}, Space::Canvas, {1536, 2048}, {1536, 0}},
    {"canvas pixels turn y down into y up", {720, 1280}, Space::Canvas, {10, 1000}, {10, 280}},
    {"design units on the design screen are points", {768, 1024}, Space::Design, {441, 561}, {441, 561}},
    {"design units stretch by each ratio", {1080, 2340}, Space::Design, {384, 512}, {540, 1170}},
    {"the design's far corner is the screen's", {720, 1280}, Space::Design, {768, 1024}, {720, 1280}},
};

void queue(Engine& engine, Space space, TouchPhase phase, Vec2 p) {
    switch (space) {
        case Space::Screen:
            return engine.queueTouch(phase, p, 3);
        case Space::Window:
            return engine.queueWindowTouch(phase, p, 3);
        case Space::Canvas:
            return engine.queueCanvasTouch(phase, p, 3);
        case Space::Design:
            return engine.queueDesignTouch(phase, p, 3);
    }
}

TEST(TouchSpaces, EachEntryReachesTheListenerAtTheScreenPoint) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EngineOptions options;
        options.visibleSize = c.visible;
        Engine engine(std::move(options));
        // No row expects a negative coordinate, so a listener that is never called fails the
        // checks below.
        Vec2 began{-1, -1}, ended{-1, -1};
        auto scene = Scene::create("Test");
        Node* layer = scene->addChild(std::make_unique<Layer>());
        TouchListener listener;
        listener.began = [&](const Touch& t) {
            began = t.location;
            // Returning true claims the touch, so its end is reported to this listener too.
            return true;
        };
        listener.ended = [&](const Touch& t) { ended = t.location; };
        layer->setTouchListener(std::move(listener));
        engine.director().runWithScene(std::move(scene));

        // Both phases wait in the queue, and the single frame below delivers them in order.
        queue(engine, c.space, TouchPhase::Began, c.given);
        queue(engine, c.space, TouchPhase::Ended, c.given);
        engine.frame(1.0 / 60);
        EXPECT_FLOAT_EQ(began.x, c.seen.x);
        EXPECT_FLOAT_EQ(began.y, c.seen.y);
        EXPECT_FLOAT_EQ(ended.x, c.seen.x);
        EXPECT_FLOAT_EQ(ended.y, c.seen.y);
    }
}

TEST(TouchSpaces, NoEntryTakesInputInTheBackground) {
    Engine engine(EngineOptions{});
    int began = 0;
    auto scene = Scene::create("Test");
    TouchListener listener;
    // The comma operator counts the touch first, then returns true to claim it.
    listener.began = [&](const Touch&) { return ++began, true; };
    scene->addChild(std::make_unique<Layer>())->setTouchListener(std::move(listener));
    engine.director().runWithScene(std::move(scene));
    engine.enterBackground();
    for (Space space : {Space::Screen, Space::Window, Space::Canvas, Space::Design}) {
        queue(engine, space, TouchPhase::Began, {10, 10});
        queue(engine, space, TouchPhase::Ended, {10, 10});
    }
    // The count is read only after a foreground frame, so touches merely held back until the
    // return would be caught as well.
    engine.enterForeground();
    engine.frame(1.0 / 60);
    EXPECT_EQ(began, 0);
}

}  // namespace
