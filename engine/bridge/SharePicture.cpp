// Share pictures: where they go and how a new one is written without touching existing files.
#include "engine/bridge/SharePicture.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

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

std::string saveSharePicture(SDL_Surface* picture, const std::string& folder, std::time_t when, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder + ": " + ec.message();
        return {};
    }
    const std::string base = (std::filesystem::path(folder) / baseName(when)).string();
    // O_EXCL refuses any name that exists, links included, so nothing is written through a link
    // or over an earlier picture.
    for (int n = 1; n <= 100; ++n) {
        const std::string path = base + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            return {};
        }
        FILE* file = fdopen(fd, "wb");
        SDL_RWops* rw = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
        if (!rw) {
            if (file) {
                std::fclose(file);
            } else {
                close(fd);
            }
            unlink(path.c_str());
            error = "cannot write " + path;
            return {};
        }
        if (IMG_SavePNG_RW(picture, rw, 1) != 0) {
            unlink(path.c_str());
            error = "cannot write " + path + ": " + IMG_GetError();
            return {};
        }
        return path;
    }
    error = "every name for " + base + ".png is taken";
    return {};
}

}  // namespace engine
