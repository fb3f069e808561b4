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
// is dropped when the controller is gone or its object was destroyed by then.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/sdk.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/reflection.h"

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
    bool isShowingAppOpenAd = false;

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
    void ShowRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void OpenAdInspector();

    // The interstitial's close handler (the SDK's sender and arguments are unused).
    void HandleOnAdClosed(ov::ads::AdSender sender, const ov::ads::AdEventArgs& args);

    static void Describe(ov::ClassBuilder<GoogleAdMobController>& c);

private:
    using Work = std::function<void(GoogleAdMobController&)>;
    // Any thread: queues work for the main loop's next frame.
    static void handOver(const std::weak_ptr<GoogleAdMobController>& self, Work work);
    // The SDK's initialisation callback (network thread); the status is unused.
    static void HandleInitCompleteAction(const std::weak_ptr<GoogleAdMobController>& self,
                                         const ov::ads::InitializationStatus& initstatus);
    ov::ads::AdRequest CreateAdRequest() const;
    void status(const std::string& line);
    void loadTestScene();   // through the ratio selector woken last
    std::weak_ptr<GoogleAdMobController> weakSelf() { return self<GoogleAdMobController>(); }
    // An SDK event handler (any arguments) that raises one bindable event on the main loop.
    auto raiseOnMainLoop(ov::BindableEvent GoogleAdMobController::*event) {
        return [self = weakSelf(), event](auto&&...) {
            handOver(self, [event](GoogleAdMobController& c) { (c.*event).Invoke(); });
        };
    }
};
