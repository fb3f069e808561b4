// The exam mode's component registry.
#include "exam/register.h"

#include "exam/hazirlik_touch_control.h"
#include "exam/load_exam.h"
#include "exam/question_card_layout.h"
#include "exam/touch_control.h"
#include "platform/engine/reflection.h"
#include "practice/animation_controller.h"
#include "practice/audio_manager.h"

void RegisterExamComponents() {
    ov::Reflection::Register<LoadExam>("LoadExam");
    ov::Reflection::Register<TouchControl>("TouchControl");
    ov::Reflection::Register<QuestionCardLayout>("QuestionCardLayout");
    ov::Reflection::Register<HazirlikTouchControl>("HazirlikTouchControl");
    ov::Reflection::Register<AudioManager>("AudioManager");
    ov::Reflection::Register<AnimationController>("AnimationController");
}
