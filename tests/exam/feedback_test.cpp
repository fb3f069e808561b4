// The feedback components the exam screen holds: one sound source per clip,
// effects that overlap while the swipe restarts, and the overlay routine.
#include "exam_test_support.h"
#include "practice/audio_manager.h"

using namespace exam_test;

TEST_F(ExamScreen, EachSoundOperationPlaysItsOwnEffect) {
    Open(3, 2);
    EXPECT_EQ(host->Field("AudioManager.s_source"), "3");
    // One source per clip on the manager's object, in clip order, at half volume, silent when made.
    std::vector<std::string> clips;
    for (auto& c : AudioManager::instance->gameObject().components())
        if (auto* s = dynamic_cast<ov::AudioSource*>(c.get())) {
            clips.push_back(s->clip ? s->clip->name : "none");
            EXPECT_EQ(s->volume, 0.5f);
            EXPECT_FALSE(s->playOnAwake);
        }
    EXPECT_EQ(clips, (std::vector<std::string>{"click", "swipe", "boo"}));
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
