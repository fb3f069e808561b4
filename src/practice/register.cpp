// The practice test's components: the test screen, its feedback components and
// the worked solution's and the picture description's panels (the exam shows them too).
#include "practice/register.h"

#include "platform/engine/reflection.h"
#include "practice/animation_controller.h"
#include "practice/audio_manager.h"
#include "practice/load_question.h"
#include "practice/picture_description_panel.h"
#include "practice/solution_panel.h"

void RegisterPracticeComponents() {
    ov::Reflection::Register<LoadQuestion>("LoadQuestion");
    ov::Reflection::Register<AudioManager>("AudioManager");
    ov::Reflection::Register<AnimationController>("AnimationController");
    ov::Reflection::Register<SolutionPanel>("SolutionPanel");
    ov::Reflection::Register<PictureDescriptionPanel>("PictureDescriptionPanel");
}
