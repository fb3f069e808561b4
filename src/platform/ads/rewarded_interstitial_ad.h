// A rewarded interstitial: loaded in one call that hands over the ad (or a load
// error), shown with a reward callback that runs once the user has watched for the
// network's reward time. Events and callbacks arrive on the network thread.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad.h"

namespace ov::ads {

class RewardedInterstitialAd : public Ad {
public:
    // done(ad, nullopt) on success, done(nullptr, error) on failure.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, const std::optional<LoadAdError>&)>;
    static void Load(std::string adUnitId, const AdRequest& request, LoadCallback done);

    AdEvent<> OnPresented;
    AdEvent<> OnDismissed;
    AdEvent<const AdError&> OnFailedToPresent;

    void Show(std::function<void(const Reward&)> onReward);
    Reward GetReward() const;
    void Destroy();   // safe to repeat

private:
    explicit RewardedInterstitialAd(std::string adUnitId) : Ad(AdFormat::RewardedInterstitial, std::move(adUnitId)) {}
};

}  // namespace ov::ads
