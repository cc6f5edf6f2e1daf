// Canvases: snapshots of nodes at their on-screen place, alpha-only erasing, clearing,
// the canvas shown on screen, and the renderer state around canvas drawing.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlDevice.h"
#include "platform/Canvas.h"
#include "platform/Director.h"
#include "platform/Sprite.h"
#include "support/EngineProbes.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

// Targets are the renderer's: they go with the view they were made on, a released one is
// gone, and no engine finds another's.
TEST(RendererTargets, GoWithTheirViewAndNoOtherEngineFindsThem) {
    EngineOptions options;
    options.visibleSize = {40, 40};
    Engine first(std::move(options));
    Renderer& renderer = first.renderer();
    std::string why;
    const TargetHandle kept = renderer.makeTarget(8, 8, why);
    const TargetHandle released = renderer.makeTarget(8, 8, why);
    ASSERT_NE(renderer.target(kept), nullptr) << why;
    ASSERT_NE(renderer.target(released), nullptr) << why;
    EXPECT_NE(kept, released);
    renderer.releaseTarget(released);
    EXPECT_EQ(renderer.target(released), nullptr);
    EXPECT_NE(renderer.target(kept), nullptr);
    {
        EngineOptions otherOptions;
        otherOptions.visibleSize = {40, 40};
        Engine other(std::move(otherOptions));
        const TargetHandle its = other.renderer().makeTarget(8, 8, why);
        ASSERT_NE(other.renderer().target(its), nullptr) << why;
        EXPECT_EQ(other.renderer().target(kept), nullptr);
        EXPECT_EQ(renderer.target(its), nullptr);
    }
    first.director().setView(first.director().createView("next"));
    EXPECT_EQ(renderer.target(kept), nullptr);
    EXPECT_EQ(renderer.readPixel(kept, 0, 0).a, 0);
}

constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kClear{0, 0, 0, 0};
constexpr int kW = 200, kH = 160;

::testing::AssertionResult pixelIs(Color4B got, Color4B want) {
    if (same(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                         << int(got.a) << "), expected (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << "," << int(want.a) << ")";
}

// A scene laid out as the stages do: a background at z 0, a hidden red layer at z 1,
// the canvas at z 3 over the whole screen and a 20 x 10 eraser at z -1.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        assets_.image("background.png", kW, kH, kBlue);
        assets_.image("layer.png", kW, kH, kRed);
        assets_.image("stamp.png", 20, 10, {255, 255, 255, 255});
        EngineOptions options;
        options.visibleSize = {kW, kH};
        options.assetDir = assets_.dir();
        options.recordTrace = true;
        engine_ = std::make_unique<Engine>(std::move(options));

        auto scene = Scene::create("CanvasTest");
        layer_ = scene->addChild(std::make_unique<Layer>());
        background_ = layer_->addChild(Sprite::create("background.png"));
        background_->setPosition(kW / 2.f, kH / 2.f);
        hiddenLayer_ = layer_->addChild(Sprite::create("layer.png"), 1);
        hiddenLayer_->setPosition(kW / 2.f, kH / 2.f);
        hiddenLayer_->setVisible(false);
        auto c = Canvas::create(kW, kH);
        c->setPosition(kW / 2.f, kH / 2.f);
        canvas_ = layer_->addChild(std::move(c), 3);
        eraser_ = layer_->addChild(Sprite::create("stamp.png"), -1);
        eraser_->setBlendFunc({BlendFactor::Zero, BlendFactor::Zero});
        eraser_->setPosition(1000, 1000);
        scene_ = scene.get();
        engine_->director().runWithScene(std::move(scene));
    }
    ~CanvasTest() override { engine_.reset(); }

    void snapshot() {
        canvas_->clear({0, 0, 0, 255});
        canvas_->begin();
        canvas_->draw(*background_);
        canvas_->end();
    }
    void eraseAt(float x, float y) {
        eraser_->setPosition(x, y);
        canvas_->begin();
        canvas_->setColorMask(false, false, false, true);
        canvas_->draw(*eraser_);
        canvas_->setColorMask(true, true, true, true);
        canvas_->end();
    }
    Color4B screenPixel(int x, int y) { return captureScreen(*engine_).at(x, y); }

    TempAssets assets_;
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
    Layer* layer_ = nullptr;
    Sprite* background_ = nullptr;
    Sprite* hiddenLayer_ = nullptr;
    Canvas* canvas_ = nullptr;
    Sprite* eraser_ = nullptr;
};

struct Probe {
    int x, y;
    bool erased;
};

// The eraser centred on (50, 60) covers pixels x 40..59 and y 55..64.
const Probe kProbes[] = {
    {50, 60, true},  {40, 55, true},  {59, 64, true},  {40, 64, true},  {59, 55, true},
    {39, 60, false}, {60, 60, false}, {50, 54, false}, {50, 65, false}, {150, 120, false},
};

TEST_F(CanvasTest, EraseMakesOnlyTheEraserRectangleTransparent) {
    snapshot();
    eraseAt(50, 60);
    for (const Probe& p : kProbes) {
        const Color4B px = canvas_->pixelAt(p.x, p.y);
        if (p.erased) {
            EXPECT_EQ(px.a, 0) << "at " << p.x << "," << p.y;
        } else {
            EXPECT_TRUE(pixelIs(px, kBlue)) << "at " << p.x << "," << p.y;
        }
    }
    EXPECT_EQ(errorLines(engine_->trace()).size(), 0u);
}

TEST_F(CanvasTest, DrawsANodeAtItsOnScreenPlaceAndAHiddenNodeNotAtAll) {
    // A child of a moved, scaled parent lands where the screen shows it.
    Node* holder = layer_->addChild(std::make_unique<Node>());
    holder->setPosition(30, 20);
    holder->setScale(2);
    Sprite* mark = holder->addChild(Sprite::create("stamp.png"));
    mark->setPosition(20, 20);  // on screen: centre (70, 60), 40 x 20

    canvas_->begin();
    canvas_->draw(*mark);
    canvas_->end();
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(70, 60), {255, 255, 255, 255}));
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(51, 51), {255, 255, 255, 255}));
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(20, 20), kClear));
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(49, 60), kClear));

    canvas_->clear(kClear);
    mark->setVisible(false);
    canvas_->begin();
    canvas_->draw(*mark);
    canvas_->draw(*hiddenLayer_);
    canvas_->end();
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(70, 60), kClear));
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(150, 120), kClear));
}

TEST_F(CanvasTest, ClearAndRedrawAfterAPurgeGivesAnUntouchedCopy) {
    snapshot();
    eraseAt(50, 60);
    eraseAt(150, 100);
    // The stages purge the texture cache before every snapshot and every stamp.
    engine_->director().purgeUnusedTextures();
    snapshot();
    for (const Probe& p : kProbes) EXPECT_TRUE(pixelIs(canvas_->pixelAt(p.x, p.y), kBlue));
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(150, 100), kBlue));

    // A snapshot keeps its pixels when the sprite it was taken from goes away.
    auto temporary = Sprite::create("layer.png");
    temporary->setPosition(kW / 2.f, kH / 2.f);
    canvas_->begin();
    canvas_->draw(*temporary);
    canvas_->end();
    temporary.reset();
    engine_->director().purgeUnusedTextures();
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(10, 10), kRed));
}

TEST_F(CanvasTest, ScreenShowsTheCopyUntilAHoleRevealsTheLayerBeneath) {
    snapshot();
    hiddenLayer_->setVisible(true);
    hiddenLayer_->setLocalZOrder(2);
    // Whole, the canvas hides the layer completely.
    EXPECT_TRUE(pixelIs(screenPixel(50, 60), kBlue));
    eraseAt(50, 60);
    EXPECT_TRUE(pixelIs(screenPixel(50, 60), kRed));
    EXPECT_TRUE(pixelIs(screenPixel(45, 57), kRed));
    EXPECT_TRUE(pixelIs(screenPixel(30, 60), kBlue));
    EXPECT_TRUE(pixelIs(screenPixel(150, 120), kBlue));
    // Half opacity lets half of the layer through the whole part of the canvas.
    canvas_->setOpacity(128);
    const Color4B mixed = screenPixel(150, 120);
    EXPECT_NEAR(mixed.r, 127, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
}

TEST_F(CanvasTest, RendererTargetClipAndScaleComeBackAfterCanvasWork) {
    // The first canvas operation makes the view when the game has none yet.
    ASSERT_EQ(engine_->renderer().view(), nullptr);
    canvas_->clear(kClear);
    ASSERT_NE(engine_->renderer().view(), nullptr);
    // The rest is about an SDL renderer's state, as the window's GPU renderer has it.
    engine_->director().setView(makeSdlOffscreenView({kW, kH}));
    SDL_Renderer* r = sdlRendererOf(*engine_->renderer().device());
    ASSERT_NE(r, nullptr);
    SDL_RenderSetLogicalSize(r, kW / 2, kH / 2);
    const SDL_Rect clip{5, 6, 30, 40};
    SDL_RenderSetClipRect(r, &clip);
    SDL_Rect viewportBefore;
    SDL_RenderGetViewport(r, &viewportBefore);
    float sx = 0, sy = 0;
    SDL_RenderGetScale(r, &sx, &sy);

    snapshot();
    eraseAt(50, 60);
    (void)canvas_->pixelAt(1, 1);

    EXPECT_EQ(SDL_GetRenderTarget(r), nullptr);
    SDL_Rect clipAfter, viewportAfter;
    SDL_RenderGetClipRect(r, &clipAfter);
    SDL_RenderGetViewport(r, &viewportAfter);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(r));
    EXPECT_TRUE(SDL_RectEquals(&clip, &clipAfter));
    EXPECT_TRUE(SDL_RectEquals(&viewportBefore, &viewportAfter));
    float sx2 = 0, sy2 = 0;
    SDL_RenderGetScale(r, &sx2, &sy2);
    EXPECT_FLOAT_EQ(sx2, sx);
    EXPECT_FLOAT_EQ(sy2, sy);
    // Inside the canvas the window's clip and scale did not apply.
    EXPECT_EQ(canvas_->pixelAt(50, 60).a, 0);
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(150, 120), kBlue));
}

TEST_F(CanvasTest, AlphaOnlyWritesRefuseColourDrawsAndOddMasksWithOneLineEach) {
    snapshot();
    canvas_->begin();
    canvas_->setColorMask(false, false, false, true);
    canvas_->draw(*hiddenLayer_->parent()->addChild(Sprite::create("layer.png")));
    canvas_->draw(*background_);
    canvas_->end();
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(10, 10), kBlue));
    EXPECT_EQ(errorLines(engine_->trace()).size(), 1u);

    canvas_->setColorMask(true, false, true, true);
    EXPECT_EQ(errorLines(engine_->trace()).size(), 2u);
    // The refused mask left alpha-only writes in force.
    canvas_->begin();
    canvas_->draw(*background_);
    canvas_->end();
    canvas_->setColorMask(true, true, true, true);
    eraser_->setPosition(50, 60);
    canvas_->begin();
    canvas_->draw(*hiddenLayer_);
    canvas_->end();
    EXPECT_TRUE(pixelIs(canvas_->pixelAt(10, 10), kBlue));
}

// A target the device cannot make is one error line with the device's reason, and the
// canvas draws nothing from then on.
TEST_F(CanvasTest, ATargetTheDeviceCannotMakeIsOneLineWithItsReason) {
    snapshot();
    Canvas* huge = layer_->addChild(Canvas::create(70000000, 1));
    huge->begin();
    huge->draw(*background_);
    huge->end();
    huge->begin();
    huge->end();
    const std::vector<std::string> lines = errorLines(engine_->trace());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("canvas of 70000000 x 1 could not be made: no memory for a target of 70000000 x 1 pixels"),
              std::string::npos)
        << lines[0];
}

}  // namespace
