// A screen of two pixels a point (a high-density display): the game keeps its layout in points
// and touches, and draws the same picture at twice the pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/EntryHook.h"
#include "app/Globals.h"
#include "engine/Engine.h"
#include "engine/render/RenderView.h"
#include "platform/Application.h"
#include "support/EngineProbes.h"

using namespace engine;

namespace {

// The offscreen screen at twice the visible size, as a window on a dense display has it.
class DenseView : public RenderView {
public:
    explicit DenseView(Size points)
        : points_(points), inner_(makeOffscreenView({points.width * 2, points.height * 2})) {}
    Size visibleSize() const override { return points_; }
    RenderDevice* device() override { return inner_->device(); }
    float pixelsPerPoint() const override { return 2; }

private:
    Size points_;
    std::unique_ptr<RenderView> inner_;
};

// The title after a second, drawn on a plain or a dense screen.
struct Title {
    explicit Title(bool dense) {
        resetGlobals();
        EngineOptions options;
        options.assetDir = MAKEOVER_TEST_ASSET_DIR;
        options.recordTrace = true;
        if (dense) options.viewFactory = [](const std::string&, Size s) { return std::make_unique<DenseView>(s); };
        engine = std::make_unique<Engine>(std::move(options));
        EXPECT_TRUE(gameEntryHook());
        for (int i = 0; i < 60; ++i) engine->frame(1.0 / 60);
    }
    ~Title() {
        Application::install(nullptr);
        engine.reset();
    }
    std::unique_ptr<Engine> engine;
};

bool near(Color4B a, Color4B b) {
    return std::abs(a.r - b.r) <= 24 && std::abs(a.g - b.g) <= 24 && std::abs(a.b - b.b) <= 24 &&
           std::abs(a.a - b.a) <= 24;
}

TEST(HighDensityScreen, DrawsThePictureOfThePointScreenAtTwiceThePixels) {
    Screen plain, dense;
    {
        Title title(false);
        plain = captureScreen(*title.engine);
    }
    {
        Title title(true);
        EXPECT_EQ(title.engine->director().visibleSize().width, 768);
        dense = captureScreen(*title.engine);
    }
    ASSERT_EQ(plain.width, 768);
    ASSERT_EQ(dense.width, 1536);
    ASSERT_EQ(dense.height, 2048);
    long sampled = 0, matching = 0;
    for (int y = 1; y < 1023; y += 7) {
        for (int x = 1; x < 767; x += 7) {
            ++sampled;
            matching += near(plain.at(x, y), dense.at(2 * x, 2 * y));
        }
    }
    // Edges differ where the finer pixels fall; everything else is the same picture.
    EXPECT_GT(static_cast<double>(matching) / static_cast<double>(sampled), 0.95);
}

TEST(HighDensityScreen, TouchesStayInPoints) {
    Title title(true);
    title.engine->queueTouch(TouchPhase::Began, {441, 561});
    title.engine->frame(1.0 / 60);
    title.engine->queueTouch(TouchPhase::Ended, {441, 561});
    title.engine->frame(1.0 / 60);
    bool opened = false;
    for (const auto& e : title.engine->trace().events()) opened = opened || e.value("scene", "") == "Level_Screen";
    EXPECT_TRUE(opened);
}

}  // namespace
