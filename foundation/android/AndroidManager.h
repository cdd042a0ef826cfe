#pragma once
// The run-long Android managers: the newer one keeps the screen awake and holds the shared key guard
// of AndroidButton; the older one is only the persistent instance.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/input/input.h"
#include "foundation/core/DontDestroyAndroidSingleton.h"
#include "foundation/core/Singleton.h"

namespace Brightvale::Android {

class AndroidManager : public Brightvale::Runtime::Singleton::DontDestroyAndroidSingleton<AndroidManager> {
    ENGINE_COMPONENT(AndroidManager)
public:
    static inline const std::string PluginPackage = "com.brightvale.engineplugin";
    static constexpr float WaitTime = 1.0f;
    // The shared guard: seconds of real frame time counted by the calls of AndroidButton.
    static inline float waitTime = 0;

    // The screen never dims or sleeps while the app runs.
    void OnFirstFrame() override;

    // True when `key` is held in this frame on Android and a second has passed since the last true;
    // the second counts only while something calls this every frame.
    static bool AndroidButton(engine::input::Key key);

private:
    ENGINE_STATIC_RESET_MEMBER([] { waitTime = 0; });
};

}  // namespace Brightvale::Android

namespace Brivo::Android {

class AndroidManager : public Brivo::SingletonDontDestroy<AndroidManager> {
    ENGINE_COMPONENT(AndroidManager)
};

}  // namespace Brivo::Android
