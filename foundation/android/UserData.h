#pragma once
// Device and app facts from the plug-in's user-data class. A text is "" when the call fails or the
// class cannot be reached; the version code tells the two apart (0 and -1).
#include <string>

#include "engine/android/android_class.h"
#include "engine/core/static_reset.h"

namespace Brivo::Android {

class UserData {
public:
    static inline const std::string ClassName = "com.brightvale.utility.UserData";
    static bool Skip() { return false; }

    // The class, found on first use and then kept; empty while it cannot be found.
    static engine::android::AndroidClass AJC();

    static std::string DeviceId();
    static std::string DeviceModel();
    static std::string MacAddress();
    static std::string PackageName();
    static std::string CountryCode();
    static std::string CountryCodeSim();
    // The SIM's country when there is one, else the device's.
    static std::string CountryCodeSimOrLanguage();
    static int VersionCode();
    static std::string VersionName();
    static bool IsJapanese();
    static bool IsExistApplicationFromApplicationName(const std::string& applicationName);
    static bool IsExistApplicationFromPackageName(const std::string& packageName);
    static std::string GetDatabasesDirectory(const std::string& dbName);

    static void CallStatic(const std::string& methodName, const engine::android::Args& args = {});
    // The default of T on any failure.
    template <class T>
    static T CallStatic(const std::string& methodName, const engine::android::Args& args = {}) {
        auto cls = AJC();
        if (!cls) return T{};
        return cls.TryCallStatic<T>(methodName, args).value_or(T{});
    }

private:
    static inline engine::android::AndroidClass ajc_;
    ENGINE_STATIC_RESET_MEMBER([] { ajc_ = engine::android::AndroidClass(); });
};

}  // namespace Brivo::Android
