// The settings panel's ad state on the real main menu: Turkish words for the
// interstitial's stage, while the controller's own status label keeps its
// English lines (hidden) to the letter.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "platform/engine/preferences.h"

using namespace ads_testing;

namespace {
const char* kState = "/Canvas/SettingPanel/Scroll/Stack/AdCard/State";
}

class AdStateLabelTest : public AdControllerTest {
protected:
    void OpenSettings() {
        ov::Prefs().SetInt("firstTime", 1);
        ov::Prefs().SetInt("anaMenuCount", 100);
        h().Load("HazirlikScene1");
        h().Call("LoadGiris.SettingPanel", std::nullopt);
        h().Frames(1);
    }
};

TEST_F(AdStateLabelTest, TheSettingsSayInTurkishWhetherAnAdIsReady) {
    OpenSettings();
    EXPECT_EQ(h().Text(kState), "Reklam yükleniyor…") << "the SDK is still starting";
    h().Wait(2.1);
    EXPECT_EQ(h().Text(kState), "Reklam hazır.");
    EXPECT_EQ(Status(), "Requesting Interstitial Ad.") << "the status field keeps its line";
    EXPECT_FALSE(h().Shown("GoogleAdMobController.statusText")) << "English lines are not the user's";
}

TEST_F(AdStateLabelTest, WithNoAdToBeHadTheSettingsSaySo) {
    net().SetFill(false);
    OpenSettings();
    h().Wait(2.1);
    EXPECT_EQ(h().Text(kState), "Şu an gösterilecek reklam yok.");
}
