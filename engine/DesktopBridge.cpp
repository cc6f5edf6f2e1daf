// Ad and share requests, logged and traced instead of sent to a host app.
#include "engine/DesktopBridge.h"

#include <cstdlib>

#include "engine/LogService.h"
#include "engine/Trace.h"

namespace engine {

// Ad and share requests are written to the engine log and then emitted as trace events. The ad
// requests use one event name and are told apart by their op value, while a share has an event of
// its own. The store link is fixed at construction and takes no part in either.
DesktopBridge::DesktopBridge(Trace& trace, std::string storeLink) : trace_(trace), storeLink_(std::move(storeLink)) {}

std::string DesktopBridge::defaultStoreLink() {
    const char* fromEnv = std::getenv("MAKEOVER_STORE_LINK");
    // An empty variable counts as unset. The null test has to come first, since getenv returns
    // null for a missing variable.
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
    // The log line leaves out text and extra; the trace holds all five strings in argument order.
    trace_.emit("share", {{"args", {title, link, text, extra, image}}});
}

}  // namespace engine
