// The hand-over queue: any thread posts, the main loop runs the batch queued before
// RunPending started. The lock is not held while actions run, so an action may post
// again (it runs next frame). An action that throws is logged and the batch goes on.
#include "platform/engine/hand_over.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace ov::HandOver {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void Post(std::function<void()> action) {
    if (!action) return;
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(action));
}

void RunPending() {
    std::vector<std::function<void()>> batch;
    {
        auto& q = TheQueue();
        std::lock_guard lock(q.mutex);
        batch.swap(q.pending);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Warning(std::string("hand-over: a queued action threw: ") + e.what());
        } catch (...) {
            Log::Warning("hand-over: a queued action threw a non-standard exception");
        }
    }
}

void Clear() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
}

}  // namespace ov::HandOver
