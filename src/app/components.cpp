// The app's component registry: one call per subsystem folder.
#include "components.h"

#if __has_include("stats/register.h")
#include "stats/register.h"
#endif
#if __has_include("practice/register.h")
#include "practice/register.h"
#endif
#if __has_include("exam/register.h")
#include "exam/register.h"
#endif
#if __has_include("screens/register.h")
#include "screens/register.h"
#endif
#if __has_include("ads/register.h")
#include "ads/register.h"
#endif
#if __has_include("social/register.h")
#include "social/register.h"
#endif

namespace ovelta {

void RegisterAppComponents() {
#if __has_include("stats/register.h")
    RegisterStatsComponents();
#endif
#if __has_include("practice/register.h")
    RegisterPracticeComponents();
#endif
#if __has_include("exam/register.h")
    RegisterExamComponents();
#endif
#if __has_include("screens/register.h")
    RegisterScreensComponents();
#endif
#if __has_include("ads/register.h")
    RegisterAdsComponents();
#endif
#if __has_include("social/register.h")
    RegisterSocialComponents();
#endif
}

}  // namespace ovelta
