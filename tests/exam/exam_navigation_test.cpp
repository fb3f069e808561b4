// Exam navigation on the real exam screen: wrapping at the ends, choice markers
// that follow the question, the clock, the question picture, the swipe label
// and the question-change overlay.
#include <cmath>

#include "app/keyboard_map.h"
#include "exam_test_support.h"

using namespace exam_test;

namespace {
double luminance(const uint8_t* rgb) {
    auto lin = [](uint8_t c) {
        double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(rgb[0]) + 0.7152 * lin(rgb[1]) + 0.0722 * lin(rgb[2]);
}
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Which choice markers are shown, as "10000"-style flags for answers 1..5.
std::string shownMarkers(ov::HeadlessHost& h, const std::string& list) {
    std::string out;
    for (int i = 0; i < 5; ++i) out += h.Shown("LoadExam." + list + "[" + std::to_string(i) + "]") ? '1' : '0';
    return out;
}
}  // namespace

TEST_F(ExamScreen, NextFromTheLastShowsTheFirstAndPreviousFromTheFirstTheLast) {
    Open(3, 2);
    host->Tap("/Canvas/ExamPanel/BottomBar/Prev");
    EXPECT_EQ(exam().soruIndex, 2);
    EXPECT_EQ(host->Text("LoadExam.soruNoText"), "3");
    EXPECT_EQ(exam().questionText->text, "Soru 6\nikinci satır");
    host->Tap("/Canvas/ExamPanel/BottomBar/Next");
    EXPECT_EQ(host->Text("LoadExam.soruNoText"), "1");
    host->Tap("/Canvas/ExamPanel/BottomBar/Next");
    EXPECT_EQ(host->Text("LoadExam.soruNoText"), "2");
}

TEST_F(ExamScreen, AOneQuestionExamStaysOnItsQuestionAndReplaysTheAnimation) {
    Open(3, 5);
    ASSERT_EQ(exam().toplamSoru, 1);
    for (const char* button : {"Next", "Prev"}) {
        host->Wait(0.6);
        EXPECT_FALSE(host->Shown("AnimationController.questionChange"));
        host->Tap(std::string("/Canvas/ExamPanel/BottomBar/") + button);
        EXPECT_EQ(host->Text("LoadExam.soruNoText"), "1");
        EXPECT_EQ(exam().soruIndex, 0);
        EXPECT_TRUE(host->Shown("AnimationController.questionChange")) << button;
    }
}

TEST_F(ExamScreen, AChoiceMarkerStaysWithItsQuestionAndMovesWithANewAnswer) {
    Open(3, 2);
    EXPECT_EQ(shownMarkers(*host, "selectionList"), "00000");
    host->Tap("LoadExam.cevapBB");
    EXPECT_EQ(exam().givenAnswersList[0], "2");
    EXPECT_EQ(shownMarkers(*host, "selectionList"), "01000");
    host->Tap("/Canvas/ExamPanel/BottomBar/Next");
    EXPECT_EQ(shownMarkers(*host, "selectionList"), "00000") << "question 2 is unanswered";
    host->Tap("/Canvas/ExamPanel/BottomBar/Prev");
    EXPECT_EQ(shownMarkers(*host, "selectionList"), "01000");
    host->Tap("LoadExam.cevapDD");
    EXPECT_EQ(shownMarkers(*host, "selectionList"), "00010");
    host->Tap("LoadExam.cevapDD");
    EXPECT_EQ(shownMarkers(*host, "selectionList"), "00010");
    EXPECT_EQ(exam().givenAnswersList, (std::vector<std::string>{"4", "0", "0"}));
    EXPECT_EQ(shownMarkers(*host, "trueSelectionList") + shownMarkers(*host, "falseSelectionList"), "0000000000")
        << "nothing is judged during the exam";
}

TEST_F(ExamScreen, ClockShowsMinutesAndSecondsAndSkipsTheDialogTime) {
    Open(3, 2);
    host->Wait(59.85);
    EXPECT_EQ(host->Text("LoadExam.timerText"), "00:59");
    host->Wait(0.2);
    EXPECT_EQ(host->Text("LoadExam.timerText"), "01:00");

    // Exactly at the edges, with the clock held still.
    exam().countTimer = 0;
    for (auto [t, text] : {std::pair{59.9f, "00:59"}, {60.0f, "01:00"}, {3665.0f, "01:05"}, {3600.0f, "00:00"}}) {
        exam().timer = t;
        host->Frames(1);
        EXPECT_EQ(host->Text("LoadExam.timerText"), text) << t;
    }
    exam().timer = 100;
    exam().countTimer = 1;

    host->Tap("/Canvas/ExamPanel/BottomBar/Finish");
    const float atDialog = exam().timer;
    host->Wait(30);
    EXPECT_EQ(exam().timer, atDialog) << "the dialog stops the clock";
    host->Tap("/Canvas/FinishDialog/Card/No");
    EXPECT_FALSE(host->Shown("LoadExam.finishExamDialog"));
    host->Wait(2);
    EXPECT_NEAR(exam().timer, atDialog + 2, 0.05f) << "the clock runs on from where it stopped";
}

TEST_F(ExamScreen, TheQuestionPictureOpensClosesAndChangesSize) {
    Open(3, 2);
    // Question 1 (index 1) has a picture; question 2 has none.
    ASSERT_TRUE(host->Shown("LoadExam.imageButton"));
    EXPECT_FALSE(host->Shown("LoadExam.questionImage"));
    host->Tap("LoadExam.imageButton");
    EXPECT_TRUE(host->Shown("LoadExam.questionImage"));
    EXPECT_TRUE(host->Shown("LoadExam.questionImagePanel"));
    EXPECT_TRUE(host->Shown("LoadExam.closeImageButton"));
    EXPECT_EQ(host->SpriteOf("LoadExam.questionImage"), "q/sekil");
    EXPECT_FALSE(host->Shown("LoadExam.imageButton")) << "the picture opens where its button was";
    // The rectangle takes the two sizes; the card's layout scales it into its room.
    auto rectSize = [&] { return ov::FieldCodec<ov::Vec2>::get(host->Resolve("LoadExam.questionImage").rect.size); };
    host->Tap("LoadExam.questionImagePanel/Size");
    EXPECT_EQ(rectSize(), "272 152");
    host->Tap("LoadExam.questionImagePanel/Size");
    EXPECT_EQ(rectSize(), "1080 700");
    host->Tap("LoadExam.closeImageButton");
    EXPECT_FALSE(host->Shown("LoadExam.questionImage"));

    // The shared flag: after a size press the close button needs a second press.
    host->Tap("LoadExam.imageButton");
    host->Tap("LoadExam.questionImagePanel/Size");
    host->Tap("LoadExam.closeImageButton");
    EXPECT_TRUE(host->Shown("LoadExam.questionImage"));
    host->Tap("LoadExam.closeImageButton");
    EXPECT_FALSE(host->Shown("LoadExam.questionImage"));

    host->Call("LoadExam.showQuestionImage", std::nullopt);
    host->Call("LoadExam.nextQuestion", std::nullopt);
    EXPECT_FALSE(host->Shown("LoadExam.questionImage")) << "navigation closes the picture";
    EXPECT_FALSE(exam().islem);
    EXPECT_FALSE(host->Shown("LoadExam.imageButton")) << "a question without a picture hides its button";
}

TEST_F(ExamScreen, SwipeLabelNamesTheLastSwipeDirection) {
    Open(3, 2);
    using ov::TouchPhase;
    host->Touch(TouchPhase::Began, 300, 500);
    host->Touch(TouchPhase::Moved, 700, 510);
    host->Touch(TouchPhase::Ended, 700, 510);
    EXPECT_EQ(host->Text("TouchControl.directionText"), "Prev Question");
    host->Touch(TouchPhase::Began, 500, 500);
    host->Touch(TouchPhase::Ended, 500, 500);
    EXPECT_EQ(host->Text("TouchControl.directionText"), "Prev Question") << "a tap keeps the earlier direction";
    host->Touch(TouchPhase::Began, 700, 500);
    host->Touch(TouchPhase::Moved, 200, 500);
    host->Touch(TouchPhase::Ended, 200, 500);
    EXPECT_EQ(host->Text("TouchControl.directionText"), "Next Question");
    EXPECT_FALSE(host->Shown("TouchControl.directionText")) << "the detector's words stay off the title bar";
    EXPECT_EQ(exam().soruIndex, 0) << "a swipe does not navigate";
}

TEST_F(ExamScreen, TwoQuickQuestionChangesHideTheOverlayHalfASecondAfterTheFirst) {
    Open(3, 2);
    host->Call("LoadExam.nextQuestion", std::nullopt);
    EXPECT_TRUE(host->Shown("AnimationController.questionChange"));
    host->Wait(0.2);
    host->Call("LoadExam.nextQuestion", std::nullopt);
    host->Wait(0.25);
    EXPECT_TRUE(host->Shown("AnimationController.questionChange"));
    host->Wait(0.07);
    EXPECT_FALSE(host->Shown("AnimationController.questionChange"));
    EXPECT_EQ(exam().soruIndex, 2);
}

// The elapsed time is kept exactly over hours of frames: 75 min 30 s of frames
// reads 01:15:30, at 60 and at 144 frames a second.
TEST_F(ExamScreen, HoursOfFramesAddUpToTheExactElapsedTime) {
    for (int fps : {60, 144}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        Open(3, 2);
        ov::Engine::Get().RunFrame(1.0 / fps);   // sets the frame time the screen's Update reads
        exam().timer = 0;
        for (long frame = 0; frame < 4530L * fps; ++frame) exam().Update();
        EXPECT_EQ(host->Text("LoadExam.timerText"), "15:30");
        Finish();
        EXPECT_EQ(host->Text("LoadExam.resultToplamSure"), "01:15:30");
        EXPECT_EQ(host->Text("LoadExam.resultSure"), "00:25:10") << "4530 s over 3 questions";
    }
}

// Review of a wrongly answered question whose correct option is known: the
// wrong-or-missing marker sits on the correct option, the pick keeps its own.
TEST_F(ExamScreen, ReviewMarksTheCorrectOptionNotThePickOfAWrongAnswer) {
    Open(3, 2);
    Answer(0, false);
    const int c = std::stoi(exam().answersList[0]);
    const int g = std::stoi(exam().givenAnswersList[0]);
    ASSERT_NE(c, g);
    Finish();
    host->Tap("/Canvas/ResultPanel/Card/SeeAnswers");
    EXPECT_EQ(shownMarkers(*host, "falseSelectionList"), std::string(5, '0').replace(size_t(c - 1), 1, "1"));
    EXPECT_EQ(shownMarkers(*host, "trueSelectionList"), "00000");
    EXPECT_EQ(shownMarkers(*host, "selectionList"), std::string(5, '0').replace(size_t(g - 1), 1, "1"));
    EXPECT_EQ(host->Text("LoadExam.falseSelectionList[" + std::to_string(c - 1) + "]/Pill/Text"), "Doğru Cevap");
    EXPECT_EQ(host->Text("LoadExam.selectionList[" + std::to_string(g - 1) + "]/Tag"), "Cevabınız");
    EXPECT_EQ(host->Text("/Canvas/ExamPanel/BottomBar/Finish"), "Sonuç") << "in review it only shows the result";
    // The wrong choice says so; nothing says "Boş" on an answered question.
    EXPECT_EQ(shownMarkers(*host, "wrongChoiceList"), std::string(5, '0').replace(size_t(g - 1), 1, "1"));
    EXPECT_EQ(host->Text("LoadExam.wrongChoiceList[" + std::to_string(g - 1) + "]/Pill/Text"), "Yanlış");
    EXPECT_EQ(shownMarkers(*host, "blankList"), "00000");
}

// Review of a right and of a blank question: a right answer carries only its
// right-marker; a blank one says "Boş" beside the correct option's marker.
TEST_F(ExamScreen, ReviewSaysBlankBesideTheCorrectOptionAndMarksNoWrongChoiceOnARightAnswer) {
    Open(3, 4);
    Answer(0, true);
    Finish();
    host->Tap("/Canvas/ResultPanel/Card/SeeAnswers");
    const int c0 = std::stoi(exam().answersList[0]);
    EXPECT_EQ(shownMarkers(*host, "trueSelectionList"), std::string(5, '0').replace(size_t(c0 - 1), 1, "1"));
    EXPECT_EQ(shownMarkers(*host, "wrongChoiceList") + shownMarkers(*host, "blankList"), std::string(10, '0'));
    host->Tap("/Canvas/ExamPanel/BottomBar/Next");
    ASSERT_EQ(exam().givenAnswersList[1], "0");
    const int c1 = std::stoi(exam().answersList[1]);
    const std::string onCorrect = std::string(5, '0').replace(size_t(c1 - 1), 1, "1");
    EXPECT_EQ(shownMarkers(*host, "falseSelectionList"), onCorrect);
    EXPECT_EQ(shownMarkers(*host, "blankList"), onCorrect);
    EXPECT_EQ(host->Text("LoadExam.blankList[" + std::to_string(c1 - 1) + "]/Text"), "Boş");
    EXPECT_EQ(shownMarkers(*host, "wrongChoiceList"), "00000");
}

// A swipe that starts and ends on option A is a swipe, not a choice; a press
// that moves less than the slop is still a tap.
TEST_F(ExamScreen, ASwipeOverAnOptionMarksNothingAndAShakyTapStillDoes) {
    Open(3, 2);
    const ov::RectF a = ov::Engine::Get().PixelRect(host->Resolve("LoadExam.cevapAA"));
    const float y = a.y + a.h / 2;
    host->Drag(a.x + a.w - 40, y, a.x + 40, y);
    EXPECT_EQ(host->Text("TouchControl.directionText"), "Next Question") << "the swipe label still follows";
    EXPECT_EQ(exam().givenAnswersList[0], "0");
    EXPECT_EQ(shownMarkers(*host, "selectionList"), "00000");
    host->Drag(a.x + a.w / 2, y, a.x + a.w / 2 + 12, y + 8, 3);
    EXPECT_EQ(exam().givenAnswersList[0], "1");
}

// The focus ring stands out against the button it marks, whatever its colour:
// the orange "Sınavı Bitir" and the blue "Sonraki" (the frame as drawn).
TEST_F(ExamScreen, TheFocusRingContrastsWithOrangeAndBlueButtons) {
    Open(3, 4);
    ovelta::InstallKeyboardMap();
    for (const char* name : {"Next", "Finish"}) {
        SCOPED_TRACE(name);
        host->Key("Shift+Tab");
        ov::GameObject* f = ov::Engine::Get().keys().focused();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->name, name);
        host->Frames(1);
        const ov::RgbImage frame = host->renderer()->ReadFrame();
        const ov::RectF r = ov::Engine::Get().PixelRect(*f);
        const int x = int(r.x + r.w / 2);
        auto at = [&](int y) { return &frame.pixels[size_t((y * frame.width + x) * 3)]; };
        const double button = luminance(at(int(r.y + r.h / 2 + 20)));   // the fill, below the label
        double best = 1;
        for (int y = int(r.y) - 1; y > int(r.y) - 24 && y >= 0; --y) best = std::max(best, contrast(button, luminance(at(y))));
        EXPECT_GE(best, 3.0) << "the ring above the button";
    }
}
