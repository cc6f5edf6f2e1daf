// Ad and share requests, logged and traced instead of sent to a host app; a share's picture
// is saved as a file.
#include "engine/bridge/DesktopBridge.h"

#include <cstdlib>
#include <ctime>

#include "engine/bridge/SharePicture.h"
#include "engine/diag/LogService.h"
#include "engine/diag/Trace.h"
#include "platform/Log.h"

namespace engine {

DesktopBridge::DesktopBridge(Trace& trace, std::string storeLink, std::string pictureFolder, ScreenCapture capture)
    : trace_(trace),
      storeLink_(std::move(storeLink)),
      pictureFolder_(std::move(pictureFolder)),
      capture_(std::move(capture)) {}

std::string DesktopBridge::defaultStoreLink() {
    const char* fromEnv = std::getenv("MAKEOVER_STORE_LINK");
    return fromEnv && *fromEnv ? fromEnv : "market://details?id=com.velmora.rosabelsmakeover";
}

void DesktopBridge::showBannerAd(int position) {
    logEngine("banner ad shown at position %d", position);
    trace_.emit("ad", {{"op", "banner_show"}, {"position", position}});
}

void DesktopBridge::hideBannerAd() {
    logEngine("banner ad hidden");
    trace_.emit("ad", {{"op", "banner_hide"}});
}

void DesktopBridge::showFullScreenAd() {
    logEngine("full-screen ad shown");
    trace_.emit("ad", {{"op", "fullscreen"}});
}

void DesktopBridge::socialShare(const std::string& title, const std::string& link, const std::string& text,
                                const std::string& extra, const std::string& image) {
    logEngine("share \"%s\" %s image %s", title.c_str(), link.c_str(), image.c_str());
    trace_.emit("share", {{"args", {title, link, text, extra, image}}});
    if (!pictureFolder_.empty() && capture_) savePicture();
}

void DesktopBridge::savePicture() {
    SDL_Surface* picture = capture_();
    if (!picture) {
        logError("share picture not saved: the screen could not be read");
        return;
    }
    std::string error;
    const std::string path = saveSharePicture(picture, pictureFolder_, std::time(nullptr), error);
    SDL_FreeSurface(picture);
    if (path.empty()) {
        logError("share picture not saved: %s", error.c_str());
    } else {
        logNotice("share picture saved as %s", path.c_str());
    }
}

}  // namespace engine
