#pragma once
// The few process-wide values.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

// The current scene's sub-screen switcher.
class SceneManager;

class Global : public engine::Behaviour {
    ENGINE_COMPONENT(Global)
public:
    // A component of the run, set by the save state to itself.
    static inline engine::Ref<engine::Behaviour> mono;
    static inline engine::Ref<SceneManager> scene;
    // Empty on a fresh install until the game server issues one.
    static inline std::string deviceId;
    static inline std::string country;

private:
    static inline const engine::detail::StaticResetRegistrar resetStatics_{[] {
        mono = nullptr;
        scene = nullptr;
        deviceId.clear();
        country.clear();
    }};
};
