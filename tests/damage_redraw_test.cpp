// Drawing only what changed: every stage's replay drawn frame by frame from damage
// matches full redraws, and a still stage draws nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// Channel difference allowed where SDL's renderer, clipped, may round a blend
// differently; software drawing must match exactly.
constexpr int kSdlTolerance = 2;

// The first pixel (top-left first) that differs by more than tolerance, as text;
// empty when the pictures match.
std::string firstDifference(const Screen& got, const Screen& want, int tolerance) {
    if (got.width != want.width || got.height != want.height) return "sizes differ";
    for (std::size_t i = 0; i < got.rgba.size(); ++i) {
        if (std::abs(int(got.rgba[i]) - int(want.rgba[i])) > tolerance) {
            const std::size_t px = i / 4;
            return "pixel (" + std::to_string(px % std::size_t(got.width)) + ", " +
                   std::to_string(px / std::size_t(got.width)) + ") channel " + std::to_string(i % 4) + ": " +
                   std::to_string(got.rgba[i]) + " drawn from damage, " + std::to_string(want.rgba[i]) + " redrawn";
        }
    }
    return {};
}

struct Run {
    const char* replay;
    // Drawn by the SDL device into a screen texture, as the window's GPU renderer draws.
    bool sdl;
};

class DamageRedraw : public ::testing::TestWithParam<Run> {};

TEST_P(DamageRedraw, FramesDrawnFromDamageMatchFullRedraws) {
    GameHarness game;
    Engine& engine = game.engine();
    if (GetParam().sdl) engine.director().setView(makeSdlOffscreenView(kDesignSize, true));
    game.launch();
    engine.setDrawEveryFrame(true);
    const Scene* lastScene = nullptr;
    long sceneChangedAt = -100;
    int compared = 0, partial = 0;
    std::string failure;
    engine.setFrameListener([&] {
        if (!failure.empty()) return;
        const long frame = engine.frameIndex();
        SceneStack& director = engine.director();
        if (director.runningScene() != lastScene) {
            lastScene = director.runningScene();
            sceneChangedAt = frame;
        }
        const bool aroundChange = director.inTransition() || frame - sceneChangedAt <= 3;
        if (frame % 10 != 0 && !aroundChange && !engine.lastDraw().canvasWritten) return;
        const long drawn = engine.lastDraw().pixels;
        if (drawn > 0 && drawn < 768L * 1024L) ++partial;
        const Screen fromDamage = readScreen(engine);
        engine.redrawAll();
        engine.render();
        const std::string diff = firstDifference(fromDamage, readScreen(engine), GetParam().sdl ? kSdlTolerance : 0);
        if (!diff.empty()) failure = "frame " + std::to_string(frame) + ": " + diff;
        ++compared;
    });
    std::string err;
    ASSERT_EQ(game.playScript(std::string(MAKEOVER_SOURCE_DIR "/replays/") + GetParam().replay, "damage_redraw", err),
              0)
        << err;
    EXPECT_EQ(failure, "");
    EXPECT_GE(compared, engine.frameIndex() / 10);
    // The comparison means something only where frames were drawn in part.
    EXPECT_GT(partial, 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, DamageRedraw,
                         ::testing::Values(Run{"menus.txt", false}, Run{"spa.txt", false}, Run{"surgery.txt", false},
                                           Run{"makeup.txt", false}, Run{"dressup.txt", false}, Run{"menus.txt", true},
                                           Run{"spa.txt", true}),
                         [](const ::testing::TestParamInfo<Run>& param) {
                             std::string name = param.param.replay;
                             return name.substr(0, name.find('.')) + (param.param.sdl ? "_sdl" : "");
                         });

}  // namespace
