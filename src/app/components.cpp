// The app's component registry: one call per subsystem folder. Each registry is
// included plainly, so a missing one fails the build instead of dropping its
// components until a scene names them.
#include "components.h"

#include "ads/register.h"
#include "exam/register.h"
#include "practice/register.h"
#include "screens/register.h"
#include "social/register.h"
#include "stats/register.h"

namespace ovelta {

std::vector<void (*)()> AppComponentRegistries() {
    return {RegisterStatsComponents, RegisterPracticeComponents, RegisterExamComponents,
            RegisterScreensComponents, RegisterAdsComponents, RegisterSocialComponents};
}

void RegisterAppComponents() {
    for (auto registry : AppComponentRegistries()) registry();
}

}  // namespace ovelta
