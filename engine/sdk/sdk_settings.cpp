/*
 * Fills the SDK identifiers from the start-up settings when the service is constructed, and
 * gathers the ones that are set for code that must keep them out of the log.
 */
#include "engine/sdk/sdk_settings.h"

#include "engine/core/application.h"

namespace engine::sdk {
namespace {

// An empty setting counts as unset, so configuring an ad unit as empty still gives its local
// placeholder.
std::string ConfigOr(const char* key, const char* fallback) {
    std::string v = Application::config(key);
    return v.empty() ? std::string(fallback) : v;
}

}  // namespace

SdkSettings::SdkSettings()
    : bannerAdUnitId(ConfigOr(kBannerAdUnitKey, "local-banner-unit")),
      interstitialAdUnitId(ConfigOr(kInterstitialAdUnitKey, "local-interstitial-unit")),
      rewardedAdUnitId(ConfigOr(kRewardedAdUnitKey, "local-rewarded-unit")),
      analyticsTrackingId(ConfigOr(kAnalyticsTrackingIdKey, "")),
      trackingAdvertiserId(ConfigOr(kTrackingAdvertiserIdKey, "")),
      trackingConversionKey(ConfigOr(kTrackingConversionKeyKey, "")) {}

SdkSettings& SdkSettings::Current() { return Engine::Current().GetService<SdkSettings>(); }

// Returns copies, so later changes to the fields do not show in the list.
std::vector<std::string> SdkSettings::Secrets() const {
    std::vector<std::string> out;
    for (auto* s : {&bannerAdUnitId, &interstitialAdUnitId, &rewardedAdUnitId, &analyticsTrackingId,
                    &trackingAdvertiserId, &trackingConversionKey})
        if (!s->empty()) out.push_back(*s);
    return out;
}

}  // namespace engine::sdk
