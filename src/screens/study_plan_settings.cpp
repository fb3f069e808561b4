// StudyPlanSettings: the exam date and the daily goal on the settings panel.
#include "screens/study_plan_settings.h"

#include <algorithm>

#include "stats/review_day.h"
#include "stats/review_words.h"
#include "stats/study_plan.h"

void StudyPlanSettings::Start() {
    show();
}

void StudyPlanSettings::moveExamDate(int days) {
    const int today = ovelta::review::Today();
    ovelta::plan::SetExamDay(std::max(today, ovelta::plan::ExamDay(today) + days));
    show();
}

void StudyPlanSettings::changeGoal(int by) {
    ovelta::plan::SetGoal(ovelta::plan::Goal() + by);
    show();
}

void StudyPlanSettings::show() {
    if (dateLabel) dateLabel->text = ovelta::review::ExamDateLine(ovelta::plan::ExamDay(ovelta::review::Today()));
    if (goalLabel) goalLabel->text = ovelta::review::GoalLine(ovelta::plan::Goal());
}

void StudyPlanSettings::Describe(ov::ClassBuilder<StudyPlanSettings>& c) {
    c.field("dateLabel", &StudyPlanSettings::dateLabel).field("goalLabel", &StudyPlanSettings::goalLabel);
    c.op("moveExamDate", &StudyPlanSettings::moveExamDate).op("changeGoal", &StudyPlanSettings::changeGoal);
}
