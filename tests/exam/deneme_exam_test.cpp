// The mock exam on the exam screen with the shipped bank: the start card and its
// time choice, the countdown that finishes the exam at zero with the answers
// given, the net on the result, the record the Parts' exam would write, and the
// table per unit.
#include <numeric>

#include "exam/unit_breakdown.h"
#include "exam_test_support.h"
#include "platform/engine/class_library.h"
#include "stats/mistakes_store.h"
#include "stats/stats_store.h"

using namespace exam_test;

namespace {
constexpr int kDeneme = 15;
const std::string kCard = "/Canvas/DenemeStartPanel/Card/";
const std::string kFigures = "/Canvas/ResultPanel/Card/Body/Stack/";

class DenemeScreen : public ExamScreen {
protected:
    void OpenDeneme(const std::string& screen = "1", int w = 1080, int h = 1920) {
        Open(kDeneme, 1, "", 7, screen, w, h);
    }
    void StartWith(const std::string& choice) {
        host->Tap(kCard + choice);
        host->Tap(kCard + "Start");
    }
    std::string Figure(const std::string& row) { return host->Text(kFigures + "Rows/" + row + "/Value"); }
};
}  // namespace

TEST_F(DenemeScreen, StartsOnTheTimeChoiceWithTheClockWaiting) {
    OpenDeneme();
    EXPECT_EQ(exam().toplamSoru, 40);
    EXPECT_EQ(host->Text("/Canvas/TitleBar/Title"), "Deneme");
    EXPECT_TRUE(host->Shown("/Canvas/DenemeStartPanel"));
    EXPECT_EQ(host->Text(kCard + "Time50/Label"), "✓ 50 dk") << "50 minutes unless chosen otherwise";
    EXPECT_EQ(host->Text(kCard + "Time40/Label"), "40 dk");
    EXPECT_EQ(host->Text("/Canvas/TitleBar/ClockPanel/Time"), "50:00");
    host->Wait(5);
    EXPECT_EQ(exam().timer, 0) << "the clock waits for the start";

    host->Tap(kCard + "Time60");
    EXPECT_EQ(host->Text(kCard + "Time60/Label"), "✓ 60 dk");
    EXPECT_EQ(host->Text(kCard + "Time50/Label"), "50 dk");
    EXPECT_EQ(host->Text("/Canvas/TitleBar/ClockPanel/Time"), "60:00");
    host->Tap(kCard + "Start");
    EXPECT_FALSE(host->Shown("/Canvas/DenemeStartPanel"));
    host->Wait(61);
    EXPECT_EQ(host->Text("/Canvas/TitleBar/ClockPanel/Time"), "58:59");
    EXPECT_EQ(ov::Prefs().GetInt("denemeSuresi"), 60);

    // The next deneme offers the last choice first.
    host->Load("1");
    EXPECT_EQ(host->Text(kCard + "Time60/Label"), "✓ 60 dk");
}

TEST_F(DenemeScreen, AtZeroTheExamFinishesWithTheAnswersGivenAndSaysSo) {
    OpenDeneme();
    StartWith("Time40");
    Answer(0, true);
    Answer(1, true);
    Answer(2, false);
    host->Wait(35 * 60 - 1);
    const ov::Color calm = exam().clockPanel->GetComponent<ov::Image>()->color;
    host->Wait(2);
    EXPECT_NE(exam().clockPanel->GetComponent<ov::Image>()->color, calm) << "the last five minutes show red";
    host->Wait(5 * 60 - 2);
    EXPECT_FALSE(exam().controlMode);
    EXPECT_EQ(host->Text("/Canvas/TitleBar/ClockPanel/Time"), "00:01");
    host->Wait(1.5);
    EXPECT_TRUE(exam().controlMode);
    EXPECT_TRUE(host->Shown("/Canvas/ResultPanel"));
    EXPECT_TRUE(host->Shown(kFigures + "TimeUp"));
    EXPECT_EQ(Figure("RowDogru"), "2");
    EXPECT_EQ(Figure("RowYanlis"), "1");
    EXPECT_EQ(Figure("RowBos"), "37");
    EXPECT_EQ(Figure("RowToplamSure"), "00:40:00") << "the exam took its limit";
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), "40|2|1|5|00:40:00|00:01:00");
    host->Wait(30);
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), "40|2|1|5|00:40:00|00:01:00") << "finished once";

    // Without a limit nothing ends it, and the bar shows the time spent.
    OpenDeneme();
    StartWith("TimeNone");
    host->Wait(3 * 3600);
    EXPECT_FALSE(exam().controlMode);
    EXPECT_EQ(host->Text("/Canvas/TitleBar/ClockPanel/Time"), ov::FormatMinutesSeconds(exam().timer));
}

// 30 right, 7 wrong, 3 blank: net 28,25 on the result, in the history line and
// in the list; the record is the Parts' exam record of the same answers, byte
// for byte.
TEST_F(DenemeScreen, TheResultShowsTheNetAndTheRecordIsTheExamsOwn) {
    OpenDeneme();
    StartWith("Time50");
    for (int p = 0; p < 37; ++p) Answer(p, p < 30);
    host->Wait(750);
    Finish();
    EXPECT_EQ(host->Text(kFigures + "Net"), "Net: 28,25");
    EXPECT_FALSE(host->Shown(kFigures + "TimeUp"));
    const std::string expected = ovelta::stats::FormatExam(
        {.questions = 40, .correct = 30, .wrong = 7, .rate = 75, .totalTime = "00:12:30", .perQuestion = "00:00:18"});
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), expected);
    EXPECT_EQ(expected, "40|30|7|75|00:12:30|00:00:18");
    EXPECT_EQ(ovelta::mistakes::Read().size(), 10u) << "the wrong and the blank go to the mistakes drill";
    // The history line keeps the net as its last field; the list of past tests shows it.
    const std::string line = ov::Prefs().GetString("testGecmisi");
    EXPECT_EQ(line.substr(line.find("|sinav|")), "|sinav|15|1|40|30|7|75|00:12:30|||28.25");
    host->Load("IstatistikScene");
    EXPECT_EQ(host->Text("PastTestsList.list/PastTest1/Title"), "TYT Denemesi · 40 Soru");
    EXPECT_EQ(host->Text("PastTestsList.list/PastTest1/Counts"), "Net 28,25");
}

TEST_F(DenemeScreen, TheResultHasARowPerUnitWithItsCountsAndNet) {
    OpenDeneme();
    StartWith("Time50");
    for (int p = 0; p < 20; ++p) Answer(p, p % 2 == 0);
    Finish();
    const auto expected = ovelta::deneme::ByUnit(exam().denemeUnits, exam().givenAnswersList, exam().answersList);
    ASSERT_EQ(expected.size(), 10u);
    EXPECT_EQ(std::accumulate(expected.begin(), expected.end(), 0,
                              [](int s, const ovelta::deneme::UnitResult& u) { return s + u.questions; }),
              40);
    for (const ovelta::deneme::UnitResult& u : expected) {
        const std::string row = kFigures + "Breakdown/List/Unit" + std::to_string(u.unit) + "/";
        EXPECT_EQ(host->Text(row + "Soru"), std::to_string(u.questions));
        EXPECT_EQ(host->Text(row + "D"), std::to_string(u.correct));
        EXPECT_EQ(host->Text(row + "Y"), std::to_string(u.wrong));
        EXPECT_EQ(host->Text(row + "B"), std::to_string(u.blank));
        EXPECT_EQ(host->Text(row + "Net"), ovelta::stats::FormatNet(u.net()));
    }
    EXPECT_EQ(host->Text(kFigures + "Breakdown/List/Unit1/Unit").rfind("1. ", 0), 0u) << "numbered and named";

    // The Parts' exams show the net too, and no table.
    Open(13, 1, "");
    Answer(0, true);
    Answer(1, false);
    Finish();
    EXPECT_EQ(host->Text(kFigures + "Net"), "Net: 0,75");
    EXPECT_FALSE(host->Shown(kFigures + "Breakdown"));
}

TEST_F(DenemeScreen, StartCardAndResultFitEveryVariant) {
    const struct {
        const char* screen;
        int w, h;
    } variants[] = {{"1", 1080, 1920}, {"2", 1536, 2048}, {"3", 1080, 2160}, {"4", 1080, 2340}, {"5", 1080, 2520}};
    for (const auto& v : variants) {
        const std::string at = std::string("screen ") + v.screen;
        OpenDeneme(v.screen, v.w, v.h);
        ExpectLayoutFits(*host, host->Resolve("/Canvas/DenemeStartPanel"), at + ", start");
        ExpectLayoutFits(*host, host->Resolve("/Canvas/TitleBar"), at + ", bar");
        StartWith("Time40");
        host->Wait(2401);
        ExpectLayoutFits(*host, host->Resolve("LoadExam.resultPanel"), at + ", result");
    }
}
