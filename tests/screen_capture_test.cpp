// The captured screen, as shots and share pictures take it, is the screen's own pixels in
// straight colour: where it is opaque, where a blend left it see-through, and where an
// erase cleared it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "engine/Engine.h"
#include "platform/Sprite.h"
#include "support/TempAssets.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

TEST(ScreenCapture, HoldsEveryPixelOfTheScreenStraight) {
    TempAssets assets;
    assets.image("half.png", 30, 30, {200, 40, 90, 128});
    assets.image("hole.png", 10, 10, {0, 0, 0, 255});
    const auto owned = offscreenEngine(assets.dir(), {64, 64});
    Engine& engine = *owned;
    SceneStack& director = engine.director();
    auto scene = Scene::create("Capture");
    scene->addChild(Sprite::create("half.png"))->setPosition(32, 32);
    Sprite* hole = scene->addChild(Sprite::create("hole.png"));
    hole->setPosition(20, 20);
    hole->setBlendFunc({BlendFactor::Zero, BlendFactor::Zero});
    hole->setOpacity(100);
    director.runWithScene(std::move(scene));

    const Picture shot = engine.captureScreen();
    ASSERT_FALSE(shot.empty());
    RenderDevice& device = *engine.renderer().device();
    int opaque = 0, seeThrough = 0;
    for (int y = 0; y < 64; ++y) {
        const std::uint8_t* row = shot.rgba.data() + std::size_t(y) * shot.pitch();
        for (int x = 0; x < 64; ++x) {
            const Color4B want = device.readPixel(device.screen(), x, y);
            const std::uint8_t* got = row + 4 * x;
            ASSERT_TRUE(got[0] == want.r && got[1] == want.g && got[2] == want.b && got[3] == want.a)
                << "pixel (" << x << ", " << y << ")";
            (want.a == 255 ? opaque : seeThrough) += 1;
        }
    }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(seeThrough, 0) << "the erase left no see-through pixel to compare";
}

}  // namespace
