// Finishing the exam on the real exam screen: the dialog, the one scoring with
// its statistics record, the result panel and the review.
#include "exam_test_support.h"
#include "stats/topic_progress.h"

using namespace exam_test;

// The dialog text follows the answers as they stand when Finish is tapped: with none of the three
// questions answered it names 3, and once each has an answer it changes to the form without a
// number. Asking also stops the clock, by setting countTimer to 0.
TEST_F(ExamScreen, FinishDialogCountsTheUnansweredQuestions) {
    Open(3, 2);
    host->Tap("/Canvas/ExamPanel/BottomBar/Finish");
    EXPECT_TRUE(host->Shown("LoadExam.finishExamDialog"));
    EXPECT_EQ(exam().countTimer, 0.0f);
    EXPECT_EQ(host->Text("LoadExam.finishExamDialogText"),
              "3 Adet Soruyu Cevaplandırmadınız. Sınavı Bitirip, Sonucu Görmek İstiyor Musunuz?");
    host->Tap("/Canvas/FinishDialog/Card/No");
    for (int p = 0; p < 3; ++p) Answer(p, true);
    host->Tap("/Canvas/ExamPanel/BottomBar/Finish");
    EXPECT_EQ(host->Text("LoadExam.finishExamDialogText"),
              "Bütün Soruları Cevaplandırdınız. Sınavı Bitirip, Sonucu Görmek İstiyor Musunuz?");
}

// The 20 questions split into 13 right, 5 wrong and 2 left empty. The rate is taken over the whole
// exam, not over the answered questions: 13 * 100 / 20 = 65, where 13 of 18 would give 72.
TEST_F(ExamScreen, ThirteenOfTwentyScoresSixtyFivePercentWithItsTimesAndOneRecord) {
    Open(12, 1);
    ASSERT_EQ(exam().toplamSoru, 20);
    for (int p = 0; p < 13; ++p) Answer(p, true);
    for (int p = 13; p < 18; ++p) Answer(p, false);
    // Setting the clock by hand makes both times exact: 750 s is 12 min 30 s, and 750 / 20 = 37.5
    // s a question, shown as 00:00:37 with the half second dropped.
    exam().timer = 750;
    Finish();
    EXPECT_TRUE(host->Shown("LoadExam.resultPanel"));
    EXPECT_FALSE(host->Shown("LoadExam.finishExamDialog"));
    EXPECT_TRUE(exam().controlMode);
    EXPECT_EQ(host->Text("LoadExam.resultToplamSoru"), "20");
    EXPECT_EQ(host->Text("LoadExam.resultDogru"), "13");
    EXPECT_EQ(host->Text("LoadExam.resultYanlis"), "5");
    EXPECT_EQ(host->Text("LoadExam.resultBos"), "2");
    EXPECT_EQ(host->Text("LoadExam.resultOrani"), "%65");
    EXPECT_EQ(host->Text("LoadExam.resultToplamSure"), "00:12:30");
    EXPECT_EQ(host->Text("LoadExam.resultSure"), "00:00:37");
    EXPECT_EQ(host->SpriteOf("LoadExam.smileyImage"), "444") << "entry 1 of best to worst";
    // The record joins total, right, wrong, rate, total time and time per question with "|". The 2
    // empty questions have no field of their own; they follow from 20 - 13 - 5.
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), "20|13|5|65|00:12:30|00:00:37");
    host->Wait(5);
    EXPECT_EQ(exam().timer, 750.0f) << "the clock stays stopped";

    // A second finish brings the result back and writes nothing.
    host->Tap("/Canvas/ResultPanel/Card/SeeAnswers");
    host->Tap("/Canvas/ExamPanel/BottomBar/Finish");
    EXPECT_TRUE(host->Shown("LoadExam.resultPanel"));
    EXPECT_FALSE(host->Shown("LoadExam.finishExamDialog"));
    // Confirms directly, past the dialog that no longer opens, so the unchanged record does not
    // depend on the dialog staying hidden.
    host->Call("LoadExam.finishExamDialogResult", "1");
    EXPECT_EQ(ov::Prefs().GetString("istatistik"), "20|13|5|65|00:12:30|00:00:37");
}

// The panel says the rate by the app's one rounding (7 of 8: 87.5 gives 88,
// halves to even) and picks the picture by it; the record keeps the truncated 87.
TEST_F(ExamScreen, RateIsRoundedAsEverywhereAndPicksItsPictureTheRecordKeepsItTruncated) {
    Open(3, 4);
    ASSERT_EQ(exam().toplamSoru, 8);
    for (int p = 0; p < 7; ++p) Answer(p, true);
    Answer(7, false);
    exam().timer = 75 * 60 + 30;
    Finish();
    EXPECT_EQ(host->Text("LoadExam.resultOrani"), "%88");
    EXPECT_EQ(ov::Prefs().GetString("istatistik").substr(0, 10), "8|7|1|87|0");
    EXPECT_EQ(host->SpriteOf("LoadExam.smileyImage"), "555");
    EXPECT_EQ(host->Text("LoadExam.resultToplamSure"), "01:15:30");

    // Five questions: 20, 40, 60 and 80 fall into the lower band.
    for (auto [right, picture] : {std::pair{0, "111"}, {1, "111"}, {2, "222"}, {3, "333"}, {4, "444"}, {5, "555"}}) {
        Open(3, 6);
        ASSERT_EQ(exam().toplamSoru, 5);
        for (int p = 0; p < 5; ++p) Answer(p, p < right);
        Finish();
        EXPECT_EQ(host->SpriteOf("LoadExam.smileyImage"), picture) << right << " of 5";
        EXPECT_EQ(host->Text("LoadExam.resultOrani"), "%" + std::to_string(right * 20));
    }
}

// The result card offers review once ("Cevapları Gör"); watchAds, still
// bindable, does the same.
TEST_F(ExamScreen, ReviewStartsAtQuestionOneWithItsMarkers) {
    for (const char* op : {"seeAnswers", "watchAds"}) {
        SCOPED_TRACE(op);
        Open(3, 2);
        Answer(0, true);    // index 1: answered right
        Answer(1, false);   // index 3: empty cevap, answered
        // Steps from index 0 to index 2, wherever the answers above left it. The exam then
        // finishes on question 3, so starting the review at question 1 is a real change.
        exam().soruIndex = 0;
        host->Call("LoadExam.nextQuestion", std::nullopt);
        host->Call("LoadExam.nextQuestion", std::nullopt);   // question 3 on screen, unanswered
        Finish();
        EXPECT_EQ(host->Text("/Canvas/ResultPanel/Card/SeeAnswers/Label"), "Cevapları Gör");
        EXPECT_THROW(host->Resolve("/Canvas/ResultPanel/Card/WatchAds"), ov::DriverError) << "one review control";
        if (std::string(op) == "seeAnswers") host->Tap("/Canvas/ResultPanel/Card/SeeAnswers");
        else host->Call("LoadExam.watchAds", std::nullopt);
        LoadExam& e = exam();
        EXPECT_FALSE(host->Shown("LoadExam.resultPanel"));
        EXPECT_FALSE(host->Shown("LoadExam.clockPanel"));
        EXPECT_EQ(e.soruIndex, 0);
        EXPECT_EQ(host->Text("LoadExam.soruNoText"), "1");
        for (const char* b : {"cevapAA", "cevapBB", "cevapCC", "cevapDD", "cevapEE"})
            EXPECT_FALSE(host->Interactable(std::string("LoadExam.") + b));
        // Answers count from 1 and the marker lists from 0, so answer "3" belongs to marker [2].
        // The pick is the correct option here, which puts both markers on the same button.
        int c = std::stoi(e.answersList[0]);
        EXPECT_TRUE(host->Shown("LoadExam.selectionList[" + std::to_string(c - 1) + "]"));
        EXPECT_TRUE(host->Shown("LoadExam.trueSelectionList[" + std::to_string(c - 1) + "]"));

        // The empty-cevap question: its choice marker, no review marker.
        host->Tap("/Canvas/ExamPanel/BottomBar/Next");
        // Reads the given answer because the correct one is "" for this question, and std::stoi
        // throws on an empty string.
        int g = std::stoi(e.givenAnswersList[1]);
        EXPECT_TRUE(host->Shown("LoadExam.selectionList[" + std::to_string(g - 1) + "]"));
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(host->Shown("LoadExam.trueSelectionList[" + std::to_string(i) + "]"));
            EXPECT_FALSE(host->Shown("LoadExam.falseSelectionList[" + std::to_string(i) + "]"));
        }
        // Unanswered: only the wrong-marker, on the correct option.
        host->Tap("/Canvas/ExamPanel/BottomBar/Next");
        int c3 = std::stoi(e.answersList[2]);
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(host->Shown("LoadExam.selectionList[" + std::to_string(i) + "]"));
            EXPECT_EQ(host->Shown("LoadExam.falseSelectionList[" + std::to_string(i) + "]"), i == c3 - 1);
        }
        // Answers no longer change.
        host->Call("LoadExam.giveAnswer", "1");
        EXPECT_EQ(e.givenAnswersList[2], "0");
    }
}

// The home control leaves at once before any answer and after the finish; with
// an answer given it asks first, and the clock stands still while it asks.
TEST_F(ExamScreen, LeavingWithAnswersGivenAsksFirstAndStopsTheClock) {
    // Brings a new exam into the state under test and tells whether Home requested a scene within
    // half a second. The log is cleared after `before`, so that requests made while setting up do
    // not count.
    auto leavesWith = [&](const std::function<void()>& before) {
        Open(3, 2);
        before();
        ov::SceneManager::ClearRequestLog();
        host->Tap("/Canvas/TitleBar/Home");
        host->Wait(0.5);
        return !ov::SceneManager::RequestLog().empty();
    };
    EXPECT_TRUE(leavesWith([] {}));
    EXPECT_TRUE(leavesWith([&] {
        Answer(0, true);
        Finish();
        host->Tap("/Canvas/ResultPanel/Card/SeeAnswers");   // in review
    }));
    // Has to stay the last of the three calls, since the steps below go on with the dialog it
    // leaves open.
    EXPECT_FALSE(leavesWith([&] { Answer(0, true); }));
    EXPECT_TRUE(host->Shown("LoadExam.leaveDialog"));
    const double asked = exam().timer;
    host->Wait(5);
    EXPECT_EQ(exam().timer, asked) << "the clock stands still while the screen asks";
    host->Tap("/Canvas/LeaveDialog/Card/Stay");
    EXPECT_FALSE(host->Shown("LoadExam.leaveDialog"));
    host->Wait(2);
    EXPECT_NEAR(exam().timer, asked + 2, 0.05);
    // The answer is still given after Stay, so Home asks a second time, and only Leave requests
    // the menu scene.
    host->Tap("/Canvas/TitleBar/Home");
    host->Tap("/Canvas/LeaveDialog/Card/Leave");
    host->Wait(0.5);
    ASSERT_FALSE(ov::SceneManager::RequestLog().empty());
    EXPECT_EQ(ov::SceneManager::RequestLog().back(), "HazirlikScene1");
}

// A topic's "Görülen" counts the questions the exam showed (or took an answer
// on), not every question of the finished exam: 4 of the topic's 8 here.
TEST_F(ExamScreen, AFinishedExamCountsTheQuestionsShownAsSeen) {
    Open(3, 4);
    ASSERT_EQ(exam().toplamSoru, 8);
    host->Call("LoadExam.giveAnswer", "1");
    for (int i = 0; i < 3; ++i) host->Tap("/Canvas/ExamPanel/BottomBar/Next");
    Finish();
    EXPECT_EQ(ovelta::progress::Figures(3, 4).seen, 4);
}
