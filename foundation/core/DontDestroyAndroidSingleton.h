#pragma once
// The persistent singleton of the Android bridges: its plug-in class is
// "com.brightvale.engineplugin." + the short name of T, reached through static calls that never
// raise to the caller. A missing class is looked for again at the next call.
#include <string>
#include <utility>

#include "engine/android/android_class.h"
#include "engine/android/class_names.h"
#include "engine/core/static_reset.h"
#include "foundation/core/Debug.h"
#include "foundation/core/DontDestroySingleton.h"
#include "foundation/core/String.h"
#include "foundation/core/TypeName.h"

namespace Brightvale::Runtime::Singleton {

template <class T>
class DontDestroyAndroidSingleton : public DontDestroySingleton<T> {
public:
    DontDestroyAndroidSingleton() { (void)&resetStatics_; }

    static inline engine::android::AndroidClass plugin;
    // The class name last asked of GetPlugin(name).
    static inline std::string className;

    static std::string PluginClassName() {
        return Brightvale::Basic::String::Append(
            {engine::android::classes::kEnginePluginPackage, ".", foundation::ShortTypeName<T>()});
    }

    // The plug-in class of T; empty (with a log line) when it cannot be found now.
    static engine::android::AndroidClass GetPlugin() {
        if (!plugin) {
            auto found = engine::android::AndroidClass::TryFind(PluginClassName());
            if (found)
                plugin = found.value();
            else
                Debug::Log(Brightvale::Basic::String::Append({PluginClassName(), "は存在しません。"}));
        }
        return plugin;
    }
    // The class of that name, kept while the same name is asked again.
    static engine::android::AndroidClass GetPlugin(const std::string& name) {
        if (plugin && className == name) return plugin;
        className = name;
        plugin = engine::android::AndroidClass();
        auto found = engine::android::AndroidClass::TryFind(name);
        if (found)
            plugin = found.value();
        else
            Debug::Log(Brightvale::Basic::String::Append({className, "は存在しません。"}));
        return plugin;
    }

    // False when there is no plug-in class or the call failed (logged); true once it ran.
    static bool CallStaticAction(const std::string& methodName, const engine::android::Args& args = {}) {
        auto cls = GetPlugin();
        if (!cls) return false;
        if (auto r = cls.TryCallStatic(methodName, args); !r) {
            Debug::Log("GetPlugin().CallStatic(methodName, args)の実行に失敗しました。");
            return false;
        }
        return true;
    }
    // The static method's result; defaultReturn without a plug-in class or on a failure (logged).
    template <class R>
    static R CallStaticFunc(const std::string& methodName, R defaultReturn, const engine::android::Args& args = {}) {
        auto cls = GetPlugin();
        if (!cls) return defaultReturn;
        auto r = cls.template TryCallStatic<R>(methodName, args);
        if (!r) {
            Debug::Log("GetPlugin().CallStatic<T>(methodName, args)の実行に失敗しました。");
            return defaultReturn;
        }
        return r.value();
    }

private:
    static inline const engine::detail::StaticResetRegistrar resetStatics_{[] {
        plugin = engine::android::AndroidClass();
        className.clear();
    }};
};

}  // namespace Brightvale::Runtime::Singleton
