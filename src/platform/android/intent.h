// An intent that starts an app: the package it launches and, on the desktop, the
// program (argv) that stands in for it. A default-constructed intent is null,
// as the package manager's answer for a package that is not installed.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ov::android {

class Intent {
public:
    Intent() = default;   // the null intent

    // A launch intent for package; an empty program means an app faked as installed.
    static Intent Launch(std::string package, std::vector<std::string> program);
    // A null intent that remembers why it is null, for the failure message of its use.
    static Intent Null(std::string why);

    bool IsNull() const { return data_ == nullptr; }
    explicit operator bool() const { return data_ != nullptr; }

    // Throw NullObjectException on the null intent.
    const std::string& getPackage() const;
    const std::vector<std::string>& program() const;

    const std::string& whyNull() const { return whyNull_; }

private:
    struct Data {
        std::string package;
        std::vector<std::string> program;
    };
    std::shared_ptr<const Data> data_;
    std::string whyNull_;
};

}  // namespace ov::android
