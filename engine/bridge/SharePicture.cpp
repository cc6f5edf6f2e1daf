// Share pictures: where they go and how a new one is written without touching existing files.
#include "engine/bridge/SharePicture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/diag/LogService.h"
#include "engine/files/FileWrite.h"
#include "engine/render/PngEncode.h"
#include "platform/Log.h"

namespace engine {
namespace {

// What `xdg-user-dir PICTURES` prints (it falls back to the home folder itself), or empty when
// the tool is missing. The command is fixed text: nothing from outside goes into it.
std::string xdgPicturesFolder() {
    FILE* out = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
    if (!out) return {};
    std::string folder;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) folder += buffer;
    const int status = pclose(out);
    if (status != 0) return {};
    while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) folder.pop_back();
    return folder;
}

// "rosabels-makeover-2026-12-23-211503" for 23 December 2026, 21:15:03 local time.
std::string baseName(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    return std::string("rosabels-makeover-") + stamp;
}

}  // namespace

std::string sharePictureFolder(bool window) {
    if (const char* chosen = std::getenv("MAKEOVER_SHARE_DIR")) return chosen;
    if (!window) return {};
    const std::string pictures = xdgPicturesFolder();
    if (!pictures.empty()) return pictures;
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

std::string saveSharePicture(const Picture& picture, const std::string& folder, std::time_t when, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder + ": " + ec.message();
        return {};
    }
    const std::vector<std::uint8_t> png =
        encodePng({picture.rgba.data(), picture.width, picture.height, picture.pitch()});
    if (png.empty()) {
        error = "the picture could not be encoded";
        return {};
    }
    const std::string base = (std::filesystem::path(folder) / baseName(when)).string();
    // A new name only: nothing is written through a link or over an earlier picture.
    for (int n = 1; n <= 100; ++n) {
        const std::string path = base + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
        switch (writeWholeFile(path, png.data(), png.size(), WriteMode::NewOnly, error)) {
            case WriteResult::Written:
                return path;
            case WriteResult::NameTaken:
                continue;
            case WriteResult::Failed:
                return {};
        }
    }
    error = "every name for " + base + ".png is taken";
    return {};
}

SharePictureSink sharePicturesSavedIn(std::string folder) {
    return [folder = std::move(folder)](const Picture& picture, const std::vector<std::string>&) {
        std::string error;
        const std::string path = saveSharePicture(picture, folder, std::time(nullptr), error);
        if (path.empty()) {
            logError("share picture not saved: %s", error.c_str());
        } else {
            logNotice("share picture saved as %s", path.c_str());
        }
    };
}

}  // namespace engine
