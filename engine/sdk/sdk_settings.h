#pragma once
// The identifiers the SDKs are set up with: ad units, the analytics tracking id, the install
// tracker's advertiser id and conversion key. Read from the start-up settings (Application::config)
// when first used, changed by tests through the fields. No stand-in ever writes one to the log.
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine::sdk {

class SdkSettings : public EngineService {
public:
    // Start-up setting keys.
    static constexpr const char* kBannerAdUnitKey = "ads.banner_unit_id";
    static constexpr const char* kInterstitialAdUnitKey = "ads.interstitial_unit_id";
    static constexpr const char* kRewardedAdUnitKey = "ads.rewarded_unit_id";
    static constexpr const char* kAnalyticsTrackingIdKey = "analytics.tracking_id";
    static constexpr const char* kTrackingAdvertiserIdKey = "tracking.advertiser_id";
    static constexpr const char* kTrackingConversionKeyKey = "tracking.conversion_key";

    SdkSettings();
    static SdkSettings& Current();

    // Ad units default to local placeholders, so ads load in a run without settings; the tracking
    // ids default to empty, so nothing is tracked unless configured.
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string analyticsTrackingId;
    std::string trackingAdvertiserId;
    std::string trackingConversionKey;

    // Every identifier that is set: what must never reach the log.
    std::vector<std::string> Secrets() const;
};

}  // namespace engine::sdk
