// The bare engine of engine tests, its view made as the game's own start makes it.
#include "support/TestEngine.h"

std::unique_ptr<engine::Engine> offscreenEngine(const std::string& assetDir, engine::Size visibleSize) {
    engine::EngineOptions options;
    options.visibleSize = visibleSize;
    options.assetDir = assetDir;
    auto engine = std::make_unique<engine::Engine>(std::move(options));
    engine::SceneStack& director = engine->director();
    director.setView(director.createView("test"));
    return engine;
}
