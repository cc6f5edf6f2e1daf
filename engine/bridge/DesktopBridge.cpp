// Ad and share requests, logged and traced instead of sent to a host app; a share's picture
// goes to what keeps it.
#include "engine/bridge/DesktopBridge.h"

#include <cstdlib>

#include "engine/diag/LogService.h"
#include "engine/diag/Trace.h"
#include "platform/Log.h"

namespace engine {

// Each request goes to logEngine first and to the trace second; a share then goes on to draw its
// picture and hand it over with its five strings. The trace is held by reference, so it must
// outlive the bridge.
DesktopBridge::DesktopBridge(Trace& trace, std::string storeLink, SharePictureSource picture,
                             SharePictureSink keepPicture)
    : trace_(trace),
      storeLink_(std::move(storeLink)),
      picture_(std::move(picture)),
      keepPicture_(std::move(keepPicture)) {}

std::string DesktopBridge::defaultStoreLink() {
    const char* fromEnv = std::getenv("MAKEOVER_STORE_LINK");
    // A variable that is set but empty counts as unset, so the built-in link is returned then too.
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
    const std::vector<std::string> args{title, link, text, extra, image};
    trace_.emit("share", {{"args", args}});
    // Both callbacks may be empty, and calling an empty std::function throws. The share has been
    // logged and traced by now, so leaving here loses only the picture.
    if (!keepPicture_ || !picture_) return;
    const Picture picture = picture_();
    if (picture.empty()) {
        logError("share picture not kept: it could not be drawn");
        return;
    }
    keepPicture_(picture, args);
}

}  // namespace engine
