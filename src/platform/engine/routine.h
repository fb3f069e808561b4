// Waiting routines: C++20 coroutines started by a Behaviour and advanced by the
// frame loop. A routine runs at once up to its first wait, then resumes in the
// frame step its wait belongs to:
//   co_await ov::WaitForSeconds{s}          engine time (follows the time scale)
//   co_await ov::WaitForSecondsRealtime{s}  real time (ignores the time scale)
//   co_await ov::WaitForNextFrame{}         the next frame's routine step
//   co_await ov::WaitForEndOfFrame{}        after this frame has been drawn
// A routine stops when its owner's object is destroyed or deactivated.
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace ov {

struct WaitForSeconds { double seconds; };
struct WaitForSecondsRealtime { double seconds; };
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};

enum class WaitKind { None, EngineTime, RealTime, NextFrame, EndOfFrame };

class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0;       // engine or real time, by kind
        long long frame = 0;    // frame number when the wait began
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitForNextFrame);
        std::suspend_always await_transform(WaitForEndOfFrame);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

private:
    Handle handle_;
};

}  // namespace ov
