// Start-up steps and the lifecycle.
#include "app/GameApp.h"

#include "platform/Audio.h"
#include "platform/Director.h"
#include "scenes/HelloWorld.h"

// The surface set-up runs before the launch step, which creates a view only when the director has
// none and then runs the first scene. The two lifecycle methods mirror each other: what entering
// the background stops or pauses, returning to the foreground starts or resumes.
void GameApp::initSurfaceAttributes() {
    engine::Application::setSurfaceAttributes(engine::SurfaceAttributes{8, 8, 8, 8, 24, 8});
}

bool GameApp::applicationDidFinishLaunching() {
    engine::Director& director = engine::director();
    if (!director.view()) director.setView(director.createView("My Game"));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(HelloWorld::createScene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::director().stopAnimation();
    engine::audio().pauseBackgroundMusic();
    engine::audio().pauseAllEffects();
}

void GameApp::applicationWillEnterForeground() {
    engine::director().startAnimation();
    engine::audio().resumeBackgroundMusic();
    engine::audio().resumeAllEffects();
}
