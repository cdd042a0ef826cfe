#pragma once
// The device-change screen: a takeover code on the old device, the change on the new one. The old
// device uploads its status first, so the server's copy is the latest; the new device replaces its
// progress by that copy once the server accepts the two codes.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/json/record.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "foundation/net/JsonOperation.h"

class MessageWindow;

class DeviceChangeCode : public engine::Behaviour {
    ENGINE_COMPONENT(DeviceChangeCode)
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;

    // Reply of "/device/loadChangeCode".
    struct ChangeCode {
        std::string newDeviceChangeCode;  // the takeover code
        std::string expirationDatetime;   // shown as it comes
        bool eof = false;
        ENGINE_JSON_FIELDS(newDeviceChangeCode, expirationDatetime, eof)
    };

    // Reply of "/device/executeDeviceChange".
    struct IsComplete {
        bool isComplete = false;
        int errorCode = 0;  // 0 or less: no error; 2: the code expired; other values: invalid
        bool eof = false;
        ENGINE_JSON_FIELDS(isComplete, errorCode, eof)
    };

    // ---- Scene fields.
    engine::Ref<engine::ui::InputField> uiInputChangeCode, uiInputInvitationCode;
    engine::Ref<MessageWindow> changeWindow;  // code entry (new device)
    engine::Ref<MessageWindow> codeWindow;    // code display (old device)
    engine::Ref<MessageWindow> errorWindow;
    engine::Ref<engine::ui::Label> changeCodeLabel, invitationCodeLabel, expirationDateLabel, errorLabel;
    // Every label of a list gets the field's caption.
    std::vector<engine::Ref<engine::ui::Label>> changeDesLabelList, invitaionDesLabelList;
    engine::Ref<engine::ui::Label> exampleChangeLabel, exampleInvitationLabel, expirationDateDesLabel;

    // A code request is running.
    bool load = false;
    // A change request is running.
    bool execute = false;

    // The captions and examples in the text language.
    void Init();
    void OpenChangeWindow();
    void OpenCodeWindow();
    // Old device: the status upload, then the takeover code.
    void DeviceLoadChangeCode();
    // New device: the typed codes to the server.
    void DeviceExecuteDeviceChange();

    void SaveUserStatusSuccess(Request* request);
    void SaveUserStatusFailure(Request* request);
    void DeviceLoadChangeCodeSuccess(Request* request);
    void DeviceLoadChangeCodeFailure(Request* request);
    void DeviceExecuteDeviceChangeSuccess(Request* request);
    void DeviceExecuteDeviceChangeFailure(Request* request);

    static void RegisterMessages(engine::MessageTable& t);

private:
    void CodeFailure();
    void ShowError(const char* japanese, const char* english);
};
