// QuestionCardLayout: gives the question label of the test screen's card all the
// room the question picture leaves. With the picture shown the label ends a gap
// above it; without it the label runs down to the card's bottom padding. It sits
// on the card and arranges it every frame, so whichever step shows or hides the
// picture needs to know nothing about the layout.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class QuestionCardLayout : public ov::Behaviour {
public:
    ov::Ref<ov::GameObject> text;      // label anchored to the card's top edge; its top stays put
    ov::Ref<ov::GameObject> picture;   // the question picture inside the same card
    float gap = 16;                    // between the label and a shown picture
    float padding = 24;                // between the label and the card's bottom

    void Start() override { Arrange(); }
    void Update() override { Arrange(); }
    void Arrange();

    static void Describe(ov::ClassBuilder<QuestionCardLayout>& c);
};
