// Process start: the application instance is created here and kept by the base.
#include "app/EntryHook.h"

#include <memory>

#include "app/GameApp.h"
#include "platform/Log.h"

bool gameEntryHook() {
    engine::logTagged("main", "gameEntryHook: starting the game");
    engine::Application::install(std::make_unique<GameApp>());
    engine::Application* app = engine::Application::instance();
    app->initSurfaceAttributes();
    return app->applicationDidFinishLaunching();
}
