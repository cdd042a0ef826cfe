#pragma once
// The blocking overlay shown while the app waits on something outside it (an ad opening, an account
// removal). It drops by itself after its time-out of real time, so a lost answer cannot lock the
// player out.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class LoadingManager : public engine::Behaviour {
    ENGINE_COMPONENT(LoadingManager)
public:
    // ---- Scene field: the overlay shown and hidden.
    engine::Ref<engine::GameObject> loadingObj;

    // Seconds of real time the current opening may last; -1 for no limit.
    float timeout = 5.0f;
    // Real time since the overlay was opened.
    float timeoutTimer = 0.0f;
    bool isLoading = false;

    // Act on the registered overlay; nothing while none is registered (before its first frame, or
    // once its scene is gone). Called from another thread (an ad callback), the call is posted to
    // the main thread and runs at the start of the next frame.
    static void Open(float timeOut);
    static void Close();

    // A second opening while shown restarts the time-out with the new value.
    void _Open(float timeOut);
    void _Close();

    // Registers this overlay: the one whose first frame came last is the instance.
    void OnFirstFrame() override;
    // The time-out, on unscaled time, so it runs out also while the game is paused.
    void OnFrame() override;

private:
    static inline engine::Ref<LoadingManager> instance;
    static inline const engine::detail::StaticResetRegistrar resetInstance_{[] { instance = nullptr; }};
};
