// The stand-in for the host app's ads and sharing: each request is logged and traced, and a
// share hands its picture (the share card) to what keeps it (a folder, the page's share sheet).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "platform/Bridge.h"

namespace engine {

class Trace;

// Draws a share's picture now; an empty picture when there is none.
using SharePictureSource = std::function<Picture()>;
// Takes a share's picture with the share's five strings.
using SharePictureSink = std::function<void(const Picture& picture, const std::vector<std::string>& args)>;

class DesktopBridge : public Bridge {
public:
    // The link comes from MAKEOVER_STORE_LINK when set, else the built-in default. A share
    // hands the picture drawn by picture to keepPicture when there is one.
    DesktopBridge(Trace& trace, std::string storeLink, SharePictureSource picture = {},
                  SharePictureSink keepPicture = {});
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
    SharePictureSource picture_;
    SharePictureSink keepPicture_;
};

}  // namespace engine
