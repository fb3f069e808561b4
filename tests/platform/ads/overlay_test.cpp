// What the network draws over the app and how it takes the pointer.
#include <algorithm>

#include "ads_fixture.h"

namespace ov::ads::testing {
namespace {

constexpr int kW = 1080, kH = 1920;

DrawList Draw() {
    DrawList list;
    Network::Instance().Overlay().AppendDraw(list, kW, kH);
    return list;
}

bool HasText(const DrawList& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(), [&](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Text && c.text == text;
    });
}

bool CoversScreen(const DrawList& list) {
    return std::any_of(list.begin(), list.end(), [](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Rect && c.color.a == 1 && c.rect.x <= 0 && c.rect.y <= 0 &&
               c.rect.w >= kW && c.rect.h >= kH;
    });
}

bool Tap(float x, float y) {
    auto& overlay = Network::Instance().Overlay();
    bool down = overlay.HandlePointer(PointerPhase::Down, x, y, kW, kH);
    bool up = overlay.HandlePointer(PointerPhase::Up, x, y, kW, kH);
    return down && up;
}

// What is shown now, on each of the app's five displays: the close mark at
// least 126 layout units across and every text at least 36 units (a unit: a
// pixel of the 1080 x 1920 reference kept in view).
void ExpectSizesAThumbAndAnEyeCanUse() {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{1080, 2160}, std::pair{1080, 2340},
                        std::pair{1080, 2520}}) {
        const float unit = std::min(w / 1080.0f, h / 1920.0f);
        const RectF close = NetworkOverlay::CloseRect(w, h);
        EXPECT_GE(std::min(close.w, close.h), 126 * unit - 0.5f) << w << "x" << h;
        DrawList list;
        Network::Instance().Overlay().AppendDraw(list, w, h);
        for (const DrawCommand& c : list)
            if (c.kind == DrawCommand::Kind::Text)
                EXPECT_GE(c.style.size, 36 * unit - 0.01f) << w << "x" << h << ": \"" << c.text << "\"";
    }
}

TEST_F(AdsTest, ALoadedBannerIsAFullWidthStripAtTheBottom) {
    EXPECT_TRUE(Draw().empty());
    EXPECT_FALSE(net().Overlay().Visible());
    auto banner = BannerView::Create(kUnit);
    banner->OnOpening = [&](AdSender, const AdEventArgs&) { recorder.Add("opening"); };
    banner->OnClosed = [&](AdSender, const AdEventArgs&) { recorder.Add("closed"); };
    banner->LoadAd(Request());
    Settle();

    DrawList list = Draw();
    ASSERT_FALSE(list.empty());
    RectF strip = NetworkOverlay::BannerRect(kW, kH, AdPosition::Bottom, AdSize::SmartBanner);
    EXPECT_EQ(strip.x, 0);
    EXPECT_EQ(strip.w, kW);
    EXPECT_EQ(strip.h, 154);   // 8 % of 1920, rounded
    EXPECT_EQ(strip.y + strip.h, kH);
    EXPECT_EQ(list[0].rect.y, strip.y);
    EXPECT_TRUE(HasText(list, "Test Ad · Banner"));
    EXPECT_TRUE(net().Overlay().Visible());

    // The strip takes its own taps (a click-through); the app gets the rest.
    EXPECT_TRUE(Tap(kW / 2.0f, kH - 20.0f));
    EXPECT_FALSE(Tap(kW / 2.0f, kH / 2.0f));
    Settle();
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"opening", "closed"}));

    banner->Destroy();
    EXPECT_TRUE(Draw().empty());
    EXPECT_FALSE(net().Overlay().Visible());
    EXPECT_FALSE(Tap(kW / 2.0f, kH - 20.0f));
}

// Each full-screen format covers everything, says it is a test ad, takes every
// pointer event, and closes from its close button only.
TEST_F(AdsTest, FullScreenAdsCoverTheScreenUntilTheCloseButtonIsTapped) {
    std::shared_ptr<InterstitialAd> interstitial = InterstitialAd::Create(kUnit);
    std::shared_ptr<RewardedAd> rewarded = RewardedAd::Create(kUnit);
    std::shared_ptr<RewardedInterstitialAd> rewardedInterstitial;
    std::shared_ptr<AppOpenAd> appOpen;
    interstitial->LoadAd(Request());
    rewarded->LoadAd(Request());
    RewardedInterstitialAd::Load(kUnit, Request(), [&](auto ad, const auto&) { rewardedInterstitial = ad; });
    AppOpenAd::Load(kUnit, ScreenOrientation::Portrait, Request(), [&](auto ad, const auto&) { appOpen = ad; });
    Settle();
    ASSERT_TRUE(rewardedInterstitial && appOpen);
    interstitial->OnClosed = [&](AdSender, const AdEventArgs&) { recorder.Add("interstitial closed"); };
    rewarded->OnClosed = [&](AdSender, const AdEventArgs&) { recorder.Add("rewarded closed"); };
    rewardedInterstitial->OnDismissed = [&] { recorder.Add("rewarded interstitial dismissed"); };
    appOpen->OnDismissed = [&] { recorder.Add("app open dismissed"); };

    const struct {
        std::function<void()> show;
        const char* kind;
        const char* title;
        bool rewardLine;
    } cases[] = {
        {[&] { interstitial->Show(); }, "interstitial", "Interstitial", false},
        {[&] { rewarded->Show(); }, "rewarded", "Rewarded", true},
        {[&] { rewardedInterstitial->Show({}); }, "rewarded_interstitial", "Rewarded Interstitial", true},
        {[&] { appOpen->Show(); }, "app_open", "App Open", false},
    };
    RectF close = NetworkOverlay::CloseRect(kW, kH);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        c.show();
        ASSERT_EQ(net().ShownKind(), c.kind);
        DrawList list = Draw();
        EXPECT_TRUE(CoversScreen(list));
        EXPECT_TRUE(HasText(list, "Test Ad"));
        EXPECT_TRUE(HasText(list, c.title));
        EXPECT_TRUE(HasText(list, "✕"));
        EXPECT_EQ(HasText(list, "Reward in 5 s"), c.rewardLine);
        ExpectSizesAThumbAndAnEyeCanUse();
        EXPECT_TRUE(Tap(kW / 2.0f, kH / 2.0f)) << "the app below must not see the tap";
        EXPECT_TRUE(Tap(close.x + close.w / 2, kH - 10.0f));
        EXPECT_EQ(net().ShownKind(), c.kind);
        // Pressed on close but released elsewhere: no close.
        auto& overlay = net().Overlay();
        overlay.HandlePointer(PointerPhase::Down, close.x + 2, close.y + 2, kW, kH);
        overlay.HandlePointer(PointerPhase::Up, kW / 2.0f, kH / 2.0f, kW, kH);
        EXPECT_EQ(net().ShownKind(), c.kind);
        EXPECT_TRUE(Tap(close.x + close.w / 2, close.y + close.h / 2));
        EXPECT_EQ(net().ShownKind(), "none");
        Settle();
    }
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"interstitial closed", "rewarded closed",
                                                          "rewarded interstitial dismissed", "app open dismissed"}));
    EXPECT_TRUE(Draw().empty());
}

TEST_F(AdsTest, TheInspectorListsTheAdUnitsWithTheirStates) {
    std::optional<std::optional<AdError>> result;
    MobileAds::OpenAdInspector([&](const std::optional<AdError>& error) { result = error; });
    Settle();
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->GetCode(), ErrorCode::NotInitialized);
    EXPECT_EQ(net().ShownKind(), "none");

    MobileAds::SetRequestConfiguration({RequestConfiguration::kTagUnspecified, {kSimulatorDeviceId, "6F1D3A52-94C7-4E8B-B2A0-3D5C7E91F084"}});
    MobileAds::Initialize([](const InitializationStatus&) {});
    const std::string interUnit = "ca-app-pub-1111222233334444/9999999999";
    auto banner = BannerView::Create(kUnit);
    banner->LoadAd(Request());
    net().SetFill(false);
    auto interstitial = InterstitialAd::Create(interUnit);
    interstitial->LoadAd(Request());
    Settle();

    result.reset();
    MobileAds::OpenAdInspector([&](const std::optional<AdError>& error) { result = error; });
    EXPECT_EQ(net().ShownKind(), "inspector");
    DrawList list = Draw();
    EXPECT_TRUE(CoversScreen(list));
    EXPECT_TRUE(HasText(list, "Ad Inspector"));
    EXPECT_TRUE(HasText(list, "Banner · loaded"));
    EXPECT_TRUE(HasText(list, "Interstitial · failed to load (No fill.)"));
    EXPECT_TRUE(HasText(list, kUnit));
    EXPECT_TRUE(HasText(list, interUnit));
    EXPECT_TRUE(HasText(list, "Test devices: 2"));
    ExpectSizesAThumbAndAnEyeCanUse();
    EXPECT_TRUE(HasText(list, "✕"));

    RectF close = NetworkOverlay::CloseRect(kW, kH);
    EXPECT_TRUE(Tap(close.x + close.w / 2, close.y + close.h / 2));
    Settle();
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result) << "a normal close reports no error";
    EXPECT_EQ(net().ShownKind(), "none");
    EXPECT_TRUE(HasText(Draw(), "Test Ad · Banner"));
}

TEST_F(AdsTest, AttachingPutsTheOverlayInTheEnginesRegistry) {
    auto banner = BannerView::Create(kUnit);
    banner->LoadAd(Request());
    Settle();
    net().Attach();
    net().Attach();   // once only
    DrawList list;
    Overlays::AppendDrawAll(list, kW, kH);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const DrawCommand& c) { return c.text == "Test Ad · Banner"; }), 1);
    EXPECT_TRUE(Overlays::DispatchPointer(PointerPhase::Down, 10, kH - 10.0f, kW, kH));
    EXPECT_TRUE(Overlays::DispatchPointer(PointerPhase::Up, 10, kH - 10.0f, kW, kH));
    net().Detach();
    list.clear();
    Overlays::AppendDrawAll(list, kW, kH);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace ov::ads::testing
