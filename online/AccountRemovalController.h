#pragma once
// Account removal: the server is asked to remove the account and the device's local data is
// wiped. The pending flag is written before the request, so a removal whose answer never arrived
// is carried out at the next start.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "foundation/net/JsonOperation.h"

class MessageWindow;

class AccountRemovalController : public engine::Behaviour {
    ENGINE_COMPONENT(AccountRemovalController)
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;

    static inline const std::string ApplyFlagKey = "lS1Xf0qt0xMXxBKs";
    // Seconds the confirmation must have been open before its confirm button works.
    static constexpr float filterOffTime = 1.0f;
    // The local wipe has been carried out in this run.
    static inline bool Removed = false;
    // Wipes carried out in this run: a reply to a request sent before the last one belongs to the
    // removed account and is dropped.
    static inline int wipeCount = 0;
    ENGINE_STATIC_RESET_MEMBER([] {
        Removed = false;
        wipeCount = 0;
    });

    // ---- Scene fields.
    engine::Ref<MessageWindow> applyWindow;    // the explanation
    engine::Ref<MessageWindow> confirmWindow;  // the confirmation
    engine::Ref<MessageWindow> removedWindow;  // done: only Quit is offered
    engine::Ref<MessageWindow> failWindow;
    // Seconds the confirmation has been open.
    float time = 0.0f;

    // A removal was requested and not yet carried out. Setting it writes the settings store at once.
    static bool ApplyFlag();
    static void ApplyFlag(bool value);

    void OpenConfirm();
    void OnFrame() override;
    // The confirm button: the flag, then the request.
    void RemoveAccount();
    void SuccessRemove();
    void FailRemove();
    void Quit();

    void OnRemoveAccountSuccess(Request* request);
    void OnRemoveAccountFailure(Request* request);
    void OnRemoveAccountFinished(Request* request);

    // Resets the user database to the shipped one and the analytics data, and only once the
    // database is reset deletes every settings-store key (the pending flag with them), so a kill or
    // a failed reset leaves the flag for the next start. Then reloads the save state from the reset
    // database, so the old record (device id included) is not written back by the next save.
    // False when the database could not be reset: the flag and the data are kept.
    static bool DeleteAllData();

    static void RegisterMessages(engine::MessageTable& t);
};
