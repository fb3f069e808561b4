// The cover: hint until 5 real seconds, then the loading panel, then the main
// menu asked for at 7 seconds, whatever the engine's time scale.
#include <gtest/gtest.h>

#include "screens_fixture.h"

using namespace screens_testing;

class CoverTiming : public ScreensTest, public ::testing::WithParamInterface<float> {};

TEST_P(CoverTiming, HintThenLoadingPanelThenMainMenu) {
    ov::HeadlessHost& h = Host(1080, 2160);
    h.TimeScale(GetParam());
    h.Load(kFixtures + "cover.json");
    ov::SceneManager::ClearRequestLog();
    h.Wait(4.9);
    EXPECT_TRUE(h.Shown("Kapak.tapScreenText"));
    EXPECT_FALSE(h.Shown("Kapak.loadingPanel"));
    h.Wait(0.1);
    EXPECT_FALSE(h.Shown("Kapak.tapScreenText"));
    EXPECT_TRUE(h.Shown("Kapak.loadingPanel"));
    h.Wait(1.9);
    EXPECT_TRUE(Requests().empty());
    h.Wait(0.1);
    EXPECT_EQ(Requests(), std::vector<std::string>{"HazirlikScene3"});
    h.Wait(3);
    EXPECT_EQ(Requests().size(), 1u) << "the routine asks once";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CoverTiming, ::testing::Values(1.0f, 0.0f));
