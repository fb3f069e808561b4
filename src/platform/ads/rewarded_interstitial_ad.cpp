// Rewarded interstitial handle: the one-call load and the show with its reward.
#include "platform/ads/rewarded_interstitial_ad.h"

#include "platform/ads/network.h"

namespace ov::ads {

// Creates the ad, gives it to the network to load and reports the ad or the error through a single
// callback; a later Show maps the network's hooks onto the ad's events. Both calls pass the
// network a shared pointer, and the lambdas rely on it, holding just a bare pointer themselves.
void RewardedInterstitialAd::Load(std::string adUnitId, const AdRequest& request, LoadCallback done) {
    std::shared_ptr<RewardedInterstitialAd> ad(new RewardedInterstitialAd(std::move(adUnitId)));
    RewardedInterstitialAd* raw = ad.get();   // the pending load keeps it alive
    Network::Instance().Load(raw->RecordId(), ad, request, [raw, done = std::move(done)](const std::optional<LoadAdError>& error) {
        // An empty callback is allowed; the outcome is then dropped.
        if (!done) return;
        if (error)
            done(nullptr, error);
        else
            done(std::static_pointer_cast<RewardedInterstitialAd>(raw->shared_from_this()), std::nullopt);
    });
}

void RewardedInterstitialAd::Show(std::function<void(const Reward&)> onReward) {
    ShowHooks hooks;
    hooks.shown = [this] { OnPresented.Invoke(); };
    hooks.failed = [this](const AdError& error) { OnFailedToPresent.Invoke(error); };
    hooks.closed = [this] { OnDismissed.Invoke(); };
    // The reward goes to the callback of this particular Show, not to an event, and that callback
    // may be empty.
    hooks.reward = [onReward = std::move(onReward)](const Reward& reward) {
        if (onReward) onReward(reward);
    };
    Network::Instance().Show(RecordId(), shared_from_this(), std::move(hooks));
}

Reward RewardedInterstitialAd::GetReward() const { return Network::Instance().RewardOf(Format()); }

void RewardedInterstitialAd::Destroy() { Network::Instance().Destroy(RecordId()); }

}  // namespace ov::ads
