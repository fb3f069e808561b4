// StudyPlanSettings: the settings panel's exam date and daily goal. Its labels
// show the stored values (or the defaults); the buttons move the date by days
// (never before today) and the goal by steps, each change stored at once.
#pragma once
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class StudyPlanSettings : public ov::Behaviour {
public:
    ov::Ref<ov::Text> dateLabel;
    ov::Ref<ov::Text> goalLabel;

    void Start() override;
    void moveExamDate(int days);
    void changeGoal(int by);

    static void Describe(ov::ClassBuilder<StudyPlanSettings>& c);

private:
    void show();
};
