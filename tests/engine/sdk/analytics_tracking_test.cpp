/*
 * Checks the recorded behaviour of the analytics and install tracking services. Dependency checks
 * are queued, answered on the SDK thread once a frame runs, or held until the test picks one to
 * answer. Analytics events and tracked purchases are instead recorded at the call, stamped with
 * the user id and collection state of that moment, so the order of the setters and the log calls
 * decides what each entry holds. Install tracking also needs a successful Init first, and counts
 * the calls made before it.
 */
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/sdk/analytics.h"
#include "engine/sdk/install_tracking.h"
#include "engine/sdk/sdk_settings.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::sdk;

using AnalyticsTest = testsupport::EngineTest;

// The dependency check answers on the SDK thread at the next frame, and its continuation starts
// analytics from that thread, as the game's start-up does.
TEST_F(AnalyticsTest, DependencyCheckIsAnsweredLaterOnTheSdkThread) {
    auto& analytics = Analytics::Current();
    // Both flags are atomic because the continuation writes them on the SDK thread while the test
    // reads them on its own.
    std::atomic<bool> ran{false}, onSdkThread{false};
    analytics.CheckAndFixDependencies([&](DependencyStatus status) {
        onSdkThread = Analytics::Current().OnSdkThread();
        if (status == DependencyStatus::Available) {
            auto& a = Analytics::Current();
            // Collection is switched on and the user id set before the event is logged, since the
            // event keeps the values in force when it is logged.
            a.SetAnalyticsCollectionEnabled(true);
            a.SetUserProperty(Analytics::kUserPropertySignUpMethod, "Google");
            a.SetUserId("device-1");
            a.LogEvent(Analytics::kEventLogin);
        }
        ran = true;
    });
    EXPECT_FALSE(ran);
    Frames(1);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(onSdkThread);
    EXPECT_EQ(analytics.userId(), "device-1");
    EXPECT_EQ(analytics.userProperties().at("sign_up_method"), "Google");
    auto events = analytics.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "login");
    EXPECT_EQ(events[0].userId, "device-1");
    EXPECT_TRUE(events[0].collected);
}

TEST_F(AnalyticsTest, UnavailableOrSilentChecks) {
    auto& analytics = Analytics::Current();
    analytics.script().dependencyStatus = DependencyStatus::UnavailableUpdateRequired;
    // Minus one stands for "no answer yet", so a missing callback cannot be mistaken for a status.
    std::atomic<int> status{-1};
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { status = static_cast<int>(s); });
    Frames(1);
    EXPECT_EQ(status, static_cast<int>(DependencyStatus::UnavailableUpdateRequired));

    // The script is changed on the same engine, so the count below covers both checks: the one
    // answered as unavailable and the one left silent.
    analytics.script().answerDependencyCheck = false;
    std::atomic<bool> answered{false};
    analytics.CheckAndFixDependencies([&](DependencyStatus) { answered = true; });
    Frames(3);
    EXPECT_FALSE(answered);
    EXPECT_EQ(analytics.dependencyChecks(), 2);
}

// Held checks wait for the test, which answers them in the order and with the status it chooses.
TEST_F(AnalyticsTest, HeldChecksAreAnsweredInTheChosenOrder) {
    auto& analytics = Analytics::Current();
    analytics.script().holdDependencyChecks = true;
    std::vector<std::string> answered;
    std::mutex mutex;
    // Each callback owns a copy of its name, because the answers come after the loop variable is
    // gone. An exclamation mark is added for a status other than Available.
    for (const char* name : {"first", "second", "third"})
        analytics.CheckAndFixDependencies([&, name = std::string(name)](DependencyStatus s) {
            std::lock_guard lock(mutex);
            answered.push_back(name + (s == DependencyStatus::Available ? "" : "!"));
        });
    Frames(2);
    EXPECT_TRUE(answered.empty());
    ASSERT_EQ(analytics.heldDependencyChecks(), 3);
    // The index refers to the checks still held and shifts as they are answered. From first,
    // second, third, index 2 takes "third"; index 0 then takes "first"; only "second" is left at
    // index 0, so index 1 is refused.
    EXPECT_TRUE(analytics.AnswerHeldCheck(2));
    EXPECT_TRUE(analytics.AnswerHeldCheck(0, DependencyStatus::UnavailableOther));
    EXPECT_FALSE(analytics.AnswerHeldCheck(1)) << "only one is left";
    Frames(1);
    EXPECT_EQ(answered, (std::vector<std::string>{"third", "first!"}));
    EXPECT_EQ(analytics.heldDependencyChecks(), 1);
    EXPECT_EQ(analytics.dependencyChecks(), 3);
}

TEST_F(AnalyticsTest, CollectionSwitchAndReset) {
    auto& analytics = Analytics::Current();
    analytics.SetUserId("u1");
    analytics.SetUserProperty("p", "v");
    analytics.SetAnalyticsCollectionEnabled(false);
    // An event logged while collection is off is still recorded, but marked as not collected, so a
    // test can see that it was attempted.
    analytics.LogEvent("hidden", {{"k", "v"}});
    analytics.SetAnalyticsCollectionEnabled(true);
    // The reset clears the user id and the user properties but leaves the recorded events, so
    // "hidden" keeps "u1" while "after" has an empty id.
    analytics.ResetAnalyticsData();
    analytics.LogEvent("after");
    auto events = analytics.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[0].collected);
    EXPECT_EQ(events[0].userId, "u1");
    EXPECT_TRUE(events[1].collected);
    EXPECT_EQ(events[1].userId, "");
    EXPECT_TRUE(analytics.userProperties().empty());
    EXPECT_EQ(analytics.resets(), 1);
}

using InstallTrackingTest = testsupport::EngineTest;

TEST_F(InstallTrackingTest, NothingIsTrackedBeforeAStart) {
    auto& t = InstallTracking::Current();
    // Either empty argument makes Init fail and leaves the service unstarted.
    EXPECT_FALSE(t.Init("", "key"));
    EXPECT_FALSE(t.Init("adv", ""));
    t.MeasureSession();
    t.SetUserId("7");
    t.MeasureEvent("Purchase", 99, "JPY", "lifepoint");
    EXPECT_FALSE(t.initialized());
    // The three are the session, the user id and the event; the two refused Init calls do not
    // count.
    EXPECT_EQ(t.ignoredCalls(), 3);
    EXPECT_TRUE(t.events().empty());

    ASSERT_TRUE(t.Init("adv", "key"));
    t.MeasureSession();
    t.MeasureEvent("Purchase", 99, "JPY", "lifepoint");
    // Set between the two events to show that an id applies only from then on. The first event's
    // empty id also proves that the "7" set before the start was not kept.
    t.SetUserId("7");
    t.MeasureEvent("Purchase", 240, "JPY", "starterpack");
    EXPECT_EQ(t.sessions(), 1);
    ASSERT_EQ(t.events().size(), 2u);
    EXPECT_EQ(t.events()[0].userId, "");
    EXPECT_EQ(t.events()[1].userId, "7");
    EXPECT_EQ(t.events()[1].revenue, 240);
    EXPECT_EQ(t.events()[1].referenceId, "starterpack");
}

TEST_F(InstallTrackingTest, OnlyTheConfiguredIdsStartIt) {
    // Once ids are configured, Init compares its arguments with them; a foreign advertiser id is
    // refused even with the right key, and the refusal does not block a later correct Init.
    SdkSettings::Current().trackingAdvertiserId = "adv-configured";
    SdkSettings::Current().trackingConversionKey = "key-configured";
    auto& t = InstallTracking::Current();
    EXPECT_FALSE(t.Init("adv-other", "key-configured"));
    EXPECT_TRUE(t.Init("adv-configured", "key-configured"));
    EXPECT_EQ(t.advertiserId(), "adv-configured");
}

}  // namespace
