#pragma once
// Frame time of the running engine.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;  // scaled game time since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;  // also counts time spent paused
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    uint64_t frameCount = 0;
};

// Reads the current engine's frame time.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float timeScale();
    static void SetTimeScale(float s);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static uint64_t frameCount();
    static TimeState& state();
};

}  // namespace engine
