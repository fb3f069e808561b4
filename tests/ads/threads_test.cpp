// Callbacks of the simulated network arrive on its own thread while the main
// loop runs (steady clock, no latency): every bindable event, status line and
// field write of the controller still happens on the main loop. Built with
// -DOVELTA_TSAN=ON this is also the thread sanitizer's run over the controller:
// the main thread touches the same state right after each request, while the
// network thread is delivering that request's callbacks.
#include <gtest/gtest.h>

#include "ads_fixture.h"

using namespace ads_testing;

TEST_F(AdControllerTest, CallbacksWhileTheMainLoopRunsAreHandedOver) {
    h().Load(kFixtures + "ads.json");
    net().SetClock({});   // real time: the network thread runs alongside the frames
    net().SetLatency(0);
    for (int settle = 0; settle < 2; ++settle) {   // initialisation, then its two loads
        ASSERT_TRUE(net().WaitIdle(5.0));
        h().Frames(1);
    }
    probe().events.clear();
    probe().threads.clear();
    for (int i = 0; i < 200; ++i) {
        Call("RequestBannerAd");
        probe().Note("main");
        Call("RequestAndLoadRewardedAd");
        probe().Note("main");
        if (i % 10 == 0) Call("RequestAndLoadRewardedInterstitialAd");
        h().Text("GoogleAdMobController.statusText");
        h().Frames(1);
    }
    ASSERT_TRUE(net().WaitIdle(5.0));
    h().Frames(1);
    size_t loaded = 0;
    for (const std::string& e : probe().events) loaded += e == "loaded";
    EXPECT_EQ(loaded, 400u);
    EXPECT_TRUE(AllOnThisThread());
}
