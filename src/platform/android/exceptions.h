// The failures of calls into the Android side, as C++ exceptions. what() is the
// message a caller logs; each names the call that failed and why.
#pragma once
#include <stdexcept>
#include <string>

namespace ov::android {

// Any failed call on the Android side (the bridge's own faults included).
class AndroidException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A call on a null object, or a null argument where an object is required:
// e.g. startActivity with the null intent of a package that is not installed.
class NullObjectException : public AndroidException {
public:
    using AndroidException::AndroidException;
};

// startActivity found nothing that can run the intent: on the desktop, the
// program a package maps to is missing or cannot be started.
class ActivityNotFoundException : public AndroidException {
public:
    using AndroidException::AndroidException;
};

}  // namespace ov::android
