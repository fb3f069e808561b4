// The feedback components the exam screen holds: one sound source per clip,
// effects that overlap while the swipe restarts, and the overlay routine.
#include "exam_test_support.h"
#include "practice/audio_manager.h"

using namespace exam_test;

TEST_F(ExamScreen, EachSoundOperationPlaysItsOwnEffect) {
    Open(3, 2);
    EXPECT_EQ(host->Field("AudioManager.s_source"), "3");
    EXPECT_EQ(host->Field("AudioManager.playing"), "false,false,false");
    host->Call("AudioManager.playButtonClick", std::nullopt);
    EXPECT_EQ(host->Field("AudioManager.playing"), "true,false,false");
    host->Call("AudioManager.playSwipe", std::nullopt);
    host->Call("AudioManager.playYuh", std::nullopt);
    EXPECT_EQ(host->Field("AudioManager.playing"), "true,true,true") << "different effects overlap";
    host->Wait(2);
    EXPECT_EQ(host->Field("AudioManager.playing"), "false,false,false");

    // The swipe restarts instead of layering: one voice, playing from its start.
    host->Call("AudioManager.playSwipe", std::nullopt);
    host->Frames(3);
    host->Call("AudioManager.playSwipe", std::nullopt);
    EXPECT_EQ(host->Field("AudioManager.playing"), "false,true,false");

    // The option buttons click.
    host->Wait(2);
    host->Tap("LoadExam.cevapAA");
    EXPECT_EQ(host->Field("AudioManager.playing"), "true,false,false");
}

TEST_F(ExamScreen, TheQuestionChangeOverlayFadesWhileShown) {
    Open(3, 2);
    ov::GameObject& overlay = host->Resolve("AnimationController.questionChange");
    EXPECT_FALSE(overlay.activeSelf());
    host->Tap("/Canvas/ExamPanel/BottomBar/Next");
    ASSERT_TRUE(overlay.activeSelf());
    float start = overlay.GetComponent<ov::Image>()->color.a;
    host->Wait(0.25);
    float middle = overlay.GetComponent<ov::Image>()->color.a;
    EXPECT_GT(start, middle);
    EXPECT_GT(middle, 0.0f);
    host->Wait(0.3);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(host->Field("Animator.triggers"), "questionChange");
}
