// ReviewEntry: the due count on the main menu's entry, the plan's line and the way into the review.
#include "screens/review_entry.h"

#include "bank/test_choice.h"
#include "platform/engine/log.h"
#include "screens/screen_ratio_selector.h"
#include "stats/review_day.h"
#include "stats/review_schedule.h"
#include "stats/review_words.h"
#include "stats/study_plan.h"

void ReviewEntry::Start() {
    const int today = ovelta::review::Today();
    count = ovelta::review::CheckDue(today);
    if (label) label->text = ovelta::review::EntryLabel(count);
    if (planLabel)
        planLabel->text = ovelta::review::PlanLine(today, ovelta::plan::ExamDay(today),
                                                   ovelta::plan::SolvedOn(today), ovelta::plan::Goal());
}

void ReviewEntry::open() {
    if (count <= 0) return;
    ov::bank::WriteChoice(ov::bank::TestChoice::Review());
    if (ScreenRatioSelector::instance) ScreenRatioSelector::instance->loadTestScene();
    else ov::Log::Warning("ReviewEntry.open: no ScreenRatioSelector has woken; nothing is loaded");
}

void ReviewEntry::Describe(ov::ClassBuilder<ReviewEntry>& c) {
    c.field("label", &ReviewEntry::label).field("planLabel", &ReviewEntry::planLabel).field("count", &ReviewEntry::count);
    c.op("open", &ReviewEntry::open);
}
