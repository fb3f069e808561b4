// Launch intents and the null intent.
#include "platform/android/intent.h"

#include "platform/android/exceptions.h"

namespace ov::android {

// Builds the two kinds of intent and guards access to their contents. Launch puts the package and
// argv in one shared constant block, so copies of an intent share it. Null leaves the block absent
// and keeps only the reason, and both accessors throw when there is no block.
Intent Intent::Launch(std::string package, std::vector<std::string> program) {
    Intent intent;
    intent.data_ = std::make_shared<const Data>(Data{std::move(package), std::move(program)});
    return intent;
}

Intent Intent::Null(std::string why) {
    Intent intent;
    intent.whyNull_ = std::move(why);
    return intent;
}

const std::string& Intent::getPackage() const {
    if (!data_) throw NullObjectException("android/intent.cpp Intent::getPackage: the intent is null");
    return data_->package;
}

const std::vector<std::string>& Intent::program() const {
    if (!data_) throw NullObjectException("android/intent.cpp Intent::program: the intent is null");
    return data_->program;
}

}  // namespace ov::android
