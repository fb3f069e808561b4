// The current Android activity, as the app's launcher code reaches it:
// currentActivity() -> getPackageManager() -> getLaunchIntentForPackage(name)
// -> startActivity(intent). Each step fails the way Android does, with the
// exceptions of exceptions.h. A default-constructed activity is null.
#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/android/intent.h"
#include "platform/android/package_manager.h"

namespace ov::android {

class Activity {
public:
    Activity() = default;   // the null activity

    bool IsNull() const { return !valid_; }
    explicit operator bool() const { return valid_; }

    // The package manager, or a null one when the system answers with none.
    // Throws NullObjectException on the null activity, AndroidException when the
    // request fails.
    PackageManager getPackageManager() const;

    // Starts the app of a launch intent. On the desktop a mapped program is
    // spawned (argv, no shell) and a fake installed app is only recorded.
    // Throws NullObjectException for the null activity or a null intent, and
    // ActivityNotFoundException when the program cannot be started.
    void startActivity(const Intent& intent) const;

private:
    friend Activity currentActivity();
    explicit Activity(bool valid) : valid_(valid) {}
    bool valid_ = false;
};

// The activity the app runs in (the engine player's "currentActivity"); null
// when there is none.
Activity currentActivity();

// One successful startActivity: the package, the program run for it (empty for a
// fake installed app) and its process id (0 when nothing ran).
struct StartedActivity {
    std::string package;
    std::vector<std::string> program;
    pid_t pid = 0;
};

// Activities started since the previous call, oldest first (tests, headless host).
std::vector<StartedActivity> TakeStartedActivities();

}  // namespace ov::android
