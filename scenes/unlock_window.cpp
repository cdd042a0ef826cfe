// The unlock notices' pop-up. Positions, sizes and sprites are sample values.
#include "scenes/unlock_window.h"

#include "economy/UnlockManager.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
using namespace parts;

// Parts are filled into the component's fields, so an object that already carries an UnlockManager
// keeps that component but points at the new widgets.
UnlockManager* BuildUnlockWindow(engine::GameObject* unlockObject, int depth, bool titleSprite) {
    auto* unlock = unlockObject->GetComponent<UnlockManager>();
    if (!unlock) unlock = unlockObject->AddComponent<UnlockManager>();
    // Filled by MakeWindow; the widgets below hang under it, while "Close" is sent to the window's
    // own object.
    engine::GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(unlockObject, "UnlockWindow", depth, 420, 380, &body);
    unlock->unlockWindow = window;
    // Without the title picture the field keeps the value it had.
    if (titleSprite) unlock->unlockTitleSprite = MakeSprite(body, "TitleSprite", "tx_achieve", 240, 60, 3, {0, 150, 0});
    unlock->unlockItemName = MakeLabel(body, "ItemName", "", 28, 3, {0, 100, 0}, 380);
    unlock->unlockItemSprite = MakeSprite(body, "ItemSprite", "cat_face", 96, 96, 3, {0, 20, 0});
    // The width comes from the component's own constant, so label and component agree on one
    // number.
    unlock->unlockPowerText = MakeLabel(body, "PowerText", "", 22, 3, {0, -60, 0}, UnlockManager::PowerTextWidth);
    unlock->unlockPowerText->SetMultiLine(true);
    engine::ui::Button* ok = MakeButton(body, "OkButton", "btn_ok", "OK", 160, 56, 4, {0, -140, 0});
    ok->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));
    unlock->okButton = ok->gameObject();
    engine::ui::Button* stroke = MakeButton(body, "StrokeButton", "btn_menu", "STROKE", 160, 56, 4, {100, -140, 0});
    // "GoCage" goes to the object that holds the component, not to the window.
    Bind(stroke->gameObject(), unlockObject, "GoCage");
    stroke->gameObject()->SetActive(false);
    unlock->strokeButton = stroke->gameObject();
    return unlock;
}

}  // namespace scenes
