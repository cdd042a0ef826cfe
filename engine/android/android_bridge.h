#pragma once
// The Android side as the engine simulates it: a registry of classes by full name, the device they
// describe, what was called, and messages back to scene objects. One per engine.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/android/bridge_error.h"
#include "engine/android/class_def.h"
#include "engine/android/device_profile.h"
#include "engine/android/native_ui.h"
#include "engine/android/value.h"
#include "engine/core/engine.h"

namespace engine::android {

enum class CallKind { FindClass, Construct, Static, Instance, Field };

struct CallRecord {
    CallKind kind = CallKind::Static;
    std::string className;
    std::string member;  // "<init>" for a constructor, "" for FindClass
    Args args;
    bool ok = true;
    std::string error;
};

enum class MessageOutcome {
    Delivered,
    NotRegistered,  // the (object, method) pair was never registered: dropped
    NoObject,       // no active scene object of that name
    NoReceiver,     // the object has no enabled component with that method
    Failed,         // the receiver threw
};

struct MessageRecord {
    std::string objectName;
    std::string method;
    std::string text;
    MessageOutcome outcome;
};

class AndroidBridge : public EngineService {
public:
    AndroidBridge();
    ~AndroidBridge() override;

    static AndroidBridge& Current();

    // ---- the simulated device ----
    DeviceProfile& device() { return device_; }

    // ---- the class registry ----
    // A new class (or a fresh definition replacing one of the same name).
    ClassDef& DefineClass(const std::string& className);
    bool HasClass(std::string_view className) const;
    // The class is gone: finding it raises ClassNotFound, as on a build without the plug-in.
    void RemoveClass(std::string_view className);
    // Every built-in class back as it was made; added classes and injected failures stay.
    void RestoreDefaultClasses();
    // From now on the member ("<init>" for constructors, a field's name for fields) raises an
    // exception on the Android side with this message; "*" stands for every member of the class.
    void SetThrow(const std::string& className, const std::string& member, std::string message);
    void ClearThrow(const std::string& className, const std::string& member);
    void ClearThrows();

    // ---- what was called ----
    const std::vector<CallRecord>& calls() const { return calls_; }
    std::vector<CallRecord> CallsTo(std::string_view className, std::string_view member) const;
    void ClearCalls() { calls_.clear(); }

    // ---- the plug-in's native UI, as shown ----
    // Open dialogs, oldest first; the last is on top.
    const std::vector<NativeDialog>& dialogs() const { return dialogs_; }
    // The top dialog's button is pressed: its message goes to its object, and the dialog closes.
    // False when there is no dialog or the button has no text.
    bool PressDialogButton(DialogButton button);
    bool progressDialogShowing() const { return progressShowing_; }
    const std::optional<NativeMenu>& menu() const { return menu_; }
    // The menu item is chosen: its method is sent to its object with the item's text; the menu closes.
    bool ChooseMenuItem(size_t index);
    const std::vector<SchemeOpen>& schemeOpens() const { return schemeOpens_; }
    const std::vector<std::string>& preparedExitDialogs() const { return exitDialogIds_; }

    // ---- messages back from the Android side ----
    // Only registered (object name, method) pairs receive messages; others are dropped with a log line.
    void RegisterReceiver(const std::string& objectName, const std::string& method);
    void UnregisterReceiver(const std::string& objectName, const std::string& method);
    bool IsReceiver(const std::string& objectName, const std::string& method) const;
    // Safe from any thread: queued for the main thread (MainThread::Post) and delivered by
    // SendMessage with the one text argument at the start of the next frame.
    static void PostMessage(std::string objectName, std::string method, std::string text);
    const std::vector<MessageRecord>& messages() const { return messages_; }

    // ---- used by AndroidClass and AndroidObject ----
    void RequireClass(const std::string& className);
    std::shared_ptr<ObjectState> Construct(const std::string& className, const Args& args);
    Value CallStatic(const std::string& className, std::string_view method, const Args& args, ValueKind wanted);
    Value CallInstance(ObjectState& self, std::string_view method, const Args& args, ValueKind wanted);
    Value ReadStatic(const std::string& className, std::string_view field, ValueKind wanted);

    // ---- used by the simulated classes ----
    void ShowDialog(NativeDialog d) { dialogs_.push_back(std::move(d)); }
    void CloseTopDialog();
    void CloseAllDialogs() { dialogs_.clear(); }
    void SetProgressDialog(bool showing) { progressShowing_ = showing; }
    void ShowMenu(NativeMenu m) { menu_ = std::move(m); }
    void PrepareExitDialog(const std::string& id);
    bool IsExitDialogPrepared(const std::string& id) const;
    // Opens an address as the Android side would; refused addresses are logged. Returns whether it opened.
    bool OpenAddress(const std::string& url, const std::string& objectName, const std::string& method);

private:
    void Deliver(const std::string& objectName, const std::string& method, const std::string& text);
    const ClassDef& ClassOrThrow(const std::string& className, CallRecord& rec);
    void ThrowIfInjected(const std::string& className, std::string_view member, CallRecord& rec);
    Value Run(const MemberDef& m, ObjectState* self, const Args& args, ValueKind wanted, CallRecord& rec);
    [[noreturn]] void Fail(CallRecord& rec, BridgeErrorKind kind, const std::string& message);
    void InstallDefaults();

    DeviceProfile device_;
    std::map<std::string, ClassDef, std::less<>> classes_;
    std::map<std::pair<std::string, std::string>, std::string> throws_;
    std::vector<CallRecord> calls_;
    uint64_t nextObjectId_ = 1;

    std::vector<NativeDialog> dialogs_;
    bool progressShowing_ = false;
    std::optional<NativeMenu> menu_;
    std::vector<SchemeOpen> schemeOpens_;
    std::vector<std::string> exitDialogIds_;

    std::set<std::pair<std::string, std::string>> receivers_;
    std::vector<MessageRecord> messages_;
};

// The built-in classes, with the defaults their callers expect.
void InstallSimulatedClasses(AndroidBridge& bridge);

}  // namespace engine::android
