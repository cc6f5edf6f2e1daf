// Asset files within their budgets: an image larger than 4096 x 4096, a sound over 8 MiB, a
// particle file that is binary, too large or nested too deep, and anything that is not a
// regular file (a FIFO, a folder) give one error line each, as a broken file does, and the
// game goes on without them.
#include <gtest/gtest.h>

#include <plist/plist.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "platform/ParticleEmitter.h"
#include "platform/Sprite.h"
#include "support/EngineProbes.h"
#include "support/GameHarness.h"
#include "support/Scratch.h"
#include "support/TempAssets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Feeds the engine files that break a size, nesting or file-type limit and reads the outcome from
// the engine's recorded trace. Each table case writes its file into a temporary pack, starts an
// engine on that pack, asks for the file twice and expects a single error line with the file's
// name and the reason. Two further tests cover the mixer audio device and files that sit exactly
// on the limits. The pack has to be filled before the engine asks for a file, and it has to
// outlive the engine that reads from it.
enum class Kind { Image, Effect, Music, Particles };

struct BudgetCase {
    const char* name;
    Kind kind;
    const char* file;
    // Puts the file into the asset folder.
    void (*make)(const TempAssets& pack, const std::string& file);
    // Matched as a substring, so the case need not repeat the text around it in the error line.
    const char* reason;  // part of the error line
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show a failing case
// by name instead of as raw bytes.
void PrintTo(const BudgetCase& c, std::ostream* out) { *out << c.name; }

std::string packFile(const std::string& name) { return fileContents(fs::path(testAssetDir()) / name); }

// The ASSERT needs a function returning void, and on failure it leaves this helper only, not the
// test that called it. The signature matches BudgetCase::make, so the table can name the function
// directly.
void fifo(const TempAssets& pack, const std::string& file) {
    ASSERT_EQ(mkfifo((fs::path(pack.dir()) / file).c_str(), 0600), 0);
}

void folder(const TempAssets& pack, const std::string& file) { fs::create_directory(fs::path(pack.dir()) / file); }

// A definition of the game's own, from the pack.
const std::string& smoke() {
    // Read on the first call and kept for the rest of the run, so the returned reference stays
    // valid for every caller.
    static const std::string xml = packFile("Smoke.plist");
    return xml;
}

// The smoke definition with a colour nested `levels` arrays deep.
std::string nested(int levels, const std::string& inside) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<array>";
        close += "</array>";
    }
    std::string xml = smoke();
    // The last closing dict tag ends the outermost dictionary, so the new key lands at its end and
    // the rest of the definition is unchanged. With levels at 2 the value reads array, array,
    // inside, then the two closing tags.
    xml.insert(xml.rfind("</dict>"), "<key>deep</key>" + open + inside + close + "\n");
    return xml;
}

// An engine on the pack, running an empty scene whose layer takes the emitters.
class GameOnPack {
public:
    // optionsFor is static because it runs while engine_ is still being built, before the object's
    // other members exist.
    explicit GameOnPack(const TempAssets& pack) : engine_(optionsFor(pack)) {
        auto scene = Scene::create("BudgetTest");
        // The pointer is taken before the scene is moved into the director; the move hands over
        // ownership and leaves the layer where it is, so layer_ stays usable while that scene
        // lives.
        layer_ = scene->addChild(std::make_unique<Layer>());
        engine_.director().setView(engine_.director().createView("test"));
        engine_.director().runWithScene(std::move(scene));
    }
    Engine& engine() { return engine_; }
    // Adds the file's emitter and lets it run for half a second.
    ParticleEmitter* emitter(const std::string& file) {
        ParticleEmitter* e = layer_->addChild(ParticleEmitter::create(file));
        // Particles appear as frames pass, so a count read straight after creation would be 0 for
        // a good file as well and prove nothing.
        for (int i = 0; i < 30; ++i) engine_.frame(Trace::kFrameSeconds);
        return e;
    }

private:
    static EngineOptions optionsFor(const TempAssets& pack) {
        EngineOptions options;
        options.assetDir = pack.dir();
        // errorLines reads the trace, so without recording there would be no error lines to count.
        options.recordTrace = true;
        return options;
    }

    Engine engine_;
    Layer* layer_ = nullptr;
};

class AssetOverItsBudget : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(AssetOverItsBudget, GivesOneErrorLineAndNothingToUse) {
    const BudgetCase& c = GetParam();
    // Declared before the game, so it is destroyed after it: the folder is still there for as long
    // as the engine runs.
    TempAssets pack;
    c.make(pack, c.file);
    GameOnPack game(pack);
    Engine& engine = game.engine();
    // The second round asks for a file that has already failed, which is what shows that the error
    // is not repeated.
    for (int twice = 0; twice < 2; ++twice) {
        switch (c.kind) {
            case Kind::Image: {
                auto sprite = Sprite::create(c.file);
                // A refused image still gives a sprite object, one without any width, so callers
                // need no null check for it.
                EXPECT_FLOAT_EQ(sprite->contentSize().width, 0);
                break;
            }
            case Kind::Effect:
                engine.audio().playEffect(c.file, false, 1, 0, 1);
                break;
            case Kind::Music:
                engine.audio().playBackgroundMusic(c.file, true);
                break;
            case Kind::Particles: {
                ParticleEmitter* e = game.emitter(c.file);
                // Both are checked because an emitter that has stopped could still hold live
                // particles, and an active one could have none yet.
                EXPECT_FALSE(e->isActive());
                EXPECT_EQ(e->particleCount(), 0);
                break;
            }
        }
    }
    // Collected after both rounds, so the count covers the two requests together.
    const std::vector<std::string> errors = errorLines(engine.trace());
    // Each file is reported once, however many sprites, sounds or emitters ask for it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
}

// The last argument turns each case's name into the test's name. GoogleTest requires these to be
// unique and made of letters, digits and underscores, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(
    Files, AssetOverItsBudget,
    ::testing::Values(BudgetCase{"ImageTooWide", Kind::Image, "Wide.png",
                                 [](const TempAssets& p, const std::string& f) {
                                     // One pixel past the limit on one side only: the picture has
                                     // just 4097 pixels in all, so it is the side length that is
                                     // refused and not the area. The case after it does the same
                                     // for the height.
                                     p.image(f, 4097, 1, {1, 2, 3, 255});
                                 },
                                 "PNG image of 4097 x 1 pixels is larger than the 4096 x 4096 taken"},
                      BudgetCase{"ImageTooTall", Kind::Image, "Tall.png",
                                 [](const TempAssets& p, const std::string& f) {
                                     p.image(f, 1, 4097, {1, 2, 3, 255});
                                 },
                                 "PNG image of 1 x 4097 pixels is larger than the 4096 x 4096 taken"},
                      BudgetCase{"ImageFifo", Kind::Image, "Fifo.png", fifo, "is not a regular file"},
                      BudgetCase{"ImageFolder", Kind::Image, "Folder.png", folder, "is a folder, not an image"},
                      // One of the game's effects with junk after it, one byte over the budget.
                      BudgetCase{"EffectOverTheBudget", Kind::Effect, "Big.mp3",
                                 [](const TempAssets& p, const std::string& f) {
                                     std::string mp3 = packFile("Button.mp3");
                                     // 8 << 20 is 8,388,608 bytes, and resize fills everything
                                     // behind the real sound with zero bytes.
                                     mp3.resize((8u << 20) + 1, '\0');
                                     p.text(f, mp3);
                                 },
                                 "is over 8 MiB, too large for a sound"},
                      BudgetCase{"EffectFifo", Kind::Effect, "Fifo.mp3", fifo, "is not a regular file"},
                      BudgetCase{"MusicFifo", Kind::Music, "Fifo.mp3", fifo, "is not a regular file"},
                      BudgetCase{"ParticlesBinary", Kind::Particles, "Binary.plist",
                                 [](const TempAssets& p, const std::string& f) {
                                     // The definition goes from XML to a node tree and then to the
                                     // binary form, so the content is the game's own and only the
                                     // encoding differs.
                                     plist_t dict = nullptr;
                                     plist_from_xml(smoke().data(), static_cast<uint32_t>(smoke().size()), &dict);
                                     ASSERT_NE(dict, nullptr);
                                     char* bin = nullptr;
                                     uint32_t length = 0;
                                     plist_to_bin(dict, &bin, &length);
                                     // The length is passed along because binary data may contain
                                     // zero bytes, where a plain C string would end. The pack gets
                                     // its own copy, so both libplist allocations can be freed
                                     // right after.
                                     p.text(f, std::string(bin, length));
                                     plist_to_bin_free(bin);
                                     plist_free(dict);
                                 },
                                 "is a binary property list; particle files are XML"},
                      BudgetCase{
                          "ParticlesNestedDeep", Kind::Particles, "Deep.plist",
                          [](const TempAssets& p, const std::string& f) { p.text(f, nested(14, "<real>1</real>")); },
                          "holds more than 16 dictionaries and arrays"},
                      // Closing tags inside a comment do not hide the nesting.
                      BudgetCase{"ParticlesNestingBehindAComment", Kind::Particles, "Comment.plist",
                                 [](const TempAssets& p, const std::string& f) {
                                     // A scan that counted tags inside comments would take the six
                                     // closing tags off the 14 open arrays and arrive at 8, well
                                     // within the limit.
                                     p.text(f, nested(14, "<!-- </array></array></array></array></array></array> -->"));
                                 },
                                 "holds more than 16 dictionaries and arrays"},
                      BudgetCase{"ParticlesOverTheCap", Kind::Particles, "Big.plist",
                                 [](const TempAssets& p, const std::string& f) {
                                     // 64 << 10 is 65,536, so the padding brings the file to
                                     // 65,537 bytes whatever the definition's length. Line ends
                                     // after the root element are legal XML, which leaves the size
                                     // as the reason to refuse it. The subtraction is unsigned and
                                     // needs a definition no longer than the total.
                                     p.text(f, smoke() + std::string((64u << 10) + 1 - smoke().size(), '\n'));
                                 },
                                 "is over 64 KiB, too large for a particle file"},
                      BudgetCase{"ParticlesFifo", Kind::Particles, "Fifo.plist", fifo, "is not a regular file"}),
    [](const ::testing::TestParamInfo<BudgetCase>& c) { return std::string(c.param.name); });

// The window's mixer refuses the same sound files, and still plays the game's own.
TEST(AssetBudget, TheMixerDeviceRefusesASoundOverTheBudgetAndAFifo) {
    TempAssets pack;
    std::string mp3 = packFile("Button.mp3");
    // Written before the string is grown, so the pack holds the intact sound next to the oversized
    // one.
    pack.text("Button.mp3", mp3);
    mp3.resize((8u << 20) + 1, '\0');
    pack.text("Big.mp3", mp3);
    fifo(pack, "Fifo.mp3");
    EngineOptions options;
    options.assetDir = pack.dir();
    options.recordTrace = true;
    options.audioDevice = openMixerAudioDevice();
    // Checked before the options are moved into the engine, after which they must not be read.
    ASSERT_NE(options.audioDevice, nullptr) << "SDL_AUDIODRIVER=dummy gives the mixer a device";
    Engine engine(std::move(options));
    engine.audio().playEffect("Button.mp3", false, 1, 0, 1);
    engine.audio().playEffect("Big.mp3", false, 1, 0, 1);
    engine.audio().playBackgroundMusic("Fifo.mp3", true);
    // A good track requested after the refused one shows that the failure does not stop later
    // music.
    engine.audio().playBackgroundMusic("Button.mp3", false);
    const std::vector<std::string> errors = errorLines(engine.trace());
    // Four requests and two errors: the intact sound adds no line as an effect or as music, and
    // the errors keep the order of the requests.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Big.mp3\" could not be loaded: is over 8 MiB, too large for a sound"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("Fifo.mp3\" could not be loaded: is not a regular file"), std::string::npos) << errors[1];
}

// The budgets' edges themselves are taken.
TEST(AssetBudget, AnImageOf4096PixelsAndAParticleFileOf64KiBLoad) {
    TempAssets pack;
    pack.image("Wide.png", 4096, 2, {1, 2, 3, 255});
    std::string edge = nested(13, "<real>1</real>");
    // The padding fills the file to exactly 65,536 bytes. With 13 added arrays it also sits at the
    // nesting limit, since one array more is refused in the table above.
    pack.text("Edge.plist", edge + std::string((64u << 10) - edge.size(), '\n'));
    GameOnPack game(pack);
    EXPECT_FLOAT_EQ(Sprite::create("Wide.png")->contentSize().width, 4096);
    // A live particle shows that the definition was really used, not merely accepted without an
    // error.
    EXPECT_GT(game.emitter("Edge.plist")->particleCount(), 0);
    EXPECT_TRUE(errorLines(game.engine().trace()).empty());
}

}  // namespace
