// Cached images: a renderer frees what was uploaded to it, so the cache must forget those
// copies before the renderer goes, not after; and a scene's own images leave with it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Sprite.h"
#include "support/EngineProbes.h"
#include "support/TempAssets.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

constexpr Color4B kGreen{0, 255, 0, 255};

// A copy is looked up by its renderer's address. The test walks one texture through upload, change
// of view, new upload and end of engine, asking after each step which copies it still claims to
// have.
TEST(RendererCopies, AreForgottenWhenTheViewIsReplacedAndWhenTheEngineEnds) {
    TempAssets assets;
    assets.image("dot.png", 40, 40, kGreen);
    EngineOptions options;
    options.visibleSize = {80, 80};
    options.assetDir = assets.dir();
    options.viewFactory = [](const std::string&, Size size) { return makeSdlOffscreenView(size); };
    auto engine = std::make_unique<Engine>(std::move(options));
    SceneStack& director = engine->director();
    director.setView(director.createView("first"));

    auto scene = Scene::create("Textures");
    scene->addChild(Sprite::create("dot.png"))->setPosition(40, 40);
    director.runWithScene(std::move(scene));
    // This shared pointer keeps the texture alive beyond the engine, so it can still be asked
    // about its copies at the end.
    const std::shared_ptr<Texture> dot = engine->textures().get("dot.png");
    ASSERT_TRUE(dot);

    engine->render();
    // After the view is replaced this address is merely a key to look up; the test does not read
    // through it.
    const RenderDevice* first = engine->renderer().device();
    ASSERT_TRUE(dot->deviceCopy(first));

    director.setView(director.createView("second"));
    EXPECT_FALSE(dot->deviceCopy(first));
    // The new renderer may be given the address of the freed one. A copy left under the old key
    // would then be found here, though nothing has been uploaded yet.
    const RenderDevice* second = engine->renderer().device();
    EXPECT_FALSE(dot->deviceCopy(second)) << "a copy on a freed renderer taken for the new one";

    EXPECT_TRUE(same(captureScreen(*engine).at(40, 40), kGreen));
    EXPECT_TRUE(dot->deviceCopy(second));

    // The texture outlives the engine here, so the copy has to be dropped as the renderer goes,
    // not when the texture is destroyed.
    engine.reset();
    EXPECT_FALSE(dot->deviceCopy(second));
}

// Drawn in software, an image keeps only its premultiplied copy; its pixels still read
// back straight, and a renderer later drawing it gets them back.
TEST(DecodedCopies, SoftwareDrawingKeepsOneCopyThatStillReadsAndUploads) {
    TempAssets assets;
    const Color4B halfRed{255, 0, 0, 128};
    // The paint fills columns 5 to 14 of 20. With the sprite centred on (40, 40) that is x 35 to
    // 45 on screen, and x 30 to 35 stays transparent.
    assets.patchImage("patch.png", 20, 10, 5, 0, 10, 10, halfRed);
    const auto owned = offscreenEngine(assets.dir(), {80, 80});
    Engine& engine = *owned;
    SceneStack& director = engine.director();
    auto scene = Scene::create("Copies");
    Sprite* sprite = scene->addChild(Sprite::create("patch.png"));
    sprite->setPosition(40, 40);
    director.runWithScene(std::move(scene));
    const std::shared_ptr<Texture> patch = engine.textures().get("patch.png");
    ASSERT_TRUE(patch);
    // The decoded pixels are there until the first drawing, so the null check after render()
    // proves that drawing released them.
    ASSERT_NE(patch->straight().pixels, nullptr);
    engine.render();

    EXPECT_EQ(patch->straight().pixels, nullptr) << "the decoded pixels are kept beside the premultiplied copy";
    // One copy is 800 bytes; keeping both would make 1600.
    EXPECT_EQ(patch->bytes(), 20u * 10u * 4u);
    // Red is stored as 255 x 128 / 255 = 128 and divided by alpha again on reading. Rounding on
    // the way may cost 1.
    const Color4B read = patch->pixel(7, 3);
    EXPECT_EQ(read.a, 128);
    EXPECT_NEAR(read.r, 255, 1);
    EXPECT_EQ(patch->pixel(2, 3).a, 0);
    // Hit tests read the same pixels: the transparent left part paints nothing.
    EXPECT_TRUE(sprite->paintsInside(Rect{{38, 38}, {4, 4}}));
    EXPECT_FALSE(sprite->paintsInside(Rect{{30, 36}, {2, 8}}));

    // The new view needs straight pixels, which must be rebuilt from the premultiplied copy. Half
    // red over black shows as 128; premultiplied pixels taken for straight ones would be dimmed
    // twice, to about 64.
    director.setView(makeSdlOffscreenView({80, 80}));
    const Color4B shown = captureScreen(engine).at(40, 40);
    EXPECT_NEAR(shown.r, 128, 2);
    EXPECT_EQ(shown.g, 0);
}

// Software drawing's slot goes with its view but leaves the pixels it drew from: the next
// software view draws the image the same, byte for byte, without a copy made again.
TEST(SoftwareSlot, GoesWithTheViewAndTheNextViewDrawsTheSamePixels) {
    TempAssets assets;
    assets.patchImage("patch.png", 20, 10, 5, 0, 10, 10, Color4B{201, 93, 37, 77});
    const auto owned = offscreenEngine(assets.dir(), {80, 80});
    Engine& engine = *owned;
    SceneStack& director = engine.director();
    auto scene = Scene::create("Slot");
    scene->addChild(Sprite::create("patch.png"))->setPosition(40, 40);
    director.runWithScene(std::move(scene));
    const std::shared_ptr<Texture> patch = engine.textures().get("patch.png");
    ASSERT_TRUE(patch);
    const Screen before = captureScreen(engine);
    ASSERT_TRUE(patch->deviceCopy(engine.renderer().device())) << "software drawing keeps its image in the slot";
    const std::size_t bytes = patch->bytes();

    director.setView(director.createView("next"));
    EXPECT_FALSE(patch->deviceCopy(engine.renderer().device()));
    const Screen after = captureScreen(engine);
    EXPECT_EQ(after.rgba, before.rgba);
    EXPECT_EQ(patch->bytes(), bytes);
    EXPECT_TRUE(patch->deviceCopy(engine.renderer().device()));
}

// A scene's own images go with it, whichever way it leaves; an image the next scene
// shows too stays.
struct Leaving {
    // Also the test's name, so letters, digits and underscores only.
    const char* name;
    // Runs "old" (own.png, shared.png) and makes it leave for "new" (new.png, shared.png).
    void (*leave)(SceneStack& director, std::unique_ptr<Scene> next);
    int framesAfter;  // frames played after the change (a fade must end first)
    std::vector<std::string> gone, kept;
};

// The images are loaded as the sprites are made, so a next scene already uses shared.png before
// the old one starts to leave.
std::unique_ptr<Scene> sceneOf(const char* name, std::initializer_list<const char*> images) {
    auto scene = Scene::create(name);
    for (const char* image : images) scene->addChild(Sprite::create(image))->setPosition(40, 40);
    return scene;
}

void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }

class ReleasedScene : public ::testing::TestWithParam<Leaving> {};

// Three scenes take part: Beneath at the bottom of the stack, Old on top of it, and New, which
// arrives or, when Old is popped, is thrown away.
TEST_P(ReleasedScene, LeavesNoImageOfItsOwnInTheCache) {
    TempAssets assets;
    for (const char* image : {"own.png", "new.png", "shared.png", "beneath.png"}) assets.image(image, 8, 8, kGreen);
    const auto owned = offscreenEngine(assets.dir(), {80, 80});
    Engine& engine = *owned;
    SceneStack& director = engine.director();
    director.runWithScene(sceneOf("Beneath", {"beneath.png"}));
    director.pushScene(sceneOf("Old", {"own.png", "shared.png"}));
    engine.frame(1.0 / 60);
    engine.render();
    TextureCache& cache = engine.textures();
    // Without this, an image that never got into the cache would pass as released.
    ASSERT_TRUE(cache.holds("own.png"));

    GetParam().leave(director, sceneOf("New", {"new.png", "shared.png"}));
    // The half-second fade lasts 30 of these frames; 40 leave room for the old scene to be let go
    // afterwards.
    for (int i = 0; i < GetParam().framesAfter; ++i) engine.frame(1.0 / 60);
    engine.render();
    for (const std::string& image : GetParam().gone) EXPECT_FALSE(cache.holds(image)) << image;
    for (const std::string& image : GetParam().kept) EXPECT_TRUE(cache.holds(image)) << image;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReleasedScene,
    ::testing::Values(Leaving{"replaced",
                              [](SceneStack& d, std::unique_ptr<Scene> next) { d.replaceScene(std::move(next), 0); },
                              1,
                              {"own.png"},
                              {"shared.png", "new.png", "beneath.png"}},
                      Leaving{"faded_out",
                              [](SceneStack& d, std::unique_ptr<Scene> next) { d.replaceScene(std::move(next), 0.5f); },
                              40,
                              {"own.png"},
                              {"shared.png", "new.png", "beneath.png"}},
                      Leaving{"popped",
                              [](SceneStack& d, std::unique_ptr<Scene> next) {
                                  // The unused scene shows shared.png too. It goes before the pop,
                                  // so that Old is the last scene holding that image.
                                  next.reset();
                                  d.popScene();
                              },
                              1,
                              {"own.png", "shared.png"},
                              {"beneath.png"}},
                      Leaving{"stack_replaced",
                              [](SceneStack& d, std::unique_ptr<Scene> next) { d.replaceStack(std::move(next), 0); },
                              1,
                              {"own.png", "beneath.png"},
                              {"shared.png", "new.png"}}),
    [](const ::testing::TestParamInfo<Leaving>& param) { return std::string(param.param.name); });

}  // namespace
