// GoogleAdMobController: set-up, banner, interstitial, rewarded, rewarded
// interstitial, app-open and the inspector. Ad unit IDs, the test-device
// identifier and the request keyword are values of the build (assets/config).
#include "ads/google_admob_controller.h"

#include "platform/engine/config.h"
#include "platform/engine/log.h"
#include "screens/screen_ratio_selector.h"

namespace ads = ov::ads;

std::shared_ptr<GoogleAdMobController> GoogleAdMobController::instance;

namespace {
std::string configValue(const char* key) {
    return ov::Config::Get(key);
}
}  // namespace

GoogleAdMobController::GoogleAdMobController()
    : bannerID(configValue("ads.bannerID")), interID(configValue("ads.interID")) {}

void GoogleAdMobController::handOverAlways(const std::weak_ptr<GoogleAdMobController>& self, AnyWork work) {
    ads::MobileAdsEventExecutor::ExecuteInUpdate([self, work = std::move(work)] {
        std::shared_ptr<GoogleAdMobController> controller = self.lock();
        work(controller && !controller->isDestroyed() ? controller.get() : nullptr);
    });
}

void GoogleAdMobController::handOver(const std::weak_ptr<GoogleAdMobController>& self, Work work) {
    handOverAlways(self, [work = std::move(work)](GoogleAdMobController* c) {
        if (c) work(*c);
    });
}

void GoogleAdMobController::status(const std::string& line) {
    if (ov::Text* label = statusText.get()) label->text = line;
}

void GoogleAdMobController::loadTestScene() {
    if (!ScreenRatioSelector::instance) {
        ov::Log::Warning("ads/google_admob_controller.cpp loadTestScene: no ScreenRatioSelector has woken; "
                         "the test screen cannot be chosen");
        return;
    }
    ScreenRatioSelector::instance->loadTestScene();
}

// ---- set-up ----

void GoogleAdMobController::Awake() {
    instance = self<GoogleAdMobController>();
}

void GoogleAdMobController::Start() {
    ads::MobileAds::SetiOSAppPauseOnBackground(true);
    ads::RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = ads::RequestConfiguration::kTagUnspecified;
    configuration.testDeviceIds = {ads::kSimulatorDeviceId, configValue("ads.testDeviceID")};
    ads::MobileAds::SetRequestConfiguration(configuration);
    interstitialStage = AdStage::Loading;   // asked for once the SDK is ready
    std::weak_ptr<GoogleAdMobController> self = weakSelf();
    ads::MobileAds::Initialize([self](const ads::InitializationStatus& initstatus) {
        HandleInitCompleteAction(self, initstatus);
    });
}

void GoogleAdMobController::HandleInitCompleteAction(const std::weak_ptr<GoogleAdMobController>& self,
                                                     const ads::InitializationStatus& initstatus) {
    (void)initstatus;
    handOver(self, [](GoogleAdMobController& c) {
        c.status("Initialization complete");
        c.RequestBannerAd();
        c.RequestAndLoadInterstitialAd();
    });
}

ads::AdRequest GoogleAdMobController::CreateAdRequest() const {
    return ads::AdRequest::Builder().AddKeyword(configValue("ads.keyword")).Build();
}

// ---- banner ----

void GoogleAdMobController::RequestBannerAd() {
    status("Requesting Banner Ad.");
    if (bannerView) bannerView->Destroy();
    bannerView = ads::BannerView::Create(bannerID, ads::AdSize::SmartBanner, ads::AdPosition::Bottom);
    bannerView->OnLoaded = raiseOnMainLoop(&GoogleAdMobController::OnAdLoadedEvent);
    bannerView->OnFailedToLoad = raiseOnMainLoop(&GoogleAdMobController::OnAdFailedToLoadEvent);
    bannerView->OnOpening = raiseOnMainLoop(&GoogleAdMobController::OnAdOpeningEvent);
    bannerView->OnClosed = raiseOnMainLoop(&GoogleAdMobController::OnAdClosedEvent);
    bannerView->LoadAd(CreateAdRequest());
}

void GoogleAdMobController::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
}

// ---- interstitial ----

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    status("Requesting Interstitial Ad.");
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = ads::InterstitialAd::Create(interID);
    interstitialStage = AdStage::Loading;
    std::weak_ptr<GoogleAdMobController> self = weakSelf();
    auto staged = [this](ov::BindableEvent GoogleAdMobController::*event, AdStage to) {
        return raiseAndStage(event, interstitialAd, &GoogleAdMobController::interstitialAd,
                             &GoogleAdMobController::interstitialStage, to);
    };
    interstitialAd->OnLoaded = staged(&GoogleAdMobController::OnAdLoadedEvent, AdStage::Loaded);
    interstitialAd->OnFailedToLoad = staged(&GoogleAdMobController::OnAdFailedToLoadEvent, AdStage::Failed);
    interstitialAd->OnOpening = staged(&GoogleAdMobController::OnAdOpeningEvent, AdStage::Used);
    interstitialAd->OnClosed = [self](ads::AdSender sender, const ads::AdEventArgs& args) {
        handOver(self, [sender, args](GoogleAdMobController& c) { c.HandleOnAdClosed(sender, args); });
    };
    // An interstitial that cannot show on the way into a test must not leave the
    // user on the browser's loading panel: go on to the test screen.
    interstitialAd->OnFailedToShow = [self](ads::AdSender, const ads::AdErrorEventArgs&) {
        handOver(self, [](GoogleAdMobController& c) {
            if (c.testOpening) c.loadTestScene();
        });
    };
    interstitialAd->LoadAd(CreateAdRequest());
}

void GoogleAdMobController::HandleOnAdClosed(ads::AdSender sender, const ads::AdEventArgs& args) {
    (void)sender;
    (void)args;
    if (testOpening) loadTestScene();
    else RequestBannerAd();
}

void GoogleAdMobController::ShowInterstitialAd() {
    if (!interstitialAd || !interstitialAd->IsLoaded()) {
        loadTestScene();
        return;
    }
    DestroyBannerAd();
    testOpening = true;
    interstitialAd->Show();
}

void GoogleAdMobController::showInterSecond() {
    DestroyBannerAd();
    testOpening = false;
    if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    interstitialAd->Destroy();
    interstitialStage = AdStage::None;
}

// ---- rewarded ----

void GoogleAdMobController::RequestAndLoadRewardedAd() {
    status("Requesting Rewarded Ad.");
    rewardedAd = ads::RewardedAd::Create(configValue("ads.rewardedID"));
    rewardedStage = AdStage::Loading;
    auto staged = [this](ov::BindableEvent GoogleAdMobController::*event, AdStage to) {
        return raiseAndStage(event, rewardedAd, &GoogleAdMobController::rewardedAd,
                             &GoogleAdMobController::rewardedStage, to);
    };
    rewardedAd->OnLoaded = staged(&GoogleAdMobController::OnAdLoadedEvent, AdStage::Loaded);
    rewardedAd->OnFailedToLoad = staged(&GoogleAdMobController::OnAdFailedToLoadEvent, AdStage::Failed);
    rewardedAd->OnOpening = staged(&GoogleAdMobController::OnAdOpeningEvent, AdStage::Used);
    // A show that failed leaves the ad where it was: still loading, or loaded
    // while another full-screen ad was up.
    rewardedAd->OnFailedToShow = raiseOnMainLoop(&GoogleAdMobController::OnAdFailedToShowEvent);
    rewardedAd->OnClosed = staged(&GoogleAdMobController::OnAdClosedEvent, AdStage::Used);
    rewardedAd->OnUserEarnedReward = raiseOnMainLoop(&GoogleAdMobController::OnUserEarnedRewardEvent);
    rewardedAd->LoadAd(CreateAdRequest());
}

void GoogleAdMobController::RequestRewardedAdIfNone() {
    if (rewardedStage == AdStage::Loading || rewardedStage == AdStage::Loaded) return;
    RequestAndLoadRewardedAd();
}

void GoogleAdMobController::ShowRewardedAd() {
    if (rewardedAd) rewardedAd->Show();
    else status("Rewarded ad is not ready yet.");
}

// ---- rewarded interstitial ----

void GoogleAdMobController::RequestAndLoadRewardedInterstitialAd() {
    status("Requesting Rewarded Interstitial Ad.");
    std::weak_ptr<GoogleAdMobController> self = weakSelf();
    ads::RewardedInterstitialAd::Load(
        configValue("ads.rewardedInterstitialID"), CreateAdRequest(),
        [self](std::shared_ptr<ads::RewardedInterstitialAd> ad, const std::optional<ads::LoadAdError>& error) {
            if (error) {
                std::string text = error->ToString();
                handOver(self, [text](GoogleAdMobController& c) {
                    c.status("RewardedInterstitialAd load failed, error: " + text);
                });
                return;
            }
            if (!ad) return;
            ad->OnPresented = [self] {
                handOver(self, [](GoogleAdMobController& c) { c.status("Rewarded Interstitial presented."); });
            };
            std::weak_ptr<ads::RewardedInterstitialAd> which = ad;
            // Only the ad that ended is cleared: a newer one stored since stays.
            auto clear = [which](GoogleAdMobController& c) {
                if (c.rewardedInterstitialAd && c.rewardedInterstitialAd == which.lock()) c.rewardedInterstitialAd.reset();
            };
            ad->OnDismissed = [self, clear] {
                handOver(self, [clear](GoogleAdMobController& c) {
                    clear(c);
                    c.status("Rewarded Interstitial dismissed.");
                });
            };
            ad->OnFailedToPresent = [self, clear](const ads::AdError&) {
                handOver(self, [clear](GoogleAdMobController& c) {
                    clear(c);
                    c.status("Rewarded Interstitial failed to present.");
                });
            };
            handOver(self, [ad](GoogleAdMobController& c) {
                c.rewardedInterstitialAd = ad;
                c.status("RewardedInterstitialAd loaded");
            });
        });
}

void GoogleAdMobController::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) {
        status("Rewarded ad is not ready yet.");
        return;
    }
    std::weak_ptr<GoogleAdMobController> self = weakSelf();
    rewardedInterstitialAd->Show([self](const ads::Reward& reward) {
        double amount = reward.amount;
        handOver(self, [amount](GoogleAdMobController& c) {
            c.status("User Rewarded: " + ov::ShortestNumber(amount));
        });
    });
}

// ---- app-open ----

void GoogleAdMobController::RequestAndLoadAppOpenAd() {
    status("Requesting App Open Ad.");
    std::weak_ptr<GoogleAdMobController> self = weakSelf();
    ads::AppOpenAd::Load(
        configValue("ads.appOpenID"), ads::ScreenOrientation::Portrait, CreateAdRequest(),
        [self](std::shared_ptr<ads::AppOpenAd> ad, const std::optional<ads::LoadAdError>& error) {
            if (error) {
                std::string text = error->ToString();
                handOver(self, [text](GoogleAdMobController& c) {
                    c.status("AppOpenAd load failed, error: " + text);
                });
                return;
            }
            handOver(self, [ad](GoogleAdMobController& c) {
                c.status("AppOpenAd loaded. Please background the app and return.");
                c.appOpenAd = ad;
            });
        });
}

void GoogleAdMobController::OnApplicationPause(bool paused) {
    if (!paused) ShowAppOpenAd();
}

void GoogleAdMobController::ShowAppOpenAd() {
    if (isShowingAppOpenAd || !appOpenAd) return;
    // Guarded from the show on, here on the main thread: a second resume before
    // the ad reports back must not show the same ad again (the SDK would refuse
    // it, and that failure would take down the ad on screen).
    isShowingAppOpenAd = true;
    std::weak_ptr<GoogleAdMobController> self = weakSelf();
    std::weak_ptr<ads::AppOpenAd> which = appOpenAd;
    // The ad's end: the stored ad is destroyed and cleared; when the controller's
    // screen is gone by then, the ad that ended is destroyed all the same.
    auto end = [which](GoogleAdMobController* c) {
        if (!c) {
            if (std::shared_ptr<ads::AppOpenAd> ad = which.lock()) ad->Destroy();
            return;
        }
        c->isShowingAppOpenAd = false;
        if (c->appOpenAd) {
            c->appOpenAd->Destroy();
            c->appOpenAd.reset();
        }
    };
    // Log lines are written even when the screen changed under the ad.
    auto logOnMainLoop = [self](const char* line) {
        handOverAlways(self, [line](GoogleAdMobController*) { ov::Log::Info(line); });
    };
    appOpenAd->OnDismissed = [self, end] {
        handOverAlways(self, [end](GoogleAdMobController* c) {
            ov::Log::Info("AppOpenAd dismissed.");
            end(c);
        });
    };
    appOpenAd->OnFailedToPresent = [self, end](const ads::AdError& error) {
        std::string message = error.GetMessage();
        handOverAlways(self, [end, message](GoogleAdMobController* c) {
            if (c) c->status("AppOpenAd present failed, error: " + message);
            end(c);
        });
    };
    appOpenAd->OnPresented = [logOnMainLoop] { logOnMainLoop("AppOpenAd presented."); };
    appOpenAd->OnImpressionRecorded = [logOnMainLoop] { logOnMainLoop("AppOpenAd recorded an impression."); };
    appOpenAd->OnPaid = [self](const ads::AdValue& value) {
        std::string currency = value.currencyCode;
        int64_t amount = value.valueMicros;
        handOver(self, [currency, amount](GoogleAdMobController& c) {
            // Verbatim: the status has no closing parenthesis.
            c.status(std::string("AppOpenAd received a paid event.") + " (currency: " + currency +
                     ", value: " + std::to_string(amount));
        });
    };
    appOpenAd->Show();
}

// ---- inspector ----

void GoogleAdMobController::OpenAdInspector() {
    status("Open Ad Inspector.");
    std::weak_ptr<GoogleAdMobController> self = weakSelf();
    ads::MobileAds::OpenAdInspector([self](const std::optional<ads::AdError>& error) {
        if (error) {
            std::string message = error->GetMessage();
            handOver(self, [message](GoogleAdMobController& c) {
                c.status("Ad Inspector failed to open, error: " + message);
            });
            return;
        }
        handOver(self, [](GoogleAdMobController& c) { c.status("Ad Inspector closed."); });
    });
}

// ---- reflection ----

namespace {
const char* AdStageName(AdStage stage) {
    switch (stage) {
        case AdStage::None: return "none";
        case AdStage::Loading: return "loading";
        case AdStage::Loaded: return "loaded";
        case AdStage::Failed: return "failed";
        case AdStage::Used: return "used";
    }
    return "none";
}

template <class H>
std::string unitOrNone(const std::shared_ptr<H>& handle) {
    return handle ? handle->GetAdUnitId() : "none";
}
}  // namespace

void GoogleAdMobController::Describe(ov::ClassBuilder<GoogleAdMobController>& c) {
    using C = GoogleAdMobController;
    c.field("OnAdLoadedEvent", &C::OnAdLoadedEvent);
    c.field("OnAdFailedToLoadEvent", &C::OnAdFailedToLoadEvent);
    c.field("OnAdOpeningEvent", &C::OnAdOpeningEvent);
    c.field("OnAdFailedToShowEvent", &C::OnAdFailedToShowEvent);
    c.field("OnUserEarnedRewardEvent", &C::OnUserEarnedRewardEvent);
    c.field("OnAdClosedEvent", &C::OnAdClosedEvent);
    c.field("statusText", &C::statusText);
    c.state("appOpenAd", [](const C& x) { return unitOrNone(x.appOpenAd); });
    c.state("bannerView", [](const C& x) { return unitOrNone(x.bannerView); });
    c.state("interstitialAd", [](const C& x) { return unitOrNone(x.interstitialAd); });
    c.state("rewardedAd", [](const C& x) { return unitOrNone(x.rewardedAd); });
    c.state("rewardedInterstitialAd", [](const C& x) { return unitOrNone(x.rewardedInterstitialAd); });
    c.state("isShowingAppOpenAd", [](const C& x) { return std::string(x.isShowingAppOpenAd ? "true" : "false"); });
    c.state("testOpening", [](const C& x) { return std::string(x.testOpening ? "true" : "false"); });
    c.state("interstitialStage", [](const C& x) { return std::string(AdStageName(x.interstitialStage)); });
    c.state("rewardedStage", [](const C& x) { return std::string(AdStageName(x.rewardedStage)); });
    c.state("bannerID", [](const C& x) { return x.bannerID; });
    c.state("interID", [](const C& x) { return x.interID; });
    c.op("RequestBannerAd", &C::RequestBannerAd);
    c.op("DestroyBannerAd", &C::DestroyBannerAd);
    c.op("RequestAndLoadInterstitialAd", &C::RequestAndLoadInterstitialAd);
    c.op("ShowInterstitialAd", &C::ShowInterstitialAd);
    c.op("showInterSecond", &C::showInterSecond);
    c.op("DestroyInterstitialAd", &C::DestroyInterstitialAd);
    c.op("RequestAndLoadRewardedAd", &C::RequestAndLoadRewardedAd);
    c.op("RequestRewardedAdIfNone", &C::RequestRewardedAdIfNone);
    c.op("ShowRewardedAd", &C::ShowRewardedAd);
    c.op("RequestAndLoadRewardedInterstitialAd", &C::RequestAndLoadRewardedInterstitialAd);
    c.op("ShowRewardedInterstitialAd", &C::ShowRewardedInterstitialAd);
    c.op("RequestAndLoadAppOpenAd", &C::RequestAndLoadAppOpenAd);
    c.op("ShowAppOpenAd", &C::ShowAppOpenAd);
    c.op("OpenAdInspector", &C::OpenAdInspector);
    c.instance(&C::instance);
}
