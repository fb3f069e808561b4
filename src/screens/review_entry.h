// ReviewEntry: the main menu's way into the day's review ("Günün Tekrarı") and
// the study plan's line. When its screen starts it checks the due questions
// against the bank and shows their count on its label, or "Bugün tekrar yok",
// and the plan label shows the days left to the exam and today's solved
// questions against the daily goal. Opening writes the review's `Unite` code and
// asks the ratio selector for the test screen of the display; with nothing due
// it opens nothing.
#pragma once
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class ReviewEntry : public ov::Behaviour {
public:
    ov::Ref<ov::Text> label;       // the entry button's label
    ov::Ref<ov::Text> planLabel;   // days left and today's progress; optional
    int count = 0;                 // questions due today after the check

    void Start() override;
    void open();

    static void Describe(ov::ClassBuilder<ReviewEntry>& c);
};
