// The unit and topic browser on the real main menu: labels from the lists, the
// topic scan, leaving the topic panel, and the wait before the ad controller.
#include "navigation_fixture.h"
#include "platform/ads/network.h"

using namespace navigation_testing;

namespace {
std::string topicList(const std::vector<std::string>& entries) {
    std::string out = "<konular>";
    for (auto& e : entries) out += e;
    return out + "</konular>";
}
std::string topic(int unit, const std::string& name) {
    return "<konu><unite>" + std::to_string(unit) + "</unite><ad>" + name + "</ad><no>1</no></konu>";
}
bool shown(ov::HeadlessHost& h, int button) {
    return h.Shown("LoadUniteler.konuButtons[" + std::to_string(button) + "]");
}
std::string label(ov::HeadlessHost& h, int button) {
    return h.Text("LoadUniteler.konuButtons[" + std::to_string(button) + "]/Label");
}
}  // namespace

TEST_F(NavigationTest, UnitButtonsShowTheNamesOfTheUnitList) {
    ov::HeadlessHost& h = Menu();
    EXPECT_EQ(h.Field("LoadUniteler.toplamUnite"), "10");
    EXPECT_EQ(h.Text("LoadUniteler.uniteButtons[0]/Label"), "Temel Kavramlar");
    EXPECT_EQ(h.Text("LoadUniteler.uniteButtons[4]/Label"), "Üslü ve Köklü Sayılar");
    EXPECT_EQ(h.Text("LoadUniteler.uniteButtons[9]/Label"), "Fonksiyonlar");
}

// Unit 3's topics are the 2nd, 5th and 9th entries: buttons 0, 1, 2 light up in
// that order with those names, and every entry is counted.
TEST_F(NavigationTest, TopicsOfAUnitLightTheFirstButtonsInListOrder) {
    ov::HeadlessHost& h = Menu();
    Uniteler().xmlRawFileKonular.text =
        topicList({topic(1, "a"), topic(3, "İlk"), topic(2, "b"), topic(1, "c"), topic(3, "İkinci"), topic(4, "d"),
                   topic(2, "e"), topic(1, "f"), topic(3, " Üçüncü "), topic(5, "g")});
    h.Call("LoadGiris.UnitePanel", std::nullopt);
    h.Tap("LoadUniteler.uniteButtons[2]");
    EXPECT_EQ(ov::Prefs().GetInt("Unite"), 3);
    EXPECT_EQ(h.Field("LoadUniteler.uniteNo"), "3");
    EXPECT_EQ(h.Field("LoadUniteler.secilenUnite"), "3");
    EXPECT_EQ(h.Field("LoadUniteler.toplamKonu"), "10");
    EXPECT_FALSE(h.Shown("LoadUniteler.unitelerPanel"));
    EXPECT_TRUE(h.Shown("LoadUniteler.konularPanel"));
    for (int j = 0; j < 8; ++j) EXPECT_EQ(shown(h, j), j < 3) << j;
    EXPECT_EQ(label(h, 0), "İlk");
    EXPECT_EQ(label(h, 1), "İkinci");
    EXPECT_EQ(label(h, 2), " Üçüncü ");
}

// A small bank with topics for units 1 and 3 only: the other unit buttons are
// hidden, so no button opens an empty topic panel.
TEST_F(NavigationTest, AUnitWithoutTopicsHasNoButton) {
    ov::HeadlessHost& h = Menu();
    Uniteler().xmlRawFileKonular.text = topicList({topic(1, "a"), topic(3, "b"), topic(3, "c")});
    Uniteler().Start();
    h.Call("LoadGiris.UnitePanel", std::nullopt);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.Shown("LoadUniteler.uniteButtons[" + std::to_string(i) + "]"), i == 0 || i == 2) << i;
    }
    h.Tap("LoadUniteler.uniteButtons[2]");
    EXPECT_TRUE(shown(h, 1));
    EXPECT_FALSE(shown(h, 2));
}

TEST_F(NavigationTest, LeavingTheTopicPanelHidesEveryTopicButton) {
    ov::HeadlessHost& h = Menu();
    h.Call("LoadGiris.UnitePanel", std::nullopt);
    h.Tap("LoadUniteler.uniteButtons[2]");   // the fixture's unit 3 has three topics
    ASSERT_TRUE(shown(h, 2));
    h.Tap("LoadGiris.konuPanel/Bar/BackButton");
    EXPECT_TRUE(h.Shown("LoadGiris.unitePanel"));
    EXPECT_FALSE(h.Shown("LoadGiris.konuPanel"));
    for (int j = 0; j < 8; ++j) EXPECT_FALSE(shown(h, j)) << j;
    h.Tap("LoadUniteler.uniteButtons[1]");   // unit 2: three topics again, its own names
    EXPECT_EQ(label(h, 0), "Bölünebilme Kuralları");
    for (int j = 0; j < 8; ++j) EXPECT_EQ(shown(h, j), j < 3) << j;
}

// A topic without a name shows its button's own label, never the name the
// button carried for an earlier unit; the panel's title names the unit listed.
TEST_F(NavigationTest, ATopicWithoutANameShowsItsScreenLabelNotAnotherUnitsName) {
    ov::HeadlessHost& h = Menu();
    Uniteler().xmlRawFileKonular.text =
        topicList({topic(1, "Birinci Ünitenin Konusu"), topic(1, "İkinci"),
                   "<konu><unite>2</unite><no>1</no></konu>", topic(2, "")});
    h.Call("LoadGiris.UnitePanel", std::nullopt);
    h.Tap("LoadUniteler.uniteButtons[0]");
    EXPECT_EQ(h.Text("LoadUniteler.konuPanelTitle"), "Ünite 1");
    EXPECT_EQ(label(h, 0), "Birinci Ünitenin Konusu");
    h.Tap("LoadGiris.konuPanel/Bar/BackButton");
    h.Tap("LoadUniteler.uniteButtons[1]");
    EXPECT_EQ(h.Text("LoadUniteler.konuPanelTitle"), "Ünite 2");
    EXPECT_EQ(label(h, 0), "Konu 1");
    EXPECT_EQ(label(h, 1), "Konu 2");
    for (int j = 0; j < 8; ++j) EXPECT_EQ(shown(h, j), j < 2) << j;
}

TEST_F(NavigationTest, WithoutLeavingTheTopicPanelButtonsOfTheEarlierUnitStay) {
    ov::HeadlessHost& h = Menu();
    h.Call("LoadUniteler.LoadKonu", "8");   // eight topics
    h.Call("LoadUniteler.LoadKonu", "2");   // three topics
    EXPECT_TRUE(shown(h, 7));
}

TEST_F(NavigationTest, AnEmptyTopicListOpensAnEmptyPanel) {
    ov::HeadlessHost& h = Menu();
    Uniteler().xmlRawFileKonular.text = "<konular></konular>";
    h.Call("LoadUniteler.LoadKonu", "4");
    EXPECT_TRUE(h.Shown("LoadUniteler.konularPanel"));
    EXPECT_EQ(h.Field("LoadUniteler.toplamKonu"), "0");
    for (int j = 0; j < 8; ++j) EXPECT_FALSE(shown(h, j));
}

// An entry that breaks the format is skipped with one log line; the scan goes on
// and every later topic of the unit still gets its button.
TEST_F(NavigationTest, ABrokenTopicEntryIsSkippedAndTheScanGoesOn) {
    const std::vector<std::string> broken = {
        "<konu>4</konu>",                                     // bare text: no unit element
        "<konu></konu>",                                      // no children at all
        "<konu><unite>dört</unite><ad>x</ad></konu>",         // no integer
    };
    for (const std::string& bad : broken) {
        ov::HeadlessHost& h = Menu();
        Uniteler().xmlRawFileKonular.text = topicList({topic(4, "Bir"), bad, topic(4, "İki")});
        h.Call("LoadUniteler.LoadKonu", "4");
        EXPECT_EQ(Warnings().size(), 1u) << bad;
        EXPECT_TRUE(shown(h, 0)) << bad;
        EXPECT_TRUE(shown(h, 1)) << bad;
        EXPECT_EQ(label(h, 1), "İki") << bad;
        EXPECT_FALSE(shown(h, 2)) << bad;
    }
}

TEST_F(NavigationTest, TopicsBeyondTheButtonsAreSkippedWithOneLineEach) {
    ov::HeadlessHost& h = Menu();
    std::vector<std::string> entries;
    for (int i = 0; i < 10; ++i) entries.push_back(topic(6, "T" + std::to_string(i)));
    Uniteler().xmlRawFileKonular.text = topicList(entries);
    h.Call("LoadUniteler.LoadKonu", "6");
    EXPECT_EQ(Warnings().size(), 2u);
    for (int j = 0; j < 8; ++j) EXPECT_TRUE(shown(h, j));
    EXPECT_EQ(label(h, 7), "T7");
}

// Topic button j passes topic j + 1; the choice waits 3 real seconds on the
// loading panel before the ad controller opens the test screen.
TEST_F(NavigationTest, ATopicChoiceWaitsThreeSecondsThenGoesThroughTheAdController) {
    ov::HeadlessHost& h = Menu();
    ov::ads::Network::Instance().SetFill(false);   // no interstitial: the test screen opens at once
    h.Call("LoadGiris.UnitePanel", std::nullopt);
    h.Tap("LoadUniteler.uniteButtons[1]");
    EXPECT_EQ(ov::Prefs().GetInt("Unite"), 2);
    h.TimeScale(0);
    h.Tap("LoadUniteler.konuButtons[2]");
    EXPECT_EQ(ov::Prefs().GetInt("Konu"), 3);
    EXPECT_EQ(h.Field("LoadUniteler.konuNo"), "3");
    EXPECT_TRUE(h.Shown("LoadUniteler.loadingPanel"));
    h.Wait(2.9);
    EXPECT_TRUE(Requests().empty());
    h.Wait(0.15);
    EXPECT_EQ(Requests(), std::vector<std::string>{"TestScene1"});
}

TEST_F(NavigationTest, ATopicExamWritesTheChosenTopicAndOpensTheExamScreen) {
    ov::HeadlessHost& h = Menu();
    h.Call("LoadGiris.UnitePanel", std::nullopt);
    h.Tap("LoadUniteler.uniteButtons[2]");
    h.Tap("LoadUniteler.konuButtons[1]/SinavButton");
    EXPECT_EQ(ov::Prefs().GetInt("Unite"), 3);
    EXPECT_EQ(ov::Prefs().GetInt("Konu"), 2);
    EXPECT_FALSE(h.Shown("LoadUniteler.loadingPanel"));
    EXPECT_EQ(Requests(), std::vector<std::string>{"1"});
}

TEST_F(NavigationTest, TheSmallBrowserHandlers) {
    ov::HeadlessHost& h = Menu();
    ov::Prefs().SetInt("Unite", 5);
    h.Call("LoadUniteler.KontrolPanelKapat", std::nullopt);
    h.Call("LoadHazirlik.YirmiSoru", std::nullopt);
    EXPECT_EQ(ov::Prefs().GetInt("uniteNo"), 22);
    EXPECT_EQ(ov::Prefs().GetInt("Unite"), 5);
    EXPECT_FALSE(ov::Prefs().HasKey("Konu"));
    EXPECT_TRUE(Requests().empty());
    h.Call("LoadUniteler.Hazirlik", std::nullopt);
    EXPECT_TRUE(h.Shown("LoadUniteler.unitelerPanel"));
    EXPECT_EQ(Requests(), std::vector<std::string>{"UniteScene"});
}

// The unit number is the first child's inner markup read as an integer: white
// space around it and a leading sign are allowed; markup inside is no number.
TEST_F(NavigationTest, TheFirstChildsMarkupIsTheUnitNumber) {
    struct Case {
        const char* entry;
        bool counts;
    };
    const Case cases[] = {{"<konu><unite> 4 </unite><ad>x</ad></konu>", true},
                          {"<konu><unite>\n\t4\n</unite><ad>x</ad></konu>", true},
                          {"<konu><unite>+4</unite><ad>x</ad></konu>", true},
                          {"<konu><sayi>4</sayi><ad>x</ad></konu>", true},   // any first element
                          {"<konu><unite>-4</unite><ad>x</ad></konu>", false},
                          {"<konu><unite><b>4</b></unite><ad>x</ad></konu>", false},
                          {"<konu><ad>x</ad><unite>4</unite></konu>", false}};
    for (const Case& c : cases) {
        ov::HeadlessHost& h = Menu();
        Uniteler().xmlRawFileKonular.text = topicList({c.entry});
        h.Call("LoadUniteler.LoadKonu", "4");
        EXPECT_EQ(shown(h, 0), c.counts) << c.entry;
    }
}
