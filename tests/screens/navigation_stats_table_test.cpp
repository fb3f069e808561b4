// The main menu's statistics table: one row per stored record, built from the row
// template while the panel is open and destroyed when it closes.
#include "navigation_fixture.h"

using namespace navigation_testing;

namespace {
const char* kLabels[] = {"RecordNumber", "TotalQText", "CorrectText", "WrongText",
                         "SuccessRText", "TotalTimeText", "TimePerQText"};

// The seven label texts of every row of the table, in row order.
std::vector<std::vector<std::string>> rows() {
    std::vector<std::vector<std::string>> out;
    ov::GameObject* table = LoadGiris::instance->veriTable.get();
    for (size_t i = 0; table && i < table->childCount(); ++i) {
        std::vector<std::string> row;
        for (const char* name : kLabels) row.push_back(table->child(i)->Find(name)->GetComponent<ov::Text>()->text);
        out.push_back(row);
    }
    return out;
}
using Rows = std::vector<std::vector<std::string>>;
}  // namespace

TEST_F(NavigationTest, TheStoredExampleGivesTwoRowsWithExactlyItsFields) {
    ov::HeadlessHost& h = Menu();
    ov::Prefs().SetString("istatistik", "10|07|03|070|00:04:12|00:25\n*20|13|5|65|00:12:31|00:00:37");
    h.Tap("/Canvas/MenuPanel/Stack/Block/IstatistikButton");
    EXPECT_FALSE(h.Shown("LoadGiris.menuPanel"));
    EXPECT_TRUE(h.Shown("LoadGiris.statPanel"));
    EXPECT_FALSE(h.Shown("LoadGiris.istatistikText"));
    EXPECT_EQ(rows(), (Rows{{"1", "10", "07", "03", "070", "00:04:12", "00:25\n"},
                            {"2", "20", "13", "5", "65", "00:12:31", "00:00:37"}}));
    EXPECT_TRUE(h.Shown("LoadGiris.veriTable"));
}

TEST_F(NavigationTest, NoStatisticsShowsTheMessageAndNoRows) {
    ov::HeadlessHost& h = Menu();
    h.Call("LoadGiris.StatPanel", std::nullopt);
    EXPECT_TRUE(h.Shown("LoadGiris.istatistikText"));
    EXPECT_EQ(h.Text("LoadGiris.istatistikText"), "Herhangi bir istatistik veriniz bulunmamaktadır.");
    EXPECT_EQ(h.Children("LoadGiris.veriTable"), 0);
}

TEST_F(NavigationTest, FieldsAfterTheSixthAreIgnored) {
    ov::HeadlessHost& h = Menu();
    ov::Prefs().SetString("istatistik", "5|4|1|80|00:01:00|00:00:12|fazla|daha");
    h.Call("LoadGiris.StatPanel", std::nullopt);
    EXPECT_EQ(rows(), (Rows{{"1", "5", "4", "1", "80", "00:01:00", "00:00:12"}}));
}

// A damaged record with fewer than six fields shows what it has; the records
// after it still get their rows.
TEST_F(NavigationTest, AShortRecordShowsItsFieldsAndTheLaterRecordsStillShow) {
    ov::HeadlessHost& h = Menu();
    ov::Prefs().SetString("istatistik", "10|07\n*|*20|13|5|65|00:12:31|00:00:37");
    h.Call("LoadGiris.StatPanel", std::nullopt);
    EXPECT_EQ(rows(), (Rows{{"1", "10", "07\n", "", "", "", ""},
                            {"2", "", "", "", "", "", ""},
                            {"3", "20", "13", "5", "65", "00:12:31", "00:00:37"}}));
}

TEST_F(NavigationTest, ReopeningTheStatisticsPanelShowsTheRowsOnce) {
    ov::HeadlessHost& h = Menu();
    ov::Prefs().SetString("istatistik", "10|07|03|070|00:04:12|00:25\n*20|13|5|65|00:12:31|00:00:37");
    h.Call("LoadGiris.StatPanel", std::nullopt);
    h.Tap("LoadGiris.statPanel/Bar/BackButton");
    EXPECT_TRUE(h.Shown("LoadGiris.menuPanel"));
    EXPECT_FALSE(h.Shown("LoadGiris.statPanel"));
    EXPECT_EQ(h.Children("LoadGiris.veriTable"), 0);
    h.Call("LoadGiris.StatPanel", std::nullopt);
    h.Frames(1);
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[1][0], "2");
}

TEST_F(NavigationTest, TheStatisticsPanelLeadsToTheStatisticsScreen) {
    ov::HeadlessHost& h = Menu();
    h.Call("LoadGiris.StatPanel", std::nullopt);
    h.Tap("LoadGiris.statPanel/Detay");
    EXPECT_EQ(Requests(), std::vector<std::string>{"IstatistikScene"});
    h.Frames(1);
    EXPECT_EQ(h.Scene(), "IstatistikScene");
}
