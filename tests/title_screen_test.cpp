// The title screen through the headless engine: set-up, button order, sound toggle,
// more button, play, and the design-space mapping on two screen sizes.
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "engine/Engine.h"
#include "platform/Application.h"
#include "platform/Director.h"
#include "platform/Sprite.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// The reference form of dynamic_cast throws std::bad_cast when the node is not a Sprite, so a node
// of another type fails the test at once instead of handing back a null pointer.
const Sprite& sprite(GameHarness& game, const std::string& name) {
    return dynamic_cast<const Sprite&>(game.node(name));
}

TEST(TitleScreen, SetUpAsksForTheBannerFirstThenStartsTheMusic) {
    GameHarness game;
    game.launch();
    EXPECT_EQ(game.sceneName(), "HelloWorld");
    const auto& ev = game.engine().trace().events();
    // An ASSERT, not an EXPECT: the lines below index the first three events, and reading on in a
    // shorter list would go past its end.
    ASSERT_GE(ev.size(), 3u);
    EXPECT_EQ(ev[0]["ev"], "log");  // the entry hook's line
    EXPECT_EQ(ev[1]["ev"], "ad");
    EXPECT_EQ(ev[1]["op"], "banner_show");
    EXPECT_EQ(ev[1]["position"], 1);
    const auto music = game.events("music");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0]["op"], "volume");
    EXPECT_EQ(music[0]["value"], 1.0);
    EXPECT_EQ(music[1]["op"], "play");
    EXPECT_EQ(music[1]["file"], "BG_Sound.mp3");
    EXPECT_EQ(music[1]["loop"], true);
    EXPECT_EQ(sprite(game, "soundButton").image(), "Main_Sound_On.png");
}

TEST(TitleScreen, BuiltWithSoundOffShowsTheOffImageAndPlaysNoMusic) {
    GameHarness game;
    // Set after the harness is built but before the launch, because the title picks its button
    // image and its volume while it is being set up.
    MUSIC = 0;
    game.launch();
    EXPECT_EQ(sprite(game, "soundButton").image(), "Main_Sound_Off.png");
    const auto music = game.events("music");
    // One event only: the volume is still set, to 0, but no play follows it as it does with the
    // sound on.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["op"], "volume");
    EXPECT_EQ(music[0]["value"], 0.0);
}

TEST(TitleScreen, SoundToggleClicksOnlyWhenTurningSoundOff) {
    GameHarness game;
    game.launch();
    // Drops the launch's own volume and play events, so the checks below see only what the two
    // taps cause.
    game.clearTrace();
    game.tap("soundButton");
    EXPECT_EQ(MUSIC, 0);
    EXPECT_FLOAT_EQ(game.musicVolume(), 0);
    EXPECT_EQ(sprite(game, "soundButton").image(), "Main_Sound_Off.png");
    game.wait(0.5);
    game.tap("soundButton");
    EXPECT_EQ(MUSIC, 1);
    EXPECT_FLOAT_EQ(game.musicVolume(), 1);
    // The list covers both taps, so its single entry shows that one of them made no click.
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Button.mp3"});
    // The music is never stopped or restarted, only its volume changes.
    for (const auto& m : game.events("music")) EXPECT_EQ(m["op"], "volume");
}

TEST(TitleScreen, MoreButtonOnlyHidesTheBanner) {
    GameHarness game;
    game.launch();
    game.clearTrace();
    game.tap("moreButton");
    game.wait(1);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Button.mp3"});
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"banner_hide"});
    EXPECT_TRUE(game.scenes().empty());
    EXPECT_EQ(MUSIC, 1);
}

TEST(TitleScreen, PlayFadesToTheStageSelection) {
    GameHarness game;
    game.launch();
    game.clearTrace();
    game.tap(441, 561);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Play_Btn.mp3"});
    const auto scenes = game.scenes();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["op"], "replace");
    EXPECT_EQ(scenes[0]["scene"], "Level_Screen");
    EXPECT_EQ(scenes[0]["fade"], 0.5);
    EXPECT_EQ(game.adOps(), std::vector<std::string>{"fullscreen"});
}

TEST(TitleScreen, PictureTouchesDoNothing) {
    GameHarness game;
    game.launch();
    game.clearTrace();
    for (const char* name : {"titleSprite", "grandmaSprite", "babyGirlSprite"}) game.tap(name);
    game.tap(30, 1000);
    // The trace was cleared after the launch, so the three empty lists cover exactly the four taps
    // above.
    EXPECT_TRUE(game.effects().empty());
    EXPECT_TRUE(game.scenes().empty());
    EXPECT_TRUE(game.adOps().empty());
}

TEST(TitleScreen, TheRotatingPlayButtonIsHitByItsCurrentBox) {
    GameHarness game;
    game.launch();
    // Halfway through a turn the box of the spinning button is wider than the image.
    game.wait(0.5 + 0.125);
    const Node& play = game.node("playButton");
    const Rect turned = play.boundingBox();
    // Proves that the button really is turned before the tap is made. An unturned box would be 1.0
    // times the image's width, while a square at 45 degrees has one about 1.41 times as wide; 1.2
    // lies between them.
    EXPECT_GT(turned.size.width, play.contentSize().width * play.scaleX() * 1.2f);
    game.clearTrace();
    // A point just inside the left edge of the box, at half its height. If the box keeps the
    // image's centre, being over 1.2 times as wide puts more than a tenth of the width outside on
    // each side: over 10 for an image 100 wide, so 2 inwards is still beyond the unturned image.
    const float cornerX = (turned.minX() + 2);
    const float cornerY = (turned.minY() + turned.size.height / 2);
    game.tap(cornerX, cornerY);
    EXPECT_EQ(game.effects(), std::vector<std::string>{"Play_Btn.mp3"});
}

TEST(TitleScreen, AnimationsRunTheirFramesAndHops) {
    GameHarness game;
    game.launch();
    EXPECT_EQ(sprite(game, "grandmaSprite").image(), "Main_Grandma1.png");
    // The two animations are out of step: at 1.05 s the first sprite has changed its image and the
    // second has not, and 0.2 s later the second has changed too.
    game.wait(1.05);
    EXPECT_EQ(sprite(game, "grandmaSprite").image(), "Main_Grandma2.png");
    EXPECT_EQ(sprite(game, "babyGirlSprite").image(), "Main_baby_Girl1.png");
    game.wait(0.2);
    EXPECT_EQ(sprite(game, "babyGirlSprite").image(), "Main_baby_Girl2.png");
    // The title hops above its place after the first half second.
    EXPECT_GT(game.designPosition("titleSprite").y, 789);
}

// The expected scales for one screen against the 768 x 1024 design. For 720 x 1280, ratioX is 720
// / 768 = 0.9375, ratioY is 1280 / 1024 = 1.25, and uniform is their mean, 1.09375.
struct SizeCase {
    Size visible;
    float ratioX, ratioY, uniform;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; the size
// alone tells the cases apart.
void PrintTo(const SizeCase& c, std::ostream* out) { PrintTo(c.visible, out); }

class TitleOnScreenSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TitleOnScreenSize, SpritesFollowTheRatiosAndButtonsKeepTheirShape) {
    const SizeCase c = GetParam();
    GameHarness game(c.visible);
    game.launch();
    const Node& bg = game.node("background");
    EXPECT_FLOAT_EQ(bg.scaleX(), c.ratioX);
    EXPECT_FLOAT_EQ(bg.scaleY(), c.ratioY);
    EXPECT_FLOAT_EQ(bg.position().x, c.visible.width / 2);
    EXPECT_FLOAT_EQ(bg.position().y, c.visible.height / 2);
    const Node& more = game.node("moreButton");
    EXPECT_FLOAT_EQ(more.scaleX(), c.uniform);
    EXPECT_FLOAT_EQ(more.scaleY(), c.uniform);
    // Only the button's scale is uniform; its place still follows each axis. On 720 x 1280 that
    // gives x = 631 * 0.9375 = 591.5625 and y = 377 * 1.25 = 471.25.
    EXPECT_FLOAT_EQ(more.position().x, 631 * c.ratioX);
    EXPECT_FLOAT_EQ(more.position().y, 377 * c.ratioY);
    const Node& lady = game.node("grandmaSprite");
    EXPECT_FLOAT_EQ(lady.scaleX(), c.ratioX);
    EXPECT_FLOAT_EQ(lady.scaleY(), c.ratioY);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TitleOnScreenSize,
                         ::testing::Values(SizeCase{{768, 1024}, 1.0f, 1.0f, 1.0f},
                                           SizeCase{{720, 1280}, 0.9375f, 1.25f, 1.09375f}),
                         [](const ::testing::TestParamInfo<SizeCase>& size) {
                             // The casts matter: to_string of a float gives "720.000000", and
                             // GoogleTest allows no dot in a test name.
                             return std::to_string(static_cast<int>(size.param.visible.width)) + "x" +
                                    std::to_string(static_cast<int>(size.param.visible.height));
                         });

TEST(StartUp, LaunchAsksForTheSurfaceAndSixtyFramesASecond) {
    GameHarness game;
    // Values the launch must overwrite, so that each one is seen to be set.
    Application::setSurfaceAttributes(SurfaceAttributes{1, 1, 1, 1, 1, 1});
    director().setAnimationInterval(1.0);
    game.launch();
    const SurfaceAttributes a = Application::surfaceAttributes();
    EXPECT_EQ((std::vector<int>{a.red, a.green, a.blue, a.alpha, a.depth, a.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
    // Compared exactly, as a double: the literal is 1.0 / 60, and a value that had passed through
    // a float would not equal it.
    EXPECT_EQ(director().animationInterval(), 0.016666666666666666);
    const auto scenes = game.scenes();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["op"], "run");
    EXPECT_EQ(scenes[0]["scene"], "HelloWorld");
    EXPECT_EQ(scenes[0]["fade"], 0.0);
}

TEST(Lifecycle, BackgroundStopsTheLoopAndPausesTheSoundForegroundResumesThem) {
    GameHarness game;
    game.launch();
    game.clearTrace();
    game.engine().enterBackground();
    // Read after the engine has gone to the background, so the frames asked for below must leave
    // it unchanged.
    const long frozen = game.engine().frameIndex();
    const Vec2 title = game.designPosition("titleSprite");
    game.frames(90);
    EXPECT_EQ(game.engine().frameIndex(), frozen);
    EXPECT_FLOAT_EQ(game.designPosition("titleSprite").y, title.y);
    game.engine().enterForeground();
    game.frames(60);
    EXPECT_GT(game.engine().frameIndex(), frozen);
    // Loop, music and effects events go into one list in trace order, so that their order relative
    // to each other can be checked; other events are left out.
    std::vector<std::string> ops;
    for (const auto& e : game.engine().trace().events()) {
        if (e["ev"] == "loop" || e["ev"] == "music") {
            ops.push_back(e["ev"].get<std::string>() + ":" + e["op"].get<std::string>());
        } else if (e["ev"] == "effects_pause" || e["ev"] == "effects_resume") {
            ops.push_back(e["ev"]);
        }
    }
    // The loop comes before the sound both ways, and the exact match also rules out a second stop,
    // pause, start or resume during the frames run in between.
    EXPECT_EQ(ops, (std::vector<std::string>{"loop:stop", "music:pause", "effects_pause", "loop:start", "music:resume",
                                             "effects_resume"}));
}

}  // namespace
