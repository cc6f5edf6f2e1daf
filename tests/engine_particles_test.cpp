// Particle emitters from definition files: emission rate, the particle limit, duration,
// stop and reset, particles that move with their emitter, determinism, and the empty
// emitter a bad file gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/nodes/ParticleDefinition.h"
#include "platform/Director.h"
#include "platform/ParticleEmitter.h"
#include "support/EngineProbes.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

// An XML property list whose root dictionary holds the given keys, each with its
// value already written as a plist element ("<real>1</real>").
std::string plist(const std::map<std::string, std::string>& keys) {
    // Keys and values are joined in as they stand, with no escaping, so a value has to be a
    // complete element already. That also lets a test put raw bytes or an element of the wrong
    // type into the file.
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : keys) out += "<key>" + key + "</key>" + value + "\n";
    return out + "</dict></plist>\n";
}

// std::to_string writes fixed notation with six decimals: 0.5 becomes "0.500000", and 1e300 a
// plain number of 301 digits before the point.
std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }
std::string integer(long v) { return "<integer>" + std::to_string(v) + "</integer>"; }

// The constructor sets up a running scene, add() puts an emitter from a new file into it, frames()
// moves time on, and screen() takes the picture. layer_ is a plain pointer into the scene that the
// director holds, so it is good until the next restart().
class EmitterTest : public ::testing::Test {
protected:
    EmitterTest() { restart(); }
    ~EmitterTest() override { engine_.reset(); }

    // A fresh engine on the same asset folder, running an empty scene of 200 x 200.
    void restart() {
        // The old engine goes before the new one is made, so the two never live side by side.
        // Emitter pointers from earlier add() calls must not be used after this.
        engine_.reset();
        EngineOptions options;
        options.visibleSize = {200, 200};
        options.assetDir = assets_.dir();
        options.recordTrace = true;
        engine_ = std::make_unique<Engine>(std::move(options));
        auto scene = Scene::create("EmitterTest");
        // The pointer is taken while the scene is still at hand, because runWithScene() below
        // moves it away.
        layer_ = scene->addChild(std::make_unique<Layer>());
        Director& d = engine_->director();
        d.setView(d.createView("test"));
        d.runWithScene(std::move(scene));
    }
    // The definition is written before create() reads it, and problems in the file are reported
    // during create(). A test that counts error lines therefore clears the trace before calling
    // this.
    ParticleEmitter* add(const std::string& file, const std::map<std::string, std::string>& keys) {
        assets_.text(file, plist(keys));
        return layer_->addChild(ParticleEmitter::create(file), 5);
    }
    // Time moves by a fixed step, and the expected counts take 60 frames as one second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame(Trace::kFrameSeconds);
    }
    // The screen's bytes, top row first.
    std::vector<std::uint8_t> screen() { return captureScreen(*engine_).rgba; }

    // Declared before engine_, so the folder is destroyed after the engine that reads from it.
    TempAssets assets_;
    std::unique_ptr<Engine> engine_;
    Layer* layer_ = nullptr;
};

// While nothing has died, the live count is rate times time emitting, capped by maxParticles. The
// life of 100 seconds in most cases keeps deaths out of the sum.
TEST_F(EmitterTest, EmitsAtItsRateWithinItsLimitForItsDuration) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> keys;
        int frames;
        int count;
        bool active;
    };
    // Without a rate, 30 particles over a life of 2 seconds gives 15 a second, so 15 after 60
    // frames. With a life of 0.5 at 10 a second the count levels off at 10 x 0.5 = 5, however long
    // it runs. An emitter at its limit, or allowed no particles, still counts as active; here only
    // a duration that has run out ends that.
    const Case cases[] = {
        {"10 a second",
         {{"emissionRate", real(10)}, {"life", real(100)}, {"maxParticles", integer(1000)}},
         60,
         10,
         true},
        {"10 a second, two seconds",
         {{"emissionRate", real(10)}, {"life", real(100)}, {"maxParticles", integer(1000)}},
         120,
         20,
         true},
        {"limited to 25",
         {{"emissionRate", real(100)}, {"life", real(100)}, {"maxParticles", integer(25)}},
         60,
         25,
         true},
        {"half a second of emission",
         {{"emissionRate", real(10)}, {"life", real(100)}, {"duration", real(0.5)}},
         120,
         5,
         false},
        {"endless written as an integer",
         {{"emissionRate", real(10)}, {"life", real(100)}, {"duration", integer(-1)}},
         120,
         20,
         true},
        {"rate defaults to max / life", {{"maxParticles", integer(30)}, {"life", real(2)}}, 60, 15, true},
        {"particles die after their life", {{"emissionRate", real(10)}, {"life", real(0.5)}}, 120, 5, true},
        {"no particles allowed", {{"maxParticles", integer(0)}}, 60, 0, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        ParticleEmitter* e = add("case" + std::to_string(++n) + ".plist", c.keys);
        frames(c.frames);
        EXPECT_EQ(e->particleCount(), c.count) << c.what;
        EXPECT_EQ(e->isActive(), c.active) << c.what;
        // Earlier emitters stay in the layer and are stepped by the later cases' frames too, so a
        // finished one is hidden and stopped.
        e->setVisible(false);
        e->stopSystem();
    }
    // The trace is not cleared between cases, so this covers them all. A maxParticles of 0 is thus
    // a legal value, not a clamped one.
    EXPECT_EQ(errorLines(engine_->trace()).size(), 0u);
}

TEST_F(EmitterTest, StopLetsLiveParticlesFinishAndResetStartsOver) {
    ParticleEmitter* e = add("burst.plist", {{"emissionRate", real(10)}, {"life", real(1)}});
    frames(30);
    EXPECT_EQ(e->particleCount(), 5);
    e->stopSystem();
    EXPECT_FALSE(e->isActive());
    // Emitted at 0.1, 0.2, ... 0.5 s, each lives its second out.
    frames(30);
    EXPECT_EQ(e->particleCount(), 5);
    // At 1.2 s the particles born at 0.1 and 0.2 have reached their full second, which leaves 3.
    // The next step ends at 1.5 s, when the one born at 0.5 goes as well.
    frames(12);
    EXPECT_EQ(e->particleCount(), 3);
    frames(18);
    EXPECT_EQ(e->particleCount(), 0);
    e->resetSystem();
    EXPECT_TRUE(e->isActive());
    // Ten in the first second means emission counts from zero again. The oldest, born at 0.1 s, is
    // 0.9 s old and still alive.
    frames(60);
    EXPECT_EQ(e->particleCount(), 10);
}

// The variances make the picture depend on random draws, which is what the comparison of two runs
// needs. No endColor is given, so it follows the red startColor and green and blue stay 0 through
// a particle's life.
const std::map<std::string, std::string> kSpray = {
    {"emissionRate", real(40)},
    {"life", real(5)},
    {"speed", real(20)},
    {"speedVariance", real(10)},
    {"angleVariance", real(180)},
    {"positionVarianceX", real(20)},
    {"positionVarianceY", real(20)},
    {"startSize", real(6)},
    {"startSizeVariance", real(2)},
    {"endSize", real(2)},
    {"startColor", "<array><real>1</real><real>0</real><real>0</real><real>1</real></array>"},
};

TEST_F(EmitterTest, SameDefinitionGivesTheSamePictureEveryRunAndParticlesRideTheEmitter) {
    ParticleEmitter* e = add("spray.plist", kSpray);
    e->setPosition(50, 100);
    // 45 frames are 0.75 s, and at 40 a second that makes 30 particles.
    frames(45);
    const std::vector<std::uint8_t> first = screen();
    int tinted = 0;
    // A pixel is four bytes, red first. Red above 0 marks a pixel some particle touched, as the
    // empty scene has none.
    for (std::size_t i = 0; i < first.size(); i += 4) {
        if (first[i] > 0) {
            ++tinted;
            EXPECT_EQ(first[i + 1], 0);
            EXPECT_EQ(first[i + 2], 0);
        }
    }
    EXPECT_GT(tinted, 50) << "the particles show, tinted red";

    // Moving the emitter carries its particles along: the picture shifts by 100 points.
    e->setPosition(150, 100);
    // No frame is played between the two pictures, so the emitter's position is the one thing that
    // differs.
    const std::vector<std::uint8_t> moved = screen();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Pixel (10, 3) has its red byte at (3 x 200 + 10) x 4 = 2440, and its shifted partner
            // at 2840. With x below 100 the partner stays in the same row. ASSERT ends the test at
            // the first difference instead of reporting thousands.
            ASSERT_EQ(first[(y * 200 + x) * 4], moved[(y * 200 + x + 100) * 4]) << x << "," << y;
        }
    }

    restart();
    ParticleEmitter* again = add("spray.plist", kSpray);
    again->setPosition(50, 100);
    frames(45);
    // The first picture is a copy of the bytes, so it outlives the engine that drew it. All 200 x
    // 200 x 4 bytes have to match.
    EXPECT_TRUE(screen() == first);
}

// create() still returns an emitter that can join the layer, so callers need no null check for a
// bad file. Unlike a stopped emitter, this one stays inactive after resetSystem().
TEST_F(EmitterTest, MissingOrMalformedFileGivesAnEmptyEmitterAndOneErrorLine) {
    struct Case {
        const char* what;
        std::string contents;  // empty: no file at all
    };
    // The cases fail at different depths: no file, no XML, wrong root, wrong value type, wrong
    // array length, and numbers that make no sense. A life of 0 is refused outright, whereas a
    // life that is too long is merely clamped.
    const Case cases[] = {
        {"missing", ""},
        {"not a property list", "these are not the particles you are looking for"},
        {"array at the root", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
        {"number as a string", plist({{"maxParticles", "<string>many</string>"}})},
        {"colour of three", plist({{"startColor", "<array><real>1</real><real>1</real><real>1</real></array>"}})},
        {"no life", plist({{"life", real(0)}})},
        {"fractional limit", plist({{"maxParticles", real(2.5)}})},
    };
    int n = 0;
    for (const Case& c : cases) {
        engine_->trace().clear();
        const std::string file = "bad" + std::to_string(++n) + ".plist";
        if (!c.contents.empty()) assets_.text(file, c.contents);
        // Created directly, since add() would write a file even for the missing case.
        ParticleEmitter* e = layer_->addChild(ParticleEmitter::create(file));
        EXPECT_EQ(errorLines(engine_->trace()).size(), 1u) << c.what;
        frames(30);
        EXPECT_EQ(e->particleCount(), 0) << c.what;
        EXPECT_FALSE(e->isActive()) << c.what;
        e->resetSystem();
        frames(30);
        EXPECT_EQ(e->particleCount(), 0) << c.what;
        EXPECT_EQ(e->file(), file);
    }
}

// A number out of range does not spoil the file: the emitter runs with the clamped value, and the
// count after some frames shows which value that was.
TEST_F(EmitterTest, NumbersBeyondTheirRangesAreClampedWithOneErrorLineNamingFileAndKey) {
    struct Case {
        const char* key;
        std::map<std::string, std::string> keys;
        int frames;
        int particles;
    };
    const std::string red2 = "<array><real>2</real><real>0</real><real>0</real><real>1</real></array>";
    // 120 frames at 1000 a second would give 2000 particles, so a count of 1000 shows the clamped
    // limit. A rate of -5 becomes 0 and emits nothing. The red of 2 costs one line, although the
    // omitted endColor follows it.
    const Case cases[] = {
        {"maxParticles",
         {{"maxParticles", integer(50000000)}, {"emissionRate", real(1000)}, {"life", real(100)}},
         120,
         1000},
        // 1000 a second: 16, 17 and 17 in the first three frames.
        {"emissionRate", {{"emissionRate", real(1e6)}, {"life", real(100)}}, 3, 50},
        {"emissionRate", {{"emissionRate", real(-5)}, {"life", real(100)}}, 30, 0},
        {"life", {{"emissionRate", real(10)}, {"life", real(1e300)}}, 60, 10},
        {"startColor", {{"emissionRate", real(10)}, {"startColor", red2}}, 30, 5},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine_->trace().clear();
        const std::string file = "wide" + std::to_string(++n) + ".plist";
        ParticleEmitter* e = add(file, c.keys);
        const std::vector<std::string> errors = errorLines(engine_->trace());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
        // The quotes pin down the exact key, so a short one such as life cannot match inside
        // another word.
        EXPECT_NE(errors[0].find(std::string("\"") + c.key + "\""), std::string::npos) << errors[0];
        frames(c.frames);
        EXPECT_EQ(e->particleCount(), c.particles);
        e->stopSystem();
        e->setVisible(false);
    }
}

TEST_F(EmitterTest, ATextureNameThatIsNotUtf8ReachesTheTraceFile) {
    const std::string tracePath = assets_.dir() + "/trace.jsonl";
    ASSERT_TRUE(engine_->trace().openFile(tracePath));
    // The trace file is opened before this, because the error is written while the emitter is
    // created. The escape \xfe ends at the dot, which is no hex digit, so the name starts with
    // exactly two bad bytes.
    add("odd.plist", {{"texture", "<string>\xff\xfe.png</string>"}});
    std::ifstream in(tracePath);
    std::vector<nlohmann::json> lines;
    // The file is read while the trace still has it open, so the line must already be written out.
    // parse() throws on broken JSON, which fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["ev"], "error");
    // Bytes FF and FE each turn into the replacement character U+FFFD, which is EF BF BD in UTF-8;
    // the rest of the name is kept.
    EXPECT_NE(lines[0]["msg"].get<std::string>().find("\xEF\xBF\xBD\xEF\xBF\xBD.png"), std::string::npos);
}

TEST_F(EmitterTest, AHugeParticleIsDrawnAtTheLargestSize) {
    ParticleEmitter* e = add("huge.plist", {{"emissionRate", real(10)},
                                            {"life", real(100)},
                                            {"speed", real(0)},
                                            {"startSize", real(500)},
                                            {"endSize", real(500)}});
    e->setPosition(100, 100);
    // Six frames are 0.1 s, just enough for one particle at 10 a second. With speed 0 it stays at
    // the emitter, and with equal sizes it does not shrink.
    frames(6);
    ASSERT_EQ(e->particleCount(), 1);
    EXPECT_EQ(errorLines(engine_->trace()).size(), 2u) << "startSize and endSize";
    const Screen shot = captureScreen(*engine_);
    EXPECT_GT(shot.at(100, 100).r, 200) << "the particle is drawn";
    // 128 points across at most: the corners, 138 points from its centre, stay clear.
    EXPECT_EQ(shot.at(2, 2).r, 0);
    EXPECT_EQ(shot.at(197, 197).r, 0);
}

TEST(ParticleFile, TheEndSizeAndColourLeftOutFollowTheStartAndGivenAreKept) {
    const std::string red = "<array><real>1</real><real>0</real><real>0</real><real>1</real></array>";
    const std::string blue = "<array><real>0</real><real>0</real><real>1</real><real>0.5</real></array>";
    struct Case {
        const char* what;
        std::map<std::string, std::string> keys;
        float endSize;
        ColourF endColor;
    };
    const Case cases[] = {
        {"left out", {{"startSize", real(30)}, {"startColor", red}}, 30, {1, 0, 0, 1}},
        {"given",
         {{"startSize", real(30)}, {"startColor", red}, {"endSize", real(5)}, {"endColor", blue}},
         5,
         {0, 0, 1, 0.5f}},
        {"nothing given", {}, 16, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh definition for each case, so nothing read earlier can pass for a default.
        ParticleDefinition d;
        std::string error;
        std::vector<std::string> clamped;
        ASSERT_TRUE(parseParticleDefinition(plist(c.keys), d, error, clamped)) << error;
        EXPECT_TRUE(clamped.empty());
        EXPECT_EQ(d.endSize, c.endSize);
        EXPECT_EQ(d.endColor.r, c.endColor.r);
        EXPECT_EQ(d.endColor.b, c.endColor.b);
        EXPECT_EQ(d.endColor.a, c.endColor.a);
    }
}

// Four different values, one negative, so a swapped axis, a swapped pair or a lost sign shows.
TEST(ParticleFile, GravityAndSpreadReadIntoTheirOwnAxes) {
    ParticleDefinition d;
    std::string error;
    std::vector<std::string> clamped;
    ASSERT_TRUE(parseParticleDefinition(plist({{"gravityX", real(3)},
                                               {"gravityY", real(-4)},
                                               {"positionVarianceX", real(5)},
                                               {"positionVarianceY", real(6)}}),
                                        d, error, clamped))
        << error;
    EXPECT_EQ(d.gravityX, 3);
    EXPECT_EQ(d.gravityY, -4);
    EXPECT_EQ(d.positionVarianceX, 5);
    EXPECT_EQ(d.positionVarianceY, 6);
}

}  // namespace
