// TouchControl: names the direction of the last swipe on a label ("Prev
// Question" for a swipe to the right, "Next Question" to the left). It only
// labels; exam navigation is the next and previous buttons.
#pragma once
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class TouchControl : public ov::Behaviour {
public:
    static std::shared_ptr<TouchControl> instance;

    ov::Vec2 startPos;                // where the current touch began
    ov::Vec2 direction;               // touch position minus startPos, while moving
    bool directionChosen = false;     // the touch has ended
    ov::Ref<ov::Text> directionText;

    void Awake() override;
    void Update() override;

    static void Describe(ov::ClassBuilder<TouchControl>& c);
};
