/*
 * Runs the two halves of a device change as chains of server requests. On the old device a tap
 * uploads the status, the upload's success handler asks for the takeover code, and that reply
 * fills the labels and opens the code window. On the new device both typed codes go out in one
 * request, and an accepted change forces a reload of the player's data. Each half has its own
 * flag, `load` or `execute`, set before its first request; a new way out of either chain must
 * clear it, or later taps are ignored.
 */
#include "online/DeviceChangeCode.h"

#include "app/ActiveScene.h"
#include "app/MainManager.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/Service.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "storage/SaveData.h"

namespace {

using Callback = Brightvale::Runtime::Web::Json::Callback;

// The language is asked at each call, so captions already on screen change only when Init or
// another setter runs again.
const char* ByText(const char* japanese, const char* english) {
    return MainManager::Japanese(false) ? japanese : english;
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Returns a reference, so the text for an unset field has to outlive the call; the static string
// does, and a missing field reads like one left blank.
const std::string& Typed(const engine::Ref<engine::ui::InputField>& field) {
    static const std::string kNone;
    return field ? field->value() : kNone;
}

}  // namespace

void DeviceChangeCode::Init() {
    SetText(expirationDateDesLabel, ByText("有効期限", "Expiration date"));
    for (const auto& label : changeDesLabelList) SetText(label, ByText("引き継ぎコード", "Takeover code"));
    for (const auto& label : invitaionDesLabelList) SetText(label, ByText("招待コード", "Invitation Code"));
    SetText(exampleChangeLabel, ByText("例：123456789", "e.g.：123456789"));
    SetText(exampleInvitationLabel, ByText("例：987654321", "e.g.：987654321"));
}

void DeviceChangeCode::OpenChangeWindow() {
    Init();
    if (changeWindow) changeWindow->Open();
}

void DeviceChangeCode::OpenCodeWindow() {
    if (codeWindow) codeWindow->Open();
}

// ---- Old device ----

void DeviceChangeCode::DeviceLoadChangeCode() {
    if (load) return;
    load = true;
    Init();
    MainManager* main = MainManager::instance.get();
    // Skipped while the first download is pending (or with no client): no handler would ever run,
    // so the tap fails here instead of leaving `load` set for the rest of the run.
    if (!main || !main->SaveUserStatus(Callback(this, &DeviceChangeCode::SaveUserStatusSuccess),
                                       Callback(this, &DeviceChangeCode::SaveUserStatusFailure)))
        CodeFailure();
}

// Second step of the chain: `load` stays set, because the code request takes the flag over. If
// that request cannot start, the chain ends here.
void DeviceChangeCode::SaveUserStatusSuccess(Request* request) {
    if (MainManager* main = MainManager::instance.get()) main->SaveUserStatusFinish(request);
    if (!Service::DeviceLoadChangeCode(Callback(this, &DeviceChangeCode::DeviceLoadChangeCodeSuccess),
                                       Callback(this, &DeviceChangeCode::DeviceLoadChangeCodeFailure), Callback(),
                                       Global::deviceId))
        CodeFailure();
}

void DeviceChangeCode::SaveUserStatusFailure(Request* request) {
    (void)request;
    Debug::Log("セーブ失敗");
    // The code is not requested on an old copy; the player may try again.
    CodeFailure();
}

void DeviceChangeCode::DeviceLoadChangeCodeSuccess(Request* request) {
    const ChangeCode* reply = request ? request->GetJson<ChangeCode>() : nullptr;
    // A reply lacking the code or its expiry date counts as a failure, so the window is not opened
    // with either one blank.
    if (!reply || reply->newDeviceChangeCode.empty() || reply->expirationDatetime.empty()) {
        CodeFailure();
        return;
    }
    SetText(changeCodeLabel, reply->newDeviceChangeCode);
    const SaveData* saveData = SaveData::instance.get();
    // The new device has to enter this code together with the takeover code. Without save data or
    // a registered id the label is blank.
    SetText(invitationCodeLabel, saveData ? saveData->data.resisteredId.value_or("") : std::string());
    SetText(expirationDateLabel, reply->expirationDatetime);
    OpenCodeWindow();
    load = false;
}

void DeviceChangeCode::DeviceLoadChangeCodeFailure(Request* request) {
    (void)request;
    CodeFailure();
}

// Common end of the old-device chain for a request that could not start, one that failed and an
// unusable reply. Clearing `load` lets the next tap start over from the upload.
void DeviceChangeCode::CodeFailure() {
    Debug::Log("引き継ぎコード取得失敗");
    ShowError("引き継ぎコード取得に失敗しました。", "Code acquisition failure.");
    load = false;
}

void DeviceChangeCode::ShowError(const char* japanese, const char* english) {
    SetText(errorLabel, ByText(japanese, english));
    if (errorWindow) errorWindow->Open();
}

// ---- New device ----

void DeviceChangeCode::DeviceExecuteDeviceChange() {
    if (execute) return;
    const std::string& changeCode = Typed(uiInputChangeCode);
    const std::string& invitationCode = Typed(uiInputInvitationCode);
    // Checked before `execute` is set, so a tap with a blank field changes nothing and the player
    // can go on typing.
    if (changeCode.empty() || invitationCode.empty()) return;
    execute = true;
    // The invitation code is passed before the takeover code. Both are strings, so swapping them
    // would still compile.
    if (!Service::DeviceExecuteDeviceChange(Callback(this, &DeviceChangeCode::DeviceExecuteDeviceChangeSuccess),
                                            Callback(this, &DeviceChangeCode::DeviceExecuteDeviceChangeFailure),
                                            Callback(), Global::deviceId, invitationCode, changeCode))
        DeviceExecuteDeviceChangeFailure(nullptr);
}

void DeviceChangeCode::DeviceExecuteDeviceChangeSuccess(Request* request) {
    const IsComplete* reply = request ? request->GetJson<IsComplete>() : nullptr;
    // A positive errorCode refuses the change even when isComplete is true: true with 0 reloads,
    // true with 2 reports an expired code, false with 0 reports an invalid one.
    if (!reply) {
        Debug::Log("引き継ぎ失敗");
    } else if (reply->isComplete && reply->errorCode <= 0) {
        Debug::Log("き引継ぎ成功");
        if (MainManager* main = MainManager::instance.get()) main->LoadDataForcing();
        // From any other scene but "Start" the forced reload has already asked for "Title".
        if (app::ActiveSceneIs("Title"))
            if (SceneManager2* loader = SceneManager2::instance()) loader->Load("Title");
    } else {
        Debug::Log("引き継ぎ失敗");
        if (reply->errorCode == 2)
            ShowError("期限の過ぎたコードです。", "The code expired.");
        else
            ShowError("無効なコードです。", "Invalid code.");
    }
    execute = false;
}

// Also called directly with null when the request could not start, so `request` must not be read
// here.
void DeviceChangeCode::DeviceExecuteDeviceChangeFailure(Request* request) {
    (void)request;
    Debug::Log("引き継ぎ失敗");
    execute = false;
}

void DeviceChangeCode::RegisterMessages(engine::MessageTable& t) {
    t.Add("Init", &DeviceChangeCode::Init);
    t.Add("OpenChangeWindow", &DeviceChangeCode::OpenChangeWindow);
    t.Add("OpenCodeWindow", &DeviceChangeCode::OpenCodeWindow);
    t.Add("DeviceLoadChangeCode", &DeviceChangeCode::DeviceLoadChangeCode);
    t.Add("DeviceExecuteDeviceChange", &DeviceChangeCode::DeviceExecuteDeviceChange);
}
