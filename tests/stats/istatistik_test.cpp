// The statistics screen on its real scene: the stored text or its no-records
// notice, the progress chart and the list of past tests over a fixture store,
// the way back to the main menu, the one clear control, and the second clearing
// dialog (no longer on the screen, still bindable) on a stand-in panel.
#include <gtest/gtest.h>

#include <memory>

#include "app/app_setup.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/host/headless_host.h"
#include "platform/engine/engine.h"
#include "stats/istatistik.h"
#include "stats/past_tests_list.h"
#include "stats/progress_chart.h"
#include "stats/test_history.h"

namespace {
const std::string kExample = "10|07|03|070|00:04:12|00:25\n*20|13|5|65|00:12:31|00:00:37";
const std::string kExampleText = "10   07   03   070   00:04:12   00:25\n*20   13   5   65   00:12:31   00:00:37";

class StatisticsScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::InstallApp(); }
    ov::HeadlessHost& Open(const std::string* stored) {
        // The unit and topic lists of the screen tests serve the menu this screen leads to.
        host.reset();   // one host at a time: the engine is shared
        host = std::make_unique<ov::HeadlessHost>(ov::HostOptions{
            .width = 1080, .height = 2340, .bankDir = std::string(OVELTA_TEST_DATA) + "/screens/fixtures/bank"});
        if (stored) ov::Prefs().SetString("istatistik", *stored);
        ov::Log::TakeRecorded();
        host->Load("IstatistikScene");
        ov::SceneManager::ClearRequestLog();
        return *host;
    }
    Istatistik& screen() { return *std::static_pointer_cast<Istatistik>(host->LiveComponent("Istatistik")); }
    std::string label() { return screen().istatistikText->text; }
    bool emptyNoticeShown() { return host->Shown("Istatistik.emptyNotice"); }
    // The second dialog's operations, on a panel of the test's own.
    void GiveSecondDialogAPanel() {
        auto panel = std::make_shared<ov::GameObject>("StatClearPanel");
        host->Resolve("/Canvas").AddChild(panel);
        panel->SetActive(false);
        screen().statClearPanel = panel;
    }
    bool labelOn() { return screen().istatistikText->enabled; }
    ProgressChart& chart() { return *std::static_pointer_cast<ProgressChart>(host->LiveComponent("ProgressChart")); }
    // The active copies a component made under `parent` (templates stay inactive).
    static std::vector<ov::GameObject*> Copies(ov::GameObject& parent, const std::string& prefix) {
        std::vector<ov::GameObject*> out;
        for (const auto& c : parent.children())
            if (c->activeSelf() && !c->isDestroyed() && c->name.rfind(prefix, 0) == 0) out.push_back(c.get());
        return out;
    }
    ov::HeadlessHost& OpenFixtureStore();   // the fixture store below
    std::vector<ov::GameObject*> Rows() { return Copies(host->Resolve("PastTestsList.list"), "PastTest"); }
    std::vector<ov::GameObject*> Dots() { return Copies(host->Resolve("ProgressChart.plot"), ""); }
    std::unique_ptr<ov::HeadlessHost> host;
};
}  // namespace

TEST_F(StatisticsScreen, ShowsTheStoredTextWithSpacesForTheFieldSeparators) {
    Open(&kExample);
    EXPECT_EQ(label(), kExampleText);
    EXPECT_FALSE(emptyNoticeShown());
    auto lines = ov::Log::TakeRecorded();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "işlem tamam");
}

TEST_F(StatisticsScreen, AReadingThatCannotFillTheLabelIsLoggedAsNotDone) {
    ov::HeadlessHost& h = Open(&kExample);
    screen().istatistikText = nullptr;   // a screen whose label is missing
    ov::Log::TakeRecorded();
    h.Call("Istatistik.IstatistikOku", std::nullopt);
    auto lines = ov::Log::TakeRecorded();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "işlem tamam değil");
    for (const auto& line : lines) EXPECT_NE(line.text, "işlem tamam");
}

TEST_F(StatisticsScreen, AnEmptyStoreShowsAnEmptyLabelAndSaysSo) {
    ov::HeadlessHost& h = Open(nullptr);
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(emptyNoticeShown());
    EXPECT_FALSE(h.Shown("Istatistik.recordsView"));
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(h.Shown("PastTestsList.olderNotice"));
    EXPECT_EQ(h.Text("Istatistik.emptyNotice"), "Henüz kayıt yok.");
}

// Both ways back (the title bar's and the bottom button) open the main menu of
// the display's layout, not the single-layout menu whose ✕ quits the app.
TEST_F(StatisticsScreen, BackLeadsToTheMainMenuOfTheDisplaysLayout) {
    for (const char* back : {"/Canvas/TitleBar/BackButton", "/Canvas/Geri"}) {
        ov::HeadlessHost& h = Open(&kExample);
        h.Tap(back);
        EXPECT_EQ(ov::SceneManager::RequestLog(), std::vector<std::string>{"HazirlikScene4"}) << back;
        h.Frames(2);
        EXPECT_EQ(h.Scene(), "HazirlikScene4") << back;
    }
}

TEST_F(StatisticsScreen, OneClearControlOnTheScreen) {
    ov::HeadlessHost& h = Open(&kExample);
    EXPECT_EQ(h.Text("/Canvas/TumunuSil/Label"), "Tümünü Sil");
    EXPECT_THROW(h.Resolve("/Canvas/Sifirla"), ov::DriverError);
    EXPECT_EQ(h.Field("Istatistik.statClearPanel"), "none");
}

TEST_F(StatisticsScreen, ConfirmingTheFirstDialogClearsAndEmptiesTheLabelAtOnce) {
    ov::HeadlessHost& h = Open(&kExample);
    h.Tap("/Canvas/TumunuSil");
    EXPECT_TRUE(h.Shown("Istatistik.dialogPanel"));
    EXPECT_FALSE(labelOn());
    h.Tap("Istatistik.dialogPanel/Card/Right");
    EXPECT_FALSE(h.Shown("Istatistik.dialogPanel"));
    EXPECT_TRUE(labelOn());
    EXPECT_FALSE(ov::Prefs().HasKey("istatistik"));
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(emptyNoticeShown());
}

TEST_F(StatisticsScreen, CancellingTheFirstDialogKeepsEverything) {
    ov::HeadlessHost& h = Open(&kExample);
    h.Tap("/Canvas/TumunuSil");
    h.Tap("Istatistik.dialogPanel/Card/Left");
    EXPECT_FALSE(h.Shown("Istatistik.dialogPanel"));
    EXPECT_TRUE(labelOn());
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), kExample);
    EXPECT_EQ(label(), kExampleText);
}

TEST_F(StatisticsScreen, TheSecondDialogClearsAndEmptiesTheScreenAtOnce) {
    ov::HeadlessHost& h = Open(&kExample);
    GiveSecondDialogAPanel();
    h.Call("Istatistik.StatClearDialog", std::nullopt);
    EXPECT_TRUE(h.Shown("Istatistik.statClearPanel"));
    EXPECT_TRUE(labelOn());
    h.Call("Istatistik.StatClearAnswer", "1");
    EXPECT_FALSE(h.Shown("Istatistik.statClearPanel"));
    EXPECT_FALSE(ov::Prefs().HasKey("istatistik"));
    EXPECT_EQ(label(), "") << "no deleted record stays on screen";
    EXPECT_TRUE(emptyNoticeShown());
}

TEST_F(StatisticsScreen, TheSecondDialogsOtherAnswers) {
    ov::HeadlessHost& h = Open(&kExample);
    GiveSecondDialogAPanel();
    h.Call("Istatistik.StatClearDialog", std::nullopt);
    for (const char* answer : {"0", "3", "-1"}) {
        h.Call("Istatistik.StatClearAnswer", answer);
        EXPECT_TRUE(h.Shown("Istatistik.statClearPanel")) << answer;
        EXPECT_EQ(ov::Prefs().GetString("istatistik"), kExample) << answer;
    }
    h.Call("Istatistik.StatClearAnswer", "2");   // keep
    EXPECT_FALSE(h.Shown("Istatistik.statClearPanel"));
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), kExample);
}

namespace {
// 34 records: two exams from before the history, then 32 tests and exams that
// kept their lines, every third an exam, rates 0, 3, 6, ... 93.
std::string FixtureStore() {
    ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(":memory:"));
    ovelta::stats::AppendExam({20, 13, 5, 65, "00:12:31", "00:00:37"});
    ovelta::stats::AppendExam({10, 4, 6, 40, "00:05:00", "00:00:30"});
    for (int i = 0; i < 32; ++i) {
        const bool exam = i % 3 == 0;
        const int rate = 3 * i, correct = 3 * i, questions = 100;
        const auto n = exam ? ovelta::stats::AppendExam({questions, correct, 0, rate, "00:10:00", "00:00:06"})
                            : ovelta::stats::AppendPractice({.questions = questions, .correct = correct, .rate = rate});
        ovelta::history::Note({.record = *n, .when = "2026-12-" + std::to_string(10 + i % 10) + " 09:30",
                               .kind = exam ? ovelta::history::Kind::Exam : ovelta::history::Kind::Practice,
                               .unite = 1 + i % 10, .konu = 2, .questions = questions, .correct = correct,
                               .rate = rate, .totalTime = "00:10:00", .unitName = "Ünite", .topicName = "Konu"});
    }
    return ov::Prefs().GetString("istatistik");
}
// The screen opened over that store, its history lines with it, and laid out.
ov::HeadlessHost& StatisticsScreen::OpenFixtureStore() {
    const std::string stored = FixtureStore();
    const std::string history = ov::Prefs().GetString(std::string(ovelta::history::kKey));
    ov::HeadlessHost& h = Open(&stored);
    ov::Prefs().SetString(std::string(ovelta::history::kKey), history);
    h.Call("Istatistik.IstatistikOku", std::nullopt);
    h.Frames(1);
    return h;
}
}  // namespace

// The chart's points are the last 30 records' rates, a test's or an exam's as
// its record's form says, each dot centred on its point; the summary says the
// same figures in words.
TEST_F(StatisticsScreen, TheChartPlotsTheLastThirtyRecordsOfTheStore) {
    ov::HeadlessHost& h = OpenFixtureStore();
    std::vector<ProgressChart::Point> expected;
    for (int i = 2; i < 32; ++i) expected.push_back({i + 3, 3 * i, i % 3 == 0});
    EXPECT_EQ(chart().shown(), expected);
    EXPECT_EQ(h.Text("ProgressChart.caption"), "Son 30 test ve sınav");
    const std::string summary = h.Text("ProgressChart.summary");
    EXPECT_EQ(summary.rfind("Eskiden yeniye: Test %6 · Sınav %9 · Test %12 · ", 0), 0u) << summary;
    EXPECT_NE(summary.find("Test %93. Ortalama %50."), std::string::npos) << summary;

    ov::Polyline& line = *chart().line;
    ASSERT_EQ(line.points.size(), 30u);
    const std::vector<ov::GameObject*> dots = Dots();
    ASSERT_EQ(dots.size(), 31u);   // the line's own object, then a dot per point
    const ov::RectF plot = ov::Engine::Get().PixelRect(h.Resolve("ProgressChart.plot"));
    for (int i = 0; i < 30; ++i) {
        const ov::Vec2 at = ProgressChart::Place(i, 30, expected[size_t(i)].rate);
        EXPECT_EQ(line.points[size_t(i)], at);
        const ov::GameObject& dot = *dots[size_t(i) + 1];
        EXPECT_EQ(dot.name, expected[size_t(i)].exam ? "ExamDot" : "PracticeDot");
        const ov::RectF r = ov::Engine::Get().PixelRect(dot);
        EXPECT_NEAR(r.x + r.w / 2, plot.x + at.x * plot.w, 0.5) << i;
        EXPECT_NEAR(r.y + r.h / 2, plot.y + at.y * plot.h, 0.5) << i;
    }
    EXPECT_NEAR(ov::Engine::Get().PixelRect(*dots[30]).y + ov::Engine::Get().PixelRect(*dots[30]).h / 2,
                plot.y + plot.h * 0.07f, 0.5);   // 93 %: near the top
}

// Switched to nets, the chart draws the exams alone, each at its net (from its
// record's counts) over an axis up to the largest exam's question count; the
// switch back draws the rates again.
TEST_F(StatisticsScreen, TheChartSwitchesBetweenRatesAndTheExamsNets) {
    ov::HeadlessHost& h = OpenFixtureStore();
    const std::string mode = "/Canvas/Card/Scroll/Stack/ChartSection/Mode/";
    EXPECT_EQ(h.Text(mode + "RateButton/Label"), "✓ Başarı Oranı");
    h.Tap(mode + "NetButton");
    EXPECT_TRUE(chart().netMode);
    EXPECT_EQ(h.Text(mode + "NetButton/Label"), "✓ Net");
    EXPECT_FALSE(h.Shown("/Canvas/Card/Scroll/Stack/ChartSection/Head/Legend/PracticeName")) << "no test drawn";
    std::vector<ProgressChart::NetPoint> expected = {{1, 47, 20}, {2, 10, 10}};   // 13 - 5/4, 4 - 6/4
    for (int i = 0; i < 32; i += 3) expected.push_back({i + 3, 4 * (3 * i), 100});
    EXPECT_EQ(chart().shownNets(), expected);
    EXPECT_TRUE(chart().shown().empty());
    EXPECT_EQ(h.Text("ProgressChart.caption"), "Son 13 sınav");
    EXPECT_EQ(h.Text("ProgressChart.title"), "Net");
    const std::string summary = h.Text("ProgressChart.summary");
    EXPECT_EQ(summary.rfind("Eskiden yeniye: Sınav Net 11,75 · Sınav Net 2,50 · Sınav Net 0,00 · Sınav Net 9,00", 0),
              0u) << summary;
    EXPECT_NE(summary.find(". Ortalama Net 39,17."), std::string::npos) << summary;   // 2037 quarters over 13
    const std::string axis = "/Canvas/Card/Scroll/Stack/ChartSection/Chart/Axis";
    EXPECT_EQ(h.Text(axis + "100"), "100");
    EXPECT_EQ(h.Text(axis + "50"), "50");
    EXPECT_EQ(h.Text(axis + "0"), "0");
    ASSERT_EQ(chart().line->points.size(), 13u);
    EXPECT_EQ(chart().line->points[0], ProgressChart::PlaceNet(0, 13, 47, {0, 400}));
    EXPECT_EQ(Dots().size(), 14u);
    // A negative net lowers the axis in whole nets: 10 questions and -1,50 give 10, 7, 4, 1, -2.
    EXPECT_EQ(ProgressChart::AxisOf({{1, -6, 10}}).low, -8);
    EXPECT_EQ(ProgressChart::AxisOf({{1, -6, 10}}).high, 40);

    h.Tap(mode + "RateButton");
    EXPECT_FALSE(chart().netMode);
    EXPECT_EQ(chart().shown().size(), 30u);
    EXPECT_EQ(h.Text(axis + "100"), "%100");
    EXPECT_EQ(h.Text("ProgressChart.title"), "Başarı Oranı");
    EXPECT_TRUE(h.Shown("/Canvas/Card/Scroll/Stack/ChartSection/Head/Legend/PracticeName"));
}

// Newest first: the 32 tests with their lines, then the two older exams as stored.
TEST_F(StatisticsScreen, PastTestsComeNewestFirstAndOlderRecordsAsStored) {
    ov::HeadlessHost& h = OpenFixtureStore();
    const std::vector<ov::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 34u);
    auto text = [&](ov::GameObject* row, const char* name) { return row->Find(name)->GetComponent<ov::Text>()->text; };
    EXPECT_EQ(text(rows[0], "Title"), "Test · Ünite 2 · Konu 2");   // the 32nd test: i = 31
    EXPECT_EQ(text(rows[0], "Place"), "Ünite › Konu");
    EXPECT_EQ(text(rows[0], "When"), "11.12.2026 09:30 · 00:10:00");
    EXPECT_EQ(text(rows[0], "Score"), "%93");
    EXPECT_EQ(text(rows[0], "Counts"), "93/100 doğru");
    EXPECT_EQ(text(rows[1], "Title"), "Sınav · Ünite 1 · Konu 2");
    EXPECT_EQ(text(rows[33], "Title"), "Kayıt 1");
    EXPECT_EQ(text(rows[33], "Place"), "20   13   5   65   00:12:31   00:00:37");
    EXPECT_EQ(text(rows[33], "Score"), "");
    // Rows follow one another without overlapping, each tall enough for its lines.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(ov::Engine::Get().LayoutRect(*rows[i]).y, ov::Engine::Get().LayoutRect(*rows[i - 1]).y +
                                                              rows[i - 1]->rect.size.y) << i;
    // Clearing empties the chart and the list with the text.
    h.Tap("/Canvas/TumunuSil");
    h.Tap("Istatistik.dialogPanel/Card/Right");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(chart().shown().empty());
    EXPECT_FALSE(ov::Prefs().HasKey(std::string(ovelta::history::kKey)));
}

// The list holds the newest 500; the older records are counted in a notice and
// stay in the stored text below it.
TEST_F(StatisticsScreen, BeyondFiveHundredRecordsTheOlderOnesAreCountedNotListed) {
    std::string stored;
    for (int i = 0; i < PastTestsList::kMostRows + 3; ++i)
        stored += (i ? "*" : "") + ovelta::stats::FormatExam({10, i % 11, 10 - i % 11, i % 11 * 10, "00:01:00", "00:00:06"});
    ov::HeadlessHost& h = Open(&stored);
    h.Frames(1);
    const std::vector<ov::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), size_t(PastTestsList::kMostRows));
    EXPECT_EQ(rows.back()->Find("Title")->GetComponent<ov::Text>()->text, "Kayıt 4");
    EXPECT_TRUE(h.Shown("PastTestsList.olderNotice"));
    EXPECT_EQ(h.Text("PastTestsList.olderNotice"), "Daha eski 3 kayıt, aşağıda saklandığı gibi.");
    EXPECT_EQ(PastTestsList::OlderNotice(12500), "Daha eski 12 500 kayıt, aşağıda saklandığı gibi.");
    EXPECT_EQ(label().substr(0, 2), "10");   // the text still starts with record 1
}

// One right of 28 reads %4 in the chart and the list whether a test or an exam
// wrote it (the exam's record keeps its truncated 3); the average is the mean
// of the points drawn, rounded the same way: (4 + 4 + 7) / 3 = 5.
TEST_F(StatisticsScreen, OneRateReadsTheSameForATestAndAnExamAndTheAverageIsTheMeanOfThePoints) {
    ov::InstallPrefs(std::make_unique<ov::PreferencesStore>(":memory:"));
    struct Done { bool exam; int correct, rate; };
    for (Done d : {Done{false, 1, 4}, Done{true, 1, 3}, Done{false, 2, 7}}) {
        const auto n = d.exam ? ovelta::stats::AppendExam({28, d.correct, 28 - d.correct, d.rate, "00:10:00", "00:00:21"})
                              : ovelta::stats::AppendPractice({.questions = 28, .correct = d.correct,
                                                               .wrong = 28 - d.correct, .rate = d.rate, .minutes = 10});
        ovelta::history::Note({.record = *n, .when = "2026-12-10 09:30",
                               .kind = d.exam ? ovelta::history::Kind::Exam : ovelta::history::Kind::Practice,
                               .unite = 1, .konu = 2, .questions = 28, .correct = d.correct,
                               .wrong = 28 - d.correct, .rate = d.rate,
                               .totalTime = "00:10:00", .unitName = "Ünite", .topicName = "Konu"});
    }
    const std::string stored = ov::Prefs().GetString("istatistik");
    const std::string history = ov::Prefs().GetString(std::string(ovelta::history::kKey));
    ov::HeadlessHost& h = Open(&stored);
    ov::Prefs().SetString(std::string(ovelta::history::kKey), history);
    h.Call("Istatistik.IstatistikOku", std::nullopt);
    h.Frames(1);
    EXPECT_EQ(h.Text("ProgressChart.summary"), "Eskiden yeniye: Test %4 · Sınav %4 · Test %7. Ortalama %5.");
    auto score = [](ov::GameObject* row) { return row->Find("Score")->GetComponent<ov::Text>()->text; };
    const std::vector<ov::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(score(rows[0]), "%7");
    EXPECT_EQ(score(rows[1]), "%4") << "the exam";
    EXPECT_EQ(score(rows[2]), "%4");
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), stored) << "the stored values stay";
}
