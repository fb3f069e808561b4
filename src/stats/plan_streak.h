// PlanStreak: the statistics screen's line of the days in a row with the daily
// goal met (study_plan.h), filled when the screen starts.
#pragma once
#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class PlanStreak : public ov::Behaviour {
public:
    ov::Ref<ov::Text> label;

    void Start() override;

    static void Describe(ov::ClassBuilder<PlanStreak>& c);
};
