#pragma once
// The guard of a hardware-key component: after it acted, the key is ignored for `Span` seconds of
// real frame time (a game paused at time scale 0 must not leave the key dead). Android only.
#include "engine/core/application.h"
#include "engine/core/time.h"

namespace foundation::android {

inline bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

struct KeyGuard {
    static constexpr float Span = 1.0f;
    float span = 0;

    // Once a frame: runs the guard down; true (and the guard set again) when `pressed` counts now.
    bool Fire(bool pressed) {
        if (span > 0) span -= engine::Time::unscaledDeltaTime();
        if (span > 0 || !pressed) return false;
        span = Span;
        return true;
    }
    // Back from the background: the first press counts at once.
    void Reset() { span = 0; }
};

}  // namespace foundation::android
