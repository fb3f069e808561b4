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

// An exam record keeps its truncated rate; the table says it as every screen
// does (1 of 28 is 3.57: %4, as the practice test's own record reads).
TEST_F(NavigationTest, TheTableSaysAnExamRateByTheOneRoundingAndKeepsTheStoredText) {
    ov::HeadlessHost& h = Menu();
    ov::Prefs().SetString("istatistik", "28|01|27|004|00:04:12|00:09\n*28|1|27|3|00:12:31|00:00:26");
    h.Tap("/Canvas/MenuPanel/Stack/Block/IstatistikButton");
    const Rows shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0][4], "004");
    EXPECT_EQ(shown[1][4], "4");
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), "28|01|27|004|00:04:12|00:09\n*28|1|27|3|00:12:31|00:00:26");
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

// A long table scrolls by drag alone, for touch and mouse alike: its last row
// comes into view and the content stops at its ends.
TEST_F(NavigationTest, AHundredRecordTableScrollsToItsLastRowByDrag) {
    ov::HeadlessHost& h = Menu();
    std::string records;
    for (int i = 0; i < 100; ++i) records += (i ? "*" : "") + std::string("10|07|03|070|00:04:12|00:25\n");
    ov::Prefs().SetString("istatistik", records);
    h.Call("LoadGiris.StatPanel", std::nullopt);
    h.Frames(1);
    ov::GameObject& scroll = h.Resolve("/Canvas/StatPanel/Card/Scroll");
    auto& view = *scroll.GetComponent<ov::ScrollView>();
    const ov::RectF r = ov::Engine::Get().PixelRect(scroll);
    const float x = r.x + r.w / 2;
    ASSERT_EQ(h.Children("LoadGiris.veriTable"), 100);

    h.Drag(x, r.y + r.h - 20, x, r.y + r.h - 24);   // within the slop: a tap, no scroll
    EXPECT_EQ(view.offset, 0);
    for (int i = 0; i < 40 && view.offset < 1e6f; ++i) {
        const float before = view.offset;
        h.Drag(x, r.y + r.h - 20, x, r.y + 20);
        if (view.offset == before) break;
    }
    ov::GameObject* last = LoadGiris::instance->veriTable->child(99);
    const ov::RectF lastRow = ov::Engine::Get().PixelRect(*last);
    EXPECT_GE(lastRow.y, r.y - 1);
    EXPECT_LE(lastRow.y + lastRow.h, r.y + r.h + 1) << "the newest record is in view";
    EXPECT_EQ(last->Find("RecordNumber")->GetComponent<ov::Text>()->text, "100");

    // The same by mouse, back to the top, and no further.
    for (int i = 0; i < 40 && view.offset > 0; ++i) {
        ov::Engine::Get().QueueMouse(true, x, r.y + 20);
        for (int step = 1; step <= 10; ++step) ov::Engine::Get().QueueMouseMove(x, r.y + 20 + (r.h - 40) * step / 10);
        ov::Engine::Get().QueueMouse(false, x, r.y + r.h - 20);
        h.Frames(1);
    }
    EXPECT_EQ(view.offset, 0);
}
