// The current activity: its package manager and startActivity.
#include "platform/android/activity.h"

#include "platform/android/bridge_state.h"
#include "platform/android/exceptions.h"
#include "platform/engine/program_spawn.h"
#include "platform/engine/log.h"

namespace ov::android {

// Takes the activity from the shared bridge state, hands out its package manager, starts the
// program of an intent and records each successful start until TakeStartedActivities collects it.
// An Activity carries a flag copied at creation, so it does not follow later changes of the state.
// The state's mutex is held just for short reads and writes, not while a program is spawned.
Activity currentActivity() {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    return Activity(s.activityPresent);
}

PackageManager Activity::getPackageManager() const {
    if (!valid_) {
        throw NullObjectException("android/activity.cpp getPackageManager: the activity is null");
    }
    // The fault is copied out in its own scope, so the lock is released before the switch and any
    // throw.
    testing::PackageManagerFault fault;
    {
        auto& s = detail::State();
        std::lock_guard lock(s.mutex);
        fault = s.packageManagerFault;
    }
    switch (fault) {
        case testing::PackageManagerFault::None: return PackageManager(true);
        case testing::PackageManagerFault::Empty: return PackageManager(false);
        // Leaves the switch for the throw below, where a value outside the three cases would also
        // end up.
        case testing::PackageManagerFault::Throws: break;
    }
    throw AndroidException(
        "android/activity.cpp getPackageManager: the package manager service did not answer");
}

void Activity::startActivity(const Intent& intent) const {
    if (!valid_) {
        throw NullObjectException("android/activity.cpp startActivity: the activity is null");
    }
    if (intent.IsNull()) {
        std::string message = "android/activity.cpp startActivity: the intent is null";
        if (!intent.whyNull().empty()) message += " (" + intent.whyNull() + ")";
        throw NullObjectException(message);
    }
    // The pid stays 0 when the intent names no program.
    StartedActivity started{intent.getPackage(), intent.program(), 0};
    if (!started.program.empty()) {
        std::string reason;
        started.pid = ov::SpawnProgram(started.program, reason);
        // Throwing here skips the push at the end, so a failed start is never recorded.
        if (started.pid <= 0) {
            throw ActivityNotFoundException(
                "android/activity.cpp startActivity: no activity found for package \"" +
                started.package + "\": cannot start " + started.program.front() + ": " + reason);
        }
        Log::Info("android: started \"" + started.package + "\" as " + started.program.front() +
                  " (pid " + std::to_string(started.pid) + ")");
    } else {
        Log::Info("android: started \"" + started.package + "\" (installed by a test)");
    }
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    s.started.push_back(std::move(started));
}

std::vector<StartedActivity> TakeStartedActivities() {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    std::vector<StartedActivity> out;
    // Swapping under the lock empties the record as it is read, so each start is returned once.
    out.swap(s.started);
    return out;
}

}  // namespace ov::android
