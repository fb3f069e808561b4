// Waiting routines: C++20 coroutines started by a Behaviour and advanced by the
// frame loop. A routine runs at once up to its first wait, then resumes in the
// frame step its wait belongs to:
//   co_await ov::WaitForSeconds{s}          engine time (follows the time scale)
//   co_await ov::WaitForSecondsRealtime{s}  real time (ignores the time scale)
//   co_await ov::WaitForNextFrame{}         the next frame's routine step
//   co_await ov::WaitForEndOfFrame{}        after this frame has been drawn
// A routine stops when its owner's object is destroyed or deactivated.
// RoutineList holds the waiting routines and resumes those that are due.
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "time.h"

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

class Behaviour;
class Component;

// The routines waiting in the loaded behaviours, in the order they started.
class RoutineList {
public:
    // Runs the routine up to its first wait; keeps it when it waits.
    void Start(Behaviour& owner, Routine routine);
    void Stop(const Behaviour& owner);
    // Resumes the routines due at `clock`: those waiting for the end of the frame
    // when endOfFrame, every other wait otherwise. Routines started meanwhile wait
    // for the next pass.
    void RunDue(bool endOfFrame, const Clock& clock);
    bool AnyWaitsForEndOfFrame() const;
    // Real seconds until the first wait is over (0 for one waiting for a frame;
    // infinity when none waits, or only on engine time with the time stopped).
    double SecondsUntilNextDue(const Clock& clock) const;
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<Component> owner;
        Routine routine;
    };
    std::vector<Entry> entries_;
};

}  // namespace ov
