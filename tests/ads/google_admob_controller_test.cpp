// The ad controller's set-up, banner and interstitial on the simulated network:
// the way into a test with and without an ad, showInterSecond, the failed show,
// and every event raised on the main loop.
#include <gtest/gtest.h>

#include "ads_fixture.h"

using namespace ads_testing;

TEST_F(AdControllerTest, StartConfiguresTheSdkThenRequestsBannerAndInterstitial) {
    h().Load(kFixtures + "ads.json");
    ov::ads::RequestConfiguration config = net().GetRequestConfiguration();
    EXPECT_EQ(config.tagForChildDirectedTreatment, -1);
    EXPECT_EQ(config.testDeviceIds,
              (std::vector<std::string>{"SIMULATOR", "6F1D3A52-94C7-4E8B-B2A0-3D5C7E91F084"}));
    EXPECT_TRUE(net().AppPauseOnBackground());
    EXPECT_EQ(Status(), "");
    h().Wait(1.0);
    EXPECT_EQ(Status(), "Requesting Interstitial Ad.") << "the last of the three lines of the init step";
    EXPECT_EQ(Field("bannerView"), "ca-app-pub-4829163057219846/7310582946");
    EXPECT_EQ(Field("interstitialAd"), "ca-app-pub-4829163057219846/2958106473");
    EXPECT_FALSE(net().BannerShown());
    h().Wait(1.1);
    EXPECT_TRUE(net().BannerShown());
    EXPECT_EQ(probe().events, (std::vector<std::string>{"loaded", "loaded"}));
    EXPECT_TRUE(AllOnThisThread());
    Call("RequestBannerAd");
    EXPECT_EQ(Status(), "Requesting Banner Ad.");
}

TEST_F(AdControllerTest, TopicChosenBeforeTheInterstitialLoadedOpensTheTestScreenAtOnce) {
    struct Case {
        const char* when;
        double wait;   // seconds after the screen started
    };
    for (Case c : {Case{"before initialisation", 0.5}, Case{"before the interstitial loaded", 1.5}}) {
        SetUp();
        h().Load(kFixtures + "ads.json");
        h().Wait(c.wait);
        ov::SceneManager::ClearRequestLog();
        Call("ShowInterstitialAd");
        EXPECT_EQ(Requests(), std::vector<std::string>{"TestScene1"}) << c.when;
        EXPECT_EQ(net().ShownKind(), "none") << c.when;
        EXPECT_EQ(Field("testOpening"), "false") << c.when;
    }
}

TEST_F(AdControllerTest, ClosingTheInterstitialOfTheWayIntoATestLoadsTheTestScreen) {
    LoadReady();
    Call("ShowInterstitialAd");
    EXPECT_FALSE(net().BannerShown());
    EXPECT_EQ(Field("testOpening"), "true");
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "interstitial");
    EXPECT_EQ(probe().events, std::vector<std::string>{"opening"});
    EXPECT_TRUE(Requests().empty()) << "the test screen waits for the close";
    ASSERT_TRUE(net().CloseShownAd());
    h().Frames(1);
    EXPECT_EQ(Requests(), std::vector<std::string>{"TestScene1"});
    EXPECT_EQ(Status(), "Requesting Interstitial Ad.") << "the close requests no banner";
    EXPECT_EQ(probe().events, std::vector<std::string>{"opening"}) << "the interstitial's close is no bindable event";
    h().Wait(1.5);
    EXPECT_FALSE(net().BannerShown());
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find("ads/"), std::string::npos) << line;
}

TEST_F(AdControllerTest, ClosingTheInterstitialOfShowInterSecondRequestsABannerAndStays) {
    LoadReady();
    Call("showInterSecond");
    EXPECT_FALSE(net().BannerShown());
    EXPECT_EQ(Field("testOpening"), "false");
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "interstitial");
    ASSERT_TRUE(net().CloseShownAd());
    h().Frames(1);
    EXPECT_EQ(Status(), "Requesting Banner Ad.");
    h().Wait(1.1);
    EXPECT_TRUE(net().BannerShown());
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(h().Scene(), "ads");
}

TEST_F(AdControllerTest, ShowInterSecondWithNothingLoadedOnlyRemovesTheBanner) {
    LoadReady();
    net().SetFill(false);
    Call("RequestAndLoadInterstitialAd");
    h().Wait(1.1);
    ASSERT_EQ(probe().events, std::vector<std::string>{"failed to load"});
    ASSERT_TRUE(net().BannerShown());
    Call("showInterSecond");
    h().Frames(2);
    EXPECT_FALSE(net().BannerShown());
    EXPECT_EQ(net().ShownKind(), "none");
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(Status(), "Requesting Interstitial Ad.");
}

TEST_F(AdControllerTest, InterstitialThatCannotShowOnTheWayIntoATestGoesOnToTheTestScreen) {
    LoadReady();
    Call("OpenAdInspector");   // another full-screen view is up
    ASSERT_EQ(net().ShownKind(), "inspector");
    Call("ShowInterstitialAd");
    EXPECT_EQ(Field("testOpening"), "true");
    h().Frames(1);
    EXPECT_EQ(Requests(), std::vector<std::string>{"TestScene1"});
}

TEST_F(AdControllerTest, DestroyingTheBannerTwiceIsHarmless) {
    LoadReady();
    Call("DestroyBannerAd");
    Call("DestroyBannerAd");
    ScreenRatioSelector::instance->loadTestScene();
    h().Frames(1);
    EXPECT_FALSE(net().BannerShown());
    EXPECT_EQ(Field("bannerView"), "ca-app-pub-4829163057219846/7310582946") << "the handle is kept";
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find("ads/"), std::string::npos) << line;
}

TEST_F(AdControllerTest, BannerClickRaisesOpeningAndClosed) {
    LoadReady();
    net().ClickBanner();
    h().Frames(1);
    EXPECT_EQ(probe().events, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_TRUE(AllOnThisThread());
}

TEST_F(AdControllerTest, WorkQueuedForAControllerWhoseScreenWasLeftIsDropped) {
    h().Load(kFixtures + "ads.json");
    h().Load(kFixtures + "selector.json");   // before the SDK reports ready
    h().Wait(2.5);
    EXPECT_FALSE(net().BannerShown());
    EXPECT_EQ(Field("bannerView"), "none");
}
