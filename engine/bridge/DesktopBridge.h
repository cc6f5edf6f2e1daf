// The stand-in for the host app's ads and sharing: each request is logged and traced, and a
// share hands the picture on screen to what keeps it (a folder, the page's share sheet).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "platform/Bridge.h"

namespace engine {

class Trace;

// Draws the screen as it is now and reads it back; an empty picture when there is none.
using ScreenCapture = std::function<Picture()>;
// Takes the screen at a share with the share's five strings.
using SharePictureSink = std::function<void(const Picture& picture, const std::vector<std::string>& args)>;

class DesktopBridge : public Bridge {
public:
    // The link comes from MAKEOVER_STORE_LINK when set, else the built-in default. A share
    // hands the captured screen to keepPicture when there is one.
    DesktopBridge(Trace& trace, std::string storeLink, ScreenCapture capture = {}, SharePictureSink keepPicture = {});
    static std::string defaultStoreLink();

    void showBannerAd(int position) override;
    void hideBannerAd() override;
    void showFullScreenAd() override;
    void socialShare(const std::string& title, const std::string& link, const std::string& text,
                     const std::string& extra, const std::string& image) override;
    std::string storePageLink() const override { return storeLink_; }

private:
    Trace& trace_;
    std::string storeLink_;
    ScreenCapture capture_;
    SharePictureSink keepPicture_;
};

}  // namespace engine
