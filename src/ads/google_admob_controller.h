// GoogleAdMobController: the one component through which the app talks to the
// ads SDK. Configures and initialises the SDK when its screen starts, then puts a
// banner at the bottom and preloads an interstitial; offers the rewarded,
// rewarded interstitial, app-open and inspector operations to the screens'
// controls, and tries the app-open ad when the app comes back to the foreground.
//
// Threads: the SDK calls back on its network thread. Every callback here only
// copies what it was given and queues its work (field writes, status and log
// lines, bindable events, screen loads, destroy calls) through the SDK's hand-over,
// so the controller and the engine are touched on the main loop only. Queued work
// is dropped when the controller is gone or its object was destroyed by then,
// except the app-open ad's log lines and clean-up: that ad covers the whole app
// and can outlive the screen that showed it.
//
// Stages: the controller keeps where its interstitial and its rewarded ad stand
// (as their events reported it), so the settings can tell the user whether an ad
// is ready and a screen asks for a new rewarded ad only when none is loaded or
// on its way (RequestRewardedAdIfNone).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/sdk.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/reflection.h"

// Where an ad handle of one format stands: not asked for, on its way, ready,
// failed to load, or shown (a shown ad cannot be shown again).
enum class AdStage { None, Loading, Loaded, Failed, Used };

class GoogleAdMobController : public ov::Behaviour {
public:
    static std::shared_ptr<GoogleAdMobController> instance;   // the controller woken last

    GoogleAdMobController();

private:
    std::shared_ptr<ov::ads::AppOpenAd> appOpenAd;
    std::shared_ptr<ov::ads::BannerView> bannerView;   // kept after destroy
    std::shared_ptr<ov::ads::InterstitialAd> interstitialAd;
    std::shared_ptr<ov::ads::RewardedAd> rewardedAd;
    std::shared_ptr<ov::ads::RewardedInterstitialAd> rewardedInterstitialAd;
    bool isShowingAppOpenAd = false;   // from the show until dismissal or failure
    AdStage interstitialStage = AdStage::None;
    AdStage rewardedStage = AdStage::None;

public:
    ov::BindableEvent OnAdLoadedEvent;          // banner, interstitial or rewarded ad loaded
    ov::BindableEvent OnAdFailedToLoadEvent;    // banner, interstitial or rewarded ad failed to load
    ov::BindableEvent OnAdOpeningEvent;         // banner, interstitial or rewarded ad opens
    ov::BindableEvent OnAdFailedToShowEvent;    // the rewarded ad failed to show
    ov::BindableEvent OnUserEarnedRewardEvent;  // the rewarded ad's reward was earned
    ov::BindableEvent OnAdClosedEvent;          // a banner or the rewarded ad closed
    ov::Ref<ov::Text> statusText;               // status lines; optional

private:
    bool testOpening = false;   // the shown interstitial leads into a test
    std::string bannerID;
    std::string interID;

public:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void RequestBannerAd();
    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();    // the way into a test
    void showInterSecond();       // an interstitial that leaves the screen as it is
    void DestroyInterstitialAd();
    void RequestAndLoadRewardedAd();
    // A new rewarded ad only when none is loaded or loading (none yet, its load
    // failed, or it was shown): a show tried too early or a banner's close keeps
    // the ad on its way.
    void RequestRewardedAdIfNone();
    void ShowRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void OpenAdInspector();

    // The interstitial's close handler (the SDK's sender and arguments are unused).
    void HandleOnAdClosed(ov::ads::AdSender sender, const ov::ads::AdEventArgs& args);

    AdStage InterstitialStage() const { return interstitialStage; }
    AdStage RewardedStage() const { return rewardedStage; }

    static void Describe(ov::ClassBuilder<GoogleAdMobController>& c);

private:
    using Work = std::function<void(GoogleAdMobController&)>;
    // Any thread: queues work for the main loop's next frame; dropped when the
    // controller is gone by then.
    static void handOver(const std::weak_ptr<GoogleAdMobController>& self, Work work);
    // The same, run also when the controller is gone (it then gets nullptr).
    using AnyWork = std::function<void(GoogleAdMobController*)>;
    static void handOverAlways(const std::weak_ptr<GoogleAdMobController>& self, AnyWork work);
    // The SDK's initialisation callback (network thread); the status is unused.
    static void HandleInitCompleteAction(const std::weak_ptr<GoogleAdMobController>& self,
                                         const ov::ads::InitializationStatus& initstatus);
    ov::ads::AdRequest CreateAdRequest() const;
    void status(const std::string& line);
    void loadTestScene();   // through the ratio selector woken last
    std::weak_ptr<GoogleAdMobController> weakSelf() { return self<GoogleAdMobController>(); }
    // An SDK event handler (any arguments) that raises one bindable event on the
    // main loop.
    auto raiseOnMainLoop(ov::BindableEvent GoogleAdMobController::*event) {
        return [self = weakSelf(), event](auto&&...) {
            handOver(self, [event](GoogleAdMobController& c) { (c.*event).Invoke(); });
        };
    }
    // The same for an event of the ad `ad` that moves the stage `stage` to `to`,
    // unless the handle has been replaced since (a replaced ad's late events leave
    // the current one's stage alone).
    template <class Handle>
    auto raiseAndStage(ov::BindableEvent GoogleAdMobController::*event, const std::shared_ptr<Handle>& ad,
                       std::shared_ptr<Handle> GoogleAdMobController::*handle,
                       AdStage GoogleAdMobController::*stage, AdStage to) {
        std::weak_ptr<Handle> which = ad;
        return [self = weakSelf(), event, which, handle, stage, to](auto&&...) {
            handOver(self, [event, which, handle, stage, to](GoogleAdMobController& c) {
                if (c.*handle && c.*handle == which.lock()) c.*stage = to;
                (c.*event).Invoke();
            });
        };
    }
};
