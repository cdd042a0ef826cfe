#pragma once
// The base of the plug-in bridges that work through an Android object of their own: the object and
// its class are made on first need, from the derived bridge's class name, and made again at the next
// call after a failure. No call raises to its caller.
#include <optional>
#include <string>
#include <utility>

#include "engine/android/android_class.h"
#include "foundation/core/Singleton.h"

namespace Brivo::Android {

template <class T>
class AndroidBase : public Brivo::Singleton<T> {
public:
    // Joins list arguments into one text.
    static constexpr const char* Split = "_";
    // False in every build; kept for the callers that test it.
    static bool Skip() { return false; }

    // The fully qualified Android class name.
    virtual std::string ClassName() const = 0;

    // The registered object's Android object or class; empty when there is no registered object or
    // it cannot be made now.
    static engine::android::AndroidObject AJO() {
        T* self = Brivo::Singleton<T>::Instance();
        return self ? self->MakeObject() : engine::android::AndroidObject();
    }
    static engine::android::AndroidClass AJC() {
        T* self = Brivo::Singleton<T>::Instance();
        return self ? self->MakeClass() : engine::android::AndroidClass();
    }

    static void Call(const std::string& methodName, const engine::android::Args& args = {}) {
        if (auto o = AJO()) (void)o.TryCall(methodName, args);
    }
    // The method's result; none on any error or when the object cannot be made.
    template <class U>
    static std::optional<U> Call(const std::string& methodName, const engine::android::Args& args = {}) {
        auto o = AJO();
        if (!o) return std::nullopt;
        auto r = o.template TryCall<U>(methodName, args);
        return r ? std::optional<U>(r.value()) : std::nullopt;
    }
    static void CallStatic(const std::string& methodName, const engine::android::Args& args = {}) {
        if (auto c = AJC()) (void)c.TryCallStatic(methodName, args);
    }
    template <class U>
    static std::optional<U> CallStatic(const std::string& methodName, const engine::android::Args& args = {}) {
        auto c = AJC();
        if (!c) return std::nullopt;
        auto r = c.template TryCallStatic<U>(methodName, args);
        return r ? std::optional<U>(r.value()) : std::nullopt;
    }

    engine::android::AndroidObject ajo;
    engine::android::AndroidClass ajc;

private:
    engine::android::AndroidObject MakeObject() {
        if (!ajo) {
            auto made = engine::android::AndroidObject::TryMake(ClassName());
            if (made) ajo = made.value();
        }
        return ajo;
    }
    engine::android::AndroidClass MakeClass() {
        if (!ajc) {
            auto found = engine::android::AndroidClass::TryFind(ClassName());
            if (found) ajc = found.value();
        }
        return ajc;
    }
};

}  // namespace Brivo::Android
