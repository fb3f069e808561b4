// Exam setup on the real exam screen: which questions, in which order, and how
// the shuffled options and their markers land in the four lists.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "app/keyboard_map.h"
#include "exam_test_support.h"

using namespace exam_test;

namespace {
std::vector<std::string> split(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + sep.size())
        parts.push_back(s.substr(start, at - start));
    parts.push_back(s.substr(start));
    return parts;
}
}  // namespace

TEST_F(ExamScreen, MixedExamsDrawDistinctQuestionsInDrawOrderAndANewDrawPerVisit) {
    for (auto [unite, count] : {std::pair{11, 10}, {12, 20}, {13, 30}}) {
        Open(unite, 1);
        LoadExam& e = exam();
        EXPECT_EQ(e.toplamSoru, count) << unite;
        EXPECT_EQ(std::set<int>(e.RndTest.begin(), e.RndTest.end()).size(), size_t(count)) << unite;
        EXPECT_EQ(e.soruIndexList, e.RndTest) << "the exam follows the draw order";
        EXPECT_EQ(e.givenAnswersList, std::vector<std::string>(size_t(count), "0"));
        EXPECT_EQ(host->Text("LoadExam.toplamSoruText"), std::to_string(count));
        EXPECT_EQ(host->Text("LoadExam.soruNoText"), "1");
        EXPECT_EQ(e.questionText->text, "Soru " + std::to_string(e.RndTest[0]) + "\nikinci satır");

        const std::vector<int> first = e.RndTest;
        host->Load("1");
        EXPECT_EQ(exam().toplamSoru, count);
        EXPECT_NE(exam().RndTest, first) << "a second visit draws anew";
    }
}

TEST_F(ExamScreen, MixedExamOverASmallFileTakesEveryQuestionOnce) {
    Open(13, 1, SmallBank());
    EXPECT_EQ(exam().toplamSoru, 7);
    EXPECT_EQ(std::set<int>(exam().RndTest.begin(), exam().RndTest.end()), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(ExamScreen, TopicExamKeepsFileOrderAndAQuestionWithoutAnswer) {
    Open(3, 2);
    LoadExam& e = exam();
    EXPECT_EQ(e.soruIndexList, (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(e.testText->text, "Test - 2");
    EXPECT_TRUE(e.RndTest.empty());
    // Index 3 has an empty cevap: no option carries the marker, its answer stays "".
    EXPECT_EQ(e.answersList[1], "");
    EXPECT_EQ(e.allAnswers[1].find("{C}"), std::string::npos);
    // Every shuffle keeps the five options, four separators and one marker where cevap names one.
    for (size_t p = 0; p < 3; ++p) {
        auto parts = split(e.allAnswers[p], "{|}");
        ASSERT_EQ(parts.size(), 5u);
        std::set<std::string> plain;
        for (auto& part : parts) plain.insert(part.substr(0, part.find("{C}")));
        std::string i = std::to_string(e.soruIndexList[p]);
        EXPECT_EQ(plain, (std::set<std::string>{i + "A", i + "B", i + "C", i + "D", i + "E"}));
    }
    EXPECT_EQ(e.givenAnswersList, (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(ExamScreen, CorrectAnswerNumberIsThePositionTheCorrectOptionLandsOn) {
    // Question 1 has cevap "3": find a draw in which option C lands at position 5.
    bool seen = false;
    for (uint64_t seed = 1; seed <= 200 && !seen; ++seed) {
        Open(3, 2, Bank(), seed);
        auto parts = split(exam().allAnswers[0], "{|}");
        ASSERT_EQ(parts.size(), 5u);
        for (size_t p = 0; p < 5; ++p) {
            if (parts[p].ends_with("{C}")) {
                EXPECT_EQ(exam().answersList[0], std::to_string(p + 1));
            }
        }
        if (parts[4] != "1C{C}") continue;
        seen = true;
        EXPECT_EQ(exam().answersList[0], "5");
        EXPECT_EQ(host->Text("LoadExam.cevapEE/Label"), "1C") << "the marker is never shown";
        EXPECT_EQ(host->Text("LoadExam.cevapEE"), "1C") << "a button answers its label, not its badge";
        EXPECT_EQ(host->Text("LoadExam.cevapEE/Letter"), "E") << "the badge by its own path";
    }
    EXPECT_TRUE(seen);
}

// The driver's `field` query reads the setup state as it is, the bank text
// included (every display parses that text again).
TEST_F(ExamScreen, TheDriverReadsTheSetupStateAsItIs) {
    Open(3, 2);
    std::ifstream in(Bank() + "/unite3.xml", std::ios::binary);
    const std::string bankText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bankText.empty());
    for (auto [field, value] : {std::pair<std::string, std::string>{"xmlData", ov::EscapeForDriver(bankText)},
                                {"uniteNo", "3"}, {"konuNo", "2"}, {"toplamSoru", "3"}, {"soruIndex", "0"},
                                {"islem", "false"}, {"countTimer", "1"}, {"controlMode", "false"}})
        EXPECT_EQ(host->Field("LoadExam." + field), value) << field;
}

TEST(Randomize, ReturnsAPermutationAndEmptiesItsInput) {
    std::set<std::vector<int>> orders;
    for (int run = 0; run < 300; ++run) {
        std::vector<int> list = {1, 2, 3};
        std::vector<int> out = LoadExam::Randomize(list);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(std::multiset<int>(out.begin(), out.end()), (std::multiset<int>{1, 2, 3}));
        orders.insert(out);
    }
    EXPECT_EQ(orders.size(), 6u) << "every order of three elements turns up";
    std::vector<std::string> same = {"x", "x", "y{C}"};
    auto shuffled = LoadExam::Randomize(same);
    EXPECT_EQ(std::count(shuffled.begin(), shuffled.end(), "x"), 2) << "identical texts stay separate entries";
}

// An exam that selects nothing shows its message and way back; no operation
// touches the empty lists and nothing is recorded.
TEST_F(ExamScreen, AnExamWithoutQuestionsShowsTheMessageAndRecordsNothing) {
    struct Case { int unite, konu; };
    for (Case c : {Case{3, 9}, Case{0, 1}, Case{-1, 1}, Case{14, 1}, Case{27, 1}}) {
        SCOPED_TRACE("Unite " + std::to_string(c.unite) + " Konu " + std::to_string(c.konu));
        Open(c.unite, c.konu);
        EXPECT_EQ(exam().toplamSoru, 0);
        EXPECT_TRUE(host->Shown("LoadExam.noQuestionsPanel"));
        EXPECT_FALSE(host->Shown("LoadExam.examPanel"));
        EXPECT_EQ(host->Text("/Canvas/NoQuestionsPanel/Card/Message"), "Bu konuda henüz soru bulunmuyor.");
        EXPECT_TRUE(host->Shown("/Canvas/NoQuestionsPanel/Card/Home"));
        EXPECT_FALSE(host->Shown("LoadExam.counterPanel")) << "no \" / 0\" in the title bar";
        for (const char* op : {"nextQuestion", "prevQuestion", "showFinishExamDialog", "seeAnswers", "watchAds",
                               "showQuestionImage", "ResimBoyut", "controlSelection"})
            host->Call(std::string("LoadExam.") + op, std::nullopt);
        host->Call("LoadExam.giveAnswer", "2");
        host->Call("LoadExam.finishExamDialogResult", "1");
        host->Wait(1);
        EXPECT_FALSE(host->Shown("LoadExam.resultPanel"));
        EXPECT_FALSE(host->Shown("LoadExam.finishExamDialog"));
        EXPECT_FALSE(ov::Prefs().HasKey("istatistik"));
        EXPECT_EQ(exam().timer, 0.0f);
    }
}

TEST_F(ExamScreen, TheNoQuestionsMessageLeadsBackToTheMainMenu) {
    Open(3, 9);
    ov::SceneManager::ClearRequestLog();
    host->Tap("/Canvas/NoQuestionsPanel/Card/Home");
    host->Wait(0.5);
    ASSERT_FALSE(ov::SceneManager::RequestLog().empty());
    EXPECT_EQ(ov::SceneManager::RequestLog().back(), "HazirlikScene1");
}

// An empty option keeps its dealt slot, shows no button and cannot be chosen;
// of two options that read the same, only the "{C}" copy is the answer.
TEST_F(ExamScreen, AnEmptyOptionKeepsItsSlotButCannotBeChosenAndTheAnswerFollowsTheMarkedCopy) {
    const char* buttons[] = {"cevapAA", "cevapBB", "cevapCC", "cevapDD", "cevapEE"};
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Open(3, 7, Bank(), seed);
        ASSERT_EQ(exam().toplamSoru, 2);
        auto parts = split(exam().allAnswers[0], "{|}");
        ASSERT_EQ(parts.size(), 5u) << "the empty option is dealt like the others";
        size_t empty = size_t(std::find(parts.begin(), parts.end(), "") - parts.begin());
        ASSERT_LT(empty, 5u);
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(host->Shown(std::string("LoadExam.") + buttons[k]), k != empty) << "position " << k + 1;
        host->Call("LoadExam.giveAnswer", std::to_string(empty + 1));
        EXPECT_EQ(exam().givenAnswersList[0], "0") << "the empty slot is no answer";

        // Question 2: B and D read "aynı"; D is correct.
        host->Tap("/Canvas/ExamPanel/BottomBar/Next");
        parts = split(exam().allAnswers[1], "{|}");
        for (size_t k = 0; k < 5; ++k) EXPECT_TRUE(host->Shown(std::string("LoadExam.") + buttons[k]));
        size_t marked = 0, twin = 0;
        for (size_t k = 0; k < 5; ++k) {
            if (parts[k] == "aynı{C}") marked = k + 1;
            if (parts[k] == "aynı") twin = k + 1;
        }
        ASSERT_TRUE(marked && twin);
        EXPECT_EQ(exam().answersList[1], std::to_string(marked));
        host->Call("LoadExam.giveAnswer", std::to_string(twin));
        Finish();
        EXPECT_EQ(host->Text("LoadExam.resultYanlis"), "1") << "the unmarked copy is a wrong answer";
        EXPECT_EQ(host->Text("LoadExam.resultBos"), "1");
    }
}

// A four-option question shows its options closed up, lettered A-D from the
// top in the slots of A-D; keys and taps choose what the slot shows, and the
// stored answer is the dealt position the scoring compares.
TEST_F(ExamScreen, AnEmptyOptionLeavesNoGapAndKeysAndTapsFollowTheLettersShown) {
    const char* buttons[] = {"cevapAA", "cevapBB", "cevapCC", "cevapDD", "cevapEE"};
    int gapsInTheMiddle = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Open(3, 7, Bank(), seed);
        ovelta::InstallKeyboardMap();
        // The slots, from question 2, which shows all five options.
        std::vector<float> slotY;
        host->Tap("/Canvas/ExamPanel/BottomBar/Next");
        for (const char* b : buttons) slotY.push_back(ov::Engine::Get().PixelRect(host->Resolve(std::string("LoadExam.") + b)).y);
        ASSERT_TRUE(std::is_sorted(slotY.begin(), slotY.end()));
        host->Tap("/Canvas/ExamPanel/BottomBar/Prev");
        const auto parts = split(exam().allAnswers[0], "{|}");
        const size_t empty = size_t(std::find(parts.begin(), parts.end(), "") - parts.begin());
        ASSERT_LT(empty, 5u);
        if (empty < 4) ++gapsInTheMiddle;
        // Shown from the top: the dealt positions other than the empty one, in order.
        std::vector<std::pair<float, size_t>> shown;
        for (size_t k = 0; k < 5; ++k)
            if (host->Shown(std::string("LoadExam.") + buttons[k]))
                shown.push_back({ov::Engine::Get().PixelRect(host->Resolve(std::string("LoadExam.") + buttons[k])).y, k});
        std::sort(shown.begin(), shown.end());
        ASSERT_EQ(shown.size(), 4u);
        for (size_t slot = 0; slot < 4; ++slot) {
            const std::string button = std::string("LoadExam.") + buttons[shown[slot].second];
            EXPECT_EQ(host->Text(button + "/Letter/Text"), std::string(1, "ABCD"[slot]));
            EXPECT_EQ(shown[slot].first, slotY[slot]) << "slot " << slot << " closes up";
        }
        host->Key("B");
        EXPECT_EQ(exam().givenAnswersList[0], std::to_string(shown[1].second + 1)) << "B is the second shown";
        host->Tap(std::string("LoadExam.") + buttons[shown[3].second]);
        EXPECT_EQ(exam().givenAnswersList[0], std::to_string(shown[3].second + 1)) << "a tap on the D shown";
        EXPECT_TRUE(host->Shown(std::string("LoadExam.selectionList[") + std::to_string(shown[3].second) + "]"));
        host->Key("E");
        EXPECT_EQ(exam().givenAnswersList[0], std::to_string(shown[3].second + 1)) << "no fifth option shown";
    }
    EXPECT_GT(gapsInTheMiddle, 0) << "some seed deals the empty option above the last slot";
}
