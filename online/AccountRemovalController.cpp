#include "online/AccountRemovalController.h"

#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "services/analytics/FirebaseManager.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"

bool AccountRemovalController::ApplyFlag() { return engine::Settings::GetInt(ApplyFlagKey, 0) == 1; }

void AccountRemovalController::ApplyFlag(bool value) {
    engine::Settings::SetInt(ApplyFlagKey, value ? 1 : 0);
    // A failed write is logged by the store and saved again on pause and quit.
    (void)engine::Settings::Save();
}

void AccountRemovalController::DeleteAllData() {
    engine::Settings::DeleteAll();
    (void)engine::Settings::Save();  // logged by the store on failure

    SaveData* saveData = SaveData::instance.get();
    ORMAccess* orm = saveData ? saveData->oRMAccess.get() : nullptr;
    if (!orm) orm = engine::FindObjectOfType<ORMAccess>();
    if (orm) orm->DeleteAll();
    FirebaseManager::ResetAnalyticsData();
    Removed = true;

    // The record in memory belongs to the removed account: read the reset one in its place.
    if (saveData) {
        Global::deviceId.clear();
        saveData->data = SaveData::Data{};
        saveData->LoadCat();
        saveData->Load();
    }
}
