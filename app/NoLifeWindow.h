#pragma once
// The window that offers a way to pass the time when no life is left.
#include "engine/core/engine.h"

class NoLifeWindow : public engine::Behaviour {
    ENGINE_COMPONENT(NoLifeWindow)
public:
    // The window was shown in this run.
    static bool NoLifeFlag() { return false; }
    static void NoLifeFlag(bool value) { (void)value; }
};
