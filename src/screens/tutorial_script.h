// TutorialScript: the first-run help overlay. Shown at every start of its screen
// until the student dismisses it once; the key `firstTime` then keeps it hidden
// for good (only the key's presence counts).
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class TutorialScript : public ov::Behaviour {
public:
    ov::Ref<ov::GameObject> tutorialPanel;

    void Start() override;
    void HideTutorialPanel();

    static void Describe(ov::ClassBuilder<TutorialScript>& c);

private:
    bool tutorialShow = false;   // the overlay was shown at this start of the screen
};
