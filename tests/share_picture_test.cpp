// A share keeps a card, not the screen: the finished look as the design screen shows it, without
// its buttons, in the frame with the game's name, at 3 : 4 on every screen and with her shape
// unstretched. On the desktop each card is saved as a new PNG in the chosen folder, never over
// an existing file, and the folder is chosen from the settings.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/bridge/ShareCardLayout.h"
#include "engine/bridge/SharePicture.h"
#include "engine/render/RenderView.h"
#include "platform/Sprite.h"
#include "scenes/DressUp_View.h"
#include "support/EngineProbes.h"
#include "support/FileSizeLimit.h"
#include "support/GameHarness.h"
#include "support/Scratch.h"
#include "support/TempAssets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A folder that does not exist lists as empty, so a test may ask before the first share has made
// it. The directory iterator gives no fixed order, so the paths are sorted; two listings can then
// be compared as whole vectors. Subfolders are not entered.
std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    if (!fs::exists(dir)) return out;
    for (const auto& entry : fs::directory_iterator(dir)) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The PNG's pixels as a Screen, or an empty one when it does not load.
Screen loadPicture(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    Screen picture = screenOf(loaded);
    // Freed whether or not the load worked: IMG_Load gives null on failure and SDL_FreeSurface
    // ignores null.
    SDL_FreeSurface(loaded);
    return picture;
}

// The share of equal pixels, from 0 to 1. Pictures of different sizes score 0, and so does one of
// width 0, which keeps a picture that failed to load from matching another empty one or dividing
// by zero.
double matchingShare(const Screen& a, const Screen& b) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return 0;
    long matching = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) matching += same(a.at(x, y), b.at(x, y));
    }
    // At 768 x 1024 there are 786432 pixels, so a result above 0.9 lets at most 78643 of them
    // differ.
    return static_cast<double>(matching) / (static_cast<double>(a.width) * a.height);
}

// Dresses the lady in one item of each category and finishes the look.
void finishTheLook(GameHarness& game) {
    game.start(DressUp_View::createScene());
    game.frames(1);
    const std::pair<const char*, const char*> outfit[] = {{"dressIcon", "dressItems.3"},
                                                          {"bagIcon", "bagItems.2"},
                                                          {"necklaceIcon", "necklaceItems.3"},
                                                          {"shoesIcon", "shoesItems.2"}};
    for (const auto& [icon, item] : outfit) {
        game.tap(icon);
        game.tap(item);
        game.wait(0.6);
    }
    game.tap("nextButton");
    // The callers tap the share button straight after this, so the change to the finished look
    // gets a second of game time first.
    game.wait(1.0);
}

std::string sizeName(Size s) {
    return std::to_string(static_cast<int>(s.width)) + "x" + std::to_string(static_cast<int>(s.height));
}

Screen asScreen(Picture picture) {
    Screen screen;
    screen.width = picture.width;
    screen.height = picture.height;
    screen.rgba = std::move(picture.rgba);
    return screen;
}

// The largest difference of the four channels.
int channelDifference(Color4B a, Color4B b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// The look's rectangle on the card, in card pixels from the bottom left (Screen::at's way).
constexpr int kLookX = kShareCardLookLeft;
constexpr int kLookY = kShareCardHeight - kShareCardLookTop - kShareCardLookHeight;

bool inLook(int x, int y) {
    return x >= kLookX && x < kLookX + kShareCardLookWidth && y >= kLookY && y < kLookY + kShareCardLookHeight;
}

// The frame image of the pack.
const Screen& frame() {
    static const Screen image = loadPicture(fs::path(testAssetDir()) / kShareCardFrame);
    return image;
}

// A box in design units: x0, y0 (bottom left) to x1, y1.
struct DesignBox {
    float x0, y0, x1, y1;
};

// A box of the scene's layer (screen points) in design units.
DesignBox designBox(GameHarness& game, const std::string& name) {
    const Rect box = game.node(name).boundingBox();
    const Size visible = game.engine().renderer().visibleSize();
    const float rx = visible.width / kDesignSize.width, ry = visible.height / kDesignSize.height;
    return {box.minX() / rx, box.minY() / ry, box.maxX() / rx, box.maxY() / ry};
}

TEST(ShareCardFrame, IsOpaqueAroundTheLookAndOpenOverAllButItsRim) {
    const Screen& f = frame();
    ASSERT_EQ(f.width, kShareCardWidth);
    ASSERT_EQ(f.height, kShareCardHeight);
    long open = 0, notOpaqueOutside = 0, coveredInside = 0;
    // The rim and the rounded corners may cover the look's edge up to this deep, and the
    // stars on its corners up to this far in.
    constexpr int kRimDepth = 12;
    constexpr int kCornerDepth = 40;
    auto nearEdge = [](int v, int from, int length, int depth) {
        return v < from + depth || v >= from + length - depth;
    };
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            const std::uint8_t alpha = f.at(x, y).a;
            if (!inLook(x, y)) {
                notOpaqueOutside += alpha != 255;
                continue;
            }
            open += alpha == 0;
            const bool onRim = nearEdge(x, kLookX, kShareCardLookWidth, kRimDepth) ||
                               nearEdge(y, kLookY, kShareCardLookHeight, kRimDepth);
            const bool onCorner = nearEdge(x, kLookX, kShareCardLookWidth, kCornerDepth) &&
                                  nearEdge(y, kLookY, kShareCardLookHeight, kCornerDepth);
            coveredInside += !onRim && !onCorner && alpha != 0;
        }
    }
    EXPECT_EQ(notOpaqueOutside, 0);
    EXPECT_EQ(coveredInside, 0);
    EXPECT_GT(static_cast<double>(open) / (kShareCardLookWidth * kShareCardLookHeight), 0.97);
}

// The finished look on the design screen with the share and menu buttons hidden: what the
// card's window must show.
struct BareLook {
    Screen screen;
    std::array<DesignBox, 2> buttons;
};

const BareLook& bareLook() {
    static const BareLook look = [] {
        GameHarness game;
        finishTheLook(game);
        BareLook out;
        const char* buttons[] = {"shareButton", "finishMenuButton"};
        for (int i = 0; i < 2; ++i) {
            out.buttons[static_cast<std::size_t>(i)] = designBox(game, buttons[i]);
            game.node(buttons[i]).setVisible(false);
        }
        out.screen = captureScreen(game.engine());
        return out;
    }();
    return look;
}

class ShareCardOnScreen : public ::testing::TestWithParam<Size> {};

// The sprites of every screen are placed and scaled by the two ratios, and the card maps the
// screen back by their inverse: the window shows the design screen pixel for pixel.
TEST_P(ShareCardOnScreen, HoldsTheDesignScreensLookWithoutItsButtonsInTheFrame) {
    const Size size = GetParam();
    // Made before this test's own game: one engine runs at a time.
    const BareLook& bare = bareLook();
    GameHarness game(size);
    finishTheLook(game);
    const Screen card = asScreen(game.engine().shareCard());
    ASSERT_EQ(card.width, kShareCardWidth);
    ASSERT_EQ(card.height, kShareCardHeight);
    EXPECT_EQ(card.width * 4, card.height * 3);

    const Screen& f = frame();
    // Where the buttons stand on this screen, in design units, besides the design screen's places.
    std::vector<DesignBox> buttons(bare.buttons.begin(), bare.buttons.end());
    for (const char* name : {"shareButton", "finishMenuButton"}) buttons.push_back(designBox(game, name));
    auto onAButton = [&buttons](int x, int y) {
        return std::any_of(buttons.begin(), buttons.end(),
                           [x, y](const DesignBox& b) { return x + 1 > b.x0 && x < b.x1 && y + 1 > b.y0 && y < b.y1; });
    };

    long onButtons = 0, changedOnButtons = 0, changed = 0, frameChanged = 0;
    for (int y = 0; y < card.height; ++y) {
        for (int x = 0; x < card.width; ++x) {
            const Color4B framePixel = f.at(x, y);
            if (framePixel.a == 255) {
                frameChanged += !same(card.at(x, y), framePixel);
                continue;
            }
            if (framePixel.a != 0 || !inLook(x, y)) continue;
            const int lx = x - kLookX, ly = y - kLookY;
            const bool differs = !same(card.at(x, y), bare.screen.at(lx, ly));
            changed += differs;
            if (onAButton(lx, ly)) {
                ++onButtons;
                changedOnButtons += differs;
            }
        }
    }
    EXPECT_EQ(frameChanged, 0) << "the frame's opaque pixels are drawn over everything";
    ASSERT_GT(onButtons, 2000) << "the buttons' places lie in the window";
    EXPECT_EQ(changedOnButtons, 0) << "pixels of a button are on the card";
    EXPECT_EQ(changed, 0);

    // The buttons are on screen, so the card left them out rather than missed them.
    const Screen screen = captureScreen(game.engine());
    const Vec2 share = game.centreOf("shareButton");
    const float rx = size.width / kDesignSize.width, ry = size.height / kDesignSize.height;
    const Color4B underShare = screen.at(static_cast<int>(share.x * rx), static_cast<int>(share.y * ry));
    EXPECT_GT(channelDifference(underShare, bare.screen.at(static_cast<int>(share.x), static_cast<int>(share.y))), 40);
}

// The box, in card pixels, of what a node adds to the card: where the card changes when the
// node is hidden.
PixelRect drawnBox(GameHarness& game, const std::string& name) {
    const Screen with = asScreen(game.engine().shareCard());
    game.node(name).setVisible(false);
    const Screen without = asScreen(game.engine().shareCard());
    game.node(name).setVisible(true);
    PixelRect box{with.width, with.height, 0, 0};
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (channelDifference(with.at(x, y), without.at(x, y)) <= 8) continue;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
        }
    }
    return box;
}

TEST_P(ShareCardOnScreen, DrawsHerHeadAndBodyAtTheirDesignShape) {
    static const std::array<PixelRect, 2> design = [] {
        GameHarness game;
        finishTheLook(game);
        return std::array<PixelRect, 2>{drawnBox(game, "hair"), drawnBox(game, "character")};
    }();
    GameHarness game(GetParam());
    finishTheLook(game);
    const char* parts[] = {"hair", "character"};
    for (std::size_t i = 0; i < 2; ++i) {
        const PixelRect want = design[i];
        const PixelRect got = drawnBox(game, parts[i]);
        ASSERT_FALSE(want.empty()) << parts[i];
        ASSERT_FALSE(got.empty()) << parts[i] << " is not on the card";
        EXPECT_NEAR(got.x0, want.x0, 2) << parts[i];
        EXPECT_NEAR(got.y0, want.y0, 2) << parts[i];
        EXPECT_NEAR(got.x1 - got.x0, want.x1 - want.x0, 2) << parts[i] << " width";
        EXPECT_NEAR(got.y1 - got.y0, want.y1 - want.y0, 2) << parts[i] << " height";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShareCardOnScreen,
                         ::testing::Values(Size{768, 1024}, Size{720, 1280}, Size{1080, 2340}, Size{1536, 2048}),
                         [](const ::testing::TestParamInfo<Size>& s) { return sizeName(s.param); });

// The card on a bare engine, drawn by either device: a screen of 384 x 1024 points (half the
// design's width) holding a blue background over the whole screen and a red button marked as
// chrome with a green badge on it, and no frame in the pack.
class ShareCardDrawing : public ::testing::TestWithParam<bool> {
protected:
    ShareCardDrawing() {
        assets_.image("blue.png", 384, 1024, kBlue);
        assets_.image("red.png", 40, 40, kRed);
        assets_.image("green.png", 10, 10, kGreen);
        EngineOptions options;
        options.visibleSize = {384, 1024};
        options.assetDir = assets_.dir();
        options.recordTrace = true;
        if (GetParam()) options.viewFactory = [](const std::string&, Size s) { return makeSdlOffscreenView(s); };
        engine_ = std::make_unique<Engine>(std::move(options));
        SceneStack& director = engine_->director();
        director.setView(director.createView("test"));
        auto scene = Scene::create("Card");
        scene->addChild(Sprite::create("blue.png"))->setPosition(192, 512);
        Sprite* button = scene->addChild(Sprite::create("red.png"), 1);
        button->setPosition(100, 800);
        button->setChrome(true);
        button->addChild(Sprite::create("green.png"))->setPosition(20, 20);
        director.runWithScene(std::move(scene));
    }

    static constexpr Color4B kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
        kWhite{255, 255, 255, 255};
    TempAssets assets_;
    std::unique_ptr<Engine> engine_;
};

TEST_P(ShareCardDrawing, LeavesChromeOutOfTheCardAndOnTheScreenAndCardsWithoutAFrame) {
    const Screen card = asScreen(engine_->shareCard());
    ASSERT_EQ(card.width, kShareCardWidth);
    ASSERT_EQ(card.height, kShareCardHeight);
    // The screen's x is stretched back to the design's: the button's place (100, 800) is at
    // design (200, 800) in the window.
    EXPECT_TRUE(same(card.at(kLookX + 200, kLookY + 800), kBlue));
    long notBlue = 0;
    for (int y = kLookY; y < kLookY + kShareCardLookHeight; ++y) {
        for (int x = kLookX; x < kLookX + kShareCardLookWidth; ++x) notBlue += !same(card.at(x, y), kBlue);
    }
    EXPECT_EQ(notBlue, 0) << "the button or its badge is on the card";
    // Without a frame the look lies on a white card, with one error line naming the frame.
    EXPECT_TRUE(same(card.at(10, 10), kWhite));
    EXPECT_TRUE(same(card.at(kShareCardWidth - 10, kShareCardHeight - 10), kWhite));
    const std::vector<std::string> errors = errorLines(engine_->trace());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(kShareCardFrame), std::string::npos) << errors[0];

    const Screen screen = captureScreen(*engine_);
    EXPECT_TRUE(same(screen.at(100 - 15, 800), kRed));
    EXPECT_TRUE(same(screen.at(100, 800), kGreen)) << "the badge on the button's middle";
}

INSTANTIATE_TEST_SUITE_P(Devices, ShareCardDrawing, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& d) { return d.param ? "Sdl" : "Pixman"; });

class SharePictureOnScreen : public ::testing::TestWithParam<Size> {};

TEST_P(SharePictureOnScreen, EachShareSavesItsCardAsANewPicture) {
    const Size size = GetParam();
    const fs::path folder = freshScratchDir("share_screen") / "not yet made";
    GameHarness game(size, folder.string());
    finishTheLook(game);
    ASSERT_TRUE(filesIn(folder).empty());
    game.tap(60, 866);
    const Screen card = asScreen(game.engine().shareCard());
    game.tap(60, 866);

    ASSERT_EQ(game.events("share").size(), 2u);
    EXPECT_TRUE(game.events("error").empty());
    const std::vector<fs::path> pictures = filesIn(folder);
    ASSERT_EQ(pictures.size(), 2u);
    const std::regex name(R"(rosabels-makeover-\d{4}-\d\d-\d\d-\d{6}(-\d+)?\.png)");
    for (const fs::path& p : pictures) EXPECT_TRUE(std::regex_match(p.filename().string(), name)) << p;

    const Screen first = loadPicture(pictures[0]);
    EXPECT_EQ(first.width, kShareCardWidth);
    EXPECT_EQ(first.height, kShareCardHeight);
    EXPECT_EQ(matchingShare(first, card), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Screens, SharePictureOnScreen, ::testing::Values(Size{768, 1024}, Size{1080, 2340}),
                         [](const ::testing::TestParamInfo<Size>& s) { return sizeName(s.param); });

// A disk that fills up during the write: past a 16 KiB file-size limit the card (about
// 300 KB) is cut short.
TEST(SharePicture, APictureThatCannotBeWrittenWholeLeavesNoFileAndOneErrorLine) {
    const fs::path folder = freshScratchDir("share_full_disk");
    GameHarness game(kDesignSize, folder.string());
    finishTheLook(game);
    {
        // The limit covers the tap alone. The picture is written during the tap, and the block
        // ends before the later share, which must be able to write its full size.
        ScopedFileSizeLimit limit(16 * 1024);
        game.tap(60, 866);
    }
    // The request is recorded even though the saving fails.
    EXPECT_EQ(game.events("share").size(), 1u);
    EXPECT_TRUE(filesIn(folder).empty());
    const std::vector<std::string> errors = errorLines(game.engine().trace());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("share picture not saved: cannot write " + folder.string()), std::string::npos)
        << errors[0];
    // This is the system's text for EFBIG, so the line has to carry the real cause of the failed
    // write and not only the path.
    EXPECT_NE(errors[0].find(": File too large"), std::string::npos) << errors[0];

    // The game goes on, and the next share is saved.
    game.wait(0.5);
    game.tap(60, 866);
    EXPECT_EQ(game.events("share").size(), 2u);
    // One file after two requests: the failed share left nothing behind, not even a part of a
    // picture.
    EXPECT_EQ(filesIn(folder).size(), 1u);
}

TEST(SharePicture, WithoutAFolderASharesNothingButItsRequest) {
    const fs::path cwd = fs::current_path();
    GameHarness game;
    finishTheLook(game);
    // Listed after the game is set up and right before the tap, so files written earlier do not
    // count. A share that fell back to the working directory would show up as a difference.
    const std::vector<fs::path> before = filesIn(cwd);
    game.tap(60, 866);
    EXPECT_EQ(game.events("share").size(), 1u);
    EXPECT_EQ(filesIn(cwd), before);
}

TEST(SharePicture, ANameAlreadyTakenByAFileOrALinkIsLeftAsItIs) {
    const fs::path dir = freshScratchDir("share_names");
    const fs::path folder = dir / "pictures";
    fs::create_directory(folder);
    // Both saves use this one time, so they ask for the same name and the clash does not depend on
    // how fast the test runs.
    const std::time_t when = 1'800'000'000;
    // Four bytes for each pixel: 4 wide, 3 high, 48 bytes in all, every one zero.
    const Picture picture{4, 3, std::vector<std::uint8_t>(4 * 3 * 4)};
    std::string error;
    const fs::path firstPath = saveSharePicture(picture, folder.string(), when, error);
    ASSERT_FALSE(firstPath.empty()) << error;

    // The first name now holds an earlier picture; the second is a link to a file elsewhere.
    std::ofstream(firstPath, std::ios::trunc) << "an earlier picture";
    const std::string stem = firstPath.stem().string();
    // The link's target does not exist. A check that follows links would call this name free, and
    // writing to it would create the file elsewhere, which the test looks for below.
    fs::create_symlink(dir / "elsewhere.txt", folder / (stem + "-2.png"));

    // The plain name and "-2" are both taken, so the count goes on to "-3".
    const fs::path third = saveSharePicture(picture, folder.string(), when, error);
    EXPECT_EQ(third, folder / (stem + "-3.png")) << error;
    EXPECT_EQ(fileContents(firstPath), "an earlier picture");
    EXPECT_FALSE(fs::exists(dir / "elsewhere.txt"));
    const Screen saved = loadPicture(third);
    EXPECT_EQ(saved.width, 4);
    EXPECT_EQ(saved.height, 3);
}

TEST(SharePicture, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    const fs::path dir = freshScratchDir("share_blocked");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // save is tried. A plain file cannot hold a folder, which makes the path below impossible to
    // create.
    std::ofstream(dir / "a file") << "in the way";
    const Picture picture{4, 3, std::vector<std::uint8_t>(4 * 3 * 4)};
    std::string error;
    // Failure is an empty path, with the reason left in error.
    EXPECT_EQ(saveSharePicture(picture, (dir / "a file" / "pictures").string(), 0, error), "");
    EXPECT_NE(error.find("a file/pictures"), std::string::npos) << error;
    EXPECT_EQ(fileContents(dir / "a file"), "in the way");
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string before the change, since setenv and unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // No value removes the variable, while an empty string sets it to empty. The two must stay
        // apart, because the folder setting treats them differently.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct FolderCase {
    const char* name;
    std::optional<std::string> shareDir;  // MAKEOVER_SHARE_DIR; none: unset
    bool window;
    bool userDirs;         // the home has a user-dirs file naming its pictures folder "Bilder"
    bool xdgTool;          // xdg-user-dir can be found
    const char* expected;  // "HOME/..." is under the scratch home
};

// GoogleTest finds this by its name and prints the case's name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class SharePictureFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SharePictureFolder, ComesFromTheSettingThenThePicturesFolderThenHome) {
    const FolderCase c = GetParam();
    const fs::path home = freshScratchDir(std::string("share_home_") + c.name);
    if (c.userDirs) {
        fs::create_directories(home / ".config");
        std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    }
    const ScopedEnv share("MAKEOVER_SHARE_DIR", c.shareDir);
    const ScopedEnv homeEnv("HOME", home.string());
    // Cleared so that the lookup falls back to .config under the scratch home, and not to the
    // settings of whoever runs the test.
    const ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    // The scratch home holds no programs, so using it as the whole PATH hides xdg-user-dir. The
    // old PATH is read before the constructor changes anything.
    const ScopedEnv path("PATH", c.xdgTool ? std::getenv("PATH") : home.string());
    std::string expected = c.expected;
    // A prefix test: "HOME/Bilder" becomes the scratch home followed by "/Bilder", and "HOME"
    // alone becomes the scratch home. Other values stay as written.
    if (expected.rfind("HOME", 0) == 0) expected = home.string() + expected.substr(4);
    EXPECT_EQ(sharePictureFolder(c.window), expected);
}

// The rows give the order of precedence. A set variable wins with or without a window, even when
// it is empty; only when it is unset does the window matter, and then the pictures folder comes
// before the home.
INSTANTIATE_TEST_SUITE_P(
    Settings, SharePictureFolder,
    ::testing::Values(FolderCase{"ChosenInTheWindow", "/srv/shots", true, true, true, "/srv/shots"},
                      FolderCase{"ChosenHeadless", "/srv/shots", false, true, true, "/srv/shots"},
                      FolderCase{"EmptyTurnsSavingOff", "", true, true, true, ""},
                      FolderCase{"HeadlessSavesNothing", std::nullopt, false, true, true, ""},
                      FolderCase{"PicturesFolder", std::nullopt, true, true, true, "HOME/Bilder"},
                      FolderCase{"NoPicturesFolderGivesHome", std::nullopt, true, false, true, "HOME"},
                      FolderCase{"NoToolGivesHome", std::nullopt, true, true, false, "HOME"}),
    [](const ::testing::TestParamInfo<FolderCase>& c) { return std::string(c.param.name); });

}  // namespace
