// What the interstitial and the rewarded ad share: the five events, loading,
// the loaded check, showing over the screen and destroying. Events arrive on the
// network thread; showing an ad that has not loaded (or while another full-screen
// ad is up) raises OnFailedToShow instead of opening.
#pragma once
#include <string>

#include "platform/ads/ad.h"

namespace ov::ads {

struct ShowHooks;

class FullScreenAd : public Ad {
public:
    AdEvent<AdSender, const AdEventArgs&> OnLoaded;
    AdEvent<AdSender, const AdFailedToLoadEventArgs&> OnFailedToLoad;
    AdEvent<AdSender, const AdEventArgs&> OnOpening;
    AdEvent<AdSender, const AdErrorEventArgs&> OnFailedToShow;
    AdEvent<AdSender, const AdEventArgs&> OnClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();   // safe to repeat

protected:
    FullScreenAd(AdFormat format, std::string adUnitId) : Ad(format, std::move(adUnitId)) {}
    // A format's own hooks for the showing (the rewarded ad's reward).
    virtual void AddShowHooks(ShowHooks& hooks) { (void)hooks; }
};

}  // namespace ov::ads
