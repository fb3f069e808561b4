// A bindable event: the list of calls chosen in the scene file (or added by code),
// raised without arguments, in order.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ov {

class BindableEvent {
public:
    struct Call {
        std::function<void()> fn;
        std::string description;   // "Target/Path: Class.Op(arg)" for the driver's dump
    };
    void AddListener(std::function<void()> fn, std::string description = "code");
    void RemoveAllListeners() { calls_.clear(); }
    void Invoke() const;
    size_t size() const { return calls_.size(); }
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
};

}  // namespace ov
