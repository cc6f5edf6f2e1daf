// Missing or unreadable images give empty sprites and one error line each; the
// game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "platform/Sprite.h"
#include "support/EngineProbes.h"
#include "support/Scratch.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Both tests start an engine on a scratch folder lacking usable files, ask for the same names
// repeatedly and count the error lines in the recorded trace. A failure must be reported on the
// first request only, while each request still gets a usable result: an empty sprite or a recorded
// effect.
TEST(AssetFailure, MissingAndCorruptImagesGiveEmptySpritesAndOneErrorEach) {
    const fs::path dir = freshScratchDir("bad_assets");
    std::ofstream(dir / "Broken.png") << "this is not a png";
    EngineOptions options;
    options.assetDir = dir.string();
    options.recordTrace = true;
    Engine engine(std::move(options));

    // The names alternate, so remembering only the latest failure would not be enough to keep the
    // count at two.
    for (const char* name : {"Broken.png", "Missing.png", "Broken.png", "Missing.png"}) {
        auto sprite = Sprite::create(name);
        EXPECT_EQ(sprite->image(), name);
        EXPECT_FLOAT_EQ(sprite->contentSize().width, 0) << name;
        EXPECT_TRUE(sprite->boundingBox().empty()) << name;
    }
    const std::vector<std::string> errors = errorLines(engine.trace());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Broken.png"), std::string::npos);
    EXPECT_NE(errors[1].find("Missing.png"), std::string::npos);
}

TEST(AssetFailure, MissingSoundIsReportedOnceAndPlaysSilence) {
    EngineOptions options;
    options.assetDir = freshScratchDir("no_sounds").string();
    options.recordTrace = true;
    Engine engine(std::move(options));
    engine.audio().playEffect("Nothing.mp3", false, 1, 0, 1);
    engine.audio().playEffect("Nothing.mp3", false, 1, 0, 1);
    int effects = 0;
    // Each comparison adds 1 when true. Both calls count as effects in the trace although no sound
    // could be loaded.
    for (const auto& e : engine.trace().events()) effects += e["ev"] == "effect";
    EXPECT_EQ(errorLines(engine.trace()).size(), 1u);
    EXPECT_EQ(effects, 2);
}

}  // namespace
