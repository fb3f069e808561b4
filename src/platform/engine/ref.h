// Weak handles to scene objects and components. A handle turns empty when its
// object is destroyed; using an empty handle logs one warning per use site kind and
// yields a detached stand-in object, never undefined behaviour.
#pragma once
#include <memory>
#include <string>
#include <typeinfo>

namespace ov {

namespace detail {
void ReportEmptyRef(const char* typeName);
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    // True while the target exists and has not been destroyed.
    bool alive() const {
        auto p = ptr_.lock();
        return p && !p->isDestroyed();
    }
    explicit operator bool() const { return alive(); }
    // The target, or nullptr when the handle is empty.
    T* get() const { return alive() ? ptr_.lock().get() : nullptr; }
    std::shared_ptr<T> lock() const { return alive() ? ptr_.lock() : nullptr; }
    // Checked access: an empty handle logs and returns a detached stand-in.
    T* operator->() const {
        if (T* p = get()) return p;
        detail::ReportEmptyRef(typeid(T).name());
        static T standIn;
        return &standIn;
    }
    T& operator*() const { return *operator->(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }
    void reset() { ptr_.reset(); }
    bool operator==(const Ref& o) const { return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_); }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace ov
