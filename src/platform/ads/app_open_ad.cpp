// App-open ad handle: the one-call load, the show with its impression and paid
// reports, and destroy.
#include "platform/ads/app_open_ad.h"

#include "platform/ads/network.h"

namespace ov::ads {

void AppOpenAd::Load(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request, LoadCallback done) {
    std::shared_ptr<AppOpenAd> ad(new AppOpenAd(std::move(adUnitId), orientation));
    AppOpenAd* raw = ad.get();   // the pending load keeps it alive
    Network::Instance().Load(raw->RecordId(), ad, request, [raw, done = std::move(done)](const std::optional<LoadAdError>& error) {
        if (!done) return;
        if (error)
            done(nullptr, error);
        else
            done(std::static_pointer_cast<AppOpenAd>(raw->shared_from_this()), std::nullopt);
    });
}

void AppOpenAd::Show() {
    ShowHooks hooks;
    hooks.shown = [this] {
        OnPresented.Invoke();
        OnImpressionRecorded.Invoke();
        OnPaid.Invoke(Network::Instance().PaidValueOf(Format()));
    };
    hooks.failed = [this](const AdError& error) { OnFailedToPresent.Invoke(error); };
    hooks.closed = [this] { OnDismissed.Invoke(); };
    Network::Instance().Show(RecordId(), shared_from_this(), std::move(hooks));
}

void AppOpenAd::Destroy() { Network::Instance().Destroy(RecordId()); }

}  // namespace ov::ads
