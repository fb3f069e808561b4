// AnimationController: the question-change animation. It shows the overlay,
// sets the animator's "questionChange" trigger and hides the overlay again after
// 0.5 s of engine time; each call runs its own routine, the first to end hides it.
#pragma once
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class AnimationController : public ov::Behaviour {
public:
    static std::shared_ptr<AnimationController> instance;

    ov::Ref<ov::Animator> animator;           // plays the trigger "questionChange"
    ov::Ref<ov::GameObject> questionChange;   // the overlay, shown only while it plays

    void Awake() override;
    void questionChangeAnimation();

    static void Describe(ov::ClassBuilder<AnimationController>& c);

private:
    ov::Routine questionChangeRoutine();
};
