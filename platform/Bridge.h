// The ads-and-sharing bridge: fire-and-forget requests to the host app.
#pragma once

#include <string>

namespace engine {

class Bridge {
public:
    virtual ~Bridge() = default;
    virtual void showBannerAd(int position) = 0;
    virtual void hideBannerAd() = 0;
    virtual void showFullScreenAd() = 0;
    virtual void socialShare(const std::string& title, const std::string& link, const std::string& text,
                             const std::string& extra, const std::string& image) = 0;
    // The store page link shared with the game's title.
    virtual std::string storePageLink() const = 0;
};

Bridge& bridge();

}  // namespace engine
