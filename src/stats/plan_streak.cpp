// PlanStreak: the streak line of the statistics screen.
#include "stats/plan_streak.h"

#include "stats/review_day.h"
#include "stats/review_words.h"
#include "stats/study_plan.h"

void PlanStreak::Start() {
    if (label) label->text = ovelta::review::StreakLine(ovelta::plan::Streak(ovelta::review::Today()), ovelta::plan::Goal());
}

void PlanStreak::Describe(ov::ClassBuilder<PlanStreak>& c) {
    c.field("label", &PlanStreak::label);
}
