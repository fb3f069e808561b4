// TouchControl: the first touch's phases drive the swipe direction label.
#include "exam/touch_control.h"

#include "platform/engine/input.h"

std::shared_ptr<TouchControl> TouchControl::instance;

void TouchControl::Awake() {
    instance = self<TouchControl>();
}

void TouchControl::Update() {
    if (ov::Input::touchCount() > 0) {
        ov::Touch touch = ov::Input::GetTouch(0);
        switch (touch.phase) {
        case ov::TouchPhase::Began:
            startPos = touch.position;
            directionChosen = false;
            break;
        case ov::TouchPhase::Moved:
            direction = {touch.position.x - startPos.x, touch.position.y - startPos.y};
            break;
        case ov::TouchPhase::Ended:
            directionChosen = true;
            break;
        default:
            break;
        }
    }
    if (directionChosen) {
        if (direction.x > 0)
            directionText->text = "Prev Question";
        else if (direction.x < 0)
            directionText->text = "Next Question";
    }
}

void TouchControl::Describe(ov::ClassBuilder<TouchControl>& c) {
    c.field("directionText", &TouchControl::directionText)
        .state("startPos", &TouchControl::startPos)
        .state("direction", &TouchControl::direction)
        .state("directionChosen", &TouchControl::directionChosen)
        .instance(&TouchControl::instance);
}
