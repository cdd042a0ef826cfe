/*
 * Plays the Android side of calls, native dialogs and messages inside the engine. A call finds its
 * class by name and its member by argument kinds, then runs through one common path that checks
 * the result kind and applies injected failures. Lookup and type failures are recorded first and
 * then raised as a BridgeError. Messages back are queued for the main thread and reach a scene
 * object only if its object and method pair is registered at delivery. Dialog buttons, menu items
 * and opened addresses answer through that queue.
 */
#include "engine/android/android_bridge.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/message/message.h"
#include "engine/sdk/records.h"
#include "engine/sdk/url_policy.h"

namespace engine::android {
namespace {

// Member lookup works on argument kinds, not values, so overloads differ by the number, order and
// kinds of their arguments.
std::vector<ValueKind> KindsOf(const Args& args) {
    std::vector<ValueKind> out;
    out.reserve(args.size());
    for (auto& a : args) out.push_back(KindOf(a));
    return out;
}

CallRecord MakeRecord(CallKind kind, std::string className, std::string member, Args args) {
    CallRecord r;
    r.kind = kind;
    r.className = std::move(className);
    r.member = std::move(member);
    r.args = std::move(args);
    return r;
}

// The answer of a member that has no body: an empty text, 0 or false, and an empty Value for the
// remaining kinds.
Value DefaultOf(ValueKind k) {
    switch (k) {
        case ValueKind::Text: return std::string();
        case ValueKind::Int: return 0;
        case ValueKind::Bool: return false;
        default: return {};
    }
}

}  // namespace

// The device profile is built in the initializer list, so it is ready before the simulated classes
// are installed on this bridge.
AndroidBridge::AndroidBridge() : device_(DeviceProfile::FromFacts(Application::facts())) { InstallDefaults(); }

AndroidBridge::~AndroidBridge() = default;

AndroidBridge& AndroidBridge::Current() { return Engine::Current().GetService<AndroidBridge>(); }

void AndroidBridge::InstallDefaults() { InstallSimulatedClasses(*this); }

// ---- registry ----

ClassDef& AndroidBridge::DefineClass(const std::string& className) {
    // emplace would leave an existing entry as it was, so the old definition has to go first.
    // References to it are invalid from here on.
    classes_.erase(className);
    return classes_.emplace(className, ClassDef(className)).first->second;
}

bool AndroidBridge::HasClass(std::string_view className) const { return classes_.find(className) != classes_.end(); }

void AndroidBridge::RemoveClass(std::string_view className) {
    // Found first and erased by iterator, because the map's lookup accepts a string_view while
    // erasing by key may need a std::string.
    if (auto it = classes_.find(className); it != classes_.end()) classes_.erase(it);
}

void AndroidBridge::RestoreDefaultClasses() { InstallDefaults(); }

void AndroidBridge::SetThrow(const std::string& className, const std::string& member, std::string message) {
    // One message is kept per class and member; setting it again replaces the earlier text.
    throws_[{className, member}] = std::move(message);
}

void AndroidBridge::ClearThrow(const std::string& className, const std::string& member) {
    // Removes exactly this pair: clearing one member does not lift a "*" entry of the same class.
    throws_.erase({className, member});
}

void AndroidBridge::ClearThrows() { throws_.clear(); }

std::vector<CallRecord> AndroidBridge::CallsTo(std::string_view className, std::string_view member) const {
    std::vector<CallRecord> out;
    for (auto& c : calls_)
        if (c.className == className && c.member == member) out.push_back(c);
    return out;
}

// ---- calls ----

void AndroidBridge::Fail(CallRecord& rec, BridgeErrorKind kind, const std::string& message) {
    // The record is stored before the throw, so a failed call also shows up in calls() with its
    // error text. Since this never returns, callers can use the pointer or iterator they have just
    // checked without an else branch.
    rec.ok = false;
    rec.error = message;
    sdk::AppendRecord(calls_, rec);
    throw BridgeError(kind, message);
}

// The returned reference points into the registry and lasts only until that class is redefined or
// removed.
const ClassDef& AndroidBridge::ClassOrThrow(const std::string& className, CallRecord& rec) {
    auto it = classes_.find(className);
    if (it == classes_.end())
        Fail(rec, BridgeErrorKind::ClassNotFound, "java.lang.ClassNotFoundException: " + className);
    return it->second;
}

void AndroidBridge::ThrowIfInjected(const std::string& className, std::string_view member, CallRecord& rec) {
    // The exact member wins over "*": with messages set for both "show" and "*", a call to "show"
    // raises its own message and a call to "hide" raises the general one.
    auto it = throws_.find({className, std::string(member)});
    if (it == throws_.end()) it = throws_.find({className, "*"});
    if (it != throws_.end()) Fail(rec, BridgeErrorKind::Exception, it->second);
}

Value AndroidBridge::Run(const MemberDef& m, ObjectState* self, const Args& args, ValueKind wanted, CallRecord& rec) {
    // The caller's expected result kind is part of the signature, as in JNI, so a member that
    // returns Int is not found by a caller that wants Text.
    if (m.result != wanted)
        Fail(rec, BridgeErrorKind::NoSuchMethod,
             "java.lang.NoSuchMethodError: " + rec.className + "." + rec.member + " has " +
                 SignatureText(m.params, m.result) + ", not " + SignatureText(m.params, wanted));
    // Checked after the signature and before the body, so an injected failure leaves the body's
    // side effects undone.
    ThrowIfInjected(rec.className, rec.member, rec);
    Value result = DefaultOf(m.result);
    if (m.body) {
        // A copy: the body may redefine or remove its own class.
        MemberBody body = m.body;
        // Kept for the same reason as the body copy: m may no longer exist once the body has run.
        ValueKind declared = m.result;
        CallContext ctx{*this, args, self};
        try {
            result = body(ctx);
        } catch (const BridgeError& e) {
            // A BridgeError from the body keeps its own kind, while any other standard exception
            // below becomes a general Java runtime exception.
            Fail(rec, e.kind(), e.what());
        } catch (const std::exception& e) {
            Fail(rec, BridgeErrorKind::Exception, std::string("java.lang.RuntimeException: ") + e.what());
        }
        // A body can return any Value, so its kind is compared with the declared one before the
        // caller gets it.
        if (KindOf(result) != declared)
            Fail(rec, BridgeErrorKind::Exception,
                 "java.lang.ClassCastException: " + rec.className + "." + rec.member + " answered a " +
                     JavaTypeName(KindOf(result)) + " for a " + JavaTypeName(declared));
    }
    // Stored only after the body has finished, so calls the body itself makes through the bridge
    // come earlier in the list than the call that caused them.
    sdk::AppendRecord(calls_, rec);
    return result;
}

void AndroidBridge::RequireClass(const std::string& className) {
    CallRecord rec = MakeRecord(CallKind::FindClass, className, "", {});
    // Called only for its throw when the class is missing; the definition it returns is not
    // needed.
    ClassOrThrow(className, rec);
    sdk::AppendRecord(calls_, rec);
}

std::shared_ptr<ObjectState> AndroidBridge::Construct(const std::string& className, const Args& args) {
    CallRecord rec = MakeRecord(CallKind::Construct, className, "<init>", args);
    const ClassDef& cls = ClassOrThrow(className, rec);
    const MemberDef* ctor = cls.FindConstructor(KindsOf(args));
    if (!ctor)
        Fail(rec, BridgeErrorKind::NoSuchMethod,
             "java.lang.NoSuchMethodError: no constructor " + SignatureText(KindsOf(args), ValueKind::Void) + " in " +
                 className);
    // The object exists before its constructor runs, so the body can fill its state through the
    // call context. If the constructor fails, the id has still been used up and the next object
    // gets a higher one.
    auto state = std::make_shared<ObjectState>();
    state->className = className;
    state->id = nextObjectId_++;
    state->constructorArgs = args;
    Run(*ctor, state.get(), args, ValueKind::Void, rec);
    return state;
}

Value AndroidBridge::CallStatic(const std::string& className, std::string_view method, const Args& args,
                                ValueKind wanted) {
    CallRecord rec = MakeRecord(CallKind::Static, className, std::string(method), args);
    const ClassDef& cls = ClassOrThrow(className, rec);
    const MemberDef* m = cls.FindStatic(method, KindsOf(args));
    if (!m)
        Fail(rec, BridgeErrorKind::NoSuchMethod,
             "java.lang.NoSuchMethodError: no static method " + std::string(method) +
                 SignatureText(KindsOf(args), wanted) + " in " + className);
    return Run(*m, nullptr, args, wanted, rec);
}

Value AndroidBridge::CallInstance(ObjectState& self, std::string_view method, const Args& args, ValueKind wanted) {
    CallRecord rec = MakeRecord(CallKind::Instance, self.className, std::string(method), args);
    // Looked up by name on each call, not held by the object: after a class is removed its living
    // objects fail with ClassNotFound, and after a redefinition they use the new methods.
    const ClassDef& cls = ClassOrThrow(self.className, rec);
    const MemberDef* m = cls.FindMethod(method, KindsOf(args));
    if (!m)
        Fail(rec, BridgeErrorKind::NoSuchMethod,
             "java.lang.NoSuchMethodError: no method " + std::string(method) + SignatureText(KindsOf(args), wanted) +
                 " in " + self.className);
    return Run(*m, &self, args, wanted, rec);
}

Value AndroidBridge::ReadStatic(const std::string& className, std::string_view field, ValueKind wanted) {
    CallRecord rec = MakeRecord(CallKind::Field, className, std::string(field), {});
    const ClassDef& cls = ClassOrThrow(className, rec);
    const FieldDef* f = cls.FindField(field);
    // A field of another kind counts as missing, so both cases raise the same error.
    if (!f || f->kind != wanted)
        Fail(rec, BridgeErrorKind::NoSuchField,
             "java.lang.NoSuchFieldError: no static field " + std::string(field) + " of type " + JavaTypeName(wanted) +
                 " in " + className);
    ThrowIfInjected(className, field, rec);
    // A field without a reader gives the default of its kind, such as 0 for Int.
    Value v = f->read ? f->read(*this) : DefaultOf(f->kind);
    if (KindOf(v) != f->kind)
        Fail(rec, BridgeErrorKind::Exception, "java.lang.ClassCastException: " + className + "." + std::string(field));
    sdk::AppendRecord(calls_, rec);
    return v;
}

// ---- native UI ----

void AndroidBridge::CloseTopDialog() {
    if (!dialogs_.empty()) dialogs_.pop_back();
}

void AndroidBridge::PrepareExitDialog(const std::string& id) {
    // Each id is held once, in the order of first preparation.
    if (!IsExitDialogPrepared(id)) exitDialogIds_.push_back(id);
}

bool AndroidBridge::IsExitDialogPrepared(const std::string& id) const {
    for (auto& e : exitDialogIds_)
        if (e == id) return true;
    return false;
}

bool AndroidBridge::PressDialogButton(DialogButton button) {
    if (dialogs_.empty()) return false;
    // A copy, because the dialog is removed before its button's texts are used; b refers into this
    // copy.
    NativeDialog d = dialogs_.back();
    const DialogButtonSpec& b = button == DialogButton::Positive  ? d.positive
                                : button == DialogButton::Neutral ? d.neutral
                                                                  : d.negative;
    // A button without text does not exist on the dialog, so the press is refused and the dialog
    // stays open.
    if (b.text.empty()) return false;
    dialogs_.pop_back();
    // The neutral button of this dialog opens an address and posts no message. The press counts as
    // handled even when the address is refused or has no app to open it.
    if (d.source == DialogSource::AppExitDialog && button == DialogButton::Neutral) {
        try {
            OpenAddress(d.neutralUrl, "", "");
        } catch (const BridgeError& e) {
            Log::Warning(std::string("android: exit dialog address not opened: ") + e.what());
        }
        return true;
    }
    if (!b.objectName.empty() && !b.method.empty()) PostMessage(b.objectName, b.method, b.value);
    return true;
}

bool AndroidBridge::ChooseMenuItem(size_t index) {
    if (!menu_ || index >= menu_->items.size()) return false;
    // Copied before the reset, which destroys the menu's items.
    NativeMenuItem item = menu_->items[index];
    menu_.reset();
    if (!item.objectName.empty() && !item.method.empty()) PostMessage(item.objectName, item.method, item.text);
    return true;
}

bool AndroidBridge::OpenAddress(const std::string& url, const std::string& objectName, const std::string& method) {
    auto check = sdk::CheckUrl(url);
    if (!check.allowed()) {
        // The address itself is not logged: it may hold anything, control characters included.
        Log::Warning(std::string("android: refused to open an address (") + sdk::UrlVerdictText(check.verdict) +
                     (check.scheme.empty() ? "" : ", scheme \"" + check.scheme + "\"") + ")");
        sdk::AppendRecord(schemeOpens_, {url, objectName, method, false});
        return false;
    }
    // These four schemes need no installed app in the device profile. Any other scheme must belong
    // to an app found there, or the open fails below.
    bool systemHandled =
        check.scheme == "http" || check.scheme == "https" || check.scheme == "mailto" || check.scheme == "market";
    if (!systemHandled && !device_.FindByScheme(check.scheme)) {
        sdk::AppendRecord(schemeOpens_, {url, objectName, method, false});
        // A missing app raises an exception, while an address refused by the URL check above only
        // returns false; callers have to handle both.
        throw BridgeError(BridgeErrorKind::Exception,
                          "android.content.ActivityNotFoundException: No Activity found to handle a \"" + check.scheme +
                              ":\" address");
    }
    sdk::AppendRecord(schemeOpens_, {url, objectName, method, true});
    Log::Info("android: opened a \"" + check.scheme + ":\" address");
    // An answer is posted only when a receiver is named and the device profile holds a result to
    // send.
    if (!objectName.empty() && !method.empty() && device_.urlSchemeResult)
        PostMessage(objectName, method, *device_.urlSchemeResult);
    return true;
}

// ---- messages back ----

void AndroidBridge::RegisterReceiver(const std::string& objectName, const std::string& method) {
    // Pairs form a set, so registering twice counts once and a single unregister removes the pair.
    receivers_.insert({objectName, method});
}

void AndroidBridge::UnregisterReceiver(const std::string& objectName, const std::string& method) {
    receivers_.erase({objectName, method});
}

bool AndroidBridge::IsReceiver(const std::string& objectName, const std::string& method) const {
    return receivers_.count({objectName, method}) > 0;
}

void AndroidBridge::PostMessage(std::string objectName, std::string method, std::string text) {
    // The texts are moved into the queued task, so the caller's strings need not outlive this
    // call.
    MainThread::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        // The engine and bridge are looked up when the task runs, not when it was posted, since
        // they may be gone by then.
        Engine* e = Engine::TryCurrent();
        AndroidBridge* bridge = e ? e->FindService<AndroidBridge>() : nullptr;
        if (!bridge) {
            Log::Warning("android: message \"" + method + "\" to \"" + objectName +
                         "\" dropped: no receiver registered");
            return;
        }
        bridge->Deliver(objectName, method, text);
    });
}

void AndroidBridge::Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    // Each way out of this method records one outcome, so messages() shows dropped and failed
    // messages as well as delivered ones.
    auto record = [&](MessageOutcome o) { sdk::AppendRecord(messages_, {objectName, method, text, o}); };
    // Registration is tested at delivery: a pair unregistered after posting gets nothing, and one
    // registered in between does.
    if (!IsReceiver(objectName, method)) {
        record(MessageOutcome::NotRegistered);
        Log::Warning("android: message \"" + method + "\" to \"" + objectName + "\" dropped: not registered");
        return;
    }
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        record(MessageOutcome::NoObject);
        Log::Warning("android: message \"" + method + "\": no active object \"" + objectName + "\"");
        return;
    }
    // An exception from the receiver ends here as a Failed record and a log line, and does not
    // travel on into the main thread's queue.
    try {
        if (!SendMessage(target, method, std::string(text))) {
            record(MessageOutcome::NoReceiver);
            Log::Warning("android: message \"" + method + "\": \"" + objectName + "\" has no such method");
            return;
        }
    } catch (const std::exception& e) {
        record(MessageOutcome::Failed);
        Log::Error("android: message \"" + method + "\" to \"" + objectName + "\" failed: " + e.what());
        return;
    }
    // Reached only after the receiver has returned, so messages whose delivery completes inside it
    // are recorded before this one.
    record(MessageOutcome::Delivered);
}

}  // namespace engine::android
