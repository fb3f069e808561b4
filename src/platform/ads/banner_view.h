// A banner view: loads into a strip at the bottom (or top) of the display and is
// drawn there, over the app, until it is destroyed. A tap on it is a click-through
// (opening, then closed as the user comes back). Events arrive on the network thread.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/ad.h"

namespace ov::ads {

class BannerView : public Ad {
public:
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size = AdSize::SmartBanner,
                                              AdPosition position = AdPosition::Bottom);

    AdEvent<AdSender, const AdEventArgs&> OnLoaded;
    AdEvent<AdSender, const AdFailedToLoadEventArgs&> OnFailedToLoad;
    AdEvent<AdSender, const AdEventArgs&> OnOpening;
    AdEvent<AdSender, const AdEventArgs&> OnClosed;

    void LoadAd(const AdRequest& request);
    void Destroy();   // takes it off screen; safe to repeat
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }

private:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    void DeliverClick() override;

    AdSize size_;
    AdPosition position_;
};

}  // namespace ov::ads
