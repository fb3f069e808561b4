// AnimationController: the question-change routine.
#include "practice/animation_controller.h"

// Each request starts a coroutine that shows the overlay, fires the trigger and hides the overlay
// after a wait; Awake publishes the object through instance.
std::shared_ptr<AnimationController> AnimationController::instance;

void AnimationController::Awake() {
    instance = self<AnimationController>();
}

void AnimationController::questionChangeAnimation() {
    StartCoroutine(questionChangeRoutine());
}

ov::Routine AnimationController::questionChangeRoutine() {
    questionChange->SetActive(true);
    animator->SetTrigger("questionChange");
    // A second call 0.3 s after the first has its overlay hidden after just 0.2 s, when the first
    // wait ends.
    co_await ov::WaitForSeconds{0.5};
    questionChange->SetActive(false);
}

void AnimationController::Describe(ov::ClassBuilder<AnimationController>& c) {
    c.field("animator", &AnimationController::animator)
        .field("questionChange", &AnimationController::questionChange)
        .op("questionChangeAnimation", &AnimationController::questionChangeAnimation)
        .instance(&AnimationController::instance);
}
