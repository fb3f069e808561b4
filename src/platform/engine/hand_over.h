// Thread-safe hand-over queue: actions queued from any thread run on the main
// loop at the start of the next frame, in the order they were queued.
#pragma once
#include <functional>

namespace ov::HandOver {
    void Post(std::function<void()> action);
    // Main loop only: runs everything queued so far (actions queued while running wait a frame).
    void RunPending();
    void Clear();
}
