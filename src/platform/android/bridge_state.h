// The bridge's one state: which packages map to desktop programs, which are
// faked as installed, the faults tests switch on, and the record of started
// activities. Internal to ov_android; callers use the bridge objects and the
// functions of desktop_apps.h and testing.h.
#pragma once
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/android/activity.h"
#include "platform/android/testing.h"

namespace ov::android::detail {

struct BridgeState {
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> desktopPrograms;   // package -> argv
    std::set<std::string> fakeInstalled;
    bool activityPresent = true;
    testing::PackageManagerFault packageManagerFault = testing::PackageManagerFault::None;
    std::vector<StartedActivity> started;
};

BridgeState& State();

}  // namespace ov::android::detail
