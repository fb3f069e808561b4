// Each ad format's life: load, show, events in order, close, reward, destroy.
#include "ads_fixture.h"

namespace ov::ads::testing {
namespace {

// The handlers keep a reference to the recorder, so it must outlive the ad and its pending events.
// The failure's message becomes part of the recorded name, which lets a test tell one refusal from
// another.
std::shared_ptr<InterstitialAd> RecordedInterstitial(Recorder& recorder) {
    auto ad = InterstitialAd::Create(AdsTest::kUnit);
    ad->OnLoaded = [&recorder](AdSender, const AdEventArgs&) { recorder.Add("loaded"); };
    ad->OnOpening = [&recorder](AdSender, const AdEventArgs&) { recorder.Add("opening"); };
    ad->OnFailedToShow = [&recorder](AdSender, const AdErrorEventArgs& e) { recorder.Add("failed to show: " + e.adError.GetMessage()); };
    ad->OnClosed = [&recorder](AdSender, const AdEventArgs&) { recorder.Add("closed"); };
    return ad;
}

std::shared_ptr<RewardedAd> RecordedRewarded(Recorder& recorder) {
    auto ad = RewardedAd::Create(AdsTest::kUnit);
    ad->OnLoaded = [&recorder](AdSender, const AdEventArgs&) { recorder.Add("loaded"); };
    ad->OnOpening = [&recorder](AdSender, const AdEventArgs&) { recorder.Add("opening"); };
    ad->OnFailedToShow = [&recorder](AdSender, const AdErrorEventArgs& e) { recorder.Add("failed to show: " + e.adError.GetMessage()); };
    ad->OnClosed = [&recorder](AdSender, const AdEventArgs&) { recorder.Add("closed"); };
    ad->OnUserEarnedReward = [&recorder](AdSender, const Reward& r) {
        // The cast drops the decimals std::to_string would print for the amount, giving "reward
        // coins 10".
        recorder.Add("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
    };
    return ad;
}

using Names = std::vector<std::string>;

TEST_F(AdsTest, AnInterstitialCoversTheScreenUntilClosedAndShowsOnce) {
    auto ad = RecordedInterstitial(recorder);
    EXPECT_FALSE(ad->IsLoaded());
    ad->LoadAd(Request());
    // Events arrive later and on another thread, so the state and the recorded names are read only
    // once the network is idle.
    Settle();
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    // Read before settling: Show takes the screen within the call, while the opening event follows
    // later.
    EXPECT_EQ(net().ShownKind(), "interstitial");
    Settle();
    EXPECT_EQ(net().ShownKind(), "interstitial") << "stays until the user closes it";
    EXPECT_TRUE(net().CloseShownAd());
    EXPECT_EQ(net().ShownKind(), "none");
    Settle();
    // Closing uses the ad up, so the next Show is refused until there is a new ad.
    EXPECT_FALSE(ad->IsLoaded());
    ad->Show();
    Settle();
    EXPECT_EQ(recorder.Names(), (Names{"loaded", "opening", "closed", "failed to show: The ad was already shown."}));
    EXPECT_FALSE(net().CloseShownAd());
}

TEST_F(AdsTest, ShowingWhatCannotShowRaisesTheFailureEvent) {
    // Not loaded yet.
    auto interstitial = RecordedInterstitial(recorder);
    // Both early shows fail with the same message, so the expected list holds whichever of the two
    // events comes first.
    interstitial->Show();
    auto rewarded = RecordedRewarded(recorder);
    rewarded->Show();
    Settle();
    EXPECT_EQ(net().ShownKind(), "none");

    // Loaded, but another full-screen ad is on screen.
    auto second = RecordedInterstitial(recorder);
    second->LoadAd(Request());
    // The failed show above did not spoil this ad: it can still load and be shown.
    rewarded->LoadAd(Request());
    Settle();
    // The order decides the outcome: the first Show takes the screen and the second is refused.
    rewarded->Show();
    second->Show();
    Settle();
    EXPECT_EQ(net().ShownKind(), "rewarded");
    EXPECT_TRUE(second->IsLoaded()) << "a refused show keeps the ad for later";
    net().CloseShownAd();

    // Destroyed.
    second->Destroy();
    // This ad was still loaded, so the refusal comes from Destroy and not from a missing load.
    second->Show();
    Settle();
    EXPECT_EQ(recorder.Names(), (Names{
        "failed to show: The ad has not loaded.", "failed to show: The ad has not loaded.",
        "loaded", "loaded", "opening", "failed to show: Another full-screen ad is on screen.",
        "closed", "failed to show: The ad was destroyed."}));
}

TEST_F(AdsTest, ARewardedAdEarnsOnlyAfterTheWatchTime) {
    net().SetRewardSeconds(5.0);
    auto early = RecordedRewarded(recorder);
    early->LoadAd(Request());
    Settle();
    early->Show();
    // Watch time is what is passed to the overlay, not time waited: 4.9 of the 5.0 seconds earns
    // nothing, and the early close still reports "closed".
    net().Overlay().Update(4.9);
    Settle();
    net().CloseShownAd();
    Settle();
    EXPECT_EQ(recorder.Names(), (Names{"loaded", "opening", "closed"}));

    // A recorder of its own keeps the first ad's events out of this list. It is declared before
    // the ad so that it outlives the handle.
    Recorder watched;
    auto full = RecordedRewarded(watched);
    EXPECT_EQ(full->GetReward().amount, 10);
    full->LoadAd(Request());
    Settle();
    full->Show();
    net().Overlay().Update(2.5);
    Settle();
    EXPECT_EQ(watched.Names(), (Names{"loaded", "opening"}));
    // 2.5 + 2.5 reaches exactly 5.0, which is enough for the reward; the next update takes the
    // total to 8.0 and must not add another.
    net().Overlay().Update(2.5);
    net().Overlay().Update(3.0);   // earned once only
    Settle();
    net().CloseShownAd();
    Settle();
    EXPECT_EQ(watched.Names(), (Names{"loaded", "opening", "reward coins 10", "closed"}));
    // TearDown checks only the fixture's recorder, so this one is checked here.
    EXPECT_TRUE(watched.NoneOn(testThread));
}

TEST_F(AdsTest, ARewardedInterstitialPresentsRewardsAndDismisses) {
    net().SetRewardSeconds(1.0);
    std::shared_ptr<RewardedInterstitialAd> ad;
    // The ad exists only once this callback has delivered it, on another thread; the test settles
    // before it touches the pointer.
    RewardedInterstitialAd::Load(kUnit, Request(), [&](auto loaded, const std::optional<LoadAdError>& error) {
        recorder.Add(error ? "load failed" : "loaded");
        ad = loaded;
    });
    Settle();
    ASSERT_TRUE(ad);
    // The handlers can be attached only after the load, but must be in place before Show for
    // "presented" to be recorded.
    ad->OnPresented = [&] { recorder.Add("presented"); };
    ad->OnDismissed = [&] { recorder.Add("dismissed"); };
    ad->OnFailedToPresent = [&](const AdError& e) { recorder.Add("failed to present: " + e.GetMessage()); };
    // The reward handler belongs to this Show call. The amount is printed without a cast, hence
    // "10.000000" in the expected list.
    ad->Show([&](const Reward& reward) { recorder.Add("reward " + std::to_string(reward.amount)); });
    EXPECT_EQ(net().ShownKind(), "rewarded_interstitial");
    net().Overlay().Update(1.0);
    Settle();
    net().CloseShownAd();
    Settle();
    // Passes a different reward handler, so a reward wrongly granted on the refused show would
    // appear as "second reward".
    ad->Show([&](const Reward&) { recorder.Add("second reward"); });
    Settle();
    EXPECT_EQ(recorder.Names(), (Names{"loaded", "presented", "reward 10.000000", "dismissed",
                                       "failed to present: The ad was already shown."}));
}

TEST_F(AdsTest, AnAppOpenAdReportsPresentationImpressionAndPaidThenDismisses) {
    std::shared_ptr<AppOpenAd> ad;
    AppOpenAd::Load(kUnit, ScreenOrientation::Portrait, Request(), [&](auto loaded, const std::optional<LoadAdError>&) { ad = loaded; });
    Settle();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->Orientation(), ScreenOrientation::Portrait);
    ad->OnPresented = [&] { recorder.Add("presented"); };
    ad->OnImpressionRecorded = [&] { recorder.Add("impression"); };
    // The value is in millionths of the currency unit: 1250 stands for 0.00125 USD.
    ad->OnPaid = [&](const AdValue& value) { recorder.Add("paid " + value.currencyCode + " " + std::to_string(value.valueMicros)); };
    ad->OnFailedToPresent = [&](const AdError& e) { recorder.Add("failed to present: " + e.GetMessage()); };
    ad->OnDismissed = [&] {
        recorder.Add("dismissed");
        // Destroying the ad from inside its own event must not block the thread that delivers it,
        // or the settling after the close would time out.
        ad->Destroy();   // as the controller does, from the callback
    };
    ad->Show();
    EXPECT_EQ(net().ShownKind(), "app_open");
    Settle();
    net().CloseShownAd();
    Settle();
    ad->Destroy();   // again: harmless
    // The ad was both shown and destroyed; the expected message shows that destruction is the
    // reason reported.
    ad->Show();
    Settle();
    EXPECT_EQ(recorder.Names(), (Names{"presented", "impression", "paid USD 1250", "dismissed",
                                       "failed to present: The ad was destroyed."}));
    EXPECT_EQ(net().ShownKind(), "none");
}

TEST_F(AdsTest, ABannerStaysOnScreenUntilDestroyed) {
    auto banner = BannerView::Create(kUnit);
    banner->OnLoaded = [&](AdSender, const AdEventArgs&) { recorder.Add("loaded"); };
    EXPECT_EQ(banner->Size(), AdSize::SmartBanner);
    EXPECT_EQ(banner->Position(), AdPosition::Bottom);
    EXPECT_FALSE(net().BannerShown());
    banner->LoadAd(Request());
    Settle();
    // A banner has no separate show step: a finished load puts it on screen.
    EXPECT_TRUE(net().BannerShown());
    auto interstitial = RecordedInterstitial(recorder);
    interstitial->LoadAd(Request());
    Settle();
    interstitial->Show();
    // Closed without settling first; the opening event must still be delivered ahead of the closed
    // one.
    net().CloseShownAd();
    Settle();
    EXPECT_TRUE(net().BannerShown()) << "full-screen ads come and go over the banner";
    banner->Destroy();
    // Checked without settling, because Destroy takes the banner off the screen within the call.
    EXPECT_FALSE(net().BannerShown());
    banner->Destroy();
    banner->LoadAd(Request());   // refused after destroy
    Settle();
    EXPECT_FALSE(net().BannerShown());
    // One "loaded" is the banner's and one the interstitial's; a third would mean the load after
    // Destroy had gone through.
    EXPECT_EQ(recorder.Names(), (Names{"loaded", "loaded", "opening", "closed"}));

    auto dropped = BannerView::Create(kUnit);
    dropped->LoadAd(Request());
    Settle();
    EXPECT_TRUE(net().BannerShown());
    // Releases the only handle without calling Destroy; the banner must be gone as soon as reset
    // returns.
    dropped.reset();
    EXPECT_FALSE(net().BannerShown()) << "a released handle takes its banner along";
}

}  // namespace
}  // namespace ov::ads::testing
