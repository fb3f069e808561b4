// Frame time as the components see it, and the engine's clock behind it. Engine
// time follows the time scale; real time does not.
#pragma once

namespace ov {

// The frame clock: advanced once at the start of every frame.
struct Clock {
    double time = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    long long frame = 0;

    // One frame of `realDt` real seconds.
    void Advance(double realDt) {
        frame++;
        unscaledDeltaTime = float(realDt);
        deltaTime = float(realDt * timeScale);
        realtime += realDt;
        time += realDt * timeScale;
    }
};

}  // namespace ov

namespace ov::Time {
    float deltaTime();              // scaled seconds of the current frame
    float unscaledDeltaTime();      // real seconds of the current frame
    double time();                  // engine seconds since start (scaled)
    double realtimeSinceStartup();  // real seconds since start
    float timeScale();
    void setTimeScale(float scale);
    long long frameCount();
}
