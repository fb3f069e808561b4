// The statistics subsystem's components. The store itself (stats_store.h) is a
// plain module with no component; the statistics screen's component registers here.
#include "stats/register.h"

#include "platform/engine/reflection.h"
#include "stats/istatistik.h"

void RegisterStatsComponents() {
    ov::Reflection::Register<Istatistik>("Istatistik");
}
