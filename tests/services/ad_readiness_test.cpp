// Ad readiness: adapter reports counted on the SDK's thread, and the 5 s fallback.
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/sdk/ads.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

using engine::sdk::AdapterState;
using engine::sdk::AdService;

class AdReadinessTest : public MainManagerTest {
protected:
    AdService& ads() { return AdService::Current(); }
    // Replaces the scripted adapters, so just the listed ones report. Call it before Build(),
    // which starts the initialization that reads them.
    void Adapters(std::initializer_list<std::pair<const char*, AdapterState>> states) {
        ads().script().adapters.clear();
        for (const auto& [name, state] : states) ads().script().adapters[name] = {state, "", 0};
    }
};

TEST_F(AdReadinessTest, TwoAdaptersAreNotEnoughUntilTheFallbackFiresAfterFiveSeconds) {
    Adapters({{"a", AdapterState::Ready}, {"b", AdapterState::NotReady}});
    Build();
    StepTo(1.0);
    // An adapter that is not ready counts as a report just like a ready one: 1 + 1 gives 2, one
    // short of the three needed.
    EXPECT_EQ(MainManager::AdmobInitializedCount.load(), 2);
    EXPECT_FALSE(MainManager::IsAdmobInitialized());
    StepTo(4.9);
    EXPECT_FALSE(MainManager::IsAdmobInitialized());
    StepTo(5.1);
    // The fallback sets the count to 999, far above three, so readiness no longer depends on the
    // adapters.
    EXPECT_EQ(MainManager::AdmobInitializedCount.load(), 999);
    EXPECT_TRUE(MainManager::IsAdmobInitialized());
}

TEST_F(AdReadinessTest, WithTwoAdaptersTheAdsLoadOnlyAfterTheFallbackTheVideoFirst) {
    using engine::sdk::AdCallKind;
    Adapters({{"a", AdapterState::Ready}, {"b", AdapterState::Ready}});
    Build();
    StepTo(4.9);
    EXPECT_EQ(ads().CountCalls(AdCallKind::LoadRewarded), 0);
    EXPECT_EQ(ads().CountCalls(AdCallKind::LoadInterstitial), 0);
    StepTo(5.1);
    // Waits for the interstitial because it is asked for second; once it is there, the list holds
    // the video's load too.
    ASSERT_TRUE(FramesUntil([&] { return ads().CountCalls(AdCallKind::LoadInterstitial) > 0; }, 5));
    std::vector<AdCallKind> loads;
    for (const auto& call : ads().calls())
        if (call.kind == AdCallKind::LoadRewarded || call.kind == AdCallKind::LoadInterstitial)
            loads.push_back(call.kind);
    EXPECT_EQ(loads, (std::vector<AdCallKind>{AdCallKind::LoadRewarded, AdCallKind::LoadInterstitial}));
}

TEST_F(AdReadinessTest, ThreeReportsInAnyMixAreReadyAtOnceAndOtherStatesDoNotCount) {
    Adapters({{"a", AdapterState::NotReady}, {"b", AdapterState::Ready}, {"c", AdapterState::NotReady}});
    Build();
    StepTo(0.1);
    // Two reports of not ready and one of ready add up to 3, so ads are ready long before the
    // fallback.
    EXPECT_EQ(MainManager::AdmobInitializedCount.load(), 3);
    EXPECT_TRUE(MainManager::IsAdmobInitialized());
    EXPECT_TRUE(log.Contains("Adapter: a not ready."));
    EXPECT_TRUE(log.Contains("Adapter: b is initialized."));
}

TEST_F(AdReadinessTest, AnUnknownStateIsSkippedWithoutALog) {
    Adapters({{"a", AdapterState::Ready}, {"b", AdapterState::Ready}, {"odd", AdapterState::Unknown}});
    Build();
    StepTo(0.1);
    // The unknown state adds nothing: two ready adapters give 2, and ads wait for the fallback.
    EXPECT_EQ(MainManager::AdmobInitializedCount.load(), 2);
    EXPECT_FALSE(MainManager::IsAdmobInitialized());
    EXPECT_FALSE(log.Contains("Adapter: odd"));
}

TEST_F(AdReadinessTest, CallbacksRunningFreelyOnTheSdkThreadCountExactlyThree) {
    ads().SetCallbacksHeld(false);
    bool onSdkThread = false;
    // A probe that records which thread the callbacks run on. It does not touch the count, so the
    // expected 3 comes from the main manager's own request.
    ads().Initialize([&](const engine::sdk::InitializationStatus&) { onSdkThread = ads().OnSdkThread(); });
    Build();
    // No frame is stepped here, so this wait is what guarantees that the callbacks have finished
    // before the flag and the count are read.
    ASSERT_TRUE(ads().WaitForCallbacks());
    EXPECT_TRUE(onSdkThread);
    EXPECT_EQ(MainManager::AdmobInitializedCount.load(), 3);
    EXPECT_TRUE(MainManager::IsAdmobInitialized());
}

TEST_F(AdReadinessTest, ReportsAfterTheFallbackKeepItReady) {
    // Without an answer no adapter is counted, so the fallback alone makes ads ready.
    ads().script().answerInitialize = false;
    Build();
    StepTo(5.1);
    EXPECT_EQ(MainManager::AdmobInitializedCount.load(), 999);
    engine::sdk::InitializationStatus late;
    late.adapters["late"] = {AdapterState::Ready, "", 0};
    MainManager::OnAdsInitialized(late);
    // A late report is added to the fallback's value, 999 + 1. Readiness therefore has to test for
    // at least three, not for a particular number.
    EXPECT_EQ(MainManager::AdmobInitializedCount.load(), 1000);
    EXPECT_TRUE(MainManager::IsAdmobInitialized());
}

}  // namespace
}  // namespace maintest
