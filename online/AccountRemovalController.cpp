/*
 * Runs an account removal from the confirmation window through the server request to the wipe of
 * local data. OpenConfirm and OnFrame time how long the confirmation has been visible, and
 * RemoveAccount refuses to act until that is long enough. It then sets the stored pending flag and
 * sends the request, whose callbacks lead to SuccessRemove or FailRemove. A failure clears the
 * flag, while a success leaves that to DeleteAllData, which erases the flag with the other
 * settings.
 */
#include "online/AccountRemovalController.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "app/MainManager.h"
#include "engine/store/store.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/LoadingManager.h"
#include "foundation/ui/MessageWindow.h"
#include "services/analytics/FirebaseManager.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"

namespace {

using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;

constexpr float kLoadingTimeOut = 30.0f;

}  // namespace

bool AccountRemovalController::ApplyFlag() { return engine::Settings::GetInt(ApplyFlagKey, 0) == 1; }

void AccountRemovalController::ApplyFlag(bool value) {
    engine::Settings::SetInt(ApplyFlagKey, value ? 1 : 0);
    // A failed write is logged by the store and saved again on pause and quit.
    (void)engine::Settings::Save();
}

void AccountRemovalController::OpenConfirm() {
    time = 0.0f;
    if (confirmWindow) confirmWindow->Open();
}

void AccountRemovalController::OnFrame() {
    // Time counts just while the window is really visible, and OpenConfirm restarts it from zero,
    // so an earlier opening never shortens the wait.
    if (confirmWindow && confirmWindow->GetWindowActiveInHierarchy()) time += engine::Time::deltaTime();
}

void AccountRemovalController::RemoveAccount() {
    // A press after 0.9 seconds returns here with nothing changed; one at 1.0 or later goes on.
    if (time < filterOffTime) return;
    if (applyWindow) applyWindow->Close();
    if (confirmWindow) confirmWindow->Close();
    LoadingManager::Open(kLoadingTimeOut);
    ApplyFlag(true);
    auto request = JsonManager::Create(
        URL::RemoveAccount(), Callback(this, &AccountRemovalController::OnRemoveAccountSuccess),
        Callback(this, &AccountRemovalController::OnRemoveAccountFailure),
        Callback(this, &AccountRemovalController::OnRemoveAccountFinished), {"device_id", Global::deviceId});
    if (request) {
        request->Start();
        return;
    }
    // No request object means none of the callbacks passed above will run, so the flag and the
    // loading screen are both cleared here.
    FailRemove();
    LoadingManager::Close();
}

void AccountRemovalController::SuccessRemove() {
    if (removedWindow) removedWindow->Open();
    DeleteAllData();
}

void AccountRemovalController::FailRemove() {
    if (failWindow) failWindow->Open();
    ApplyFlag(false);
}

void AccountRemovalController::Quit() { engine::Application::Quit(); }

void AccountRemovalController::OnRemoveAccountSuccess(Request* request) {
    (void)request;
    SuccessRemove();
}

void AccountRemovalController::OnRemoveAccountFailure(Request* request) {
    (void)request;
    FailRemove();
}

void AccountRemovalController::OnRemoveAccountFinished(Request* request) {
    (void)request;
    LoadingManager::Close();
}

bool AccountRemovalController::DeleteAllData() {
    SaveData* saveData = SaveData::instance.get();
    ORMAccess* orm = saveData ? saveData->oRMAccess.get() : nullptr;
    if (!orm) orm = engine::FindObjectOfType<ORMAccess>();
    // Everything below depends on this reset: returning here leaves the settings, and with them
    // the pending flag, untouched.
    if (!orm || !orm->DeleteAll()) {
        engine::Log::Error("Account removal: the user database was not reset; the removal stays pending");
        return false;
    }
    FirebaseManager::ResetAnalyticsData();
    engine::Settings::DeleteAll();
    (void)engine::Settings::Save();  // logged by the store on failure
    Removed = true;
    ++wipeCount;

    // The record in memory belongs to the removed account: read the reset one in its place.
    if (saveData) {
        // The old id and record are emptied before loading, so nothing of the removed account
        // remains where the load fills in no value.
        Global::deviceId.clear();
        saveData->data = SaveData::Data{};
        saveData->LoadCat();
        saveData->Load();
    }
    // The session so far was the removed account's: the fresh record counts its time from here.
    if (MainManager* main = MainManager::instance.get()) main->startTime = MainManager::RealSecondsSinceStartup();
    return true;
}

void AccountRemovalController::RegisterMessages(engine::MessageTable& t) {
    t.Add("OpenConfirm", &AccountRemovalController::OpenConfirm);
    t.Add("RemoveAccount", &AccountRemovalController::RemoveAccount);
    t.Add("Quit", &AccountRemovalController::Quit);
}
