// MistakesEntry: the main menu's way into the mistakes drill ("Yanlışlarım").
// When its screen starts it checks the remembered mistakes against the bank and
// shows their count on its label, or "Henüz Yok" when there are none; opening
// writes the drill's `Unite` code and asks the ratio selector for the test
// screen of the display. With no mistakes it opens nothing.
#pragma once
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class MistakesEntry : public ov::Behaviour {
public:
    ov::Ref<ov::Text> label;   // the entry button's label
    int count = 0;             // mistakes left after the check

    void Start() override;
    void open();

    static void Describe(ov::ClassBuilder<MistakesEntry>& c);
};
