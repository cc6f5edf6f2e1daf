// Scroll views and their buttons: taps select what is drawn under the finger, drags
// scroll and cancel, bounce springs back, touch off keeps taps, and the view clips
// drawing and touches to its rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Widgets.h"
#include "support/EngineProbes.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

constexpr Color4B kGreen{0, 200, 0, 255};

const char* kindName(WidgetTouch k) {
    switch (k) {
        case WidgetTouch::Began:
            return "began";
        case WidgetTouch::Moved:
            return "moved";
        case WidgetTouch::Ended:
            return "ended";
        case WidgetTouch::Canceled:
            return "canceled";
    }
    return "?";
}

// A makeup-style list: a 150 x 340 view at (20, 360) over a 300 x 840 container,
// eight 100 x 80 item images 100 points apart with 150 x 500 layout sizes, from the
// container's top (840) down to 60 above its bottom. Opened at the top, item i is
// centred at scene y 760 - 100 i (item 1 at 660, item 4 on the view's lower edge at
// 360, item 5 below the view). Image x runs 70 to 170. The list scrolls 440 points.
class ListTest : public ::testing::Test {
public:
    ListTest() {
        assets_.image("item.png", 100, 80, kGreen);
        EngineOptions options;
        options.assetDir = assets_.dir();
        options.recordTrace = true;
        engine_ = std::make_unique<Engine>(std::move(options));

        auto scene = Scene::create("ListTest");
        layer_ = scene->addChild(std::make_unique<Layer>());
        TouchListener l;
        l.began = [this](const Touch& t) {
            log_.push_back("layer:" + std::to_string(int(t.location.y)));
            return true;
        };
        layer_->setTouchListener(l);
        auto view = ScrollView::create();
        view->setViewSize({150, 340});
        view->setPosition(20, 360);
        view->setInnerContainerSize({300, 840});
        list_ = layer_->addChild(std::move(view), 25);
        for (int i = 1; i <= 8; ++i) {
            Button* b = list_->addItem(Button::create("item.png"), 20);
            b->setName("item." + std::to_string(i));
            b->setContentSize({150, 500});
            b->addTouchEventListener(
                [this](Node* sender, WidgetTouch kind) { log_.push_back(sender->name() + ":" + kindName(kind)); });
            items_.push_back(b);
        }
        for (int i = 1; i <= 8; ++i) items_[i - 1]->setPosition(100, 800 - 100.f * (i - 1));
        Director& d = engine_->director();
        d.setView(d.createView("test"));
        d.runWithScene(std::move(scene));
    }

    void touch(TouchPhase phase, float x, float y) {
        engine_->queueTouch(phase, {x, y});
        engine_->frame(Trace::kFrameSeconds);
    }
    void tap(float x, float y) {
        touch(TouchPhase::Began, x, y);
        touch(TouchPhase::Ended, x, y);
    }
    // Down, moves in 10-point steps, up at the end.
    void drag(float x, float y1, float y2, bool lift = true) {
        touch(TouchPhase::Began, x, y1);
        const int steps = static_cast<int>(std::abs(y2 - y1) / 10);
        for (int i = 1; i <= steps; ++i) touch(TouchPhase::Moved, x, y1 + (y2 - y1) * float(i) / float(steps));
        if (lift) touch(TouchPhase::Ended, x, y2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame(Trace::kFrameSeconds);
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log_);
        return out;
    }
    using Log = std::vector<std::string>;

    TempAssets assets_;
    std::unique_ptr<Engine> engine_;
    Layer* layer_ = nullptr;
    ScrollView* list_ = nullptr;
    std::vector<Button*> items_;
    std::vector<std::string> log_;
};

TEST_F(ListTest, TapSelectsTheItemDrawnUnderTheFingerAndNeverReachesTheLayer) {
    struct Case {
        float x, y;
        Log expected;
    };
    const Case cases[] = {
        {120, 660, {"item.1:began", "item.1:ended"}},
        {165, 695, {"item.1:began", "item.1:ended"}},
        {120, 565, {"item.2:began", "item.2:ended"}},
        {120, 525, {"item.2:began", "item.2:ended"}},
        {120, 610, {}},             // between two images: inside both layout sizes, on neither image
        {40, 660, {}},              // beside the image, inside the view
        {300, 660, {"layer:660"}},  // outside the view
    };
    for (const Case& c : cases) {
        tap(c.x, c.y);
        EXPECT_EQ(take(), c.expected) << "tap at " << c.x << "," << c.y;
    }
    EXPECT_FLOAT_EQ(list_->touchEndPosition().x, 40);
    EXPECT_FLOAT_EQ(list_->touchEndPosition().y, 660);
}

TEST_F(ListTest, DragPastTheThresholdScrollsAndCancelsTheTap) {
    touch(TouchPhase::Began, 120, 660);
    touch(TouchPhase::Moved, 120, 666);  // under the threshold: still a tap
    EXPECT_EQ(take(), (Log{"item.1:began", "item.1:moved"}));
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 0);
    touch(TouchPhase::Moved, 120, 720);
    touch(TouchPhase::Moved, 120, 760);
    touch(TouchPhase::Ended, 120, 760);
    EXPECT_EQ(take(), (Log{"item.1:canceled"}));
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 100);
    EXPECT_FLOAT_EQ(list_->innerContainer()->position().y, 340 - 840 + 100);
    EXPECT_FLOAT_EQ(list_->touchEndPosition().y, 760);

    // The list moved up by 100: item 2 is now where item 1 was.
    tap(120, 660);
    EXPECT_EQ(take(), (Log{"item.2:began", "item.2:ended"}));
    // A finger that wanders off its item before lifting taps nothing.
    touch(TouchPhase::Began, 120, 660);
    touch(TouchPhase::Moved, 60, 660);
    touch(TouchPhase::Ended, 60, 660);
    EXPECT_EQ(take(), (Log{"item.2:began", "item.2:canceled"}));
}

TEST_F(ListTest, ItemsStickingOutOfTheContainerCanStillBeScrolledIntoView) {
    // Item 1 stands 200 points above the container's top (scene y 860 when opened,
    // above the view); item 8 200 points below its bottom.
    items_[0]->setPosition(100, 800 + 200);
    items_[7]->setPosition(100, -200);
    // Pulling the list down by more than the overhang settles where item 1 shows whole.
    drag(120, 690, 370);
    frames(60);
    EXPECT_FLOAT_EQ(list_->scrollOffset(), -(1000 + 40 - 840));
    take();
    tap(120, 700 - 40 - 1);
    EXPECT_EQ(take(), (Log{"item.1:began", "item.1:ended"}));
    // And far up, the bottom end reaches item 8's lower edge.
    for (int i = 0; i < 4; ++i) drag(120, 370, 690);
    frames(60);
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 840 - 340 + 200 + 40);
    take();
    tap(120, 360 + 1 + 40);
    EXPECT_EQ(take(), (Log{"item.8:began", "item.8:ended"}));
}

TEST_F(ListTest, JumpingToTheFirstItemBringsItsTopToTheViewsTop) {
    struct Case {
        const char* what;
        float firstItemY;  // in the container, 840 high
        float offset;
    };
    const Case cases[] = {
        {"empty space above it", 790, 840 - 830},
        {"sticking out above the container", 1000, 840 - 1040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        items_[0]->setPosition(100, c.firstItemY);
        list_->jumpToFirstItem();
        EXPECT_FLOAT_EQ(list_->scrollOffset(), c.offset);
        // Item 1 is whole just under the view's top edge at scene y 700.
        tap(120, 700 - 2);
        EXPECT_EQ(take(), (Log{"item.1:began", "item.1:ended"}));
        tap(120, 700 - 80 + 2);
        EXPECT_EQ(take(), (Log{"item.1:began", "item.1:ended"}));
    }
    // Items too few to fill the view stand at its top.
    for (int i = 2; i <= 8; ++i) items_[static_cast<std::size_t>(i - 1)]->setPosition(100, 100);
    items_[0]->setPosition(100, 200);
    list_->jumpToFirstItem();
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 840 - 240);
}

TEST_F(ListTest, AListDrawnLargerScrollsOnlyPastItsOwnThreshold) {
    list_->setScrollThreshold(20);
    touch(TouchPhase::Began, 120, 660);
    touch(TouchPhase::Moved, 120, 675);  // past the usual 10, under this list's 20
    EXPECT_EQ(take(), (Log{"item.1:began", "item.1:moved"}));
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 0);
    touch(TouchPhase::Moved, 120, 685);
    touch(TouchPhase::Ended, 120, 685);
    EXPECT_EQ(take(), (Log{"item.1:canceled"}));
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 25);
}

TEST_F(ListTest, ScrollingStopsAtTheEndsOrBouncesBackWithinThem) {
    struct Case {
        bool bounce;
        float from, to;  // finger y; moving up scrolls towards the container's bottom
        float held, settled;
    };
    // The items reach 440 points further than the view.
    const Case cases[] = {
        {false, 600, 400, 0, 0},  // pulled down at the top
        {false, 370, 690, 320, 320},
        {true, 600, 400, -100, 0},  // half the pull, springing back to the top
        {true, 690, 90, -170, 0},   // at most half the view
    };
    for (const Case& c : cases) {
        list_->setInnerContainerSize({300, 840});
        list_->setBounceEnabled(c.bounce);
        drag(120, c.from, c.to, false);
        frames(30);
        EXPECT_FLOAT_EQ(list_->scrollOffset(), c.held) << c.from << "->" << c.to << " while held";
        touch(TouchPhase::Ended, 120, c.to);
        frames(60);
        EXPECT_FLOAT_EQ(list_->scrollOffset(), c.settled) << c.from << "->" << c.to;
    }
    // Past the bottom end: 320 + 320 points up where there are 440 to scroll. It rests
    // with item 8's lower edge, 60 above the container's bottom, on the view's.
    list_->setInnerContainerSize({300, 840});
    drag(120, 370, 690);
    drag(120, 370, 690, false);
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 440 + 200 * 0.5f);
    touch(TouchPhase::Ended, 120, 690);
    frames(60);
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 440);
    EXPECT_FLOAT_EQ(list_->innerContainer()->position().y, -60);
    // Every one of these drags scrolled, so none ended as a tap.
    for (const std::string& e : take()) EXPECT_EQ(e.find(":ended"), std::string::npos) << e;
}

TEST_F(ListTest, ATouchCutOffByACoveringSceneIsCancelledAndTheBounceSettles) {
    list_->setBounceEnabled(true);
    touch(TouchPhase::Began, 120, 660);
    engine_->director().pushScene(Scene::create("Cover"));
    frames(1);
    touch(TouchPhase::Ended, 120, 660);  // lands on the cover
    engine_->director().popScene();
    frames(1);
    EXPECT_EQ(take(), (Log{"item.1:began", "item.1:canceled"}));
    EXPECT_FALSE(items_[0]->pressed());

    drag(120, 610, 410, false);
    EXPECT_FLOAT_EQ(list_->scrollOffset(), -100);
    engine_->director().pushScene(Scene::create("Cover"));
    frames(1);
    engine_->director().popScene();
    frames(60);
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 0);
    tap(120, 565);
    EXPECT_EQ(take(), (Log{"item.2:began", "item.2:ended"}));
}

// A press cut short by the background chooses nothing, however still the finger was;
// a touch the layer holds still gets its end, marked as cut short.
TEST_F(ListTest, ATouchCutShortByTheBackgroundCancelsThePressAndTheLayerSeesItsEnd) {
    TouchListener l = *layer_->touchListener();
    l.ended = [this](const Touch& t) { log_.push_back(t.cancelled ? "layer:cancelled" : "layer:ended"); };
    layer_->setTouchListener(l);
    struct Case {
        float x, y;
        Log expected;
    };
    const Case cases[] = {
        {120, 660, {"item.1:began", "item.1:canceled"}},
        {120, 565, {"item.2:began", "item.2:canceled"}},
        {300, 660, {"layer:660", "layer:cancelled"}},
    };
    for (const Case& c : cases) {
        touch(TouchPhase::Began, c.x, c.y);
        engine_->enterBackground();
        engine_->enterForeground();
        EXPECT_EQ(take(), c.expected) << "press at " << c.x << "," << c.y;
    }
    EXPECT_FALSE(items_[0]->pressed());
    tap(120, 660);
    EXPECT_EQ(take(), (Log{"item.1:began", "item.1:ended"}));
}

TEST_F(ListTest, WithTouchOffTheListDoesNotScrollButItsButtonsStillTap) {
    list_->setTouchEnabled(false);
    drag(120, 660, 680);
    EXPECT_EQ(take(), (Log{"item.1:began", "item.1:moved", "item.1:moved", "item.1:ended"}));
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 0);
    EXPECT_FLOAT_EQ(list_->touchEndPosition().y, 680);
    // Off its image by the lift, the press is cancelled.
    drag(120, 560, 760);
    EXPECT_EQ(take().back(), "item.2:canceled");
    EXPECT_FLOAT_EQ(list_->scrollOffset(), 0);
    // Between the buttons the touch goes on to the layer, as the painting tools need.
    tap(120, 610);
    EXPECT_EQ(take(), (Log{"layer:610"}));
}

TEST_F(ListTest, ButtonsThatCannotBeTappedAreSkipped) {
    struct Case {
        const char* what;
        void (*prepare)(ListTest&);
        float x, y;
        Log expected;
    };
    const Case cases[] = {
        {"touch off", [](ListTest& t) { t.items_[0]->setTouchEnabled(false); }, 120, 660, {}},
        {"hidden", [](ListTest& t) { t.items_[0]->setVisible(false); }, 120, 660, {}},
        {"scale 0", [](ListTest& t) { t.items_[0]->setScale(0); }, 120, 660, {}},
        {"half out of the view, tapped inside", [](ListTest&) {}, 120, 380, {"item.4:began", "item.4:ended"}},
        {"half out of the view, tapped outside", [](ListTest&) {}, 120, 340, {"layer:340"}},
        {"scrolled out of the view", [](ListTest&) {}, 120, 260, {"layer:260"}},
        {"list parked off screen", [](ListTest& t) { t.list_->setPosition(-100000, 360); }, 120, 660, {"layer:660"}},
        {"list hidden", [](ListTest& t) { t.list_->setVisible(false); }, 120, 660, {"layer:660"}},
    };
    for (const Case& c : cases) {
        ListTest& t = *this;
        c.prepare(t);
        tap(c.x, c.y);
        EXPECT_EQ(take(), c.expected) << c.what;
        items_[0]->setTouchEnabled(true);
        items_[0]->setVisible(true);
        items_[0]->setScale(1);
        list_->setPosition(20, 360);
        list_->setVisible(true);
        // An item at scale 0 took its part of the range away while it lasted.
        list_->jumpToFirstItem();
    }
}

TEST_F(ListTest, DrawsItsItemsClippedToTheViewRectangle) {
    const Screen shot = captureScreen(*engine_);
    ASSERT_FALSE(shot.rgba.empty());
    auto green = [&](int x, int y) {
        const Color4B p = shot.at(x, y);
        return p.r == kGreen.r && p.g == kGreen.g && p.b == kGreen.b;
    };
    EXPECT_TRUE(green(120, 660));   // item 1
    EXPECT_TRUE(green(120, 380));   // item 4, inside the view
    EXPECT_FALSE(green(120, 340));  // item 4, below the view's edge
    EXPECT_FALSE(green(120, 260));  // item 5, entirely below
    EXPECT_FALSE(green(120, 610));  // the gap between items
}

TEST(Button, MissingImageGivesAnEmptyButtonAndOneErrorLine) {
    EngineOptions options;
    options.recordTrace = true;
    Engine engine(std::move(options));
    auto a = Button::create("No_Such_Item.png");
    auto b = Button::create("No_Such_Item.png");
    EXPECT_FLOAT_EQ(a->contentSize().width, 0);
    EXPECT_TRUE(b->hitBox().empty());
    EXPECT_EQ(errorLines(engine.trace()).size(), 1u);
}

}  // namespace
