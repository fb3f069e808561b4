// The package manager of the current activity: answers which packages can be
// launched. On the desktop no Android package is installed; a package is
// launchable only when the desktop program table maps it to a program, or when
// a test fakes it as installed. A default-constructed manager is null.
#pragma once
#include <string>

#include "platform/android/intent.h"

namespace ov::android {

class PackageManager {
public:
    PackageManager() = default;   // the null package manager

    bool IsNull() const { return !valid_; }
    explicit operator bool() const { return valid_; }

    // The launch intent of packageName, or a null intent when it is not installed
    // (the empty name included). Throws NullObjectException on the null manager.
    Intent getLaunchIntentForPackage(const std::string& packageName) const;

private:
    friend class Activity;
    explicit PackageManager(bool valid) : valid_(valid) {}
    bool valid_ = false;
};

}  // namespace ov::android
