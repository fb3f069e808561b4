// Test hooks of the Android bridge: fake installed packages and the failures
// before a launch (no current activity, a package manager that is empty or
// whose request fails). Reset() restores the desktop's normal state and also
// forgets the desktop program table.
#pragma once
#include <string>

namespace ov::android::testing {

enum class PackageManagerFault {
    None,     // getPackageManager answers
    Empty,    // it answers with a null package manager
    Throws,   // the request fails with AndroidException
};

void InstallFake(const std::string& package);    // launches succeed and are recorded, nothing runs
void UninstallFake(const std::string& package);
void SetActivityPresent(bool present);           // false: currentActivity() is null
void SetPackageManagerFault(PackageManagerFault fault);
void Reset();

}  // namespace ov::android::testing
