// An interstitial: loads, then covers the screen when shown until the user closes
// it. One load gives one showing. Events arrive on the network thread; showing an
// ad that has not loaded (or while another full-screen ad is up) raises
// OnFailedToShow instead of opening.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/ad.h"

namespace ov::ads {

class InterstitialAd : public Ad {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

    AdEvent<AdSender, const AdEventArgs&> OnLoaded;
    AdEvent<AdSender, const AdFailedToLoadEventArgs&> OnFailedToLoad;
    AdEvent<AdSender, const AdEventArgs&> OnOpening;
    AdEvent<AdSender, const AdErrorEventArgs&> OnFailedToShow;
    AdEvent<AdSender, const AdEventArgs&> OnClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();   // safe to repeat

private:
    explicit InterstitialAd(std::string adUnitId) : Ad(AdFormat::Interstitial, std::move(adUnitId)) {}
};

}  // namespace ov::ads
