// A turning image may be drawn with a cheaper filter while it turns, but once it stops the
// next frame draws it again, exactly as a screen drawn afresh shows it still, and the frames
// after that draw nothing.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/Actions.h"
#include "platform/Sprite.h"
#include "support/TempAssets.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

constexpr Size kScreen{160, 160};

// A sprite with sharp detail (a bar across a transparent square) in the middle of the screen,
// turned by `degrees`.
Sprite* placeTurned(Engine& engine, float degrees) {
    auto scene = Scene::create("Turning");
    Sprite* s = scene->addChild(Sprite::create("bar.png"));
    s->setPosition(80, 80);
    s->setRotation(degrees);
    engine.director().runWithScene(std::move(scene));
    engine.setDrawEveryFrame(true);
    return s;
}

const DrawOp* imageOp(const DisplayList& list) {
    for (const DrawOp& op : list.ops) {
        if (op.kind == DrawKind::Image) return &op;
    }
    return nullptr;
}

TEST(TurningImage, IsDrawnStillAgainOnceItStops) {
    TempAssets assets;
    assets.patchImage("bar.png", 64, 64, 8, 26, 48, 12, {200, 40, 90, 255});

    auto still = offscreenEngine(assets.dir(), kScreen);
    placeTurned(*still, 40);
    still->frame(1.0 / 60);
    const Picture reference = still->captureScreen();
    ASSERT_FALSE(reference.empty());
    ASSERT_NE(imageOp(still->renderer().lastList()), nullptr);
    EXPECT_FALSE(imageOp(still->renderer().lastList())->moving) << "a sprite that never moved is drawn still";

    auto turning = offscreenEngine(assets.dir(), kScreen);
    Sprite* s = placeTurned(*turning, 10);
    turning->frame(1.0 / 60);
    s->runAction(act::rotateBy(0.25f, 30));
    bool markedMoving = false;
    for (int i = 0; i < 15; ++i) {
        turning->frame(1.0 / 60);
        markedMoving = markedMoving || imageOp(turning->renderer().lastList())->moving;
    }
    EXPECT_TRUE(markedMoving) << "a turning sprite is marked as moving";
    ASSERT_FLOAT_EQ(s->rotation(), 40);

    // The frames after it stopped: the first redraws it still, the next draw nothing.
    for (int i = 0; i < 3; ++i) turning->frame(1.0 / 60);
    EXPECT_FALSE(imageOp(turning->renderer().lastList())->moving);
    EXPECT_EQ(turning->renderer().lastDraw().pixels, 0);
    const Picture settled = turning->captureScreen();
    ASSERT_EQ(settled.rgba.size(), reference.rgba.size());
    EXPECT_TRUE(settled.rgba == reference.rgba) << "the stopped sprite looks as one drawn still from the start";
}

}  // namespace
