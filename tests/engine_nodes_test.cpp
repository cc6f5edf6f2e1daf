// Bounding boxes, z-order, touch dispatch order and swallowing, and the scene stack's
// pausing and release.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/Actions.h"
#include "platform/Director.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "support/EngineProbes.h"

using namespace engine;

namespace {

// Checks node geometry, drawing order, touch delivery and the director's scene changes through
// what callers can observe. The first tests use bare nodes and rectangles and need no engine. The
// rest mostly build a scene, hand it to the director, queue touches and call frame(), which
// delivers them to the listeners. Results are read from a log the listeners fill, from node
// positions, or from the trace, which has to be recording before the events of interest happen.
std::unique_ptr<Node> box(float w, float h) {
    auto n = std::make_unique<Node>();
    n->setContentSize({w, h});
    return n;
}

// The position is the centre of the box here: 100 x 50 at (200, 300), scaled by 2 across, spans x
// 100..300 and y 275..325. A quarter turn swaps the sides and leaves the centre in place.
TEST(BoundingBox, FollowsAnchorScaleAndRotation) {
    auto n = box(100, 50);
    n->setPosition(200, 300);
    n->setScale(2, 1);
    Rect r = n->boundingBox();
    EXPECT_FLOAT_EQ(r.minX(), 100);
    EXPECT_FLOAT_EQ(r.minY(), 275);
    EXPECT_FLOAT_EQ(r.size.width, 200);
    EXPECT_FLOAT_EQ(r.size.height, 50);

    n->setRotation(90);
    r = n->boundingBox();
    EXPECT_NEAR(r.size.width, 50, 1e-3);
    EXPECT_NEAR(r.size.height, 200, 1e-3);
    EXPECT_NEAR(r.minX() + r.size.width / 2, 200, 1e-3);

    n->setRotation(45);
    r = n->boundingBox();
    // At 45 degrees each side of the scaled 200 x 50 box adds its length times cos 45 to the
    // width: (200 + 50) / 1.414 is about 176.8.
    const float expected = (200 + 50) / std::sqrt(2.0f);
    EXPECT_NEAR(r.size.width, expected, 1e-2);
}

// Edges count as inside, so a box shrunk to the point (50, 50) would contain that point if empty
// boxes were not ruled out. The overlap is tested both ways round, since either rectangle may be
// the empty one.
TEST(BoundingBox, ScaleZeroIsEmptyAndHitsNothing) {
    auto n = box(100, 100);
    n->setPosition(50, 50);
    n->setScale(0);
    const Rect r = n->boundingBox();
    EXPECT_FALSE(r.containsPoint({50, 50}));
    EXPECT_FALSE(r.intersectsRect(Rect{{0, 0}, {100, 100}}));
    auto other = box(100, 100);
    other->setPosition(50, 50);
    EXPECT_FALSE(other->boundingBox().intersectsRect(r));
}

TEST(BoundingBox, EdgesBelongToTheBox) {
    const Rect r{{0, 0}, {10, 10}};
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    EXPECT_TRUE(r.intersectsRect(Rect{{10, 10}, {5, 5}}));
}

TEST(BoundingBox, IntersectionIsTheSharedPartOrEmpty) {
    const Rect r{{0, 0}, {10, 10}};
    // The shared part runs in x from max(0, 4) to min(10, 24) and in y from max(0, -5) to min(10,
    // 3), giving 4..10 by 0..3.
    const Rect shared = r.intersection(Rect{{4, -5}, {20, 8}});
    EXPECT_FLOAT_EQ(shared.minX(), 4);
    EXPECT_FLOAT_EQ(shared.minY(), 0);
    EXPECT_FLOAT_EQ(shared.maxX(), 10);
    EXPECT_FLOAT_EQ(shared.maxY(), 3);
    EXPECT_TRUE(r.intersection(Rect{{20, 20}, {5, 5}}).empty());
    EXPECT_TRUE(r.intersection(Rect{{10, 0}, {5, 5}}).empty()) << "edges touch, nothing is shared";
}

TEST(Tree, DrawingOrderIsZThenArrivalAndReorderGoesLast) {
    Node root;
    Node* a = root.addChild(box(1, 1), 1);
    Node* b = root.addChild(box(1, 1), 0);
    Node* c = root.addChild(box(1, 1), 1);
    EXPECT_EQ(root.orderedChildren(), (std::vector<Node*>{b, a, c}));
    // a already has z 1; setting the same value again still counts as a new arrival and puts it
    // after c.
    a->setLocalZOrder(1);
    EXPECT_EQ(root.orderedChildren(), (std::vector<Node*>{b, c, a}));
}

// A layer with a listener that records what reaches it.
struct Recorder {
    // Shared by the listeners this recorder hands out, so entries from several layers keep their
    // true order. The lambdas hold a pointer to the recorder, which must therefore be alive
    // whenever a touch is delivered.
    std::vector<std::string> log;
    TouchListener listener(const std::string& who, bool claim, bool swallow) {
        TouchListener l;
        l.swallow = swallow;
        l.began = [this, who, claim](const Touch&) {
            log.push_back(who + ":began");
            return claim;
        };
        l.moved = [this, who](const Touch&) { log.push_back(who + ":moved"); };
        l.ended = [this, who](const Touch&) { log.push_back(who + ":ended"); };
        return l;
    }
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine_(EngineOptions{}) {}
    void frame() { engine_.frame(1.0 / 60); }
    Engine engine_;
};

TEST_F(EngineTest, TopmostListenerFirstAndSwallowingStopsTheRest) {
    auto scene = Scene::create("Test");
    Recorder rec;
    Node* under = scene->addChild(std::make_unique<Layer>(), 0);
    Node* over = scene->addChild(std::make_unique<Layer>(), 5);
    under->setTouchListener(rec.listener("under", true, true));
    over->setTouchListener(rec.listener("over", true, true));
    engine_.director().runWithScene(std::move(scene));

    engine_.queueTouch(TouchPhase::Began, {10, 10});
    engine_.queueTouch(TouchPhase::Moved, {12, 10});
    engine_.queueTouch(TouchPhase::Ended, {12, 10});
    frame();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"over:began", "over:moved", "over:ended"}));

    rec.log.clear();
    // swallow stays true but the touch is not claimed, so it passes on to the layer below:
    // swallowing takes effect only with a claim.
    over->setTouchListener(rec.listener("over", false, true));
    engine_.queueTouch(TouchPhase::Began, {10, 10});
    engine_.queueTouch(TouchPhase::Ended, {10, 10});
    frame();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"over:began", "under:began", "under:ended"}));
}

TEST_F(EngineTest, UnclaimedTouchSendsNoMovesOrEnd) {
    auto scene = Scene::create("Test");
    Recorder rec;
    scene->addChild(std::make_unique<Layer>())->setTouchListener(rec.listener("layer", false, true));
    engine_.director().runWithScene(std::move(scene));
    engine_.queueTouch(TouchPhase::Began, {1, 1});
    engine_.queueTouch(TouchPhase::Moved, {2, 2});
    engine_.queueTouch(TouchPhase::Ended, {2, 2});
    frame();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"layer:began"}));
}

TEST_F(EngineTest, PushedOverScenePausesAndResumesWithItsActivationStep) {
    struct Counting : Layer {
        int entered = 0;
        void onEnter() override {
            ++entered;
            Layer::onEnter();
        }
    };
    auto first = Scene::create("First");
    auto* layer = first->addChild(std::make_unique<Counting>());
    int fired = 0;
    layer->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
    layer->runAction(act::moveTo(1.0f, {60, 0}));
    engine_.director().runWithScene(std::move(first));
    EXPECT_EQ(layer->entered, 1);

    engine_.director().pushScene(Scene::create("Second"));
    frame();
    const float x = layer->position().x;
    // Half a second is five times the one-shot's delay and half the move's duration, so either
    // would show if the covered scene still ran.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(layer->position().x, x);

    engine_.director().popScene();
    frame();
    EXPECT_EQ(layer->entered, 2);
    // Six frames make up the 0.1 s delay, on top of the one just run after the pop. The time spent
    // covered did not count towards it.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(fired, 1);
    EXPECT_GT(layer->position().x, x);
}

TEST_F(EngineTest, FadeBlocksTouchesAndReleasesTheOldSceneAtItsEnd) {
    Recorder rec;
    auto first = Scene::create("First");
    first->addChild(std::make_unique<Layer>())->setTouchListener(rec.listener("first", true, true));
    engine_.director().runWithScene(std::move(first));
    auto second = Scene::create("Second");
    second->addChild(std::make_unique<Layer>())->setTouchListener(rec.listener("second", true, true));
    engine_.director().replaceScene(std::move(second), 0.5f);
    frame();
    EXPECT_EQ(engine_.director().runningScene()->className(), "Second");
    EXPECT_TRUE(engine_.director().inTransition());
    engine_.queueTouch(TouchPhase::Began, {1, 1});
    frame();
    EXPECT_TRUE(rec.log.empty());
    // The fade takes 0.5 s, 30 frames at 1/60 s, and two have gone by already, so this loop sees
    // it end.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(engine_.director().inTransition());
    engine_.queueTouch(TouchPhase::Began, {1, 1});
    frame();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"second:began"}));
}

// The scene changes of the trace as "op scene".
std::vector<std::string> sceneOps(const Trace& trace) {
    std::vector<std::string> ops;
    for (const auto& e : trace.events()) {
        if (e["ev"] == "scene") ops.push_back(e["op"].get<std::string>() + " " + e["scene"].get<std::string>());
    }
    return ops;
}

// From the tap that asks for its replacement, the old scene stands still under the fade:
// a one-shot due in that very frame never fires, its actions stop, and a push asked for
// behind the replace in the same handler is dropped with a debug line.
TEST_F(EngineTest, ASceneOnItsWayOutCanNoLongerChangeScenes) {
    engine_.trace().setRecording(true);
    auto first = Scene::create("First");
    Node* layer = first->addChild(std::make_unique<Layer>());
    TouchListener l;
    l.began = [this](const Touch&) {
        engine_.director().replaceScene(Scene::create("Second"), 0.5f);
        engine_.director().pushScene(Scene::create("QueuedBehind"));
        return true;
    };
    layer->setTouchListener(std::move(l));
    int fired = 0;
    layer->scheduleOnce(
        [&](float) {
            ++fired;
            engine_.director().pushScene(Scene::create("Pending"));
        },
        0.05f, "pending");
    layer->runAction(act::moveTo(1.0f, {60, 0}));
    engine_.director().runWithScene(std::move(first));
    // Two frames use up 2/60 of the one-shot's 0.05 s, which leaves one more frame's worth: it
    // falls due in the frame that delivers the tap.
    frame();
    frame();
    // Read before the tap, so the comparison also covers the frame that delivers it: not even that
    // frame moves the layer.
    const float x = layer->position().x;
    engine_.queueTouch(TouchPhase::Began, {1, 1});
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_TRUE(engine_.director().inTransition());
    EXPECT_FLOAT_EQ(layer->position().x, x);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(sceneOps(engine_.trace()), (std::vector<std::string>{"run First", "replace Second"}));
    EXPECT_EQ(engine_.director().stack().size(), 1u);
    int dropped = 0;
    for (const auto& e : engine_.trace().events()) {
        // Matched by a piece of the message text, so rewording that log line breaks this count.
        if (e["ev"] == "log" && e["msg"].get<std::string>().find("First is on its way out") != std::string::npos) {
            ++dropped;
        }
    }
    EXPECT_EQ(dropped, 1);
}

// Touches batched into one frame reach a scene only until it asks to leave: the second
// of two taps on a finishing close-up neither finishes it again nor pops a second time.
TEST_F(EngineTest, ASceneThatAsksToLeaveTakesNoMoreTouchesThatFrame) {
    engine_.trace().setRecording(true);
    engine_.director().runWithScene(Scene::create("Beneath"));
    auto top = Scene::create("Top");
    int began = 0;
    TouchListener l;
    l.began = [&](const Touch&) {
        ++began;
        // The pop is asked for inside the handler, while the second tap is already queued for the
        // same frame.
        engine_.director().popScene();
        return true;
    };
    top->addChild(std::make_unique<Layer>())->setTouchListener(std::move(l));
    engine_.director().pushScene(std::move(top));
    frame();
    for (int i = 0; i < 2; ++i) {
        engine_.queueTouch(TouchPhase::Began, {1, 1}, i);
        engine_.queueTouch(TouchPhase::Ended, {1, 1}, i);
    }
    frame();
    EXPECT_EQ(began, 1);
    // The pop entry names the scene that comes back into view, not the one removed.
    EXPECT_EQ(sceneOps(engine_.trace()), (std::vector<std::string>{"run Beneath", "push Top", "pop Beneath"}));
    EXPECT_TRUE(errorLines(engine_.trace()).empty());
}

// Leaving for the background cuts a finger that is down short at the last point it
// reached, once, and marks that end as cancelled; touches made in the background are
// dropped, not saved up for the return.
TEST_F(EngineTest, BackgroundCancelsTheTouchInProgressAndDropsTouchesUntilForeground) {
    auto scene = Scene::create("Test");
    std::vector<std::string> log;
    TouchListener l;
    l.began = [&](const Touch& t) {
        log.push_back("began " + std::to_string(int(t.location.x)));
        return true;
    };
    l.ended = [&](const Touch& t) {
        log.push_back((t.cancelled ? "cancelled " : "ended ") + std::to_string(int(t.location.x)) + "," +
                      std::to_string(int(t.location.y)));
    };
    scene->addChild(std::make_unique<Layer>())->setTouchListener(std::move(l));
    engine_.director().runWithScene(std::move(scene));
    engine_.queueTouch(TouchPhase::Began, {10, 10});
    engine_.queueTouch(TouchPhase::Moved, {30, 40});
    frame();
    engine_.queueTouch(TouchPhase::Moved, {50, 50});  // not delivered before leaving
    // Delivers the cancelled end itself, without waiting for a frame: the log is compared right
    // after this call. Its place is (30, 40), the last point handed to the listener, and not the
    // queued (50, 50).
    engine_.enterBackground();
    EXPECT_EQ(log, (std::vector<std::string>{"began 10", "cancelled 30,40"}));
    // The real end of the cancelled touch must not produce a second end, and the tap after it must
    // not turn up later; the frames before and after the return show that.
    engine_.queueTouch(TouchPhase::Ended, {30, 40});
    engine_.queueTouch(TouchPhase::Began, {70, 70});
    engine_.queueTouch(TouchPhase::Ended, {70, 70});
    frame();
    engine_.enterForeground();
    frame();
    EXPECT_EQ(log.size(), 2u);
    engine_.queueTouch(TouchPhase::Began, {90, 90});
    engine_.queueTouch(TouchPhase::Ended, {90, 90});
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"began 10", "cancelled 30,40", "began 90", "ended 90,90"}));
}

TEST_F(EngineTest, MissingImageGivesAnEmptySpriteAndOneErrorLine) {
    engine_.trace().setRecording(true);
    auto a = Sprite::create("No_Such_Image.png");
    // The second sprite asks for the same missing file and its failure adds no line, so the report
    // is made once for the name and not per sprite.
    auto b = Sprite::create("No_Such_Image.png");
    EXPECT_FLOAT_EQ(a->contentSize().width, 0);
    EXPECT_TRUE(b->boundingBox().empty());
    EXPECT_EQ(errorLines(engine_.trace()).size(), 1u);
}

}  // namespace
