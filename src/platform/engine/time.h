// Frame time as the components see it. Engine time follows the time scale; real
// time does not.
#pragma once

namespace ov::Time {
    float deltaTime();              // scaled seconds of the current frame
    float unscaledDeltaTime();      // real seconds of the current frame
    double time();                  // engine seconds since start (scaled)
    double realtimeSinceStartup();  // real seconds since start
    float timeScale();
    void setTimeScale(float scale);
    long long frameCount();
}
