#include "foundation/android/Utility.h"

#include "engine/store/store.h"
#include "foundation/android/UserData.h"

using Brivo::Android::UserData;

bool Utility::Japanese() { return UserData::IsJapanese(); }
std::string Utility::CountryCode() { return UserData::CountryCode(); }
std::string Utility::DeviceModel() { return UserData::DeviceModel(); }
std::string Utility::CountryCodeSim() { return UserData::CountryCodeSim(); }
std::string Utility::CountryCodeSimOrLanguage() { return UserData::CountryCodeSimOrLanguage(); }
int Utility::VersionCode() { return UserData::VersionCode(); }
std::string Utility::VersionName() { return UserData::VersionName(); }
std::string Utility::GetDatabasesDirectory(const std::string& dbName) {
    return UserData::GetDatabasesDirectory(dbName);
}

std::string Utility::DeviceId() {
    if (std::string id = UserData::DeviceId(); !id.empty()) return id;
    if (std::string mac = UserData::MacAddress(); !mac.empty()) return mac;
    return engine::Settings::GetString(DeviceIdKey);
}

void Utility::DeviceId(const std::string& value) {
    engine::Settings::SetString(DeviceIdKey, value);
    // A failed write is logged by the store and saved again on pause and quit.
    (void)engine::Settings::Save();
}
