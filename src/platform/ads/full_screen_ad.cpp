// Full-screen ad handles: load, show and destroy through the network, events to the app.
#include "platform/ads/full_screen_ad.h"

#include "platform/ads/network.h"

namespace ov::ads {

// Passes load, show and destroy to the network under the handle's record ID, and turns the
// callbacks it queues into the handle's events, with shared_from_this keeping the handle alive
// meanwhile.
void FullScreenAd::LoadAd(const AdRequest& request) {
    Network::Instance().Load(RecordId(), shared_from_this(), request, [this](const std::optional<LoadAdError>& error) {
        if (error)
            OnFailedToLoad.Invoke(this, AdFailedToLoadEventArgs{*error});
        else
            OnLoaded.Invoke(this, AdEventArgs{});
    });
}

bool FullScreenAd::IsLoaded() const { return Network::Instance().IsLoaded(RecordId()); }

void FullScreenAd::Show() {
    ShowHooks hooks;
    hooks.shown = [this] { OnOpening.Invoke(this, AdEventArgs{}); };
    hooks.failed = [this](const AdError& error) { OnFailedToShow.Invoke(this, AdErrorEventArgs{error}); };
    hooks.closed = [this] { OnClosed.Invoke(this, AdEventArgs{}); };
    // Must come before the hooks are moved into Show: an override can set the reward hook here,
    // and without one the network counts no watch time.
    AddShowHooks(hooks);
    Network::Instance().Show(RecordId(), shared_from_this(), std::move(hooks));
}

void FullScreenAd::Destroy() { Network::Instance().Destroy(RecordId()); }

}  // namespace ov::ads
