// Particles drawn in software against pixman's general bilinear drawing of the same list,
// their colours included: within 8 levels a channel and half a level on average, whether
// they are drawn upright (round images) or turned; and which images count as round.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/render/ImageDecode.h"
#include "engine/render/Texture.h"
#include "engine/render/pixman/SoftwareImage.h"
#include "platform/ParticleEmitter.h"
#include "support/GameHarness.h"
#include "support/ReferenceDrawing.h"
#include "support/Scratch.h"
#include "support/TempAssets.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Draws particles through the engine and compares the screen with a reference drawing of the very
// same display list. againstReference does the comparison for both the game's replayed frames and
// a scene of turning bars, and the two limits here judge its result. The later tests look at the
// software images behind that drawing: painted textures with a known shape show which count as
// unchanged by turning, and a fixed sequence of tints shows how the shared budget of copies fills,
// empties and is given back.
constexpr int kLargestDifference = 8;
// In levels of 0 to 255, averaged over the particles' box only; a few pixels may differ by more as
// long as they stay within the largest difference.
constexpr double kMeanDifference = 0.5;

// The particles' part of a list: the union of its batches of quads.
PixelRect particlesBox(const DisplayList& list) {
    PixelRect box;
    for (const DrawOp& op : list.ops) {
        // Other kinds of drawing are left out, so the box stays empty when the list has no quads;
        // the tests use that to tell that no particles were drawn.
        if (op.kind == DrawKind::Quads) box = box.unite(op.box);
    }
    return box;
}

// How far the engine's last frame lies from the reference drawing its list, over the whole
// screen (largest) and over the particles (mean).
PixelDifference againstReference(Engine& engine) {
    RenderDevice& device = *engine.renderer().device();
    engine.renderer().redrawAll();
    engine.render();
    // Read after the render and before the reference draws, so the pixels and lastList belong to
    // the same frame.
    const ScreenPixels drawn = device.screenPixels();
    ReferenceDrawing reference(drawn.width, drawn.height, PIXMAN_FILTER_BILINEAR, QuadColour::Tinted);
    reference.takeCanvases(engine.renderer().lastList(), device);
    reference.draw(engine.renderer().lastList());
    PixelDifference d = compareScreens(drawn, reference.pixels(), {0, 0, drawn.width, drawn.height});
    // The mean is replaced by that of the particles' box, because untouched background would
    // dilute it: a mean of 2 over a 100 x 100 box reads as only 0.5 over a 200 x 200 screen.
    d.mean = compareScreens(drawn, reference.pixels(), particlesBox(engine.renderer().lastList())).mean;
    return d;
}

struct GameFrame {
    const char* name;
    const char* replay;
    int lines;  // the frame after this many lines of the script
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// struct's raw bytes.
void PrintTo(const GameFrame& frame, std::ostream* out) { *out << frame.name; }

class ParticlesInTheGame : public ::testing::TestWithParam<GameFrame> {};

TEST_P(ParticlesInTheGame, MatchTheReferenceWithinTolerance) {
    GameHarness game;
    game.launch();
    const std::filesystem::path prefix = freshScratchDir("particle_drawing") / "prefix.txt";
    {
        std::ifstream in(std::string(MAKEOVER_SOURCE_DIR "/replays/") + GetParam().replay);
        std::ofstream out(prefix);
        std::string line;
        // The replay is cut after the wanted number of lines, so the game stops on the frame to
        // compare. The enclosing block closes the output before playScript reads the file; without
        // it the last lines could still be in the buffer.
        for (int i = 0; i < GetParam().lines && std::getline(in, line); ++i) out << line << '\n';
    }
    std::string err;
    ASSERT_EQ(game.playScript(prefix.string(), "particle_drawing_shots", err), 0) << err;
    game.engine().render();
    // Without particles the comparison would say nothing about them, so a replay that no longer
    // shows any must fail here.
    ASSERT_FALSE(particlesBox(game.engine().renderer().lastList()).empty()) << "no particles on screen";
    const PixelDifference d = againstReference(game.engine());
    EXPECT_LE(d.largest, kLargestDifference);
    EXPECT_LE(d.mean, kMeanDifference);
}

INSTANTIATE_TEST_SUITE_P(Spa, ParticlesInTheGame,
                         ::testing::Values(GameFrame{"steamer", "spa.txt", 757}, GameFrame{"shower", "spa.txt", 115}),
                         [](const ::testing::TestParamInfo<GameFrame>& param) {
                             // The name becomes the end of the test's name, so it may hold only
                             // letters, digits and underscores, and must differ within the suite.
                             return std::string(param.param.name);
                         });

// Particles of a bar-shaped image turn: drawn upright they would lie far from the reference.
TEST(TurnedParticles, OfAnImageThatIsNotRoundAreDrawnTurned) {
    // The bar is 24 x 8 in the middle of a 32 x 32 image: 4 + 24 + 4 across and 12 + 8 + 12 down.
    // Its length makes a missing turn show.
    TempAssets assets;
    assets.patchImage("bar.png", 32, 32, 4, 12, 24, 8, {255, 255, 255, 255});
    assets.text("bars.plist",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
                "<key>texture</key><string>bar.png</string>\n"
                "<key>maxParticles</key><integer>20</integer><key>emissionRate</key><real>40</real>\n"
                "<key>life</key><real>2</real><key>speed</key><real>40</real><key>angleVariance</key><real>180</real>\n"
                "<key>startSize</key><real>40</real><key>endSize</key><real>60</real>\n"
                "<key>rotationPerSecond</key><real>70</real>\n"
                "<key>startColor</key><array><real>1</real><real>0.6</real><real>0.3</real><real>0.9</real></array>\n"
                "<key>endColor</key><array><real>0.4</real><real>0.8</real><real>1</real><real>0.5</real></array>\n"
                "</dict></plist>\n");
    const auto owned = offscreenEngine(assets.dir(), {200, 200});
    Engine& engine = *owned;
    auto scene = Scene::create("Bars");
    scene->addChild(ParticleEmitter::create("bars.plist"))->setPosition(100, 100);
    engine.director().runWithScene(std::move(scene));
    // Half a second: at 40 particles a second about 20 are out, the most the emitter allows, and
    // with a life of 2 seconds none has ended. At 70 degrees a second the oldest have turned by
    // about 35 degrees, far from upright.
    for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
    engine.render();
    ASSERT_FALSE(particlesBox(engine.renderer().lastList()).empty()) << "no particles on screen";
    const PixelDifference d = againstReference(engine);
    EXPECT_LE(d.largest, kLargestDifference);
    EXPECT_LE(d.mean, kMeanDifference);
}

// A side x side image of straight RGBA pixels from a function of the pixel's centre.
template <class Paint>
std::unique_ptr<Texture> paintedTexture(int w, int h, Paint paint) {
    auto image = std::make_unique<RgbaPixels>(w, h);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = image->row(y);
        for (int x = 0; x < w; ++x) {
            // Pixel centres are measured from the middle of the image: with a width of 32 they run
            // from -15.5 to 15.5, so a disc painted around 0, 0 is exactly symmetric.
            const Color4B c = paint(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0);
            std::uint8_t* p = row + 4 * x;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return std::make_unique<Texture>(std::move(image));
}

Color4B softDisc(double x, double y, double radius) {
    // Full opacity up to 4 pixels inside the radius, then a straight fall to nothing at the
    // radius. For a radius of 16, a distance of 14 gives (16 - 14) / 4 = 0.5, stored as 127; the
    // clamp keeps the centre at 255 and the outside at 0.
    const double edge = std::fmin(std::fmax((radius - std::hypot(x, y)) / 4, 0.0), 1.0);
    return {255, 255, 255, static_cast<std::uint8_t>(edge * 255)};
}

struct Picture {
    const char* name;
    // A plain function pointer, so the texture is painted when the test runs, after its engine
    // exists, and not when the suite is registered.
    std::unique_ptr<Texture> (*make)();
    bool round;
};

void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.name; }

class TurnTest : public ::testing::TestWithParam<Picture> {};

TEST_P(TurnTest, RoundImagesAloneCountAsTheSameTurned) {
    EngineOptions options;
    Engine engine(std::move(options));  // software images need an engine's drawing built in
    std::unique_ptr<Texture> texture = GetParam().make();
    SoftwareImage image(*texture, std::make_shared<DerivedCopies>());
    EXPECT_EQ(image.turnInvariant(), GetParam().round);
}

// The tinted and scaled copies of one device's images share one budget: past it, every
// image's copies go at once; an image that goes gives its bytes back.
TEST(DerivedCopiesBudget, IsSharedByADevicesImagesAndGivenBackByThoseThatGo) {
    EngineOptions options;
    Engine engine(std::move(options));
    constexpr std::size_t kTint = 512u * 512u * 4u;
    // The counts below hold only if four copies of 512 x 512 pixels at 4 bytes, 1048576 bytes
    // each, equal the whole budget.
    ASSERT_EQ(DerivedCopies::kMaxBytes, 4 * kTint) << "the steps below fill the budget exactly";
    auto paint = [] { return paintedTexture(512, 512, [](double x, double y) { return softDisc(x, y, 200); }); };
    const std::unique_ptr<Texture> first = paint(), second = paint();
    auto copies = std::make_shared<DerivedCopies>();
    // Held by pointer so that it can be destroyed before the other image, while the shared copies
    // live on.
    auto a = std::make_unique<SoftwareImage>(*first, copies);
    SoftwareImage b(*second, copies);
    ASSERT_NE(a->tinted({255, 0, 0, 255}), nullptr);
    EXPECT_EQ(a->tinted({255, 255, 255, 255}), a->image()) << "white is the image itself";
    b.tinted({0, 255, 0, 255});
    b.tinted({0, 0, 255, 255});
    EXPECT_EQ(b.tinted({0, 0, 255, 40}), b.tinted({0, 0, 255, 255})) << "one copy a colour, whatever the opacity";
    b.tinted({9, 9, 9, 255});
    // One copy of the first image and three of the second; white and the repeated blue added none.
    // Reaching the budget exactly drops nothing yet.
    EXPECT_EQ(copies->bytes(), 4 * kTint);

    // A fifth copy would pass the budget, so the four go first and only this one is counted.
    a->tinted({1, 2, 3, 255});
    EXPECT_EQ(copies->bytes(), kTint) << "past the budget, both images' copies went before the new one";
    b.tinted({0, 255, 0, 255});
    EXPECT_EQ(copies->bytes(), 2 * kTint) << "a dropped copy is made again";
    // The first image owns one of the two copies left, so one remains, that of the second image.
    a.reset();
    EXPECT_EQ(copies->bytes(), kTint);
    copies->forget();
    EXPECT_EQ(copies->bytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TurnTest,
    ::testing::Values(
        Picture{"soft_disc",
                [] { return paintedTexture(32, 32, [](double x, double y) { return softDisc(x, y, 16); }); }, true},
        Picture{"small_disc",
                [] { return paintedTexture(64, 64, [](double x, double y) { return softDisc(x, y, 20); }); }, true},
        Picture{"full_square",
                [] { return paintedTexture(32, 32, [](double, double) {
                         // Opaque to its corners, which lie about 22.6 pixels from the centre
                         // against 16 at the middle of a side, so a turn changes its outline.
                         return Color4B{200, 100, 50, 255};
                     }); },
                false},
        Picture{"bar",
                [] {
                    return paintedTexture(32, 32, [](double x, double y) {
                        // White for 12 pixels either side of the centre and 4 above and below, a
                        // 24 x 8 bar; softDisc serves only to tell whether x lies within the
                        // length.
                        return softDisc(x, 0, 12).a && std::fabs(y) < 4 ? Color4B{255, 255, 255, 255} : Color4B{};
                    });
                },
                false},
        Picture{"disc_off_centre",
                [] { return paintedTexture(32, 32, [](double x, double y) { return softDisc(x - 5, y, 9); }); }, false},
        Picture{"wide_disc",
                [] { return paintedTexture(48, 32, [](double x, double y) { return softDisc(x, y, 15); }); }, false}),
    [](const ::testing::TestParamInfo<Picture>& param) { return std::string(param.param.name); });

}  // namespace
