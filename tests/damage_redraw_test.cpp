// Drawing only what changed: every stage's replay drawn frame by frame from damage
// matches full redraws, and leaving the old boxes out of the damage is caught.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/PngEncode.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// Channel difference allowed where SDL's renderer, clipped, may round a blend
// differently; software drawing must match exactly.
constexpr int kSdlTolerance = 2;
// Of the frames drawn in part, and of those that draw nothing, one in this many is
// compared: what a missed box leaves behind stays on screen until drawn over, so a later
// sample finds it. SDL's renderer redraws slowly, so its runs sample more sparsely.
constexpr int kStride = 8;
constexpr int kSdlStride = 32;

// A copy of the picture on screen: the software screen's own words where the device keeps
// them in memory (copied, not converted, so that a comparison costs little), else the
// screen read back as RGBA bytes.
struct Picture {
    int width = 0, height = 0;
    bool words = false;
    std::vector<std::uint8_t> bytes;
};

Picture pictureOf(Engine& engine) {
    Picture out;
    const ScreenPixels px = engine.renderer().device()->screenPixels();
    if (!px.pixels) {
        Screen s = readScreen(engine);
        out.width = s.width;
        out.height = s.height;
        out.bytes = std::move(s.rgba);
        return out;
    }
    out.width = px.width;
    out.height = px.height;
    out.words = true;
    const std::size_t row = std::size_t(px.width) * 4;
    out.bytes.resize(row * std::size_t(px.height));
    for (int y = 0; y < px.height; ++y) {
        std::memcpy(out.bytes.data() + row * std::size_t(y), px.pixels + std::size_t(y) * std::size_t(px.stride), row);
    }
    return out;
}

// The first pixel (top-left first) that differs by more than tolerance in a channel, as
// text; empty when the pictures match.
std::string firstDifference(const Picture& got, const Picture& want, int tolerance) {
    if (got.width != want.width || got.height != want.height || got.words != want.words) return "sizes differ";
    if (got.bytes == want.bytes) return {};
    for (std::size_t i = 0; i < got.bytes.size(); ++i) {
        if (std::abs(int(got.bytes[i]) - int(want.bytes[i])) > tolerance) {
            const std::size_t px = i / 4;
            return "pixel (" + std::to_string(px % std::size_t(got.width)) + ", " +
                   std::to_string(px / std::size_t(got.width)) + ") " + (got.words ? "byte " : "channel ") +
                   std::to_string(i % 4) + ": " + std::to_string(got.bytes[i]) + " drawn from damage, " +
                   std::to_string(want.bytes[i]) + " redrawn";
        }
    }
    return {};
}

// The picture as RGBA bytes: the software screen's words are a8r8g8b8 (opaque, so
// premultiplying changes nothing).
std::vector<std::uint8_t> rgbaOf(const Picture& picture) {
    if (!picture.words) return picture.bytes;
    std::vector<std::uint8_t> rgba(picture.bytes.size());
    for (std::size_t i = 0; i + 3 < picture.bytes.size(); i += 4) {
        std::uint32_t word;
        std::memcpy(&word, picture.bytes.data() + i, 4);
        rgba[i] = std::uint8_t(word >> 16);
        rgba[i + 1] = std::uint8_t(word >> 8);
        rgba[i + 2] = std::uint8_t(word);
        rgba[i + 3] = std::uint8_t(word >> 24);
    }
    return rgba;
}

void writePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
    const std::vector<std::uint8_t> png = encodePng({rgba.data(), width, height, std::size_t(width) * 4});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// Writes the frame drawn from damage, its full redraw and their difference (white where a
// channel differs by more than the tolerance, the redraw dimmed elsewhere) into the build's
// test output, so that a failure shows where the damage went wrong. Returns the folder.
std::filesystem::path writeFailureImages(const std::string& name, const Picture& drawn, const Picture& redrawn,
                                         int tolerance) {
    const std::filesystem::path dir = std::filesystem::path(MAKEOVER_TEST_OUTPUT_DIR) / "damage-failures";
    std::filesystem::create_directories(dir);
    const std::vector<std::uint8_t> got = rgbaOf(drawn), want = rgbaOf(redrawn);
    std::vector<std::uint8_t> diff(want.size());
    for (std::size_t px = 0; px + 3 < want.size(); px += 4) {
        bool differs = false;
        for (std::size_t c = 0; c < 3; ++c) differs |= std::abs(int(got[px + c]) - int(want[px + c])) > tolerance;
        for (std::size_t c = 0; c < 3; ++c) diff[px + c] = differs ? 255 : std::uint8_t(want[px + c] / 4);
        diff[px + 3] = 255;
    }
    writePng(dir / (name + "-drawn.png"), got, drawn.width, drawn.height);
    writePng(dir / (name + "-redrawn.png"), want, redrawn.width, redrawn.height);
    writePng(dir / (name + "-difference.png"), diff, redrawn.width, redrawn.height);
    return dir;
}

struct Run {
    const char* replay;
    // Drawn by the SDL device into a screen texture, as the window's GPU renderer draws.
    bool sdl;
};

struct Check {
    // The first frame drawn from damage that differs from its full redraw; empty when none.
    std::string failure;
    // Compared frames that were drawn in part: only there does the comparison say anything.
    int partial = 0;
    // Frames drawn in part, compared or not.
    int drawnInPart = 0;
};

// Plays a stage's replay drawing every frame from damage, as the window does, and compares
// frames with a full redraw of the same frame: each frame from a scene change to three
// frames after it or to the end of its fade, each frame that writes a canvas on screen
// (software runs), and one in the stride of the other frames drawn in part and of those
// that draw nothing. A frame drawn whole needs no comparison. The first difference ends
// the comparing, and the drawing, for the rest of the replay.
// With writeImages, the differing frame's pictures are written (writeFailureImages).
Check checkDamage(const Run& run, bool dropOldDamage, bool writeImages) {
    GameHarness game;
    Engine& engine = game.engine();
    if (run.sdl) engine.director().setView(makeSdlOffscreenView(kDesignSize, true));
    engine.renderer().setDropOldDamage(dropOldDamage);
    game.launch();
    engine.setDrawEveryFrame(true);
    const int stride = run.sdl ? kSdlStride : kStride;
    const Scene* lastScene = nullptr;
    long sceneChangedAt = -100;
    int stillFrames = 0;
    Check check;
    engine.setFrameListener([&] {
        if (!check.failure.empty()) return;
        const long frame = engine.frameIndex();
        SceneStack& director = engine.director();
        if (director.runningScene() != lastScene) {
            lastScene = director.runningScene();
            sceneChangedAt = frame;
        }
        const long drawn = engine.renderer().lastDraw().pixels;
        if (drawn >= long(kDesignSize.width * kDesignSize.height)) return;
        const bool aroundChange = director.inTransition() || frame - sceneChangedAt <= 3;
        bool sampled = false;
        if (drawn == 0) {
            sampled = ++stillFrames % stride == 0;
        } else {
            ++check.drawnInPart;
            // Canvas writes are damaged by their own rule; software runs compare every one.
            sampled = (!run.sdl && engine.renderer().lastDraw().canvasWritten) || check.drawnInPart % stride == 0;
        }
        if (!aroundChange && !sampled) return;
        if (drawn > 0) ++check.partial;
        const Picture fromDamage = pictureOf(engine);
        engine.renderer().redrawAll();
        engine.render();
        const Picture redrawn = pictureOf(engine);
        const int tolerance = run.sdl ? kSdlTolerance : 0;
        const std::string diff = firstDifference(fromDamage, redrawn, tolerance);
        if (!diff.empty()) {
            check.failure = "frame " + std::to_string(frame) + ": " + diff;
            if (writeImages) {
                const std::string name =
                    std::string(run.replay) + (run.sdl ? "-sdl" : "") + "-frame" + std::to_string(frame);
                check.failure +=
                    " (pictures in " + writeFailureImages(name, fromDamage, redrawn, tolerance).string() + ")";
            }
            engine.setDrawEveryFrame(false);
        }
    });
    std::string err;
    const int status = game.playScript(std::string(MAKEOVER_SOURCE_DIR "/replays/") + run.replay, "damage_redraw", err);
    EXPECT_EQ(status, 0) << err;
    return check;
}

void PrintTo(const Run& run, std::ostream* out) {
    *out << run.replay << (run.sdl ? " on SDL's renderer" : " in software");
}

class DamageRedraw : public ::testing::TestWithParam<Run> {};

TEST_P(DamageRedraw, FramesDrawnFromDamageMatchFullRedraws) {
    const Check check = checkDamage(GetParam(), false, true);
    EXPECT_EQ(check.failure, "") << "a frame drawn from damage differs from its full redraw";
    // The comparison means something only where frames were drawn in part.
    EXPECT_GT(check.partial, 0);
}

TEST_P(DamageRedraw, LeavingOutTheOldBoxesIsCaught) {
    const Check check = checkDamage(GetParam(), true, false);
    EXPECT_NE(check.failure, "");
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
