// The practice test on the real "TestScene1" over the fixture bank of
// practice_bank.h: selection, answering with its pause, the wrong-answer and
// reveal panels, the counter, the clock, the end of the test and its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "app/components.h"
#include "platform/engine/class_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/host/headless_host.h"
#include "practice/load_question.h"
#include "practice_bank.h"

using namespace ov;
using practice_test::kOptions;
using practice_test::kTopic1Answers;
using practice_test::PracticeBank;

namespace {

const std::string kWhite = "1 1 1 1", kGreen = "0 1 0 1", kRed = "1 0 0 1";

std::vector<int> ParseList(const std::string& text) {
    std::vector<int> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) out.push_back(std::stoi(item));
    return out;
}

class TestScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::RegisterAppComponents(); }
    void TearDown() override { Time::setTimeScale(1); }

    void Open(int unite, int konu, int allQuestions = 1000) {
        bank = std::make_unique<PracticeBank>(allQuestions);
        HostOptions options;
        options.bankDir = bank->dir();
        options.seed = 7;
        host = std::make_unique<HeadlessHost>(options);
        Prefs().SetInt("Unite", unite);
        Prefs().SetInt("Konu", konu);
        SceneManager::ClearRequestLog();
        host->Load("TestScene1");
    }
    LoadQuestion& lq() { return *LoadQuestion::instance; }
    std::string field(const std::string& name) { return host->Field("LoadQuestion." + name); }
    // Presses option 1..5, waits out the pause and continues past a wrong answer.
    void Answer(int option) {
        host->Tap(kOptions[option - 1]);
        host->Wait(1.5);
        if (host->Shown("LoadQuestion.devamPanel")) host->Tap("LoadQuestion.devamButton");
    }
    std::string record() { return Prefs().GetString("istatistik"); }

    std::unique_ptr<PracticeBank> bank;   // outlives the host
    std::unique_ptr<HeadlessHost> host;
};

}  // namespace

TEST_F(TestScreen, TopicTestTakesItsAnsweredQuestionsInFileOrder) {
    Open(3, 2);
    EXPECT_EQ(field("ListSorular"), "4,17");   // 9 has no answer; 5..8 and 18, 19 are unit 5's topic 2
    EXPECT_EQ(host->Text("LoadQuestion.soruNo"), "1/2");
    EXPECT_EQ(host->Text("LoadQuestion.questionText"), "Ünite 3 sorusu 4");
    EXPECT_FALSE(host->Shown("LoadQuestion.soruYokPanel"));
}

TEST_F(TestScreen, MixedTestDrawsDistinctAscendingIndicesThatNameQuestions) {
    struct Case {
        int unite, fileSize, expectedSize;
    } cases[] = {{11, 1000, 10}, {12, 1000, 20}, {13, 1200, 30}, {12, 15, 15}, {11, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Unite " + std::to_string(c.unite) + ", file of " + std::to_string(c.fileSize));
        Open(c.unite, 1, c.fileSize);
        std::vector<int> list = c.expectedSize ? ParseList(field("ListSorular")) : std::vector<int>{};
        ASSERT_EQ(int(list.size()), c.expectedSize);
        EXPECT_EQ(field("limit"), std::to_string(c.expectedSize));
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
        EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
        for (int index : list) {
            EXPECT_GE(index, 0);
            EXPECT_LT(index, std::min(c.fileSize, 1000));
        }
        if (c.expectedSize) {
            EXPECT_EQ(host->Text("LoadQuestion.soruNo"), "1/" + std::to_string(c.expectedSize));
            EXPECT_EQ(host->Text("LoadQuestion.questionText"), "Karışık soru " + std::to_string(list[0]));
        } else {
            EXPECT_TRUE(host->Shown("LoadQuestion.soruYokPanel"));
        }
    }
}

TEST_F(TestScreen, UnitCodeOutsideTheMenusShowsTheNoQuestionsPanel) {
    for (int unite : {0, -3}) {   // 14, the mistakes drill, goes back to the main menu (below)
        SCOPED_TRACE("Unite " + std::to_string(unite));
        Open(unite, 1);
        EXPECT_TRUE(host->Shown("LoadQuestion.soruYokPanel"));
        EXPECT_EQ(field("ListSorular"), "");
        host->Tap("/Canvas/SoruYokPanel/Card/UnitelereDonButton");
        ASSERT_FALSE(SceneManager::RequestLog().empty());
        EXPECT_EQ(SceneManager::RequestLog().back(), "UniteScene");
    }
}

TEST_F(TestScreen, EmptyTopicOffersTheWayBackAndItsFinishWritesNothing) {
    Open(1, 3);
    EXPECT_TRUE(host->Shown("LoadQuestion.soruYokPanel"));
    EXPECT_EQ(field("ii"), "0");
    host->Wait(2);
    EXPECT_EQ(host->Text("LoadQuestion.timerText"), "00:00:02");   // the clock still runs
    host->Call("LoadQuestion.TestBitti", std::nullopt);
    EXPECT_FALSE(Prefs().HasKey("istatistik"));
    EXPECT_FALSE(host->Shown("LoadQuestion.testBittiPanel"));
    EXPECT_TRUE(host->Shown("LoadQuestion.soruYokPanel"));
}

TEST_F(TestScreen, DisplayConvertsTheQuestionTextAndFillsEveryOptionAndTheAnswerLabel) {
    Open(1, 1);
    EXPECT_EQ(lq().questionText->text,
              "a tek sayı, b çift sayıdır.\nBuna göre aşağıdakilerden hangisi <b>daima</b> tek sayıdır?");
    const char* const texts[5] = {"a + b", "a · b", "2a + b", "a + b + 1", "b + 3"};
    for (int o = 0; o < 5; ++o)   // E through the screen object named CevapEE
        EXPECT_EQ(host->Text(kOptions[o]), texts[o]) << kOptions[o] << ": a button answers its label, not its badge";
    EXPECT_EQ(lq().dogrucevap->text, std::to_string(kTopic1Answers[0]));
}

TEST_F(TestScreen, RightAnswerIsGreenAtOnceAndTheNextQuestionFollowsAfterRealTimePause) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        Open(1, 1);
        host->TimeScale(scale);
        ASSERT_TRUE(host->Shown("LoadQuestion.cevapEE"));   // question 0 has five options
        host->Tap("LoadQuestion.cevapBB");
        EXPECT_EQ(host->ColorOf("LoadQuestion.cevapBB"), kGreen);
        EXPECT_EQ(host->Text("LoadQuestion.dSayisi"), "D: 1");
        EXPECT_EQ(field("dogruSayisi"), "1");
        EXPECT_TRUE(host->Shown("LoadQuestion.loadPanel"));
        host->Wait(1.4);
        EXPECT_EQ(field("ii"), "1");
        host->Wait(0.1);
        EXPECT_EQ(field("ii"), "2");
        EXPECT_EQ(host->Text("LoadQuestion.soruNo"), "2/10");
        EXPECT_FALSE(host->Shown("LoadQuestion.loadPanel"));
        for (int o = 0; o < 4; ++o) {
            EXPECT_TRUE(host->Shown(kOptions[o])) << kOptions[o];
            EXPECT_TRUE(host->Enabled(kOptions[o])) << kOptions[o];
            EXPECT_EQ(host->ColorOf(kOptions[o]), kWhite) << kOptions[o];
        }
        EXPECT_FALSE(host->Shown("LoadQuestion.cevapEE"));   // question 1 has four
    }
}

TEST_F(TestScreen, WrongAnswerIsRedAndOffersContinueAndSolutionAfterThePause) {
    Open(1, 1);
    host->Tap("LoadQuestion.cevapAA");   // the answer is B
    EXPECT_EQ(host->ColorOf("LoadQuestion.cevapAA"), kRed);
    EXPECT_EQ(host->Text("LoadQuestion.ySayisi"), "Y: 1");
    host->Wait(1.45);
    EXPECT_FALSE(host->Shown("LoadQuestion.devamPanel"));
    host->Wait(0.1);
    EXPECT_TRUE(host->Shown("LoadQuestion.devamPanel"));
    EXPECT_TRUE(host->Shown("LoadQuestion.cozumButton"));
    EXPECT_TRUE(host->Shown("LoadQuestion.devamButton"));
    EXPECT_FALSE(host->Shown("LoadQuestion.loadPanel"));
    EXPECT_EQ(host->ColorOf("LoadQuestion.cevapBB"), kWhite);   // not revealed
    EXPECT_EQ(field("YanlisCevapVerildi"), "false");
    host->Tap("LoadQuestion.devamButton");
    EXPECT_FALSE(host->Shown("LoadQuestion.devamPanel"));
    EXPECT_EQ(host->Text("LoadQuestion.soruNo"), "2/10");
    EXPECT_EQ(host->ColorOf("LoadQuestion.cevapAA"), kWhite);
}

TEST_F(TestScreen, NoOptionReactsDuringThePause) {
    for (int pressed = 1; pressed <= 5; ++pressed) {
        SCOPED_TRACE("pressed option " + std::to_string(pressed));
        Open(1, 1);
        host->Tap(kOptions[pressed - 1]);
        const std::string counts = field("dogruSayisi") + "/" + field("yanlisSayisi");
        for (bool blocker : {true, false}) {
            lq().loadPanel->SetActive(blocker);   // without the blocker the lock alone must hold
            for (const char* option : kOptions) {
                EXPECT_FALSE(host->Enabled(option));
                host->Tap(option);
            }
        }
        EXPECT_EQ(field("dogruSayisi") + "/" + field("yanlisSayisi"), counts);
        EXPECT_EQ(field("elcevap"), std::to_string(pressed));
        for (int o = 1; o <= 5; ++o)
            EXPECT_EQ(host->ColorOf(kOptions[o - 1]), o != pressed ? kWhite : pressed == 2 ? kGreen : kRed);
    }
}

TEST_F(TestScreen, RevealMarksTheCorrectOptionAndLeavesOnlyContinue) {
    Open(1, 1);
    Answer(2);                                 // question 0 right
    host->Tap("LoadQuestion.cevapBB");         // question 1: the answer is D
    host->Wait(1.5);
    host->Tap("LoadQuestion.cozumButton");
    EXPECT_TRUE(host->Shown("LoadQuestion.cozumReklam"));
    EXPECT_FALSE(host->Shown("LoadQuestion.devamPanel"));
    host->Call("LoadQuestion.ReklamiKapat", std::nullopt);   // what closing the ad calls
    EXPECT_FALSE(host->Shown("LoadQuestion.cozumReklam"));
    EXPECT_EQ(host->ColorOf("LoadQuestion.cevapBB"), kRed);
    EXPECT_EQ(host->ColorOf("LoadQuestion.cevapDD"), kGreen);
    EXPECT_EQ(host->ColorOf("LoadQuestion.cevapAA"), kWhite);
    EXPECT_TRUE(host->Shown("LoadQuestion.devamPanel"));
    EXPECT_TRUE(host->Shown("LoadQuestion.devamButton"));
    EXPECT_FALSE(host->Shown("LoadQuestion.cozumButton"));
    EXPECT_EQ(host->Text("LoadQuestion.dSayisi") + " " + host->Text("LoadQuestion.ySayisi"), "D: 1 Y: 1");
    host->Tap("LoadQuestion.devamButton");
    EXPECT_EQ(host->Text("LoadQuestion.soruNo"), "3/10");
    for (const char* option : {kOptions[0], kOptions[1], kOptions[2], kOptions[3]})
        EXPECT_EQ(host->ColorOf(option), kWhite) << option;

    // The next wrong answer offers the solution again.
    host->Tap("LoadQuestion.cevapBB");   // question 2: the answer is A
    host->Wait(1.5);
    EXPECT_TRUE(host->Shown("LoadQuestion.cozumButton"));
    host->Tap("LoadQuestion.cozumButton");
    host->Call("LoadQuestion.ReklamiKapat", std::nullopt);
    EXPECT_EQ(host->ColorOf("LoadQuestion.cevapAA"), kGreen);
    EXPECT_EQ(field("yanlisSayisi"), "2");
}

// Beside its colour value each judged option says its state in a pill (a mark
// and a word) that narrows the label while it shows; the drawn fill is the
// theme's tint, never the pure value the driver reads.
TEST_F(TestScreen, EachJudgedStateIsWordedBesideItsColourAndDrawnAsATint) {
    Open(1, 1);
    auto pill = [&](int option) {
        const std::string state = std::string(kOptions[option - 1]) + "/State";
        return host->Shown(state) ? host->Text(state + "/Mark") + " " + host->Text(state + "/Word") : "";
    };
    const float labelWidth = host->Resolve("LoadQuestion.cevapBB/Label").rect.size.x;
    auto drawnAtCentre = [&](int option) {
        host->Frames(1);
        const RectF r = Engine::Get().PixelRect(host->Resolve(kOptions[option - 1]));
        const RgbImage frame = host->renderer()->ReadFrame();
        const size_t at = (size_t(r.y + r.h / 2) * size_t(frame.width) + size_t(r.x + r.w * 0.6f)) * 3;
        return std::array<int, 3>{frame.pixels[at], frame.pixels[at + 1], frame.pixels[at + 2]};
    };
    host->Tap("LoadQuestion.cevapBB");   // question 0: the answer is B
    EXPECT_EQ(pill(2), "✓ Doğru");
    EXPECT_LT(host->Resolve("LoadQuestion.cevapBB/Label").rect.size.x, labelWidth);
    EXPECT_NE(drawnAtCentre(2), (std::array<int, 3>{0, 255, 0}));
    host->Wait(1.5);
    EXPECT_EQ(pill(2), "");
    EXPECT_EQ(host->Resolve("LoadQuestion.cevapBB/Label").rect.size.x, labelWidth) << "the label has its room back";

    host->Tap("LoadQuestion.cevapBB");   // question 1: the answer is D
    EXPECT_EQ(pill(2), "✗ Yanlış");
    EXPECT_NE(drawnAtCentre(2), (std::array<int, 3>{255, 0, 0}));
    host->Wait(1.5);
    host->Tap("LoadQuestion.cozumButton");
    host->Call("LoadQuestion.ReklamiKapat", std::nullopt);
    EXPECT_EQ(pill(2), "✗ Yanlış");
    EXPECT_EQ(pill(4), "✓ Doğru Cevap");
    EXPECT_EQ(pill(1), "");
    host->Tap("LoadQuestion.devamButton");
    for (int option = 1; option <= 5; ++option) EXPECT_EQ(pill(option), "") << option;
}

TEST_F(TestScreen, CounterRunsToTheLastQuestionWhoseOptionsStayLocked) {
    Open(1, 1);
    for (int q = 0; q < 10; ++q) {
        EXPECT_EQ(host->Text("LoadQuestion.soruNo"), std::to_string(q + 1) + "/10");
        Answer(kTopic1Answers[q]);
    }
    EXPECT_EQ(field("ii"), "10");
    EXPECT_EQ(host->Text("LoadQuestion.soruNo"), "10/10");
    EXPECT_EQ(host->Text("LoadQuestion.dSayisi"), "D: 10");
    for (const char* option : {kOptions[0], kOptions[1], kOptions[2], kOptions[3], kOptions[4]}) {
        EXPECT_EQ(host->ColorOf(option), kWhite) << option;
        EXPECT_FALSE(host->Enabled(option)) << option;
    }
    host->Tap(kOptions[0]);
    host->Wait(1.5);
    EXPECT_EQ(field("dogruSayisi"), "10");
    host->Tap("/Canvas/BottomBar/FinishButton");
    EXPECT_EQ(record().substr(0, 13), "10|10|00|100|");
}

TEST_F(TestScreen, ClockRollsOverWithoutShowingSixty) {
    struct Case {
        int hour, minute;
        float second;
        std::string before, after;
    } cases[] = {{0, 9, 58.5f, "00:09:59", "00:10:00"}, {0, 59, 58.5f, "00:59:59", "01:00:00"}};
    for (const Case& c : cases) {
        Open(1, 1);
        lq().saat = c.hour;
        lq().dakika = c.minute;
        lq().saniye = c.second;
        std::vector<std::string> readings;
        for (int frame = 0; frame < 150; ++frame) {
            host->Frames(1);
            std::string now = host->Text("LoadQuestion.timerText");
            if (readings.empty() || readings.back() != now) readings.push_back(now);
        }
        auto at = std::find(readings.begin(), readings.end(), c.before);
        ASSERT_NE(at, readings.end()) << c.before;
        ASSERT_NE(at + 1, readings.end());
        EXPECT_EQ(*(at + 1), c.after);
        for (const std::string& r : readings) EXPECT_EQ(r.find("60"), std::string::npos) << r;
    }
}

TEST_F(TestScreen, ResultPictureSummaryRateAndRecordFollowTheRate) {
    struct Case {
        int right;   // of the eight questions of topic 2, answered first; the rest wrong
        int answered;
        const char* picture;
        const char* summaryRate;
        const char* recordStart;
    } cases[] = {
        {1, 8, "111", "Başarı Oranı % 12\n", "08|01|07|012|"},
        {7, 8, "555", "Başarı Oranı % 88\n", "08|07|01|088|"},
        {0, 0, "111", "Başarı Oranı % 0\n", "08|00|00|000|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture + std::string(" ") + c.recordStart);
        Open(1, 2);
        for (int q = 0; q < c.answered; ++q) Answer(q < c.right ? 1 : 2);
        host->Tap("/Canvas/BottomBar/FinishButton");
        EXPECT_TRUE(host->Shown("LoadQuestion.testBittiPanel"));
        EXPECT_EQ(host->SpriteOf("LoadQuestion.smileyImage"), c.picture);
        EXPECT_EQ(field("imagePath"), c.picture);
        EXPECT_NE(host->Text("LoadQuestion.sonucText").find(EscapeForDriver(c.summaryRate)), std::string::npos)
            << host->Text("LoadQuestion.sonucText");
        EXPECT_EQ(record().substr(0, 13), c.recordStart);
    }
}

TEST_F(TestScreen, TenQuestionExampleGivesItsRecordAndSummaryAndOnlyOneRecord) {
    Open(1, 1);
    for (int q = 0; q < 10; ++q) Answer(q < 7 ? kTopic1Answers[q] : kTopic1Answers[q] % 4 + 1);
    EXPECT_EQ(field("dogruSayisi") + "/" + field("yanlisSayisi"), "7/3");
    while (host->Text("LoadQuestion.timerText") != "00:03:25") host->Frames(1);
    host->Wait(0.3);
    host->Tap("/Canvas/BottomBar/FinishButton");
    EXPECT_EQ(record(), "10|07|03|070|00:03:25|00:20\n");
    EXPECT_EQ(lq().sonucText->text,
              "Toplam Soru: 10\nDoğru Cevap: 7\nYanlış Cevap: 3\n \nBaşarı Oranı % 70\n \n"
              "Toplam Süre: 00:03:25\nSoru Başına: 00 dak 20 san");
    EXPECT_EQ(field("toplamsoru") + field("dogruSayisi") + field("yanlisSayisi") + field("ii"), "0001");

    host->Call("LoadQuestion.TestBitti", std::nullopt);   // a second finish
    EXPECT_EQ(record(), "10|07|03|070|00:03:25|00:20\n");
    EXPECT_TRUE(host->Shown("LoadQuestion.soruYokPanel"));
    host->Tap("/Canvas/TestBittiPanel/Card/AnaSayfaButton");
    EXPECT_EQ(SceneManager::RequestLog().back(), "UniteScene");
}

TEST_F(TestScreen, PictureShowsForItsQuestionAndTogglesItsSize) {
    Open(1, 1);
    EXPECT_FALSE(host->Shown("LoadQuestion.questionImage"));
    Answer(kTopic1Answers[0]);
    Answer(kTopic1Answers[1]);
    ASSERT_TRUE(host->Shown("LoadQuestion.questionImage"));
    EXPECT_EQ(host->SpriteOf("LoadQuestion.questionImage"), "ui/picture");
    // The picture's rectangle takes the two sizes; the card's layout scales it
    // to the room the question leaves, the enlarged one larger on screen.
    auto rectSize = [&] { return ov::FieldCodec<ov::Vec2>::get(host->Resolve("LoadQuestion.questionImage").rect.size); };
    auto shownWidth = [&] { return ov::Engine::Get().LayoutRect(host->Resolve("LoadQuestion.questionImage")).w; };
    const float smallWidth = shownWidth();
    host->Tap("LoadQuestion.questionImage");
    EXPECT_EQ(rectSize(), "1080 700");
    EXPECT_EQ(field("islem"), "true");
    EXPECT_GT(shownWidth(), smallWidth);
    host->Tap("LoadQuestion.questionImage");
    EXPECT_EQ(rectSize(), "300 200");
    Answer(kTopic1Answers[2]);
    EXPECT_FALSE(host->Shown("LoadQuestion.questionImage"));
}

TEST_F(TestScreen, HomeControlLeavesForTheUnitScreen) {
    Open(1, 1);
    host->Tap("/Canvas/TopBar/HomeButton");
    ASSERT_FALSE(SceneManager::RequestLog().empty());
    EXPECT_EQ(SceneManager::RequestLog().back(), "UniteScene");
}

// The result picture's bands at and just past their edges, and the time per
// question of a test that ran past an hour.
TEST_F(TestScreen, ResultPictureBandsAndTimePerQuestionWithHours) {
    struct Case {
        int questions, right;
        const char* picture;
    } cases[] = {{5, 1, "111"}, {29, 6, "222"}, {5, 2, "222"}, {5, 3, "333"}, {5, 4, "444"}, {5, 5, "555"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.right) + " of " + std::to_string(c.questions));
        Open(1, 1);
        lq().toplamsoru = c.questions;
        lq().dogruSayisi = c.right;
        host->Call("LoadQuestion.TestBitti", std::nullopt);
        EXPECT_EQ(host->SpriteOf("LoadQuestion.smileyImage"), c.picture);
    }
    Open(1, 1);
    lq().toplamsoru = 30;
    lq().saat = 1;
    lq().dakika = 2;
    lq().saniye = 0.5f;
    host->Call("LoadQuestion.TestBitti", std::nullopt);
    EXPECT_EQ(record().substr(record().size() - 16), "|01:02:00|02:04\n") << "3720 s over 30 questions";
    EXPECT_NE(host->Text("LoadQuestion.sonucText").find("Soru Başına: 02 dak 04 san"), std::string::npos);
}

// The home control leaves at once before any answer and once the test is
// finished; a test in progress asks first, with the clock standing still.
TEST_F(TestScreen, LeavingATestInProgressAsksFirstAndStopsTheClock) {
    auto requested = [&] { return !SceneManager::RequestLog().empty(); };
    Open(1, 1);
    host->Tap("/Canvas/TopBar/HomeButton");
    EXPECT_TRUE(requested()) << "nothing answered yet";

    Open(1, 1);
    Answer(kTopic1Answers[0]);
    host->Tap("/Canvas/TopBar/HomeButton");
    EXPECT_FALSE(requested());
    EXPECT_TRUE(host->Shown("LoadQuestion.leaveDialog"));
    const std::string clock = host->Text("LoadQuestion.timerText");
    host->Wait(3);
    EXPECT_EQ(host->Text("LoadQuestion.timerText"), clock) << "the clock stands still while the screen asks";
    host->Tap("/Canvas/LeaveDialog/Card/Stay");
    EXPECT_FALSE(host->Shown("LoadQuestion.leaveDialog"));
    host->Tap("/Canvas/TopBar/HomeButton");
    host->Tap("/Canvas/LeaveDialog/Card/Leave");
    ASSERT_TRUE(requested());
    EXPECT_EQ(SceneManager::RequestLog().back(), "UniteScene");

    Open(1, 1);
    Answer(kTopic1Answers[0]);
    host->Tap("/Canvas/BottomBar/FinishButton");
    EXPECT_EQ(host->Text("/Canvas/TestBittiPanel/Card/AnaSayfaButton"), "Ünitelere Dön") << "named by where it goes";
    host->Tap("/Canvas/TestBittiPanel/Card/AnaSayfaButton");
    EXPECT_TRUE(requested()) << "a finished test leaves at once";
}

// After the last question is judged the screen says that the test is over and
// that "Bitir" shows the result, and "Bitir" stands out.
TEST_F(TestScreen, TheEndOfTheTestIsCuedAndBitirStandsOut) {
    Open(1, 1);
    const std::string plain = host->ColorOf("LoadQuestion.finishButton");
    for (int q = 0; q < 9; ++q) Answer(kTopic1Answers[q]);
    EXPECT_FALSE(host->Shown("LoadQuestion.endCue"));
    Answer(kTopic1Answers[9]);
    EXPECT_TRUE(host->Shown("LoadQuestion.endCue"));
    EXPECT_EQ(host->Text("/Canvas/EndCue/Hint"), "Sonucu görmek için Bitir'e dokunun.");
    EXPECT_NE(host->ColorOf("LoadQuestion.finishButton"), plain);
    host->Tap("LoadQuestion.finishButton");
    EXPECT_TRUE(host->Shown("LoadQuestion.testBittiPanel"));
    // The bar's clock stops with the test: it keeps the time the summary says.
    const std::string atTheEnd = host->Text("LoadQuestion.timerText");
    host->Wait(3);
    EXPECT_EQ(host->Text("LoadQuestion.timerText"), atTheEnd);
}

// A topic test ends with "Ünitelere Dön" to the units; a quick test and the
// mistakes drill, started from the main menu, with "Ana Menüye Dön" to it.
TEST_F(TestScreen, TheWayBackLeadsWhereTheTestWasStarted) {
    struct Case { int unite; const char* label; const char* screen; };
    for (Case c : {Case{1, "Ünitelere Dön", "UniteScene"}, Case{11, "Ana Menüye Dön", "HazirlikScene1"},
                   Case{14, "Ana Menüye Dön", "HazirlikScene1"}}) {
        SCOPED_TRACE(c.unite);
        Open(c.unite, 1);
        EXPECT_EQ(host->Text("/Canvas/TestBittiPanel/Card/AnaSayfaButton/Label"), c.label);
        EXPECT_EQ(host->Text("/Canvas/SoruYokPanel/Card/UnitelereDonButton/Label"), c.label);
        host->Call("LoadQuestion.AnaSayfa", std::nullopt);
        host->Frames(2);
        ASSERT_FALSE(SceneManager::RequestLog().empty());
        EXPECT_EQ(SceneManager::RequestLog().back(), c.screen);
    }
}
