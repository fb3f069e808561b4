// Interstitial handle: load, show and destroy through the network, events to the app.
#include "platform/ads/interstitial_ad.h"

#include "platform/ads/network.h"

namespace ov::ads {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

void InterstitialAd::LoadAd(const AdRequest& request) {
    Network::Instance().Load(RecordId(), shared_from_this(), request, [this](const std::optional<LoadAdError>& error) {
        if (error)
            OnFailedToLoad.Invoke(this, AdFailedToLoadEventArgs{*error});
        else
            OnLoaded.Invoke(this, AdEventArgs{});
    });
}

bool InterstitialAd::IsLoaded() const { return Network::Instance().IsLoaded(RecordId()); }

void InterstitialAd::Show() {
    ShowHooks hooks;
    hooks.shown = [this] { OnOpening.Invoke(this, AdEventArgs{}); };
    hooks.failed = [this](const AdError& error) { OnFailedToShow.Invoke(this, AdErrorEventArgs{error}); };
    hooks.closed = [this] { OnClosed.Invoke(this, AdEventArgs{}); };
    Network::Instance().Show(RecordId(), shared_from_this(), std::move(hooks));
}

void InterstitialAd::Destroy() { Network::Instance().Destroy(RecordId()); }

}  // namespace ov::ads
