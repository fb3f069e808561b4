// The answer reveal's rewarded ad on the test screen: requested when the screen
// starts, the reward alone reveals the answer, a try while the ad is still on
// its way (or a banner click) keeps that ad coming, and cancelling the panel or
// closing the ad early reveals nothing.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "platform/engine/preferences.h"
#include "practice/load_question.h"
#include "platform/toast/toast.h"

using namespace ads_testing;

namespace {
const char* kWatch = "/Canvas/CozumReklam/Card/WatchAdButton";
const char* kClose = "/Canvas/CozumReklam/Card/CloseButton";
const char* kGreen = "0 1 0 1";
const char* kToast = "Reklam Yükleniyor Lütfen Tekrar Deneyin!";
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
    // Unit 1, topic 1: a wrong answer to its first question, the pause, then the
    // reveal panel through the card's button.
    void OpenRevealPanel() {
        h().Load(kFixtures + "toast_manager.json");
        ov::Prefs().SetInt("Unite", 1);
        ov::Prefs().SetInt("Konu", 1);
        h().Load("TestScene1");
        const int correct = std::stoi(h().Text("LoadQuestion.dogrucevap"));
        ASSERT_TRUE(correct >= 1 && correct <= 5);
        correctOption = Option(correct);
        wrongOption = Option(correct == 1 ? 2 : 1);
        h().Tap(wrongOption);
        h().Wait(1.6);
        ASSERT_TRUE(h().Shown("LoadQuestion.devamPanel"));
        h().Tap("LoadQuestion.cozumButton");
        ASSERT_TRUE(h().Shown("LoadQuestion.cozumReklam"));
    }
    static std::string Option(int n) {
        static const char* names[] = {"cevapAA", "cevapBB", "cevapCC", "cevapDD", "cevapEE"};
        return std::string("LoadQuestion.") + names[n - 1];
    }
    bool Revealed() { return h().ColorOf(correctOption) == kGreen; }
    std::string correctOption, wrongOption;
    std::string ToastText() { return ov::Toast::instance ? ov::Toast::instance->text() : ""; }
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

TEST_F(RevealAdTest, OnASlowNetworkATooEarlyTryKeepsTheAdComingAndTheNextTryShowsIt) {
    net().SetLatency(3);
    OpenRevealPanel();   // about 1.6 s after the screen's start
    h().Tap(kWatch);
    h().Frames(1);
    EXPECT_EQ(ToastText(), kToast);
    EXPECT_EQ(Field("rewardedStage"), "loading") << "the ad asked for at screen start stays on its way";
    h().Wait(2.4);   // 4 s: the first request has loaded
    h().Tap(kWatch);
    h().Frames(1);
    ASSERT_EQ(net().ShownKind(), "rewarded");
    EXPECT_FALSE(Revealed()) << "showing is not yet the reward";
    h().Wait(5.1);
    EXPECT_TRUE(Revealed());
    EXPECT_FALSE(h().Shown("LoadQuestion.cozumReklam"));
    EXPECT_TRUE(h().Shown("LoadQuestion.devamPanel"));
    EXPECT_FALSE(h().Shown("LoadQuestion.cozumButton"));
}

TEST_F(RevealAdTest, ABannerClickKeepsTheLoadedRewardedAd) {
    net().SetLatency(3);
    OpenRevealPanel();
    h().Wait(4.6);   // 6.2 s: initialised at 3 s, banner loaded at 6 s; the rewarded ad at 3 s
    ASSERT_TRUE(net().BannerShown());
    ASSERT_EQ(Field("rewardedStage"), "loaded");
    h().Touch(ov::TouchPhase::Began, 540, 1880);
    h().Touch(ov::TouchPhase::Ended, 540, 1880);
    h().Frames(2);
    EXPECT_EQ(Field("rewardedStage"), "loaded") << "the banner's close asks for no new rewarded ad";
    h().Tap(kWatch);
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "rewarded");
}

TEST_F(RevealAdTest, CancelRevealsNothingAndOffersTheRevealAgain) {
    OpenRevealPanel();
    h().Tap(kClose);
    EXPECT_FALSE(h().Shown("LoadQuestion.cozumReklam"));
    EXPECT_TRUE(h().Shown("LoadQuestion.devamPanel"));
    EXPECT_TRUE(h().Shown("LoadQuestion.cozumButton"));
    EXPECT_FALSE(Revealed());
    EXPECT_EQ(h().ColorOf(wrongOption), "1 0 0 1") << "the wrong answer stays marked";
}

TEST_F(RevealAdTest, AnAdClosedBeforeItsRewardRevealsNothingAndANewOneIsAskedFor) {
    OpenRevealPanel();
    h().Tap(kWatch);
    h().Frames(1);
    ASSERT_EQ(net().ShownKind(), "rewarded");
    h().Wait(2);
    ASSERT_TRUE(net().CloseShownAd());
    h().Frames(1);
    EXPECT_FALSE(Revealed());
    EXPECT_TRUE(h().Shown("LoadQuestion.cozumReklam")) << "the panel still offers the ad and its cancel";
    EXPECT_EQ(Field("rewardedStage"), "loading");
    h().Wait(1.1);
    h().Tap(kWatch);
    h().Frames(1);
    EXPECT_EQ(net().ShownKind(), "rewarded");
}

TEST_F(RevealAdTest, AfterARevealTheWrongAnswerCardKeepsNoGap) {
    OpenRevealPanel();
    const std::string cozumAt = h().PositionOf("LoadQuestion.cozumButton");
    h().Call("LoadQuestion.ReklamiKapat", std::nullopt);
    h().Frames(1);
    // The card's next control moves up: the worked solution's when the question has one, else continue.
    const std::string next =
        h().Shown("LoadQuestion.cozumCardButton") ? "LoadQuestion.cozumCardButton" : "LoadQuestion.devamButton";
    EXPECT_EQ(h().PositionOf(next), cozumAt) << next << " moves up into the hidden button's place";
}

// The student's time: the practice clock stands still while the rewarded ad
// covers the screen, and runs on once it is closed.
TEST_F(RevealAdTest, TheTestClockStandsStillWhileTheAdCoversTheScreen) {
    OpenRevealPanel();
    h().Tap(kWatch);
    h().Frames(1);
    ASSERT_EQ(net().ShownKind(), "rewarded");
    const LoadQuestion& test = *LoadQuestion::instance;
    const float before = test.saniye;
    h().Wait(7.5);
    EXPECT_NEAR(test.saniye, before, 0.05f) << "a 7.5 s ad adds nothing";
    ASSERT_TRUE(net().CloseShownAd());
    h().Wait(2);
    EXPECT_GT(test.saniye, before + 1.5f);
}
