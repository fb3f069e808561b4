// The practice test's components: the test screen and its feedback components.
#include "practice/register.h"

#include "platform/engine/reflection.h"
#include "practice/animation_controller.h"
#include "practice/audio_manager.h"
#include "practice/load_question.h"

void RegisterPracticeComponents() {
    ov::Reflection::Register<LoadQuestion>("LoadQuestion");
    ov::Reflection::Register<AudioManager>("AudioManager");
    ov::Reflection::Register<AnimationController>("AnimationController");
}
