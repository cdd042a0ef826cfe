#pragma once
// The player-name window.
#include "engine/core/engine.h"

class NameInputWindow : public engine::Behaviour {
    ENGINE_COMPONENT(NameInputWindow)
public:
    // Opens with the saved user name in its input field and the random-name button hidden.
    void Open() {}
    // The player has entered a name.
    static bool AlreadyNameInputFlag() { return false; }
};
