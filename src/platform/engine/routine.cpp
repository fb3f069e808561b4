// Waiting routines: the awaitables, each recording what the routine waits for,
// and the list that resumes the routines whose wait is over.
#include "routine.h"

#include <algorithm>
#include <limits>

#include "component.h"
#include "engine.h"
#include "log.h"

namespace ov {

void Routine::promise_type::unhandled_exception() {
    // Rethrowing is the way to sort the current exception by type. Returning normally lets the
    // coroutine reach its final suspend, so done() turns true and RunDue drops it; the error does
    // not reach the frame loop.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Warning(std::string("a waiting routine stopped on an error: ") + e.what());
    } catch (...) {
        Log::Warning("a waiting routine stopped on an unknown error");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    kind = WaitKind::EngineTime;
    // The deadline is absolute: a wait of 2 seconds begun at time 10 is over at 12.
    until = Engine::Get().clock().time + w.seconds;
    frame = Engine::Get().clock().frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    kind = WaitKind::RealTime;
    until = Engine::Get().clock().realtime + w.seconds;
    frame = Engine::Get().clock().frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame) {
    kind = WaitKind::NextFrame;
    // Recording the frame keeps the routine from resuming again within the same frame, since
    // RunDue asks for a later frame number.
    frame = Engine::Get().clock().frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    kind = WaitKind::EndOfFrame;
    frame = Engine::Get().clock().frame;
    // This wait ends only in the end-of-frame pass, so the routine asks for a draw itself.
    Engine::Get().RequestDraw();
    return {};
}

namespace {
// Absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly less than 1.0 and
// would otherwise miss a 1 second deadline by a frame.
constexpr double kEpsilon = 1e-6;
}  // namespace

// The list holds the owner weakly, so a waiting routine does not keep it alive. A routine that
// finishes without waiting is destroyed on return and never listed.
void RoutineList::Start(Behaviour& owner, Routine routine) {
    if (routine.done()) return;
    routine.handle().resume();   // runs up to its first wait
    if (routine.done()) return;
    entries_.push_back({owner.weak_from_this(), std::move(routine)});
}

void RoutineList::Stop(const Behaviour& owner) {
    for (auto& r : entries_) {
        auto o = r.owner.lock();
        // Resets the routine but leaves the entry in place, so the indices of a RunDue pass stay
        // valid; RunDue erases it later.
        if (o.get() == &owner) r.routine.reset();
    }
}

void RoutineList::RunDue(bool endOfFrame, const Clock& clock) {
    // Fixing the count first leaves routines started during this pass for the next one. The second
    // test in the loop covers a list that got shorter meanwhile.
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        auto& entry = entries_[i];
        if (entry.routine.done()) continue;
        auto owner = entry.owner.lock();
        // A deactivated owner ends the routine for good; activating the object again does not
        // bring it back.
        if (!owner || owner->isDestroyed() || !owner->gameObject().activeInHierarchy()) {
            entry.routine.reset();
            continue;
        }
        auto& p = entry.routine.handle().promise();
        bool due = false;
        switch (p.kind) {
            case WaitKind::EndOfFrame: due = endOfFrame; break;
            case WaitKind::NextFrame: due = !endOfFrame && clock.frame > p.frame; break;
            case WaitKind::EngineTime: due = !endOfFrame && clock.time + kEpsilon >= p.until; break;
            case WaitKind::RealTime: due = !endOfFrame && clock.realtime + kEpsilon >= p.until; break;
            case WaitKind::None: due = !endOfFrame; break;
        }
        if (!due) continue;
        Routine::Handle h = entry.routine.handle();
        h.resume();   // may push new routines: `entry` may dangle after this
    }
    // Erasing waits until the loop is over, because removing entries inside it would shift those
    // not yet visited.
    std::erase_if(entries_, [](const Entry& r) { return r.routine.done(); });
}

double RoutineList::SecondsUntilNextDue(const Clock& clock) const {
    double next = std::numeric_limits<double>::infinity();
    for (const Entry& entry : entries_) {
        if (entry.routine.done()) continue;
        const auto& p = entry.routine.handle().promise();
        double in = 0;
        // Waits for a frame keep 0. Engine time is converted to real time: 2 engine seconds left
        // at time scale 0.5 are 4 real seconds. An overdue wait is raised to 0 below.
        if (p.kind == WaitKind::RealTime) in = p.until - clock.realtime;
        else if (p.kind == WaitKind::EngineTime)
            in = clock.timeScale > 0 ? (p.until - clock.time) / clock.timeScale : std::numeric_limits<double>::infinity();
        next = std::min(next, std::max(0.0, in));
    }
    return next;
}

bool RoutineList::AnyWaitsForEndOfFrame() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& r) {
        // done() has to be tested first, because a stopped routine has a null handle and so no
        // promise to read.
        return !r.routine.done() && r.routine.handle().promise().kind == WaitKind::EndOfFrame;
    });
}

}  // namespace ov
