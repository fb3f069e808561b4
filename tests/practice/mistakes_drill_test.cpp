// The mistakes drill end to end on the real screens over the fixture bank of
// practice_bank.h: wrong answers of a topic test and a blank of a finished exam
// are remembered, the main menu's entry counts them and opens the drill on the
// test screen, two right answers in a row take one out, the list outlives a
// restart, a changed bank drops its entry, and the statistics value carries
// only the records the screens always write. The same runs give the topic rows'
// figures and bars, counted here by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

#include <unistd.h>

#include "app/components.h"
#include "exam/load_exam.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/engine/wall_clock.h"
#include "platform/host/headless_host.h"
#include "practice/load_question.h"
#include "practice_bank.h"
#include "stats/mistakes_store.h"
#include "stats/stats_store.h"
#include "stats/test_history.h"
#include "stats/topic_progress.h"

using namespace ov;
using practice_test::kOptions;
using practice_test::kTopic1Answers;
using practice_test::PracticeBank;
namespace mistakes = ovelta::mistakes;

namespace {

class MistakesDrill : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::RegisterAppComponents(); }
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  ("ovelta-mistakes-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override {
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // A fresh process on the same data folder.
    void Restart() {
        host.reset();
        host = std::make_unique<HeadlessHost>(
            HostOptions{.dataDir = dataDir.string(), .bankDir = bank.dir(), .seed = 7});
    }
    void OpenPractice(int unite, int konu) {
        Restart();
        Prefs().SetInt("Unite", unite);
        Prefs().SetInt("Konu", konu);
        host->Load("TestScene1");
    }
    // Presses option 1..5, waits out the pause and continues past a wrong answer.
    void Answer(int option) {
        host->Tap(kOptions[option - 1]);
        host->Wait(1.5);
        if (host->Shown("LoadQuestion.devamPanel")) host->Tap("LoadQuestion.devamButton");
    }
    int RightOption() { return std::stoi(host->Text("LoadQuestion.dogrucevap")); }
    static int WrongOption(int right) { return right == 1 ? 2 : 1; }
    void Finish() { host->Call("LoadQuestion.TestBitti", std::nullopt); }
    // The main menu's entry label after a fresh start.
    std::string MenuEntry() {
        Restart();
        Prefs().SetInt("firstTime", 1);   // the tutorial seen
        host->Load("HazirlikScene1");
        return host->Text("/Canvas/MenuPanel/Stack/Block/YanlislarimButton/Label");
    }
    // Opens the drill from the main menu; the drill answers right at the
    // positions in `right`, wrong elsewhere, and finishes.
    void Drill(const std::vector<bool>& right) {
        MenuEntry();
        // Called, not tapped: after a few tests the rate prompt may cover the menu.
        host->Call("MistakesEntry.open", std::nullopt);
        host->Wait(1);
        ASSERT_EQ(host->Scene(), "TestScene1");
        ASSERT_EQ(LoadQuestion::instance->ListSorular.size(), right.size());
        for (bool r : right) Answer(r ? RightOption() : WrongOption(RightOption()));
        Finish();
    }
    // Topic 1 of unit 1 with questions 0 and 1 answered wrong, then the exam on
    // the same topic finished with its third question blank.
    void TwoWrongAndOneBlank() {
        OpenPractice(1, 1);
        for (int q = 0; q < 10; ++q) Answer(q < 2 ? WrongOption(kTopic1Answers[q]) : kTopic1Answers[q]);
        Finish();
        Restart();
        Prefs().SetInt("Unite", 1);
        Prefs().SetInt("Konu", 1);
        host->Load("1");
        LoadExam& exam = *LoadExam::instance;
        for (int p = 0; p < exam.toplamSoru; ++p) {
            if (exam.soruIndexList[size_t(p)] == 2) continue;
            exam.soruIndex = p;
            exam.giveAnswer(exam.answersList[size_t(p)]);
        }
        host->Call("LoadExam.finishExamDialogResult", "1");
    }

    // The browser's topic panel of `unit` after a fresh start.
    void OpenTopicPanel(int unit) {
        MenuEntry();
        host->Tap("/Canvas/MenuPanel/Stack/Block/UnitelerButton");
        host->Tap("LoadUniteler.uniteButtons[" + std::to_string(unit - 1) + "]");
    }
    // The drawn width of a part ("Seen", "Right") of row `row`'s bar over its track's.
    double BarPart(int row, const std::string& part) {
        const std::string bar = "LoadUniteler.konuButtons[" + std::to_string(row) + "]/Bar";
        if (!host->Shown(bar + "/" + part)) return 0;
        return Engine::Get().PixelRect(host->Resolve(bar + "/" + part)).w / Engine::Get().PixelRect(host->Resolve(bar)).w;
    }

    PracticeBank bank;
    std::filesystem::path dataDir;
    std::unique_ptr<HeadlessHost> host;
};

std::vector<int> Indices(const std::vector<mistakes::Entry>& entries) {
    std::vector<int> out;
    for (const auto& e : entries) out.push_back(e.index);
    return out;
}

}  // namespace

TEST_F(MistakesDrill, TwoWrongAnswersAndOneBlankMakeADrillOfThreeThatTwoRightAnswersShorten) {
    TwoWrongAndOneBlank();
    EXPECT_EQ(Indices(mistakes::Read()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(MenuEntry(), "Yanlışlarım (3)");

    // The drill shows the remembered questions, oldest first, as a practice test.
    Drill({true, false, false});
    EXPECT_TRUE(host->Shown("LoadQuestion.testBittiPanel"));
    EXPECT_EQ(mistakes::Read().front().streak, 1);
    EXPECT_EQ(MenuEntry(), "Yanlışlarım (3)");   // one right answer is not enough, and the list outlives a restart

    Drill({true, true, false});
    EXPECT_EQ(Indices(mistakes::Read()), (std::vector<int>{1, 2}));   // right twice in a row: question 0 left
    EXPECT_EQ(mistakes::Read().front().streak, 1);
    EXPECT_EQ(MenuEntry(), "Yanlışlarım (2)");

    // A wrong answer in between starts the count again.
    Drill({false, true});
    Drill({true, false});
    EXPECT_EQ(Indices(mistakes::Read()), (std::vector<int>{1, 2}));
}

// A crafted streak at the int maximum: one more right answer holds it there
// (no wrap to a negative streak that would keep the entry), and it leaves.
TEST_F(MistakesDrill, AStreakAtTheIntMaximumSaturatesAndLeaves) {
    TwoWrongAndOneBlank();
    std::string value = Prefs().GetString(std::string(mistakes::kKey));
    value.replace(value.find('\n') - 2, 2, "|2147483647");   // the first entry's streak "|0"
    Prefs().SetString(std::string(mistakes::kKey), value);
    ASSERT_EQ(mistakes::Read().front().streak, 2147483647);
    Drill({true, false, false});
    EXPECT_EQ(Indices(mistakes::Read()), (std::vector<int>{1, 2}));
}

TEST_F(MistakesDrill, WithNoMistakesTheEntrySaysSoAndOpensNothing) {
    EXPECT_EQ(MenuEntry(), "Yanlışlarım: Henüz Yok");
    host->Tap("/Canvas/MenuPanel/Stack/Block/YanlislarimButton");
    host->Wait(1);
    EXPECT_EQ(host->Scene(), "HazirlikScene1");
    EXPECT_FALSE(Prefs().HasKey(std::string(mistakes::kKey)));
}

TEST_F(MistakesDrill, AChangedQuestionTextDropsItsEntry) {
    TwoWrongAndOneBlank();
    host.reset();
    const auto file = std::filesystem::path(bank.dir()) / "unite1.xml";
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Question 1's text changes; 0 and 2 stay as they were.
    const std::regex second("(<question>[\\s\\S]*?</question>[\\s\\S]*?<soru>)");
    text = std::regex_replace(text, second, "$1Değişti: ", std::regex_constants::format_first_only);
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_EQ(MenuEntry(), "Yanlışlarım (2)");
    EXPECT_EQ(Indices(mistakes::Read()), (std::vector<int>{0, 2}));
}

// The statistics value holds exactly the records the practice test and the
// exam write without any mistakes kept (the headless clock runs 1.5 s per
// answer), and the drill adds one practice record of its own.
TEST_F(MistakesDrill, StatisticsValueHoldsOnlyTheTestsRecords) {
    using namespace ovelta::stats;
    TwoWrongAndOneBlank();
    const std::string tests = FormatPractice({.questions = 10, .correct = 8, .wrong = 2, .rate = 80, .seconds = 15,
                                              .perQuestionSeconds = 1}) +
                              "*" +
                              FormatExam({.questions = 10, .correct = 9, .wrong = 0, .rate = 90,
                                          .totalTime = "00:00:00", .perQuestion = "00:00:00"});
    EXPECT_EQ(Prefs().GetString(std::string(kKey)), tests);
    Drill({true, false, false});
    EXPECT_EQ(Prefs().GetString(std::string(kKey)),
              tests + "*" +
                  FormatPractice({.questions = 3, .correct = 1, .wrong = 2, .rate = 33, .seconds = 5,
                                  .perQuestionSeconds = 1}));
}

// Each finished test leaves a history line beside its record: the list of past
// tests names the topic test, the exam and the drill, newest first, with the
// fixture's unit and topic names, the wall clock's time and the score.
TEST_F(MistakesDrill, EachFinishedTestIsListedWithItsPlaceTimeAndScore) {
    ov::SetWallClockForTests([] { return std::time_t{1798196700}; });   // 2026-12-25 11:05 UTC
    setenv("TZ", "UTC0", 1);
    tzset();
    TwoWrongAndOneBlank();
    Drill({true, false, false});
    ov::SetWallClockForTests({});
    const std::vector<ovelta::history::PastTest> past = ovelta::history::NewestFirst();
    ASSERT_EQ(past.size(), 3u);
    std::vector<std::string> titles, places, scores;
    for (const auto& p : past) {
        ASSERT_TRUE(p.detail) << p.number;
        EXPECT_EQ(ovelta::history::When(*p.detail).substr(0, 16), "25.12.2026 11:05");
        titles.push_back(ovelta::history::Title(*p.detail));
        places.push_back(ovelta::history::Place(*p.detail));
        scores.push_back(std::to_string(p.detail->correct) + "/" + std::to_string(p.detail->questions));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Yanlışlarım", "Sınav · Ünite 1 · Konu 1", "Test · Ünite 1 · Konu 1"}));
    EXPECT_EQ(places, (std::vector<std::string>{"Yanlış cevapladığınız sorular", "Ünite 1 › Konu 1", "Ünite 1 › Konu 1"}));
    EXPECT_EQ(scores, (std::vector<std::string>{"1/3", "9/10", "8/10"}));
}

// Unit 1 of the fixture: topic 1 holds questions 0..9, topic 2 eight questions,
// topic 3 none. The topic test saw all ten and got 2..9 right (80 %); the exam
// got every question but the blank 2 right (90 %): all ten were right once.
// Each row's bar shows the seen and the right ones as parts of its track.
TEST_F(MistakesDrill, TopicRowsShowSeenBestAndTheCompletedMark) {
    OpenPractice(1, 1);
    for (int q = 0; q < 3; ++q) Answer(q < 2 ? WrongOption(kTopic1Answers[q]) : kTopic1Answers[q]);
    Finish();   // three of ten seen, one right: 10 %
    const auto partial = ovelta::progress::Figures(1, 1);
    EXPECT_EQ(partial.questions, 10);
    EXPECT_EQ(partial.seen, 3);
    EXPECT_EQ(partial.right, 1);
    EXPECT_EQ(partial.best, 10);
    OpenTopicPanel(1);
    EXPECT_EQ(host->Text("LoadUniteler.konuButtons[0]/Progress"), "Görülen 3/10 · Doğru 1 · En İyi %10");
    EXPECT_NEAR(BarPart(0, "Seen"), 0.3, 0.01);
    EXPECT_NEAR(BarPart(0, "Right"), 0.1, 0.01);

    TwoWrongAndOneBlank();
    OpenTopicPanel(1);
    EXPECT_EQ(host->Text("LoadUniteler.konuButtons[0]/Progress"), "Görülen 10/10 · Doğru 10 · En İyi %90 · Tamamlandı");
    EXPECT_NEAR(BarPart(0, "Seen"), 1, 0.01);
    EXPECT_NEAR(BarPart(0, "Right"), 1, 0.01);
    EXPECT_EQ(host->Text("LoadUniteler.konuButtons[1]/Progress"), "Görülen 0/8 · Doğru 0");
    EXPECT_EQ(BarPart(1, "Seen"), 0);
    // A topic without questions: its row shows an empty track and no mark.
    EXPECT_EQ(ovelta::progress::Figures(1, 3).questions, 0);
    EXPECT_EQ(host->Text("LoadUniteler.konuButtons[2]/Progress"), "Görülen 0/0 · Doğru 0");
    EXPECT_TRUE(host->Shown("LoadUniteler.konuButtons[2]/Bar"));
    EXPECT_EQ(BarPart(2, "Seen"), 0);
    EXPECT_EQ(BarPart(2, "Right"), 0);

    // A later, weaker test keeps the best; the drill counts for no topic's rate.
    OpenPractice(1, 1);
    Answer(WrongOption(kTopic1Answers[0]));
    Finish();
    Drill({true, true, true});
    EXPECT_EQ(ovelta::progress::Figures(1, 1).best, 90);
}

// The unit screen a finished test returns to ("Ünitelere Dön") fills its own
// topic rows at a unit choice, with the same figures and bars as the menu's.
TEST_F(MistakesDrill, TheUnitScreenAfterATestShowsTheTopicRows) {
    OpenPractice(1, 1);
    for (int q = 0; q < 3; ++q) Answer(q < 2 ? WrongOption(kTopic1Answers[q]) : kTopic1Answers[q]);
    Finish();
    host->Tap("LoadQuestion.testBittiPanel/Card/AnaSayfaButton");
    ASSERT_EQ(host->Scene(), "UniteScene");
    host->Tap("LoadUniteler.uniteButtons[0]");
    EXPECT_EQ(host->Text("LoadUniteler.konuButtons[0]/Progress"), "Görülen 3/10 · Doğru 1 · En İyi %10");
    EXPECT_NEAR(BarPart(0, "Seen"), 0.3, 0.01);
    EXPECT_NEAR(BarPart(0, "Right"), 0.1, 0.01);
    EXPECT_EQ(host->Text("LoadUniteler.konuButtons[1]/Progress"), "Görülen 0/8 · Doğru 0");
    EXPECT_EQ(BarPart(1, "Seen"), 0);
}

// The day's review on the real screens with a fixed clock: ten wrong answers of
// topic 1 on day 0 (due on day 1), eight wrong of topic 2 on day 1 (due on day
// 2) and ten right of a quick test on day 0 (due on day 4). The menu's count
// follows the days, the schedule outlives each restart, a session of the 28 due
// takes 20, most overdue first, and its end says what is still due; the
// statistics value holds exactly the practice records.
TEST_F(MistakesDrill, TheDaysReviewTakesTheMostOverdueTwentyAsTheClockMoves) {
    setenv("TZ", "UTC0", 1);
    tzset();
    const std::time_t day0 = 1798588800 + 12 * 3600;   // 2026-12-30 12:00 UTC
    auto setDay = [&](int d) { ov::SetWallClockForTests([at = day0 + d * 86400] { return at; }); };
    const std::string review = "/Canvas/MenuPanel/Stack/Block/GununTekrariButton/Label";
    setDay(0);
    OpenPractice(11, 1);
    for (int q = 0; q < 10; ++q) Answer(RightOption());
    Finish();
    OpenPractice(1, 1);
    for (int q = 0; q < 10; ++q) Answer(WrongOption(kTopic1Answers[q]));
    Finish();
    MenuEntry();
    EXPECT_EQ(host->Text(review), "Bugün tekrar yok");
    setDay(1);
    OpenPractice(1, 2);
    for (int q = 0; q < 8; ++q) Answer(2);   // topic 2's answers are all A
    Finish();
    MenuEntry();
    EXPECT_EQ(host->Text(review), "Günün Tekrarı (10)");
    setDay(2);
    MenuEntry();
    EXPECT_EQ(host->Text(review), "Günün Tekrarı (18)");
    setDay(5);
    MenuEntry();
    EXPECT_EQ(host->Text(review), "Günün Tekrarı (28)");

    host->Call("ReviewEntry.open", std::nullopt);
    host->Wait(1);
    ASSERT_EQ(host->Scene(), "TestScene1");
    ASSERT_EQ(LoadQuestion::instance->ListSorular.size(), 20u);
    for (int p = 0; p < 20; ++p) {
        if (p < 10) EXPECT_EQ(RightOption(), kTopic1Answers[p]) << p;
        else if (p < 18) EXPECT_EQ(RightOption(), 1) << p;
        Answer(RightOption());
    }
    Finish();
    EXPECT_EQ(host->Text("LoadQuestion.nextReviewText"), "Bugün tekrar bekleyen 8 soru daha var");
    MenuEntry();
    EXPECT_EQ(host->Text(review), "Günün Tekrarı (8)");
    ov::SetWallClockForTests({});

    using namespace ovelta::stats;
    EXPECT_EQ(Prefs().GetString(std::string(kKey)),
              FormatPractice({.questions = 10, .correct = 10, .wrong = 0, .rate = 100, .seconds = 15,
                              .perQuestionSeconds = 1}) +
                  "*" +
                  FormatPractice({.questions = 10, .correct = 0, .wrong = 10, .rate = 0, .seconds = 15,
                                  .perQuestionSeconds = 1}) +
                  "*" +
                  FormatPractice({.questions = 8, .correct = 0, .wrong = 8, .rate = 0, .seconds = 12,
                                  .perQuestionSeconds = 1}) +
                  "*" +
                  // the session's clock also ran the second waited after the menu
                  FormatPractice({.questions = 20, .correct = 20, .wrong = 0, .rate = 100, .seconds = 31,
                                  .perQuestionSeconds = 1}));
}
