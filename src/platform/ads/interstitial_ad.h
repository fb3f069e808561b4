// An interstitial: loads, then covers the screen when shown until the user closes
// it. One load gives one showing.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/full_screen_ad.h"

namespace ov::ads {

class InterstitialAd : public FullScreenAd {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

private:
    explicit InterstitialAd(std::string adUnitId) : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}
};

}  // namespace ov::ads
