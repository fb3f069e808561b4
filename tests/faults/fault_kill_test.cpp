// A run killed with SIGKILL right after a test's finish keeps the record and the
// mistakes and the review schedule it noted: the finish writes both durably before the driver answers
// the next query, and the next start reads them back. The store's own write burst under SIGKILL is covered
// by tests/platform/engine/preferences_kill_test.cpp.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "app_process.h"

namespace {

using ovtest::AppProcess;
using ovtest::HeadlessArgs;

struct Finish {
    const char* name;
    std::vector<std::string> steps;   // from the main menu to the finished test
    const char* shownAfter;           // a query answered only once the finish ran
    bool leavesMistakes;              // blank or wrong answers are kept for the drill and scheduled for review
};
void PrintTo(const Finish& value, std::ostream* os) { *os << value.name; }


class KillAfterFinish : public ::testing::TestWithParam<Finish> {};

TEST_P(KillAfterFinish, TheRecordIsThereAtTheNextStart) {
    const Finish& finish = GetParam();
    ovtest::TempDir data;
    {
        AppProcess app(HeadlessArgs(OVELTA_BINARY, data.path()));
        for (const char* line : {"seed 3", "pref int firstTime 1", "pref int anaMenuCount 100", "ads fill off",
                                 "pref int Unite 3", "pref int Konu 1"})
            app.Send(line);
        for (const std::string& line : finish.steps) app.Send(line);
        ASSERT_EQ(app.Ask(std::string("shown ") + finish.shownAfter), "true");
        app.Kill(SIGKILL);
        const int status = app.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    AppProcess again(HeadlessArgs(OVELTA_BINARY, data.path()));
    // One record of six fields.
    const std::string stored = again.Ask("pref get istatistik");
    EXPECT_EQ(stored.rfind("str ", 0), 0u) << stored;
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '|'), 5) << stored;
    EXPECT_EQ(stored.find('*'), std::string::npos) << stored;
    const std::string mistakes = again.Ask("pref get yanlislarim");
    if (finish.leavesMistakes) EXPECT_TRUE(mistakes.rfind("str unite3.xml|", 0) == 0) << mistakes;
    else EXPECT_EQ(mistakes.rfind("str ", 0), std::string::npos) << mistakes;
    const std::string schedule = again.Ask("pref get tekrarPlani");
    if (finish.leavesMistakes) EXPECT_NE(schedule.find("|unite3.xml|"), std::string::npos) << schedule;
    else EXPECT_EQ(schedule.rfind("str ", 0), std::string::npos) << schedule;
    again.Send("start");
    EXPECT_EQ(again.Ask("scene"), "GirisScene");
}

INSTANTIATE_TEST_SUITE_P(
    Finishes, KillAfterFinish,
    ::testing::Values(
        Finish{"practice", {"load TestScene1", "wait 1", "tap /Canvas/BottomBar/FinishButton"},
               "LoadQuestion.testBittiPanel", false},
        Finish{"exam", {"load 1", "call LoadExam.giveAnswer 1", "tap /Canvas/ExamPanel/BottomBar/Finish",
                        "tap /Canvas/FinishDialog/Card/Yes"},
               "LoadExam.resultPanel", true}),
    [](const ::testing::TestParamInfo<Finish>& info) { return std::string(info.param.name); });

}  // namespace
