// The answer reveal's rewarded ad on the test screen: requested when the screen
// starts, the reward reveals the answer, and with no ad to show the user gets
// the toast and can still close the panel.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "platform/engine/preferences.h"
#include "platform/toast/toast.h"

using namespace ads_testing;

namespace {
const char* kWatch = "/Canvas/CozumReklam/Card/WatchAdButton";
const char* kClose = "/Canvas/CozumReklam/Card/CloseButton";
}  // namespace

class RevealAdTest : public AdControllerTest {
protected:
    void OpenTestScreen() {
        h().Load(kFixtures + "toast_manager.json");   // the surviving toast manager
        ov::Prefs().SetInt("Unite", 11);
        ov::Prefs().SetInt("Konu", 1);
        h().Load("TestScene1");
        h().Wait(1.1);
    }
};

TEST_F(RevealAdTest, TheRewardRevealsTheAnswer) {
    OpenTestScreen();
    EXPECT_EQ(Field("rewardedAd"), "ca-app-pub-7382910465738291/6150283947") << "requested at screen start";
    h().Call("LoadQuestion.CozumGoster", std::nullopt);
    h().Tap(kWatch);
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "rewarded");
    EXPECT_TRUE(h().Shown("LoadQuestion.cozumReklam")) << "the answer waits for the reward";
    h().Wait(5.1);
    EXPECT_FALSE(h().Shown("LoadQuestion.cozumReklam"));
    EXPECT_TRUE(h().Shown("LoadQuestion.devamPanel"));
    EXPECT_FALSE(h().Shown("LoadQuestion.cozumButton"));
    ASSERT_TRUE(net().CloseShownAd());
    h().Wait(1.1);
    // The closed ad was replaced by a fresh one, ready for the next wrong answer.
    h().Call("LoadQuestion.CozumGoster", std::nullopt);
    h().Tap(kWatch);
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "rewarded");
}

TEST_F(RevealAdTest, NoAdToShowTellsTheUserAndThePanelStillCloses) {
    net().SetFill(false);
    OpenTestScreen();
    h().Call("LoadQuestion.CozumGoster", std::nullopt);
    h().Tap(kWatch);
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "none");
    ASSERT_NE(ov::Toast::instance, nullptr);
    EXPECT_EQ(ov::Toast::instance->text(), "Reklam Yükleniyor Lütfen Tekrar Deneyin!");
    EXPECT_TRUE(h().Shown("LoadQuestion.cozumReklam"));
    h().Tap(kClose);
    EXPECT_FALSE(h().Shown("LoadQuestion.cozumReklam"));
    EXPECT_TRUE(h().Shown("LoadQuestion.devamPanel"));
}

TEST_F(RevealAdTest, AdThatLoadedAfterATooEarlyTryShowsOnTheNextTry) {
    net().SetLatency(3);
    OpenTestScreen();
    h().Call("LoadQuestion.CozumGoster", std::nullopt);
    h().Tap(kWatch);
    h().Frames(1);
    EXPECT_EQ(ov::Toast::instance->text(), "Reklam Yükleniyor Lütfen Tekrar Deneyin!");
    h().Wait(3.1);
    h().Tap(kWatch);
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "rewarded");
}
