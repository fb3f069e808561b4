// The statistics subsystem's components. The store itself (stats_store.h) is a
// plain module with no component; the statistics screen's components register here.
#include "stats/register.h"

#include "platform/engine/reflection.h"
#include "stats/istatistik.h"
#include "stats/past_tests_list.h"
#include "stats/plan_streak.h"
#include "stats/progress_chart.h"

void RegisterStatsComponents() {
    ov::Reflection::Register<Istatistik>("Istatistik");
    ov::Reflection::Register<ProgressChart>("ProgressChart");
    ov::Reflection::Register<PastTestsList>("PastTestsList");
    ov::Reflection::Register<PlanStreak>("PlanStreak");
}
