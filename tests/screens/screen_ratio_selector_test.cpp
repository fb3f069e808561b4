// The ratio selector: rounding through "0.00", the suffix rule with its 32-bit
// and 64-bit comparisons, and the three loaders on real displays.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/network.h"
#include "platform/engine/class_library.h"
#include "screens/variant_rule.h"
#include "screens_fixture.h"

using namespace screens_testing;
using ovelta::screens::RoundRatio;
using ovelta::screens::VariantSuffix;

TEST(VariantRule, RoundedValuesMapToTheirSuffix) {
    struct Case {
        const char* text;
        std::optional<int> suffix;
    };
    const Case cases[] = {{"0.74", 1}, {"0.75", 2}, {"0.76", 1}, {"0.55", 1}, {"0.54", 3}, {"0.48", 3},
                          {"0.47", 4}, {"0.45", 4}, {"0.44", 5}, {"0.43", 5}, {"1.16", 1}, {"1.17", std::nullopt},
                          {"1.78", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(VariantSuffix(ov::ParseFloat(c.text)), c.suffix) << c.text;
}

TEST(VariantRule, RoundingGoesThroughTheSevenDigitForm) {
    EXPECT_EQ(RoundRatio(0.5625f), ov::ParseFloat("0.56"));
    EXPECT_EQ(RoundRatio(0.625f), ov::ParseFloat("0.63"));
    EXPECT_EQ(RoundRatio(0.475f), ov::ParseFloat("0.48"));   // nearest float lies just below 0.475
    EXPECT_EQ(RoundRatio(1140.0f / 2400.0f), ov::ParseFloat("0.48"));
}

struct Display {
    int w, h;
    const char* suffix;   // nullptr: no variant
};

class RatioTable : public ScreensTest, public ::testing::WithParamInterface<Display> {};

TEST_P(RatioTable, EveryLoaderOpensTheVariantOfTheDisplay) {
    const Display d = GetParam();
    ov::HeadlessHost& h = Host(d.w, d.h);
    h.Load(kFixtures + "selector.json");
    ov::SceneManager::ClearRequestLog();
    h.Call("ScreenRatioSelector.loadHazirlikScene", std::nullopt);
    h.Call("ScreenRatioSelector.loadTestScene", std::nullopt);
    h.Call("ScreenRatioSelector.loadScene", std::nullopt);
    std::vector<std::string> expected;
    if (d.suffix) expected = {std::string("HazirlikScene") + d.suffix, std::string("TestScene") + d.suffix, d.suffix};
    EXPECT_EQ(Requests(), expected) << d.w << "x" << d.h << " ratio " << h.Field("ScreenRatioSelector.ratio");
    EXPECT_EQ(h.Field("ScreenRatioSelector.w"), std::to_string(d.w));
    EXPECT_EQ(h.Field("ScreenRatioSelector.h"), std::to_string(d.h));
}

INSTANTIATE_TEST_SUITE_P(Displays, RatioTable,
                         ::testing::Values(Display{1536, 2048, "2"}, Display{1080, 1920, "1"}, Display{1080, 2160, "3"},
                                           Display{1440, 2960, "3"}, Display{1080, 2340, "4"}, Display{1080, 2400, "4"},
                                           Display{1080, 2460, "5"}, Display{1080, 2520, "5"}, Display{1080, 1080, "1"},
                                           Display{1200, 1920, "1"}, Display{1140, 2400, "3"},
                                           Display{1920, 1080, nullptr}));

TEST_F(ScreensTest, RatioIsMeasuredOnceWhenTheScreenStarts) {
    ov::HeadlessHost& h = Host(1080, 1920);
    h.Load(kFixtures + "selector.json");
    EXPECT_EQ(h.Field("ScreenRatioSelector.ratio"), "0.56");
    h.SetSize(1920, 1080);   // followed only by the next screen start
    h.Frames(2);
    ov::SceneManager::ClearRequestLog();
    h.Call("ScreenRatioSelector.loadTestScene", std::nullopt);
    EXPECT_EQ(Requests(), std::vector<std::string>{"TestScene1"});
}

TEST_F(ScreensTest, WideDisplayLoadsNothingButTheBannerStaysDestroyed) {
    ov::HeadlessHost& h = Host(1920, 1080);
    h.Load(kFixtures + "banner.json");
    h.Wait(2.5);   // initialised after 1 s, banner loaded after 2 s
    ASSERT_TRUE(ov::ads::Network::Instance().BannerShown());
    ov::SceneManager::ClearRequestLog();
    h.Call("ScreenRatioSelector.loadTestScene", std::nullopt);
    h.Frames(2);
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(ov::ads::Network::Instance().BannerShown());
    EXPECT_EQ(h.Scene(), "banner");
}

TEST_F(ScreensTest, TestScreenLoadsWithoutAnyAdControllerWoken) {
    ov::HeadlessHost& h = Host(1080, 2340);
    h.Load(kFixtures + "selector.json");
    ASSERT_EQ(GoogleAdMobController::instance, nullptr);
    ov::SceneManager::ClearRequestLog();
    h.Call("ScreenRatioSelector.loadTestScene", std::nullopt);
    EXPECT_EQ(Requests(), std::vector<std::string>{"TestScene4"});
}

TEST_F(ScreensTest, RequestsGoToTheSelectorWokenLastAfterItsScreenIsGone) {
    ov::HeadlessHost& h = Host(1536, 2048);
    h.Load(kFixtures + "selector.json");
    h.Load(kFixtures + "HazirlikScene.json");   // a screen without a selector
    ASSERT_NE(ScreenRatioSelector::instance, nullptr);
    ov::SceneManager::ClearRequestLog();
    ScreenRatioSelector::instance->loadHazirlikScene();
    EXPECT_EQ(Requests(), std::vector<std::string>{"HazirlikScene2"});
}
