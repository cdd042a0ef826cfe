#include "foundation/android/UserData.h"

#include "foundation/core/String.h"

namespace Brivo::Android {

engine::android::AndroidClass UserData::AJC() {
    if (!ajc_) {
        auto found = engine::android::AndroidClass::TryFind(ClassName);
        if (found) ajc_ = found.value();
    }
    return ajc_;
}

std::string UserData::DeviceId() { return CallStatic<std::string>("getDeviceId"); }
std::string UserData::DeviceModel() { return CallStatic<std::string>("getDeviceModel"); }
std::string UserData::MacAddress() { return CallStatic<std::string>("getMacAddress"); }
std::string UserData::PackageName() { return CallStatic<std::string>("getPackageName"); }
std::string UserData::CountryCode() { return CallStatic<std::string>("getCountryCode"); }
std::string UserData::CountryCodeSim() { return CallStatic<std::string>("getCountryCodeSim"); }
std::string UserData::VersionName() { return CallStatic<std::string>("getVersionName"); }

std::string UserData::CountryCodeSimOrLanguage() {
    std::string sim = CountryCodeSim();
    return sim.empty() ? CountryCode() : sim;
}

int UserData::VersionCode() {
    auto cls = AJC();
    if (!cls) return -1;
    return cls.TryCallStatic<int>("getVersionCode").value_or(0);
}

bool UserData::IsJapanese() {
    std::string country = CountryCode();
    return !country.empty() && Brightvale::Basic::String::CompareLikeSize(country, "jp");
}

bool UserData::IsExistApplicationFromApplicationName(const std::string& applicationName) {
    return CallStatic<bool>("isExistApplicationFromApplicationName", {applicationName});
}

bool UserData::IsExistApplicationFromPackageName(const std::string& packageName) {
    return CallStatic<bool>("isExistApplicationFromPackageName", {packageName});
}

std::string UserData::GetDatabasesDirectory(const std::string& dbName) {
    return CallStatic<std::string>("getDatabasesDirectory", {dbName});
}

void UserData::CallStatic(const std::string& methodName, const engine::android::Args& args) {
    if (auto cls = AJC()) (void)cls.TryCallStatic(methodName, args);
}

}  // namespace Brivo::Android
