#pragma once
// The simulated phone: the facts the Android classes answer with. Tests change them freely.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct AppFacts;
}

namespace engine::android {

struct InstalledApp {
    std::string packageName;           // "jp.example.app"
    std::string applicationName;       // the launcher label, matched without regard to case
    std::vector<std::string> schemes;  // URL schemes it handles ("twitter")
};

// What the store's install-referrer service answers.
struct InstallReferrerAnswer {
    bool answers = true;  // false: the service never calls back
    std::string referrer = "utm_source=google-play&utm_medium=organic";
    int64_t clickTimestamp = 0;
    int64_t installBeginTimestamp = 0;
    // When set, sent instead of "referrer,click,begin" (for damaged answers).
    std::optional<std::string> rawAnswer;
};

struct DeviceProfile {
    std::string countryCode = "JP";
    std::string simCountryCode = "JP";  // "" without a SIM
    int apiLevel = 33;
    std::string osRelease = "13";
    std::string deviceId;                          // the plug-in's device identifier
    std::string macAddress = "02:00:00:00:00:00";  // what current Android versions report
    std::string deviceModel;
    std::string packageName;
    int versionCode = 1;
    std::string versionName;
    std::vector<InstalledApp> installedApps;

    // What an app opened through the URL-scheme class reports back to its caller's object:
    // an activity result code ("-1" done, "0" cancelled); none: it never reports.
    std::optional<std::string> urlSchemeResult = std::string("-1");
    InstallReferrerAnswer installReferrer;

    // Model, package, version and device id follow the application's facts; the app itself is installed.
    static DeviceProfile FromFacts(const AppFacts& facts);

    const InstalledApp* FindByPackage(const std::string& packageName) const;
    const InstalledApp* FindByApplicationName(const std::string& name) const;
    const InstalledApp* FindByScheme(const std::string& lowerScheme) const;
    void Install(InstalledApp app);
    // Removes every app with that package name; true when one was there.
    bool Uninstall(const std::string& packageName);
};

}  // namespace engine::android
