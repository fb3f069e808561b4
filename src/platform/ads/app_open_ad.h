// An app-open ad: loaded in one call that hands over the ad (or a load error),
// shown over the app as it comes back to the foreground. Presenting reports the
// presentation, the impression and the paid value, in that order. Events and
// callbacks arrive on the network thread.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad.h"

namespace ov::ads {

class AppOpenAd : public Ad {
public:
    // done(ad, nullopt) on success, done(nullptr, error) on failure.
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, const std::optional<LoadAdError>&)>;
    static void Load(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request, LoadCallback done);

    AdEvent<> OnPresented;
    AdEvent<> OnDismissed;
    AdEvent<const AdError&> OnFailedToPresent;
    AdEvent<> OnImpressionRecorded;
    AdEvent<const AdValue&> OnPaid;

    void Show();
    void Destroy();   // safe to repeat
    ScreenOrientation Orientation() const { return orientation_; }

private:
    AppOpenAd(std::string adUnitId, ScreenOrientation orientation)
        : Ad(AdFormat::AppOpen, std::move(adUnitId)), orientation_(orientation) {}
    ScreenOrientation orientation_;
};

}  // namespace ov::ads
