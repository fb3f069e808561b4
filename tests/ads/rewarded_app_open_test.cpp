// The rewarded, rewarded interstitial, app-open and inspector operations of the
// ad controller on the simulated network: status and log lines to the letter.
#include <gtest/gtest.h>

#include "ads_fixture.h"

using namespace ads_testing;

TEST_F(AdControllerTest, RewardedAdRaisesItsEventsInOrder) {
    LoadReady();
    Call("RequestAndLoadRewardedAd");
    EXPECT_EQ(Status(), "Requesting Rewarded Ad.");
    EXPECT_EQ(Field("rewardedAd"), "ca-app-pub-7382910465738291/6150283947");
    h().Wait(1.1);
    Call("ShowRewardedAd");
    h().Wait(5.1);   // the network's reward time
    ASSERT_TRUE(net().CloseShownAd());
    h().Frames(1);
    EXPECT_EQ(probe().events, (std::vector<std::string>{"loaded", "opening", "earned reward", "closed"}));
    EXPECT_TRUE(AllOnThisThread());
}

TEST_F(AdControllerTest, RewardedAdThatCannotShowRaisesFailedToShow) {
    LoadReady();
    net().SetFill(false);
    Call("RequestAndLoadRewardedAd");
    h().Wait(1.1);
    LogLines();
    Call("ShowRewardedAd");
    h().Frames(1);
    EXPECT_EQ(probe().events, (std::vector<std::string>{"failed to load", "failed to show"}));
    EXPECT_TRUE(LogLines().empty()) << "only the event: no status or log line";
    EXPECT_EQ(Status(), "Requesting Rewarded Ad.");
}

TEST_F(AdControllerTest, NothingToShowSaysRewardedAdIsNotReadyYet) {
    LoadReady();
    for (const char* op : {"ShowRewardedAd", "ShowRewardedInterstitialAd"}) {
        Call("RequestBannerAd");
        Call(op);
        EXPECT_EQ(Status(), "Rewarded ad is not ready yet.") << op;
    }
}

TEST_F(AdControllerTest, RewardedInterstitialLifecycleAndNotReadyAfterDismissal) {
    LoadReady();
    Call("RequestAndLoadRewardedInterstitialAd");
    EXPECT_EQ(Status(), "Requesting Rewarded Interstitial Ad.");
    h().Wait(1.1);
    EXPECT_EQ(Status(), "RewardedInterstitialAd loaded");
    EXPECT_EQ(Field("rewardedInterstitialAd"), "ca-app-pub-7382910465738291/8806142593");
    Call("ShowRewardedInterstitialAd");
    h().Frames(1);
    EXPECT_EQ(Status(), "Rewarded Interstitial presented.");
    h().Wait(5.1);
    EXPECT_EQ(Status(), "User Rewarded: 10");
    ASSERT_TRUE(net().CloseShownAd());
    h().Frames(1);
    EXPECT_EQ(Status(), "Rewarded Interstitial dismissed.");
    EXPECT_EQ(Field("rewardedInterstitialAd"), "none");
    Call("ShowRewardedInterstitialAd");
    EXPECT_EQ(Status(), "Rewarded ad is not ready yet.");
    EXPECT_TRUE(probe().events.empty()) << "the rewarded interstitial raises no bindable event";
}

TEST_F(AdControllerTest, RewardedInterstitialThatFailsToPresentIsCleared) {
    LoadReady();
    Call("RequestAndLoadRewardedInterstitialAd");
    h().Wait(1.1);
    Call("OpenAdInspector");
    Call("ShowRewardedInterstitialAd");
    h().Frames(1);
    EXPECT_EQ(Status(), "Rewarded Interstitial failed to present.");
    EXPECT_EQ(Field("rewardedInterstitialAd"), "none");
}

TEST_F(AdControllerTest, LoadFailuresWriteTheErrorsTextForm) {
    LoadReady();
    net().SetFill(false);
    Call("RequestAndLoadRewardedInterstitialAd");
    h().Wait(1.1);
    EXPECT_EQ(Status(), "RewardedInterstitialAd load failed, error: Code: 3, Message: No fill., Domain: ov.ads, "
                        "Ad unit: ca-app-pub-7382910465738291/8806142593");
    Call("RequestAndLoadAppOpenAd");
    EXPECT_EQ(Status(), "Requesting App Open Ad.");
    h().Wait(1.1);
    EXPECT_EQ(Status(), "AppOpenAd load failed, error: Code: 3, Message: No fill., Domain: ov.ads, "
                        "Ad unit: ca-app-pub-7382910465738291/1937604825");
    h().Pause();
    h().Resume();
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "none");
}

TEST_F(AdControllerTest, AppOpenAdShowsOnceOnResumeAndIsDestroyedAfterDismissal) {
    LoadReady();
    h().Pause();
    h().Resume();
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "none") << "nothing loaded: a resume does nothing";

    Call("RequestAndLoadAppOpenAd");
    h().Wait(1.1);
    EXPECT_EQ(Status(), "AppOpenAd loaded. Please background the app and return.");
    EXPECT_EQ(Field("appOpenAd"), "ca-app-pub-7382910465738291/1937604825");
    LogLines();
    h().Pause();
    EXPECT_EQ(net().ShownKind(), "none") << "a pause does nothing";
    h().Resume();
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "app_open");
    EXPECT_EQ(Field("isShowingAppOpenAd"), "true");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"AppOpenAd presented.", "AppOpenAd recorded an impression."}));
    EXPECT_EQ(Status(), "AppOpenAd received a paid event. (currency: USD, value: 1250");

    h().Pause();
    h().Resume();   // while it is on screen
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "app_open");
    EXPECT_TRUE(LogLines().empty());

    ASSERT_TRUE(net().CloseShownAd());
    h().Frames(1);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"AppOpenAd dismissed."});
    EXPECT_EQ(Field("isShowingAppOpenAd"), "false");
    EXPECT_EQ(Field("appOpenAd"), "none");
    bool destroyed = false;
    for (auto& unit : net().Units())
        if (unit.format == ov::ads::AdFormat::AppOpen) destroyed = unit.state == ov::ads::AdState::Destroyed;
    EXPECT_TRUE(destroyed);

    h().Pause();
    h().Resume();
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "none") << "each loaded app-open ad shows once";
}

TEST_F(AdControllerTest, TwoResumesBeforeTheNextFrameShowTheAppOpenAdOnce) {
    LoadReady();
    Call("RequestAndLoadAppOpenAd");
    h().Wait(1.1);
    LogLines();
    h().Pause();
    h().Resume();
    h().Pause();
    h().Resume();
    EXPECT_EQ(Field("isShowingAppOpenAd"), "true") << "guarded from the show on";
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "app_open");
    EXPECT_EQ(Field("appOpenAd"), "ca-app-pub-7382910465738291/1937604825") << "no refused second show took it down";
    h().Wait(3);
    EXPECT_EQ(net().ShownKind(), "app_open") << "on screen until the user closes it";
    ASSERT_TRUE(net().CloseShownAd());
    h().Frames(1);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"AppOpenAd presented.", "AppOpenAd recorded an impression.",
                                                    "AppOpenAd dismissed."}));
    EXPECT_EQ(Field("isShowingAppOpenAd"), "false");
}

TEST_F(AdControllerTest, AnAppOpenAdDismissedAfterItsScreenChangedStillLogsAndIsDestroyed) {
    LoadReady();
    Call("RequestAndLoadAppOpenAd");
    h().Wait(1.1);
    h().Pause();
    h().Resume();
    h().Frames(1);
    ASSERT_EQ(net().ShownKind(), "app_open");
    h().Load(kFixtures + "toast_manager.json");   // the controller's screen is gone
    LogLines();
    ASSERT_TRUE(net().CloseShownAd());
    h().Frames(1);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"AppOpenAd dismissed."});
    bool destroyed = false;
    for (auto& unit : net().Units())
        if (unit.format == ov::ads::AdFormat::AppOpen) destroyed = unit.state == ov::ads::AdState::Destroyed;
    EXPECT_TRUE(destroyed);
}

TEST_F(AdControllerTest, AdInspectorReportsCloseAndFailure) {
    h().Load(kFixtures + "ads.json");
    Call("OpenAdInspector");
    EXPECT_EQ(Status(), "Open Ad Inspector.");
    h().Frames(1);
    EXPECT_EQ(Status(), "Ad Inspector failed to open, error: The ads SDK is not initialised yet.");
    h().Wait(2.1);
    Call("OpenAdInspector");
    EXPECT_EQ(net().ShownKind(), "inspector");
    ASSERT_TRUE(net().CloseShownAd());
    h().Frames(1);
    EXPECT_EQ(Status(), "Ad Inspector closed.");
}
