#pragma once
// Commands to the plug-in's activity; only "OnDestroy" is sent, when the component is removed.
#include "engine/core/engine.h"
#include "foundation/core/DontDestroyAndroidSingleton.h"

namespace Brightvale::Android {

class AndroidCommandManager
    : public Brightvale::Runtime::Singleton::DontDestroyAndroidSingleton<AndroidCommandManager> {
    ENGINE_COMPONENT(AndroidCommandManager)
public:
    void OnRemoved() override { Command("OnDestroy"); }
    void Exit() { Command("Exit"); }
    void KillProcess() { Command("KillProcess"); }
    void OnPause() { Command("OnPause"); }

private:
    static void Command(const char* method);
};

}  // namespace Brightvale::Android
