// Weak handles to scene objects and components. A handle turns empty when its
// object is destroyed; using an empty handle logs a warning and yields a
// detached stand-in object, never undefined behaviour. A handle that a scene
// file declares (a reference field) knows its place, "TestScene1.json:
// LoadQuestion.soruYokPanel", and warns "… is empty" once for that place; other
// handles warn with their type at every use.
#pragma once
#include <memory>
#include <string>
#include <typeinfo>

namespace ov {

namespace detail {
// A reference field's place; one per text for the process's life.
struct RefSite;
const RefSite* InternRefSite(const std::string& where);
void ReportEmptyRef(const char* typeName, const RefSite* site);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()), site_(other.site()) {}
    Ref(const Ref&) = default;
    // The place stays the field's own: assigning a handle changes its target only
    // (a handle without a place takes the other's).
    Ref& operator=(const Ref& other) {
        ptr_ = other.ptr_;
        if (!site_) site_ = other.site_;
        return *this;
    }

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
        detail::ReportEmptyRef(typeid(T).name(), site_);
        static T standIn;
        return &standIn;
    }
    T& operator*() const { return *operator->(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }
    void reset() { ptr_.reset(); }
    bool operator==(const Ref& o) const { return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_); }
    // The place of the field that holds this handle (scene loading sets it).
    const detail::RefSite* site() const { return site_; }
    void setSite(const detail::RefSite* site) { site_ = site; }

private:
    std::weak_ptr<T> ptr_;
    const detail::RefSite* site_ = nullptr;
};

}  // namespace ov
