#pragma once
// The title screen: its sprites in the player's language, the more-apps button of the platform, and
// the exit window on the back key.
#include "engine/core/engine.h"
#include "foundation/android/AndroidButtonDialogQuit.h"

class TitleManager : public engine::Behaviour {
    ENGINE_COMPONENT(TitleManager)
public:
    engine::Ref<Brivo::Android::AndroidButtonDialogQuit> exitDialog;
    engine::Ref<engine::GameObject> androidMoreButton;
    engine::Ref<engine::GameObject> iOSMoreButton;

    void OnFirstFrame() override;
    void OnFrame() override { UpdateAdExitDialog(); }

    void InitMoreButton();
    // The back key's release opens the exit window (already open: nothing changes).
    void UpdateAdExitDialog();
    // The start area's own call; what it starts is set in the scene.
    void TouchToStart() {}
    void Positive();

    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("TouchToStart", &TitleManager::TouchToStart);
        t.Add("Positive", &TitleManager::Positive);
    }
};
