// The settings panel's text size and theme on the real main menu: each press
// moves to the next choice and stores it, the screen is drawn with it at once,
// and the next start takes the stored choices; the platform's own text size
// (the browser's) grows the text beside them, the larger of the two drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/app_setup.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/engine/text_size.h"
#include "platform/engine/theme.h"
#include "platform/host/headless_host.h"

namespace {

const char* kTextSizeButton = "/Canvas/SettingPanel/Scroll/Stack/YaziBoyutu";
const char* kContrastButton = "/Canvas/SettingPanel/Scroll/Stack/YuksekKarsitlik";

class LookSettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::InstallApp(); }
    void TearDown() override {
        ov::UseTextSize(ov::TextSize::Normal);
        ov::UsePlatformTextFactor(1);
        ov::Theme::Use(ov::ThemeKind::Standard);
    }
    void StartAtSettings(const std::string& dataDir, int width = 1080, int height = 1920) {
        host = std::make_unique<ov::HeadlessHost>(
            ov::HostOptions{.width = width, .height = height, .dataDir = dataDir, .seed = 7});
        ov::Prefs().SetInt("anaMenuCount", 100);
        ov::Prefs().SetInt("firstTime", 1);
        host->Start();
        host->Key("Enter");
        host->Wait(2.2);
        host->Tap("/Canvas/MenuPanel/Stack/Block/AyarlarButton");
    }
    float DrawnSizeOf(const std::string& target) {
        for (const ov::DrawCommand& d : ov::Engine::Get().BuildDrawList())
            if (d.kind == ov::DrawCommand::Kind::Text && d.text == host->Text(target)) return d.style.size;
        return 0;
    }
    std::string Focused() {
        ov::GameObject* f = ov::Engine::Get().keys().focused();
        return f ? f->Path() : "none";
    }
    std::unique_ptr<ov::HeadlessHost> host;
};

TEST_F(LookSettingsTest, EachPressStoresTheNextChoiceAndTheNextStartTakesIt) {
    const std::string dir = ::testing::TempDir() + "/look_settings";
    std::filesystem::remove_all(dir);
    StartAtSettings(dir);
    const std::string label = std::string(kTextSizeButton) + "/Label";
    EXPECT_EQ(host->Text(label), "Yazı Boyutu: Normal");
    const float normal = DrawnSizeOf(label);
    const std::pair<const char*, int> steps[] = {{"Yazı Boyutu: Büyük", 1}, {"Yazı Boyutu: En Büyük", 2},
                                                 {"Yazı Boyutu: Normal", 0}, {"Yazı Boyutu: Büyük", 1}};
    for (const auto& [words, stored] : steps) {
        host->Tap(kTextSizeButton);
        EXPECT_EQ(host->Text(label), words);
        EXPECT_EQ(ov::Prefs().GetInt("yaziBoyutu"), stored);
    }
    EXPECT_GT(DrawnSizeOf(label), normal) << "drawn larger at once";

    const std::string contrast = std::string(kContrastButton) + "/Label";
    EXPECT_EQ(host->Text(contrast), "Yüksek Karşıtlık: Kapalı");
    host->Tap(kContrastButton);
    EXPECT_EQ(host->Text(contrast), "Yüksek Karşıtlık: Açık");
    EXPECT_EQ(ov::Prefs().GetInt("tema"), 1);

    host.reset();
    TearDown();   // the process forgets; the stored choices bring them back
    StartAtSettings(dir);
    EXPECT_EQ(host->Text(label), "Yazı Boyutu: Büyük");
    EXPECT_EQ(host->Text(contrast), "Yüksek Karşıtlık: Açık");
    EXPECT_EQ(ov::Theme::Active(), ov::ThemeKind::HighContrast);
}

// On the shortest layout the list is longer than its view: the focus ring
// reaches its last control, scrolled into view, and Enter presses it.
TEST_F(LookSettingsTest, TheKeyboardReachesTheLastSettingScrolledIntoView) {
    StartAtSettings("", 1536, 2048);
    const ov::RectF view = ov::Engine::Get().PixelRect(host->Resolve("/Canvas/SettingPanel/Scroll"));
    ASSERT_GT(ov::Engine::Get().PixelRect(host->Resolve(kContrastButton)).y, view.y + view.h) << "starts out of view";
    for (int tab = 0; tab < 20 && Focused() != kContrastButton; ++tab) host->Key("Tab");
    ASSERT_EQ(Focused(), kContrastButton);
    const ov::RectF r = ov::Engine::Get().PixelRect(host->Resolve(kContrastButton));
    EXPECT_GE(r.y, view.y - 0.5f);
    EXPECT_LE(r.y + r.h, view.y + view.h + 0.5f);
    host->Key("Enter");
    EXPECT_EQ(ov::Theme::Active(), ov::ThemeKind::HighContrast);
}

TEST_F(LookSettingsTest, ThePlatformsTextSizeGrowsTheTextTheLargerOfItAndTheChoiceDrawn) {
    StartAtSettings("");
    const std::string label = std::string(kTextSizeButton) + "/Label";
    const float normal = DrawnSizeOf(label);
    ov::UsePlatformTextFactor(1.25f);
    EXPECT_GT(DrawnSizeOf(label), normal) << "drawn larger at once";
    EXPECT_EQ(host->Text(label), "Yazı Boyutu: Normal") << "the student's own choice stays";
    EXPECT_FALSE(ov::Prefs().HasKey("yaziBoyutu"));
    struct Case {
        float platform;
        ov::TextSize choice;
        float drawn;
    };
    const Case cases[] = {{1.25f, ov::TextSize::Largest, 1.5f}, {1.4f, ov::TextSize::Large, 1.4f},
                          {1.1f, ov::TextSize::Large, 1.25f},   {3.0f, ov::TextSize::Normal, 1.5f},
                          {0.75f, ov::TextSize::Normal, 1.0f},  {std::nanf(""), ov::TextSize::Normal, 1.0f}};
    for (const Case& c : cases) {
        ov::UsePlatformTextFactor(c.platform);
        ov::UseTextSize(c.choice);
        EXPECT_FLOAT_EQ(ov::TextSizeFactor(), c.drawn) << c.platform << " beside " << ov::TextSizeName(c.choice);
    }
}

}  // namespace
