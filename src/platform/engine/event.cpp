// Bindable events.
#include "event.h"

namespace ov {

void BindableEvent::AddListener(std::function<void()> fn, std::string description) {
    calls_.push_back({std::move(fn), std::move(description)});
}

void BindableEvent::Invoke() const {
    auto copy = calls_;   // a handler may change the list
    for (auto& c : copy)
        if (c.fn) c.fn();
}

}  // namespace ov
