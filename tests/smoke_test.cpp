// Every scene builds headlessly, runs, draws, and reports no error (a missing asset,
// a refused call) on the way.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "scenes/DressUp_View.h"
#include "scenes/HelloWorld.h"
#include "scenes/Level_Screen.h"
#include "scenes/MakeUp_View.h"
#include "scenes/Spa_View.h"
#include "scenes/Surgery_View.h"
#include "scenes/Zoom_View.h"
#include "support/GameHarness.h"

namespace {

// Runs one parameterised check over a table that pairs a scene's expected name with the function
// that creates it. For each entry and each of two screen shapes, a fresh harness starts the scene,
// steps 180 frames and renders once. The name the harness reports is then compared with the table,
// and recorded error events become test failures.
struct SceneCase {
    const char* name;
    std::unique_ptr<engine::Scene> (*create)();
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }

class Smoke : public ::testing::TestWithParam<SceneCase> {};

TEST_P(Smoke, BuildsRunsAndDrawsWithoutErrors) {
    const SceneCase c = GetParam();
    for (const engine::Size size : {engine::Size{768, 1024}, engine::Size{720, 1280}}) {
        GameHarness game(size);
        game.start(c.create());
        game.frames(180);
        game.engine().render();
        EXPECT_EQ(game.sceneName(), c.name);
        // ADD_FAILURE does not stop the test, so one run lists all the errors at both sizes.
        for (const auto& e : game.events("error")) ADD_FAILURE() << c.name << ": " << e["msg"];
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Smoke,
                         ::testing::Values(SceneCase{"HelloWorld", &HelloWorld::createScene},
                                           SceneCase{"Level_Screen", &Level_Screen::createScene},
                                           SceneCase{"Surgery_View", &Surgery_View::createScene},
                                           SceneCase{"Zoom_View", &Zoom_View::createScene},
                                           SceneCase{"Spa_View", &Spa_View::createScene},
                                           SceneCase{"MakeUp_View", &MakeUp_View::createScene},
                                           SceneCase{"DressUp_View", &DressUp_View::createScene}),
                         [](const ::testing::TestParamInfo<SceneCase>& scene) { return scene.param.name; });

}  // namespace
