// Kapak: the cover of the entry screen. Five real seconds after the screen
// starts it swaps the tap hint for the loading panel, and two seconds later asks
// the ratio selector for the main menu.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class Kapak : public ov::Behaviour {
public:
    ov::Ref<ov::GameObject> loadingPanel;    // shown once the first wait is over
    ov::Ref<ov::GameObject> tapScreenText;   // the tap hint, hidden at the same moment

    void Start() override;

    static void Describe(ov::ClassBuilder<Kapak>& c);

private:
    ov::Routine BekleBiraz();
};
