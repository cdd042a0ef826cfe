/*
 * Fills the simulated phone's profile from the application's facts and answers which installed app
 * fits a package name, a label or a URL scheme. Lookups scan the one installedApps list in order
 * and return a pointer to the first match, which is good only until the list changes.
 */
#include "engine/android/device_profile.h"

#include <algorithm>
#include <cctype>

#include "engine/core/application.h"

namespace engine::android {
namespace {

std::string Lower(std::string s) {
    // Where char is signed, a byte above 127 would be negative without the cast, and tolower is
    // undefined for such values.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "1.0.5" -> 10005: major, minor and patch in two decimal places each.
int VersionCodeOf(const std::string& version) {
    int parts[3] = {0, 0, 0};
    size_t i = 0;
    for (int p = 0; p < 3 && i < version.size(); ++p) {
        // The cap is applied after each digit, so a long number can neither overflow nor spill
        // into the next field: "1.250.3" reads as 1, 99, 3 and gives 19903.
        while (i < version.size() && std::isdigit(static_cast<unsigned char>(version[i])))
            parts[p] = std::min(parts[p] * 10 + (version[i++] - '0'), 99);
        if (i < version.size() && version[i] == '.')
            ++i;
        else
            break;
    }
    // Reading stops at the first character that is neither digit nor dot, so "2.1-beta" gives
    // 20100. An empty or all-zero version gives 1.
    return std::max(1, parts[0] * 10000 + parts[1] * 100 + parts[2]);
}

}  // namespace

DeviceProfile DeviceProfile::FromFacts(const AppFacts& facts) {
    DeviceProfile p;
    p.deviceId = facts.deviceUniqueIdentifier;
    p.deviceModel = facts.deviceModel;
    p.packageName = facts.identifier;
    p.versionName = facts.version;
    p.versionCode = VersionCodeOf(facts.version);
    // Listed without schemes, so FindByPackage finds the app itself but FindByScheme does not.
    p.installedApps.push_back({facts.identifier, facts.productName, {}});
    return p;
}

const InstalledApp* DeviceProfile::FindByPackage(const std::string& name) const {
    for (auto& a : installedApps)
        if (a.packageName == name) return &a;
    return nullptr;
}

const InstalledApp* DeviceProfile::FindByApplicationName(const std::string& name) const {
    std::string wanted = Lower(name);
    // An empty name matches nothing, not even an app whose label is empty.
    for (auto& a : installedApps)
        if (!wanted.empty() && Lower(a.applicationName) == wanted) return &a;
    return nullptr;
}

const InstalledApp* DeviceProfile::FindByScheme(const std::string& lowerScheme) const {
    // Only the stored schemes are lowered here; the caller must pass its scheme in lower case or
    // nothing with letters in capitals will match.
    for (auto& a : installedApps)
        for (auto& s : a.schemes)
            if (Lower(s) == lowerScheme) return &a;
    return nullptr;
}

void DeviceProfile::Install(InstalledApp app) {
    // Removing first keeps one entry per package name. A reinstalled app moves to the end, behind
    // others that share its label or scheme.
    Uninstall(app.packageName);
    installedApps.push_back(std::move(app));
}

bool DeviceProfile::Uninstall(const std::string& name) {
    auto before = installedApps.size();
    std::erase_if(installedApps, [&](const InstalledApp& a) { return a.packageName == name; });
    return installedApps.size() != before;
}

}  // namespace engine::android
