// Renderer copies of cached images: a renderer frees what was uploaded to it, so the
// cache must forget those copies before the renderer goes, not after.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/Sprite.h"
#include "support/EngineProbes.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

constexpr Color4B kGreen{0, 255, 0, 255};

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
    const std::shared_ptr<Texture> dot = engine->textures().get("dot.png");
    ASSERT_TRUE(dot);

    engine->render();
    const SDL_Renderer* first = director.renderView()->device()->sdlRenderer();
    ASSERT_TRUE(dot->uploadedTo(first));

    director.setView(director.createView("second"));
    EXPECT_FALSE(dot->uploadedTo(first));
    const SDL_Renderer* second = director.renderView()->device()->sdlRenderer();
    EXPECT_FALSE(dot->uploadedTo(second)) << "a copy on a freed renderer taken for the new one";

    EXPECT_TRUE(same(captureScreen(*engine).at(40, 40), kGreen));
    EXPECT_TRUE(dot->uploadedTo(second));

    engine.reset();
    EXPECT_FALSE(dot->uploadedTo(second));
}

}  // namespace
