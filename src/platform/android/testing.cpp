// Test hooks of the Android bridge.
#include "platform/android/testing.h"

#include "platform/android/bridge_state.h"

namespace ov::android::testing {

// Changes the process-wide bridge state from tests, each call under the same mutex that package
// lookups take. The settings outlast the test that made them, so a test that needs a known start
// must call Reset first.
void InstallFake(const std::string& package) {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    s.fakeInstalled.insert(package);
}

void UninstallFake(const std::string& package) {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    s.fakeInstalled.erase(package);
}

void SetActivityPresent(bool present) {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    s.activityPresent = present;
}

void SetPackageManagerFault(PackageManagerFault fault) {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    s.packageManagerFault = fault;
}

// Everything is restored under one lock, so no other holder of the mutex sees a half-reset state.
void Reset() {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    s.desktopPrograms.clear();
    s.fakeInstalled.clear();
    s.activityPresent = true;
    s.packageManagerFault = PackageManagerFault::None;
    s.started.clear();
}

}  // namespace ov::android::testing
