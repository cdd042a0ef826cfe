/*
 * Puts six known SDK identifiers into the engine's config, then checks that SdkSettings picks them
 * up and that none of them turns up in a log line or an ad error message. The second test drives
 * ads, install tracking and analytics through accepted and refused calls, then searches the text
 * they leave for the values of Secrets(). Both tests call Configure() before they ask for
 * SdkSettings::Current(), since the values come from that config.
 */
#include <mutex>
#include <string>
#include <vector>

#include "engine/sdk/sdk.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::sdk;

class SdkSettingsTest : public testsupport::EngineTest {
protected:
    // Given at start-up, before any stand-in is used.
    void Configure() {
        // Taken by reference, as a copy of the config would leave the engine without these values.
        auto& c = eng().app().config;
        c[SdkSettings::kBannerAdUnitKey] = "unit-banner-5f3a";
        c[SdkSettings::kInterstitialAdUnitKey] = "unit-inter-9b21";
        c[SdkSettings::kRewardedAdUnitKey] = "unit-reward-77c0";
        c[SdkSettings::kAnalyticsTrackingIdKey] = "track-0042";
        c[SdkSettings::kTrackingAdvertiserIdKey] = "adv-3141";
        c[SdkSettings::kTrackingConversionKeyKey] = "conv-2718";
    }
};

TEST_F(SdkSettingsTest, ComeFromTheStartUpSettings) {
    Configure();
    auto& s = SdkSettings::Current();
    EXPECT_EQ(s.interstitialAdUnitId, "unit-inter-9b21");
    EXPECT_EQ(s.trackingConversionKey, "conv-2718");
    EXPECT_EQ(s.Secrets().size(), 6u);

    RestartEngine();  // a run without them: placeholders for ads, nothing to track with
    // Asked for again because the restarted engine has settings of its own, without the six
    // values.
    auto& fresh = SdkSettings::Current();
    EXPECT_FALSE(fresh.bannerAdUnitId.empty());
    EXPECT_TRUE(fresh.trackingAdvertiserId.empty());
    EXPECT_FALSE(InstallTracking::Current().Init(fresh.trackingAdvertiserId, fresh.trackingConversionKey));
}

// Ad units, tracking id and conversion key go through every stand-in path, the failing ones
// included, and never reach the log or an error text.
TEST_F(SdkSettingsTest, NoStandInLogsAnIdentifier) {
    Configure();
    auto& s = SdkSettings::Current();
    std::vector<std::string> errors;
    std::mutex m;
    auto keep = [&](const std::optional<AdError>& e) {
        // The list is shared by the callbacks of three loads, so the lock covers a callback that
        // comes on another thread.
        std::lock_guard lock(m);
        if (e) errors.push_back(e->message);
    };
    auto& ads = AdService::Current();
    InterstitialAd::Load(s.interstitialAdUnitId, {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
        keep(e);
        if (ad) ad->Show();
    });
    InterstitialAd::Load(s.rewardedAdUnitId, {},
                         [&](std::shared_ptr<InterstitialAd>, std::optional<AdError> e) { keep(e); });
    RewardedAd::Load("", {}, [&](std::shared_ptr<RewardedAd>, std::optional<AdError> e) { keep(e); });
    ads.script().banner.fill = false;
    auto banner = BannerView::Create(s.bannerAdUnitId, AdSize::Banner, AdPosition::Bottom);
    banner->LoadAd({});
    banner->Destroy();
    banner->LoadAd({});
    Frames(2);

    auto& tracking = InstallTracking::Current();
    EXPECT_FALSE(tracking.Init(s.trackingAdvertiserId, "conv-wrong"));
    EXPECT_TRUE(tracking.Init(s.trackingAdvertiserId, s.trackingConversionKey));
    tracking.MeasureSession();
    Analytics::Current().LogEvent("screen", {{"tid", "not-a-setting"}});
    Frames(1);

    // Three loads report through keep and two are expected to fail. This count and the next keep
    // the searches below from passing on empty lists.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_GT(log.lines().size(), 0u);
    for (auto& secret : s.Secrets()) {
        SCOPED_TRACE(secret);
        for (auto& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        for (auto& e : errors) EXPECT_EQ(e.find(secret), std::string::npos) << e;
    }
    // The stand-ins do keep them, for tests to check what the game passed.
    EXPECT_EQ(ads.calls().front().adUnitId, s.interstitialAdUnitId);
    // The key kept is that of the accepted Init, not the refused "conv-wrong".
    EXPECT_EQ(tracking.conversionKey(), s.trackingConversionKey);
}

}  // namespace
