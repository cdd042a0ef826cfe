#pragma once
// Handles to Android classes and objects: calls by method name with text, int and bool arguments
// and a typed result. Every failure raises BridgeError; the Try forms return it as a value instead.
//
//   AndroidClass userData("com.brightvale.utility.UserData");
//   std::string id = userData.CallStatic<std::string>("getDeviceId");
//   int sdk = AndroidClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT");
//   AndroidObject dialog("com.brightvale.utility.Dialog");
//   dialog.Call("show", 17301543, "Title", "Message", ...);
//
// Handles are plain values (copyable, safe as component fields). They reach the simulated
// classes of the engine that is current when a call is made.
#include <memory>
#include <string>
#include <string_view>

#include "engine/android/bridge_error.h"
#include "engine/android/value.h"

namespace engine::android {

struct ObjectState;

namespace detail {
void RequireClass(const std::string& className);
std::shared_ptr<ObjectState> Construct(const std::string& className, const Args& args);
Value CallStatic(const std::string& className, std::string_view method, const Args& args, ValueKind wanted);
Value CallInstance(const std::shared_ptr<ObjectState>& self, std::string_view method, const Args& args,
                   ValueKind wanted);
Value ReadStatic(const std::string& className, std::string_view field, ValueKind wanted);

template <class R>
R Unwrap(Value v) {
    if constexpr (std::is_void_v<R>)
        return;
    else
        return std::get<R>(std::move(v));
}

template <class R, class F>
CallResult<R> Capture(F&& f) {
    try {
        if constexpr (std::is_void_v<R>) {
            f();
            return CallResult<void>();
        } else {
            return CallResult<R>(f());
        }
    } catch (const BridgeError& e) {
        return CallResult<R>(e);
    }
}

// Static calls and fields by class name. A class handle has them, and so has an object handle, as
// the bridge allows. Self::Check raises BridgeError when the handle is empty.
template <class Self>
class StaticMembers {
public:
    const std::string& className() const { return name_; }

    template <class R = void>
    R CallStatic(std::string_view method, const Args& args) const {
        self().Check();
        return Unwrap<R>(detail::CallStatic(name_, method, args, KindFor<R>()));
    }
    template <class R = void, BridgeArgument... A>
    R CallStatic(std::string_view method, A&&... args) const {
        return CallStatic<R>(method, Args{MakeArg(std::forward<A>(args))...});
    }
    template <class R>
    R GetStatic(std::string_view field) const {
        self().Check();
        return Unwrap<R>(ReadStatic(name_, field, KindFor<R>()));
    }

protected:
    StaticMembers() = default;
    explicit StaticMembers(std::string className) : name_(std::move(className)) {}

    std::string name_;

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};
}  // namespace detail

class AndroidClass : public detail::StaticMembers<AndroidClass> {
public:
    AndroidClass() = default;
    // Raises BridgeError (ClassNotFound) when there is no such class.
    explicit AndroidClass(std::string className) : StaticMembers(std::move(className)) { detail::RequireClass(name_); }
    static CallResult<AndroidClass> TryFind(std::string className) {
        return detail::Capture<AndroidClass>([&] { return AndroidClass(std::move(className)); });
    }

    explicit operator bool() const { return !name_.empty(); }

    template <class R = void, BridgeArgument... A>
    CallResult<R> TryCallStatic(std::string_view method, A&&... args) const {
        Args packed{MakeArg(std::forward<A>(args))...};
        return detail::Capture<R>([&] { return CallStatic<R>(method, packed); });
    }
    template <class R = void>
    CallResult<R> TryCallStatic(std::string_view method, const Args& args) const {
        return detail::Capture<R>([&] { return CallStatic<R>(method, args); });
    }
    template <class R>
    CallResult<R> TryGetStatic(std::string_view field) const {
        return detail::Capture<R>([&] { return GetStatic<R>(field); });
    }

private:
    friend class detail::StaticMembers<AndroidClass>;
    void Check() const {
        if (name_.empty()) throw BridgeError(BridgeErrorKind::NoEngine, "empty Android class handle");
    }
};

class AndroidObject : public detail::StaticMembers<AndroidObject> {
public:
    AndroidObject() = default;
    // Made with the constructor that matches the arguments; raises BridgeError on failure.
    template <BridgeArgument... A>
    explicit AndroidObject(std::string className, A&&... args)
        : AndroidObject(std::move(className), Args{MakeArg(std::forward<A>(args))...}) {}
    AndroidObject(std::string className, const Args& args)
        : StaticMembers(std::move(className)), state_(detail::Construct(name_, args)) {}
    template <BridgeArgument... A>
    static CallResult<AndroidObject> TryMake(std::string className, A&&... args) {
        Args packed{MakeArg(std::forward<A>(args))...};
        return detail::Capture<AndroidObject>([&] { return AndroidObject(std::move(className), packed); });
    }

    explicit operator bool() const { return state_ != nullptr; }

    template <class R = void>
    R Call(std::string_view method, const Args& args) const {
        Check();
        return detail::Unwrap<R>(detail::CallInstance(state_, method, args, KindFor<R>()));
    }
    template <class R = void, BridgeArgument... A>
    R Call(std::string_view method, A&&... args) const {
        return Call<R>(method, Args{MakeArg(std::forward<A>(args))...});
    }
    template <class R = void, BridgeArgument... A>
    CallResult<R> TryCall(std::string_view method, A&&... args) const {
        Args packed{MakeArg(std::forward<A>(args))...};
        return detail::Capture<R>([&] { return Call<R>(method, packed); });
    }
    template <class R = void>
    CallResult<R> TryCall(std::string_view method, const Args& args) const {
        return detail::Capture<R>([&] { return Call<R>(method, args); });
    }

private:
    friend class detail::StaticMembers<AndroidObject>;
    void Check() const {
        if (!state_) throw BridgeError(BridgeErrorKind::NoEngine, "empty Android object handle");
    }
    std::shared_ptr<ObjectState> state_;
};

}  // namespace engine::android
