// Launch intents: a fake installed package first, then the desktop program table.
#include "platform/android/package_manager.h"

#include "platform/android/bridge_state.h"
#include "platform/android/exceptions.h"

namespace ov::android {

// Turns a package name into a launch intent by searching the shared bridge state under its mutex.
// Fakes are tried before the program table, so a package in both gets an intent with an empty
// argv. The argv is copied into the intent, so later changes to the table do not reach it.
Intent PackageManager::getLaunchIntentForPackage(const std::string& packageName) const {
    if (!valid_) {
        throw NullObjectException(
            "android/package_manager.cpp getLaunchIntentForPackage(\"" + packageName +
            "\"): the package manager is null");
    }
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    // An empty name skips both lookups, so it stays uninstalled even after InstallFake("").
    if (!packageName.empty()) {
        if (s.fakeInstalled.count(packageName)) return Intent::Launch(packageName, {});
        if (auto it = s.desktopPrograms.find(packageName); it != s.desktopPrograms.end()) {
            return Intent::Launch(packageName, it->second);
        }
    }
    return Intent::Null("no launch intent for package \"" + packageName + "\": it is not installed");
}

}  // namespace ov::android
