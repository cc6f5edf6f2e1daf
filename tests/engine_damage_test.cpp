// What a change damages: the union of the old and new boxes of what changed, nothing
// else; and a frame where nothing changed draws and shows nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "platform/Canvas.h"
#include "platform/Sprite.h"
#include "scenes/MakeUp_View.h"
#include "support/GameHarness.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

// Changes one thing at a time in a small scene and checks which screen pixels the next render
// redraws. The fixture builds the scene on a view that counts its presents and draws it once, so
// that what a later render reports comes from the test's own change. The parameterised test notes
// two sprites' boxes, applies a change, renders, and holds lastDraw() against the old and new
// boxes from both sides: nothing in them missed, little outside them drawn. Further tests take a
// still frame, a canvas write and an idle game stage.
constexpr int kW = 200, kH = 160;

// An offscreen view that counts how often the screen is shown.
class CountingView : public RenderView {
public:
    explicit CountingView(Size size) : inner_(makeSdlOffscreenView(size)) {}
    Size visibleSize() const override { return inner_->visibleSize(); }
    RenderDevice* device() override { return inner_->device(); }
    void present(const std::vector<PixelRect>& changed) override {
        ++presents_;
        inner_->present(changed);
    }
    int presents() const { return presents_; }

private:
    std::unique_ptr<RenderView> inner_;
    int presents_ = 0;
};

// Two sprites side by side and a canvas under them, drawn once.
class DamageTest : public ::testing::Test {
public:
    DamageTest() {
        assets_.image("a.png", 20, 10, {255, 0, 0, 255});
        assets_.image("b.png", 30, 30, {0, 255, 0, 255});
        EngineOptions options;
        options.visibleSize = {kW, kH};
        options.assetDir = assets_.dir();
        // The engine takes ownership of the view it asks for here, so view_ keeps a plain pointer
        // for reading the count; it stays null until the engine calls this factory.
        options.viewFactory = [this](const std::string&, Size s) {
            auto v = std::make_unique<CountingView>(s);
            view_ = v.get();
            return v;
        };
        engine_ = std::make_unique<Engine>(std::move(options));
        auto scene = Scene::create("Damage");
        auto c = Canvas::create(kW, kH);
        c->setPosition(kW / 2.f, kH / 2.f);
        canvas_ = scene->addChild(std::move(c), -1);
        a_ = scene->addChild(Sprite::create("a.png"));
        a_->setPosition(40, 40);
        b_ = scene->addChild(Sprite::create("b.png"));
        b_->setPosition(150, 100);
        eraser_ = scene->addChild(Sprite::create("a.png"));
        eraser_->setBlendFunc({BlendFactor::Zero, BlendFactor::Zero});
        eraser_->setVisible(false);
        engine_->director().runWithScene(std::move(scene));
        canvas_->clear({0, 0, 255, 255});
        // Draws the setup itself, so that the damage of adding the nodes and filling the canvas is
        // spent before a test begins.
        engine_->render();
    }

    // The screen box of a node now, in pixels from the top-left.
    static PixelRect boxOf(const Node& n) {
        // Node coordinates have y going up and pixels have y going down, so the top edge comes
        // from maxY. Sprite a_, 20 x 10 at (40, 40), spans y 35..45 and gives the rectangle {30,
        // 115, 50, 125}. The int casts cut off fractions.
        const Rect r = n.boundingBox();
        return {int(r.minX()), int(kH - r.maxY()), int(r.maxX()), int(kH - r.minY())};
    }
    // The part of r the last draw left out.
    long missed(const PixelRect& r) const {
        // Takes the pixels covered by each damage area from the area of r. The count holds as long
        // as the areas do not overlap, because a shared pixel would be subtracted twice.
        long inside = 0;
        for (const PixelRect& d : engine_->lastDraw().areas) inside += d.intersect(r).area();
        return r.area() - inside;
    }

    // Public, since the Change lambdas below use these members from outside the class. Members are
    // destroyed last to first, so the engine goes before assets_, whose directory it was given.
    TempAssets assets_;
    CountingView* view_ = nullptr;
    std::unique_ptr<Engine> engine_;
    Canvas* canvas_ = nullptr;
    Sprite* a_ = nullptr;
    Sprite* b_ = nullptr;
    Sprite* eraser_ = nullptr;
};

TEST_F(DamageTest, AStillFrameDrawsAndShowsNothing) {
    const int shown = view_->presents();
    for (int i = 0; i < 5; ++i) engine_->frame(1.0 / 60);
    engine_->render();
    EXPECT_TRUE(engine_->lastDraw().areas.empty());
    EXPECT_EQ(engine_->lastDraw().pixels, 0);
    EXPECT_EQ(engine_->lastDraw().ops, 0);
    EXPECT_EQ(view_->presents(), shown);
    // Setting what is already there changes nothing either.
    a_->setPosition(a_->position());
    a_->setImage("a.png");
    engine_->render();
    EXPECT_EQ(engine_->lastDraw().pixels, 0);
}

struct Change {
    const char* what;
    // Makes the change and returns the node whose boxes, before and after, must be drawn.
    std::function<Node*(DamageTest&)> apply;
    // Pixels beyond the two boxes that may be redrawn with them (what a reordering passes).
    long extra = 0;
};

// GoogleTest finds this by argument lookup and prints the change's name in failure messages.
void PrintTo(const Change& c, std::ostream* out) { *out << c.what; }

class Changes : public DamageTest, public ::testing::WithParamInterface<Change> {};

TEST_P(Changes, RedrawTheOldAndNewBoxesOfWhatChangedOnly) {
    Node* const watched[] = {a_, b_};
    // Must be read before apply(), which alters the nodes in place.
    PixelRect before[2] = {boxOf(*watched[0]), boxOf(*watched[1])};
    Node* changed = GetParam().apply(*this);
    engine_->render();
    const PixelRect after = boxOf(*changed);
    // A node that is neither sprite was added by the change and had no old box; the empty
    // rectangle then adds nothing to the sums below.
    const PixelRect old = changed == a_ ? before[0] : changed == b_ ? before[1] : PixelRect{};
    // The two checks for missed pixels set the lower limit, the one after them the upper. For the
    // move of a_ both boxes are 20 x 10, so at most 2 * (200 + 200) + 400 = 1200 of the screen's
    // 32000 pixels may be redrawn.
    EXPECT_EQ(missed(old), 0) << GetParam().what;
    EXPECT_EQ(missed(after), 0) << GetParam().what;
    // Little more than the two boxes (a margin for filtering) is redrawn.
    EXPECT_LE(engine_->lastDraw().pixels, 2 * (old.area() + after.area()) + 400 + GetParam().extra) << GetParam().what;
    EXPECT_GT(engine_->lastDraw().pixels, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Changes,
                         ::testing::Values(Change{"move",
                                                  [](DamageTest& fx) {
                                                      fx.a_->setPosition(60, 45);
                                                      return static_cast<Node*>(fx.a_);
                                                  }},
                                           Change{"scale",
                                                  [](DamageTest& fx) {
                                                      fx.b_->setScale(1.5f);
                                                      return static_cast<Node*>(fx.b_);
                                                  }},
                                           Change{"rotation",
                                                  [](DamageTest& fx) {
                                                      fx.a_->setRotation(30);
                                                      return static_cast<Node*>(fx.a_);
                                                  }},
                                           Change{"opacity",
                                                  [](DamageTest& fx) {
                                                      fx.b_->setOpacity(100);
                                                      return static_cast<Node*>(fx.b_);
                                                  }},
                                           Change{"image",
                                                  [](DamageTest& fx) {
                                                      fx.a_->setImage("b.png");
                                                      return static_cast<Node*>(fx.a_);
                                                  }},
                                           Change{"hidden",
                                                  [](DamageTest& fx) {
                                                      fx.b_->setVisible(false);
                                                      return static_cast<Node*>(fx.b_);
                                                  }},
                                           Change{"z-order",
                                                  [](DamageTest& fx) {
                                                      // Going from z 0 to 2 lifts a_ past b_ in the
                                                      // drawing order, though the two do not touch, so
                                                      // b_'s box may be redrawn as well: 30 x 30 with two
                                                      // pixels to spare on each side is the 34 * 34
                                                      // allowed below.
                                                      fx.a_->setLocalZOrder(2);
                                                      return static_cast<Node*>(fx.a_);
                                                  },
                                                  34 * 34},
                                           Change{"added",
                                                  [](DamageTest& fx) {
                                                      Sprite* s = fx.a_->parent()->addChild(Sprite::create("b.png"));
                                                      s->setPosition(40, 40);
                                                      return static_cast<Node*>(s);
                                                  }}),
                         [](const ::testing::TestParamInfo<Change>& param) {
                             std::string name = param.param.what;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

TEST_F(DamageTest, ACanvasWriteRedrawsOnlyTheWrittenPixels) {
    eraser_->setPosition(100, 80);
    // A hidden node would not be drawn into the canvas, so the eraser is shown for the stamp and
    // hidden again before render(), which leaves the canvas write as the change on screen.
    eraser_->setVisible(true);
    canvas_->begin();
    canvas_->setColorMask(false, false, false, true);
    canvas_->draw(*eraser_);
    canvas_->setColorMask(true, true, true, true);
    canvas_->end();
    eraser_->setVisible(false);
    engine_->render();
    EXPECT_TRUE(engine_->lastDraw().canvasWritten);
    // The stamp is 20 x 10: a pixel's margin around it, not the whole canvas.
    EXPECT_EQ(missed({90, 75, 110, 85}), 0);
    // 24 x 14 leaves room for two pixels on each side of the stamp, 336 of the canvas's 32000.
    EXPECT_LE(engine_->lastDraw().pixels, 24L * 14L);
}

TEST(StillStage, AMakeupStageLeftAloneDrawsNothingFor60Frames) {
    GameHarness game;
    game.start(MakeUp_View::createScene());
    game.engine().setDrawEveryFrame(true);
    game.wait(3);
    long drawn = 0;
    // lastDraw() speaks of the latest draw, so frames are run one at a time and summed; a single
    // redraw anywhere in the 60 makes the total differ from 0.
    for (int i = 0; i < 60; ++i) {
        game.frames(1);
        drawn += game.engine().lastDraw().pixels;
    }
    EXPECT_EQ(drawn, 0);
}

}  // namespace
