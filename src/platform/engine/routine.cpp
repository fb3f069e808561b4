// The awaitables of waiting routines: each records what the routine waits for;
// the engine's frame loop decides when to resume it.
#include "routine.h"

#include "engine.h"
#include "log.h"

namespace ov {

void Routine::promise_type::unhandled_exception() {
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
    until = Engine::Get().clock.time + w.seconds;
    frame = Engine::Get().clock.frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    kind = WaitKind::RealTime;
    until = Engine::Get().clock.realtime + w.seconds;
    frame = Engine::Get().clock.frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame) {
    kind = WaitKind::NextFrame;
    frame = Engine::Get().clock.frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    kind = WaitKind::EndOfFrame;
    frame = Engine::Get().clock.frame;
    Engine::Get().RequestDraw();
    return {};
}

}  // namespace ov
