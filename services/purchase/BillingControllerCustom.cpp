/*
 * Turns a buy button's click into a purchase by product name through the main manager, and copies
 * the player's user id into the shared UserId once. Without a main manager a click does nothing.
 */
#include "services/purchase/BillingControllerCustom.h"

#include "app/MainManager.h"
#include "services/purchase/StoreScreenComponents.h"
#include "storage/SaveData.h"

namespace Brivo::Android {

void BillingController::RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &BillingController::OnClick); }

void BillingControllerCustom::OnClickExecute() {
    if (MainManager* manager = MainManager::instance.get())
        manager->Purchase(BillingProductIdName(billingProductId), true, nullptr);
}

void BillingControllerCustom::OnLateFrame() {
    if (!lateUpdate) return;
    // Cleared before the save is looked up: if there is none on this frame, UserId keeps its value
    // and no later frame tries again.
    lateUpdate = false;
    if (SaveData* save = SaveData::instance.get()) UserId = save->data.user_id;
}

void BillingControllerCustom::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnClick", &BillingControllerCustom::OnClick);
}

}  // namespace Brivo::Android
