#pragma once
// The title screen's exit window: Show opens it, its Yes button quits the app through the main manager.
#include "engine/core/engine.h"
#include "foundation/ui/MessageWindow.h"

namespace Brivo::Android {

class AndroidButtonDialogQuit : public engine::Behaviour {
    ENGINE_COMPONENT(AndroidButtonDialogQuit)
public:
    engine::Ref<MessageWindow> window;

    void Show();
    // Bound to the window's Yes button in the scene.
    virtual void Positive();

    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("Show", &AndroidButtonDialogQuit::Show);
        t.Add("Positive", &AndroidButtonDialogQuit::Positive);
    }
};

class AndroidButtonDialogQuitCustom : public AndroidButtonDialogQuit {
    ENGINE_COMPONENT(AndroidButtonDialogQuitCustom)
public:
    void Positive() override;
};

}  // namespace Brivo::Android
