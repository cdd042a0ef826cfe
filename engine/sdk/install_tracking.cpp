/*
 * Gates the tracking calls behind a successful Init: until then MeasureSession, SetUserId and
 * MeasureEvent only raise one shared ignored count. Afterwards sessions are counted and events are
 * stored, each with the user id held at that moment.
 */
#include "engine/sdk/install_tracking.h"

#include "engine/core/log.h"
#include "engine/sdk/records.h"
#include "engine/sdk/sdk_settings.h"

namespace engine::sdk {

InstallTracking& InstallTracking::Current() { return Engine::Current().GetService<InstallTracking>(); }

bool InstallTracking::Init(const std::string& advertiserId, const std::string& conversionKey) {
    // Counts attempts, so a refused Init is included.
    ++inits_;
    auto& s = SdkSettings::Current();
    // An empty setting accepts whatever is passed; only a setting with a value must match exactly.
    // A refusal leaves the state of an earlier successful Init as it was.
    bool differs = (!s.trackingAdvertiserId.empty() && advertiserId != s.trackingAdvertiserId) ||
                   (!s.trackingConversionKey.empty() && conversionKey != s.trackingConversionKey);
    if (advertiserId.empty() || conversionKey.empty() || differs) {
        Log::Warning(
            "install tracking: not started: the advertiser id or conversion key is missing or not the configured one");
        return false;
    }
    initialized_ = true;
    advertiserId_ = advertiserId;
    conversionKey_ = conversionKey;
    return true;
}

void InstallTracking::MeasureSession() {
    if (!initialized_) {
        ++ignored_;
        return;
    }
    ++sessions_;
}

void InstallTracking::SetUserId(const std::string& userId) {
    if (!initialized_) {
        ++ignored_;
        return;
    }
    userId_ = userId;
}

void InstallTracking::MeasureEvent(const std::string& name, double revenue, const std::string& currencyCode,
                                   const std::string& referenceId) {
    if (!initialized_) {
        ++ignored_;
        return;
    }
    // A later SetUserId does not change events already recorded.
    AppendRecord(events_, {name, revenue, currencyCode, referenceId, userId_});
}

}  // namespace engine::sdk
