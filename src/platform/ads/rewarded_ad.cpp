// Rewarded ad handles: the full-screen showing plus the earned reward.
#include "platform/ads/rewarded_ad.h"

#include "platform/ads/network.h"

namespace ov::ads {

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId)));
}

void RewardedAd::AddShowHooks(ShowHooks& hooks) {
    hooks.reward = [this](const Reward& reward) { OnUserEarnedReward.Invoke(this, reward); };
}

Reward RewardedAd::GetReward() const { return Network::Instance().RewardOf(Format()); }

}  // namespace ov::ads
