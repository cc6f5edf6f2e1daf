// The desktop stand-in for the host app's ads and sharing: each request is logged
// and traced, and a share keeps the picture on screen when given a folder.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/Bridge.h"

namespace engine {

class Trace;

// Draws the screen as it is now and returns a copy the caller frees; null when there is none.
using ScreenCapture = std::function<SDL_Surface*()>;

class DesktopBridge : public Bridge {
public:
    // The link comes from MAKEOVER_STORE_LINK when set, else the built-in default. A share
    // saves the captured screen into pictureFolder unless it is empty.
    DesktopBridge(Trace& trace, std::string storeLink, std::string pictureFolder = {}, ScreenCapture capture = {});
    static std::string defaultStoreLink();

    void showBannerAd(int position) override;
    void hideBannerAd() override;
    void showFullScreenAd() override;
    void socialShare(const std::string& title, const std::string& link, const std::string& text,
                     const std::string& extra, const std::string& image) override;
    std::string storePageLink() const override { return storeLink_; }

private:
    void savePicture();

    Trace& trace_;
    std::string storeLink_;
    std::string pictureFolder_;
    ScreenCapture capture_;
};

}  // namespace engine
