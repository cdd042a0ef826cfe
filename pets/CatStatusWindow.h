#pragma once
// A dog's profile. The window comes with the profile.
#include "engine/core/engine.h"

class CatIcon;
class MessageWindow;

class CatStatusWindow : public engine::Behaviour {
    ENGINE_COMPONENT(CatStatusWindow)
public:
    // The profile's window; the dog list reads whether it is open.
    engine::Ref<MessageWindow> catStatusWindow;
    void Open(int catNo, int identityNo, float scale, CatIcon* icon) {
        (void)catNo, (void)identityNo, (void)scale, (void)icon;
    }
};
