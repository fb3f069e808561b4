// A rewarded ad: like an interstitial, and the user earns its reward after
// watching it for the network's reward time (closing earlier earns nothing).
// Events arrive on the network thread.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/ad.h"

namespace ov::ads {

class RewardedAd : public Ad {
public:
    static std::shared_ptr<RewardedAd> Create(std::string adUnitId);

    AdEvent<AdSender, const AdEventArgs&> OnLoaded;
    AdEvent<AdSender, const AdFailedToLoadEventArgs&> OnFailedToLoad;
    AdEvent<AdSender, const AdEventArgs&> OnOpening;
    AdEvent<AdSender, const AdErrorEventArgs&> OnFailedToShow;
    AdEvent<AdSender, const AdEventArgs&> OnClosed;
    AdEvent<AdSender, const Reward&> OnUserEarnedReward;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    Reward GetReward() const;   // what watching this ad earns
    void Destroy();             // safe to repeat

private:
    explicit RewardedAd(std::string adUnitId) : Ad(AdFormat::Rewarded, std::move(adUnitId)) {}
};

}  // namespace ov::ads
