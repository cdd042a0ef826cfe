/*
 * Gives the analytics SDK a hashed user id once its dependency check succeeds. OnCreate takes the
 * device id from the save record and calls Initialize, whose continuation does the set-up later.
 * The call counter is shared by both threads, hence atomic.
 */
#include "services/analytics/FirebaseManager.h"

#include <openssl/evp.h>

#include "engine/sdk/analytics.h"
#include "storage/SaveData.h"

std::string FirebaseManager::Digest(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A failed digest gives an empty string; on success length is 32, so the text has 64
    // characters.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xa5 becomes "a5".
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0f]);
    }
    return out;
}

void FirebaseManager::ResetAnalyticsData() { engine::sdk::Analytics::Current().ResetAnalyticsData(); }

void FirebaseManager::Initialize(const std::string& userId) {
    using engine::sdk::Analytics;
    using engine::sdk::DependencyStatus;
    // If call 2 is made before continuation 1 runs, continuation 1 holds 1, finds 2 in the counter
    // and stops.
    const uint64_t call = ++latestCall_;
    Analytics& sdk = Analytics::Current();
    // The continuation runs on the SDK's thread: it touches the SDK only, and what it needs is
    // captured here.
    sdk.CheckAndFixDependencies([&sdk, call, user = Digest(userId)](DependencyStatus status) {
        if (status != DependencyStatus::Available) return;
        if (call != latestCall_.load()) return;
        sdk.SetAnalyticsCollectionEnabled(true);
        sdk.SetUserProperty(Analytics::kUserPropertySignUpMethod, "Google");
        sdk.SetUserId(user);
        sdk.LogEvent(Analytics::kEventLogin);
    });
}

void FirebaseManager::OnCreate() {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    const std::string deviceId = save->data.deviceId.value_or("");
    if (!deviceId.empty()) Initialize(deviceId);
}
