// The network's timing, fill, threading and hand-over, independent of any one format.
#include <functional>
#include <memory>
#include <thread>

#include "ads_fixture.h"
#include "platform/engine/hand_over.h"

namespace ov::ads::testing {
namespace {

TEST_F(AdsTest, InitializeCompletesAfterTheLatencyOnTheNetworkThread) {
    UseVirtualClock();
    net().SetLatency(1.0);
    std::atomic<bool> ready{false};
    MobileAds::Initialize([&](const InitializationStatus& status) {
        recorder.Add("initialised");
        ASSERT_EQ(status.adapters.size(), 1u);
        EXPECT_EQ(status.adapters[0].second.state, AdapterStatus::State::Ready);
        EXPECT_TRUE(net().OnNetworkThread());
        ready = true;
    });
    AdvanceTo(0.999);
    EXPECT_FALSE(ready);
    EXPECT_FALSE(net().Initialized());
    AdvanceTo(1.0);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(net().Initialized());
}

TEST_F(AdsTest, LoadLatencyIsTakenWhenTheLoadIsRequested) {
    UseVirtualClock();
    net().SetLatency(1.0);
    auto banner = BannerView::Create(kUnit);
    banner->OnLoaded = [&](AdSender, const AdEventArgs&) { recorder.Add("loaded"); };
    banner->LoadAd(Request());
    net().SetLatency(10.0);   // later requests only
    AdvanceTo(0.5);
    EXPECT_TRUE(recorder.Names().empty());
    EXPECT_EQ(net().Units().at(0).state, AdState::Loading);
    AdvanceTo(1.0);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{"loaded"});
}

// Every format loads with fill on and fails with "No fill." with fill off.
TEST_F(AdsTest, FillDecidesEveryFormatsLoad) {
    using Outcome = std::function<void(std::function<void(bool, std::string)>)>;
    std::vector<std::shared_ptr<Ad>> held;
    std::mutex heldMutex;
    const std::vector<std::pair<std::string, Outcome>> formats = {
        {"banner", [&](auto report) {
             auto ad = BannerView::Create(kUnit);
             ad->OnLoaded = [report](AdSender, const AdEventArgs&) { report(true, ""); };
             ad->OnFailedToLoad = [report](AdSender, const AdFailedToLoadEventArgs& e) { report(false, e.loadAdError.ToString()); };
             ad->LoadAd(Request());
             held.push_back(ad);
         }},
        {"interstitial", [&](auto report) {
             auto ad = InterstitialAd::Create(kUnit);
             ad->OnLoaded = [report](AdSender, const AdEventArgs&) { report(true, ""); };
             ad->OnFailedToLoad = [report](AdSender, const AdFailedToLoadEventArgs& e) { report(false, e.loadAdError.ToString()); };
             ad->LoadAd(Request());
             held.push_back(ad);
         }},
        {"rewarded", [&](auto report) {
             auto ad = RewardedAd::Create(kUnit);
             ad->OnLoaded = [report](AdSender, const AdEventArgs&) { report(true, ""); };
             ad->OnFailedToLoad = [report](AdSender, const AdFailedToLoadEventArgs& e) { report(false, e.loadAdError.ToString()); };
             ad->LoadAd(Request());
             held.push_back(ad);
         }},
        {"rewarded interstitial", [&](auto report) {
             RewardedInterstitialAd::Load(kUnit, Request(), [&, report](auto ad, const std::optional<LoadAdError>& e) {
                 EXPECT_EQ(ad == nullptr, e.has_value());
                 if (ad) { std::lock_guard lock(heldMutex); held.push_back(ad); }
                 report(!e, e ? e->ToString() : "");
             });
         }},
        {"app open", [&](auto report) {
             AppOpenAd::Load(kUnit, ScreenOrientation::Portrait, Request(), [&, report](auto ad, const std::optional<LoadAdError>& e) {
                 EXPECT_EQ(ad == nullptr, e.has_value());
                 if (ad) { std::lock_guard lock(heldMutex); held.push_back(ad); }
                 report(!e, e ? e->ToString() : "");
             });
         }},
    };
    for (bool fill : {true, false}) {
        for (const auto& [name, load] : formats) {
            SCOPED_TRACE(name + (fill ? " with fill" : " without fill"));
            net().SetFill(fill);
            std::atomic<int> reports{0};
            bool loaded = false;
            std::string error;
            load([&](bool ok, std::string text) {
                loaded = ok;
                error = std::move(text);
                ++reports;
            });
            Settle();
            EXPECT_EQ(reports, 1);
            EXPECT_EQ(loaded, fill);
            if (!fill) {
                EXPECT_NE(error.find("Message: No fill."), std::string::npos) << error;
                EXPECT_NE(error.find(kUnit), std::string::npos) << error;
            }
        }
    }
    std::lock_guard lock(heldMutex);
    held.clear();
}

TEST_F(AdsTest, AMalformedAdUnitFailsAsAnInvalidRequest) {
    auto ad = InterstitialAd::Create("ca-app-pub-123/456");
    std::optional<LoadAdError> error;
    ad->OnFailedToLoad = [&](AdSender sender, const AdFailedToLoadEventArgs& e) {
        EXPECT_EQ(sender, ad.get());
        error = e.loadAdError;
    };
    ad->LoadAd(Request());
    Settle();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetCode(), ErrorCode::InvalidRequest);
    EXPECT_EQ(error->GetMessage(), "Invalid ad unit ID.");
}

// Handlers call straight back into the SDK: the network lock must not be held.
TEST_F(AdsTest, CallbacksMayCallBackIntoTheSdk) {
    auto ad = InterstitialAd::Create(kUnit);
    ad->OnLoaded = [&](AdSender, const AdEventArgs&) {
        recorder.Add(ad->IsLoaded() ? "loaded" : "loaded but not ready");
        ad->Show();
    };
    ad->OnOpening = [&](AdSender, const AdEventArgs&) {
        recorder.Add("opening " + net().ShownKind());
        net().CloseShownAd();
    };
    ad->OnClosed = [&](AdSender, const AdEventArgs&) {
        recorder.Add("closed");
        ad->Destroy();
        ad->LoadAd(Request());   // refused: destroyed
    };
    ad->LoadAd(Request());
    Settle();
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"loaded", "opening interstitial", "closed"}));
}

TEST_F(AdsTest, DestroyAndResetDropPendingResults) {
    UseVirtualClock();
    net().SetLatency(1.0);
    auto destroyed = BannerView::Create(kUnit);
    destroyed->OnLoaded = [&](AdSender, const AdEventArgs&) { recorder.Add("destroyed banner loaded"); };
    destroyed->LoadAd(Request());
    destroyed->Destroy();
    AdvanceTo(2.0);
    EXPECT_TRUE(recorder.Names().empty());
    EXPECT_FALSE(net().BannerShown());

    auto pending = RewardedAd::Create(kUnit);
    pending->OnLoaded = [&](AdSender, const AdEventArgs&) { recorder.Add("reset rewarded loaded"); };
    pending->LoadAd(Request());
    MobileAds::Initialize([&](const InitializationStatus&) { recorder.Add("initialised"); });
    net().Reset();
    UseVirtualClock();
    AdvanceTo(5.0);
    EXPECT_TRUE(net().WaitIdle(1.0));
    EXPECT_TRUE(recorder.Names().empty());
    EXPECT_FALSE(net().Initialized());
    EXPECT_FALSE(pending->IsLoaded());
}

TEST_F(AdsTest, ExecuteInUpdateHandsWorkToTheMainLoop) {
    HandOver::Clear();
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    MobileAds::Initialize([&](const InitializationStatus&) {
        recorder.Add("initialised");
        MobileAdsEventExecutor::ExecuteInUpdate([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
    });
    Settle();
    EXPECT_FALSE(ran) << "handed-over work must wait for the main loop";
    HandOver::RunPending();
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, testThread);
}

// The headless host's frame: advance the virtual clock, wait for what is due,
// then run the hand-over queue. A 1 s load lands in frame 60 at 60 frames/s,
// every time, in both modes: on the network thread, or pumped on the main loop
// by the frame's own tick (no thread, nothing run inside the call that queued it).
TEST_F(AdsTest, AVirtualClockLandsALoadInADeterministicFrame) {
    HandOver::Clear();
    for (Network::Mode mode : {Network::Mode::Threaded, Network::Mode::MainLoop}) {
        for (int run = 0; run < 3; ++run) {
            const bool mainLoop = mode == Network::Mode::MainLoop;
            SCOPED_TRACE(std::string(mainLoop ? "main loop, run " : "threaded, run ") + std::to_string(run));
            net().Reset();
            net().SetMode(mode);
            virtualNow = 0;
            UseVirtualClock();
            net().SetLatency(1.0);
            int landedFrame = -1;
            int frame = 0;
            std::thread::id calledOn;
            bool insideTheCall = true;
            auto ad = InterstitialAd::Create(kUnit);
            ad->OnLoaded = [&](AdSender, const AdEventArgs&) {
                calledOn = std::this_thread::get_id();
                EXPECT_FALSE(insideTheCall);
                EXPECT_TRUE(net().OnNetworkThread());
                MobileAdsEventExecutor::ExecuteInUpdate([&] { landedFrame = frame; });
            };
            ad->LoadAd(Request());
            insideTheCall = false;
            for (frame = 1; frame <= 70 && landedFrame < 0; ++frame) {
                virtualNow = frame / 60.0;
                net().Tick();
                ASSERT_TRUE(net().WaitDue(2.0));
                HandOver::RunPending();
            }
            EXPECT_EQ(landedFrame, 60);
            EXPECT_EQ(calledOn == testThread, mainLoop);
        }
    }
    net().SetMode(Network::Mode::Threaded);
}

}  // namespace
}  // namespace ov::ads::testing
