// A share on the desktop keeps the picture: the screen of the finished look saved as a new PNG
// in the chosen folder, never over an existing file, and the folder chosen from the settings.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/bridge/SharePicture.h"
#include "scenes/DressUp_View.h"
#include "support/EngineProbes.h"
#include "support/FileSizeLimit.h"
#include "support/GameHarness.h"
#include "support/Scratch.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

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
    SDL_FreeSurface(loaded);
    return picture;
}

double matchingShare(const Screen& a, const Screen& b) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return 0;
    long matching = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) matching += same(a.at(x, y), b.at(x, y));
    }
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
    game.wait(1.0);
}

class SharePictureOnScreen : public ::testing::TestWithParam<Size> {};

TEST_P(SharePictureOnScreen, EachShareSavesTheScreenAsANewPictureOfTheVisibleSize) {
    const Size size = GetParam();
    const fs::path folder = freshScratchDir("share_screen") / "not yet made";
    GameHarness game(size, folder.string());
    finishTheLook(game);
    ASSERT_TRUE(filesIn(folder).empty());
    game.tap(60, 866);
    const Screen screen = captureScreen(game.engine());
    game.tap(60, 866);

    ASSERT_EQ(game.events("share").size(), 2u);
    EXPECT_TRUE(game.events("error").empty());
    const std::vector<fs::path> pictures = filesIn(folder);
    ASSERT_EQ(pictures.size(), 2u);
    const std::regex name(R"(rosabels-makeover-\d{4}-\d\d-\d\d-\d{6}(-\d+)?\.png)");
    for (const fs::path& p : pictures) EXPECT_TRUE(std::regex_match(p.filename().string(), name)) << p;

    const Screen first = loadPicture(pictures[0]);
    EXPECT_EQ(first.width, static_cast<int>(size.width));
    EXPECT_EQ(first.height, static_cast<int>(size.height));
    // Only the pulsing share button moved between the share and the read-back.
    EXPECT_GT(matchingShare(first, screen), 0.9);
}

INSTANTIATE_TEST_SUITE_P(Screens, SharePictureOnScreen, ::testing::Values(Size{768, 1024}, Size{720, 1280}),
                         [](const ::testing::TestParamInfo<Size>& s) {
                             return std::to_string(static_cast<int>(s.param.width)) + "x" +
                                    std::to_string(static_cast<int>(s.param.height));
                         });

// A disk that fills up during the write: past a 16 KiB file-size limit the picture (about
// 150 KB) is cut short.
TEST(SharePicture, APictureThatCannotBeWrittenWholeLeavesNoFileAndOneErrorLine) {
    const fs::path folder = freshScratchDir("share_full_disk");
    GameHarness game(kDesignSize, folder.string());
    finishTheLook(game);
    {
        ScopedFileSizeLimit limit(16 * 1024);
        game.tap(60, 866);
    }
    EXPECT_EQ(game.events("share").size(), 1u);
    EXPECT_TRUE(filesIn(folder).empty());
    const std::vector<std::string> errors = errorLines(game.engine().trace());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("share picture not saved: cannot write " + folder.string()), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find(": File too large"), std::string::npos) << errors[0];

    // The game goes on, and the next share is saved.
    game.wait(0.5);
    game.tap(60, 866);
    EXPECT_EQ(game.events("share").size(), 2u);
    EXPECT_EQ(filesIn(folder).size(), 1u);
}

TEST(SharePicture, WithoutAFolderASharesNothingButItsRequest) {
    const fs::path cwd = fs::current_path();
    GameHarness game;
    finishTheLook(game);
    const std::vector<fs::path> before = filesIn(cwd);
    game.tap(60, 866);
    EXPECT_EQ(game.events("share").size(), 1u);
    EXPECT_EQ(filesIn(cwd), before);
}

TEST(SharePicture, ANameAlreadyTakenByAFileOrALinkIsLeftAsItIs) {
    const fs::path dir = freshScratchDir("share_names");
    const fs::path folder = dir / "pictures";
    fs::create_directory(folder);
    const std::time_t when = 1'800'000'000;
    const Picture picture{4, 3, std::vector<std::uint8_t>(4 * 3 * 4)};
    std::string error;
    const fs::path firstPath = saveSharePicture(picture, folder.string(), when, error);
    ASSERT_FALSE(firstPath.empty()) << error;

    // The first name now holds an earlier picture; the second is a link to a file elsewhere.
    std::ofstream(firstPath, std::ios::trunc) << "an earlier picture";
    const std::string stem = firstPath.stem().string();
    fs::create_symlink(dir / "elsewhere.txt", folder / (stem + "-2.png"));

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
    std::ofstream(dir / "a file") << "in the way";
    const Picture picture{4, 3, std::vector<std::uint8_t>(4 * 3 * 4)};
    std::string error;
    EXPECT_EQ(saveSharePicture(picture, (dir / "a file" / "pictures").string(), 0, error), "");
    EXPECT_NE(error.find("a file/pictures"), std::string::npos) << error;
    EXPECT_EQ(fileContents(dir / "a file"), "in the way");
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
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
    const ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    const ScopedEnv path("PATH", c.xdgTool ? std::getenv("PATH") : home.string());
    std::string expected = c.expected;
    if (expected.rfind("HOME", 0) == 0) expected = home.string() + expected.substr(4);
    EXPECT_EQ(sharePictureFolder(c.window), expected);
}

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
