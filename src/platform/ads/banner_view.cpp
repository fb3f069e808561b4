// Banner view handle: load and destroy through the network, events to the app.
#include "platform/ads/banner_view.h"

#include "platform/ads/network.h"

namespace ov::ads {

// Hands out banner handles under shared ownership, which LoadAd needs for shared_from_this, and
// turns load outcomes and taps into events raised from queued network tasks.
std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : Ad(AdFormat::Banner, std::move(adUnitId), position, size), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest& request) {
    // The callback captures a bare this; the shared pointer passed beside it travels in the queued
    // task and keeps the view alive until the callback has returned.
    Network::Instance().Load(RecordId(), shared_from_this(), request, [this](const std::optional<LoadAdError>& error) {
        if (error)
            OnFailedToLoad.Invoke(this, AdFailedToLoadEventArgs{*error});
        else
            OnLoaded.Invoke(this, AdEventArgs{});
    });
}

void BannerView::Destroy() { Network::Instance().Destroy(RecordId()); }

void BannerView::DeliverClick() {
    OnOpening.Invoke(this, AdEventArgs{});
    OnClosed.Invoke(this, AdEventArgs{});
}

}  // namespace ov::ads
