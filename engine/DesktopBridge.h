// The desktop stand-in for the host app's ads and sharing: each request is logged
// and traced.
#pragma once

#include <string>

#include "platform/Bridge.h"

namespace engine {

class Trace;

class DesktopBridge : public Bridge {
public:
    // The link comes from MAKEOVER_STORE_LINK when set, else the built-in default.
    DesktopBridge(Trace& trace, std::string storeLink);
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
};

}  // namespace engine
