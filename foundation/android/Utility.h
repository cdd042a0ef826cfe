#pragma once
// Device facts as the game's screens ask for them, and a locally remembered device id.
#include <string>

class Utility {
public:
    static inline const std::string DeviceIdKey = "Utility.DeviceIdKey";

    // The device's country is Japan.
    static bool Japanese();
    static std::string CountryCode();
    static std::string DeviceModel();
    static std::string CountryCodeSim();
    static std::string CountryCodeSimOrLanguage();
    static int VersionCode();
    static std::string VersionName();
    static std::string GetDatabasesDirectory(const std::string& dbName);

    // The plug-in's device id, else the MAC address, else the one stored under DeviceIdKey.
    static std::string DeviceId();
    // Stores the id under DeviceIdKey and saves the settings store at once.
    static void DeviceId(const std::string& value);
};
