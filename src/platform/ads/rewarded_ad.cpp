// Rewarded ad handle: load, show and destroy through the network, events to the app.
#include "platform/ads/rewarded_ad.h"

#include "platform/ads/network.h"

namespace ov::ads {

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId)));
}

void RewardedAd::LoadAd(const AdRequest& request) {
    Network::Instance().Load(RecordId(), shared_from_this(), request, [this](const std::optional<LoadAdError>& error) {
        if (error)
            OnFailedToLoad.Invoke(this, AdFailedToLoadEventArgs{*error});
        else
            OnLoaded.Invoke(this, AdEventArgs{});
    });
}

bool RewardedAd::IsLoaded() const { return Network::Instance().IsLoaded(RecordId()); }

void RewardedAd::Show() {
    ShowHooks hooks;
    hooks.shown = [this] { OnOpening.Invoke(this, AdEventArgs{}); };
    hooks.failed = [this](const AdError& error) { OnFailedToShow.Invoke(this, AdErrorEventArgs{error}); };
    hooks.closed = [this] { OnClosed.Invoke(this, AdEventArgs{}); };
    hooks.reward = [this](const Reward& reward) { OnUserEarnedReward.Invoke(this, reward); };
    Network::Instance().Show(RecordId(), shared_from_this(), std::move(hooks));
}

Reward RewardedAd::GetReward() const { return Network::Instance().RewardOf(Format()); }

void RewardedAd::Destroy() { Network::Instance().Destroy(RecordId()); }

}  // namespace ov::ads
