// A rewarded ad: like an interstitial, and the user earns its reward after
// watching it for the network's reward time (closing earlier earns nothing).
// Events arrive on the network thread.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/full_screen_ad.h"

namespace ov::ads {

class RewardedAd : public FullScreenAd {
public:
    static std::shared_ptr<RewardedAd> Create(std::string adUnitId);

    AdEvent<AdSender, const Reward&> OnUserEarnedReward;

    Reward GetReward() const;   // what watching this ad earns

private:
    explicit RewardedAd(std::string adUnitId) : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId)) {}
    void AddShowHooks(ShowHooks& hooks) override;
};

}  // namespace ov::ads
