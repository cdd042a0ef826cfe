// Analytics hits against a local collection host, the analytics SDK's start and the install
// tracker's start and purchase reports.
#include <string>
#include <vector>

#include "engine/android/android_bridge.h"
#include "engine/core/application.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/install_tracking.h"
#include "engine/sdk/sdk_settings.h"
#include "foundation/android/AndroidApiLevel.h"
#include "services/analytics/AnalyticsButton.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/GoogleAnalyticsComponents.h"
#include "services/analytics/GoogleAnalyticsManager.h"
#include "services/analytics/MatInit.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

using BV::GoogleAnalytics::GoogleAnalyticsManager;
using Facade = Brivo::Android::Analytics::AnalyticsManager;
using test_support::ServerReply;

// The same id is written out inside kApp, so the two must change together.
constexpr const char* kTrackingId = "UA-0000-test";
// The fixed part of the screen and event kinds after the hit type, with the platform's facts.
constexpr const char* kApp =
    "an=burrowbay&a=448166238&tid=UA-0000-test&aid=com.brightvale.burrowbay&cid=0000000000000000";

// Follows a hit from the call that sends it to the request that arrives. Point sets the collection
// host to the local server and gives the tracking id; the managers then build a URL from a fixed
// part and the values of the hit, and the tests compare the query the server received. Requests
// arrive some frames later, so tests go through HitOf or WaitHits before they read anything.
class AnalyticsHitsTest : public MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so without this check
        // Point would go on with a fixture that may not be set up.
        if (IsSkipped()) return;
        Point();
    }
    // A test that calls Restart has to call this again before its next hit, as the host and the
    // tracking id belong to the run.
    void Point() {
        eng().app().config[GoogleAnalyticsManager::HostConfigKey] = server->baseUrl();
        engine::sdk::SdkSettings::Current().analyticsTrackingId = kTrackingId;
        ServerReply gif;
        gif.contentType = "image/gif";
        server->SetDefault(gif);
    }
    // The query of every hit that reached the host, in order.
    std::vector<std::string> Hits() const {
        std::vector<std::string> out;
        // Every request the server has seen is counted and checked, so a test that causes other
        // traffic fails here.
        for (const auto& r : server->requests()) {
            EXPECT_EQ(r.method, "GET");
            EXPECT_EQ(r.path, "/collect");
            out.push_back(r.query);
        }
        return out;
    }
    std::vector<std::string> WaitHits(std::size_t n) {
        // Waits for at least n requests; if more have come, all of them are returned.
        EXPECT_TRUE(FramesUntil([&] { return server->requestCount() >= n; }));
        return Hits();
    }
    // Sends one hit and waits for it, so hits are read in the order they were sent.
    std::string HitOf(const std::function<void()>& send) {
        const std::size_t before = server->requestCount();
        send();
        const auto hits = WaitHits(before + 1);
        return hits.size() > before ? hits.back() : std::string("<none>");
    }
    static bool EndsWith(const std::string& text, const std::string& tail) {
        // The length is compared first because the subtraction is unsigned and would wrap for a
        // text shorter than the tail.
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }
};

// The hits carry the device's unique id: https on old and new devices alike.
TEST_F(AnalyticsHitsTest, ScreenViewsGoOverHttpsOnEveryApiLevel) {
    for (int level : {25, 29}) {
        SCOPED_TRACE(level);
        // The screen URL is kept for the whole run, so each level needs a new run to build its
        // own.
        Restart();
        Point();
        engine::android::AndroidBridge::Current().device().apiLevel = level;
        // The API level is read once and kept, so the flag is cleared to have the new device value
        // read.
        AndroidApiLevel::isInitialized = false;
        // Counted anew for each level, as the server may still hold the request of the level
        // before.
        const std::size_t before = server->requestCount();
        Facade::SendScreenView("StageMap1");
        ASSERT_TRUE(GoogleAnalyticsManager::_screenUrl);
        // Searching backwards from position 0 can only match at the start, so this checks the
        // prefix.
        EXPECT_EQ(GoogleAnalyticsManager::_screenUrl->rfind("https://", 0), 0u);
        const auto hits = WaitHits(before + 1);
        EXPECT_EQ(hits.back(), std::string("v=1&ul=Japanese&t=appview&") + kApp +
                                   "&_u=.sB&av=1.0.5&_v=ma1b3&qt=2500&z=185&sr=480x800&cd=StageMap1");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "P = StageMap1"));
    }
}

TEST_F(AnalyticsHitsTest, AKindsFixedPartIsBuiltOnceARun) {
    const std::string first = HitOf([] { GoogleAnalyticsManager::LogScreen("A"); });
    // The language belongs to the fixed part, which the first screen hit has already built, while
    // the screen size is read for every hit. So the second hit keeps Japanese but reports 720x800.
    eng().app().systemLanguage = engine::SystemLanguage::English;
    eng().app().screenWidth = 720;
    const std::string second = HitOf([] { GoogleAnalyticsManager::LogScreen("B b"); });
    // The event kind's fixed part is first built now, with the new language.
    const std::string event = HitOf([] { GoogleAnalyticsManager::LogEvent("Stage_StageSelect", "Click"); });
    EXPECT_EQ(first.find("v=1&ul=Japanese&t=appview"), 0u);
    EXPECT_EQ(second.find("v=1&ul=Japanese&t=appview"), 0u) << "the fixed part is kept through the change";
    EXPECT_TRUE(EndsWith(second, "&sr=720x800&cd=B%20b"));
    EXPECT_EQ(event, std::string("v=1&ul=English&t=event&") + kApp +
                         "&_u=.sB&av=1.0.5&_v=ma1b3&qt=2500&z=185&sr=720x800&ec=Stage_StageSelect&ea=Click");
}

// In this kind the hit type comes after the app version and not at the front, so its fixed part
// cannot be shared with the other kinds. The product id is passed as the name too, which is why ti
// and ta are equal in each tail.
TEST_F(AnalyticsHitsTest, TransactionsAndEscapedValues) {
    struct Case {
        const char* id;
        double revenue;
        const char* tail;
    };
    const Case cases[] = {
        {"lifepoint", 99, "&sr=480x800&ti=lifepoint&ta=lifepoint&tr=99&tt=0&ts=0&cu=JPY"},
        {"diamond3", 240, "&sr=480x800&ti=diamond3&ta=diamond3&tr=240&tt=0&ts=0&cu=JPY"},
        // A product id cannot add or change fields of the hit.
        {"a&b=c", 1.99, "&sr=480x800&ti=a%26b%3Dc&ta=a%26b%3Dc&tr=1.99&tt=0&ts=0&cu=JPY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(HitOf([&] { GoogleAnalyticsManager::LogTransaction(c.id, c.id, c.revenue, 0, 0, "JPY"); }),
                  std::string("v=1&ul=Japanese&") + kApp + "&av=1.0.5&t=transaction" + c.tail);
    }
}

TEST_F(AnalyticsHitsTest, EventsSendCategoryAndActionButNoLabel) {
    engine::GameObject* button = nullptr;
    {
        // The fields are filled inside the scope, before the component starts.
        engine::BuildScope scope;
        button = engine::GameObject::Create("Button");
        auto* analytics = button->AddComponent<Brivo::Android::Analytics::AnalyticsButton>();
        analytics->category = "StageSelect";
        analytics->label = "StageSelect_Stage_3";
    }
    engine::GameObject* other = nullptr;
    {
        engine::BuildScope scope;
        other = engine::GameObject::Create("Other");
        auto* event = other->AddComponent<BV::GoogleAnalytics::GoogleAnalyticsEvent>();
        event->_eventName = "Tap";
        event->_description = "Play";
    }
    // A braced list is evaluated from left to right and HitOf waits for each hit, so the index in
    // this list is the order of sending.
    const std::vector<std::string> hits = {
        HitOf([] { Facade::SendEvent("Cage", "Click", "Cage_StageSelect"); }),
        HitOf([&] { engine::SendMessage(button, "OnClick"); }),
        HitOf([&] { engine::SendMessage(other, "OnClick"); }),
        HitOf([] { Facade::MeasureTransaction("lifepoint", "5 lives", 99, "order-1"); }),
    };
    EXPECT_TRUE(EndsWith(hits[0], "&sr=480x800&ec=Cage&ea=Click")) << hits[0];
    // The button component sends its category with the fixed action Click, while the event
    // component below sends its name as the category and its description as the action.
    EXPECT_TRUE(EndsWith(hits[1], "&sr=480x800&ec=StageSelect&ea=Click")) << hits[1];
    EXPECT_TRUE(EndsWith(hits[2], "&sr=480x800&ec=Tap&ea=Play")) << hits[2];
    // The caller gives no currency; JPY is added on the way. The blank in the name is sent as %20.
    EXPECT_TRUE(EndsWith(hits[3], "&ti=lifepoint&ta=5%20lives&tr=99&tt=0&ts=0&cu=JPY")) << hits[3];
    // The label and the order number are taken by the calls but must not leave the device in any
    // of the four hits.
    for (const auto& hit : hits) {
        EXPECT_EQ(hit.find("Cage_StageSelect"), std::string::npos);
        EXPECT_EQ(hit.find("StageSelect_Stage_3"), std::string::npos);
        EXPECT_EQ(hit.find("order-1"), std::string::npos);
    }
    EXPECT_FALSE(log.Contains(kTrackingId));
}

TEST_F(AnalyticsHitsTest, ScreenComponentsReportEachActivation) {
    engine::GameObject* go = nullptr;
    // The scope closes inside the function, so the component starts there and its hit falls within
    // the wait of HitOf.
    const std::string first = HitOf([&] {
        engine::BuildScope scope;
        go = engine::GameObject::Create("Screen");
        go->AddComponent<BV::GoogleAnalytics::GoogleAnalyticsScreen>()->_title = "Cage";
        auto* sale = go->AddComponent<BV::GoogleAnalytics::GoogleAnalyticsTransaction>();
        sale->_transactionId = "sale";
    });
    go->SetActive(false);
    // Switching the object off sends nothing; switching it on again is a new activation and
    // reports the same title a second time.
    const std::string second = HitOf([&] { go->SetActive(true); });
    EXPECT_TRUE(EndsWith(first, "&cd=Cage"));
    EXPECT_TRUE(EndsWith(second, "&cd=Cage"));
    const std::string page = HitOf([&] {
        engine::BuildScope scope;
        engine::GameObject::Create("Page")->AddComponent<Brivo::Android::Analytics::AnalyticsPageView>()->page = "Room";
    });
    EXPECT_TRUE(EndsWith(page, "&cd=Room"));
    // A hit sent by mistake would need some frames to arrive, so they are given before the count
    // is checked.
    Frames(3);
    EXPECT_EQ(server->requestCount(), 3u) << "the transaction component waits for its flag";
}

TEST_F(AnalyticsHitsTest, NoAssetOrNoHostSendsNothing) {
    // Without its asset the manager has no instance, so all three kinds of hit stop before a URL
    // is built or the sending object is made.
    GoogleAnalyticsManager::AssetName = "NoSuchAnalyticsAsset";
    GoogleAnalyticsManager::LogScreen("A");
    GoogleAnalyticsManager::LogEvent("E", "Click");
    GoogleAnalyticsManager::LogTransaction("lifepoint", "lifepoint", 99, 0, 0, "JPY");
    EXPECT_FALSE(GoogleAnalyticsManager::Instance());
    EXPECT_EQ(engine::GameObject::Find("GoogleAnalyticsManagerThread"), nullptr);

    // The asset is looked for again at the next hit; without a host there is still none.
    GoogleAnalyticsManager::AssetName = "GoogleAnalyticsManager";
    // Now the asset is found but there is no host. The URL stays unset and is not kept as a failed
    // one, which lets the hit after Point build it.
    eng().app().config.erase(GoogleAnalyticsManager::HostConfigKey);
    GoogleAnalyticsManager::LogScreen("B");
    EXPECT_TRUE(GoogleAnalyticsManager::Instance());
    EXPECT_FALSE(GoogleAnalyticsManager::_screenUrl);
    Frames(5);

    Point();
    GoogleAnalyticsManager::LogScreen("C");
    const auto hits = WaitHits(1);
    // Exactly one hit shows that the earlier ones were dropped, not held back and sent once a host
    // was there.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(EndsWith(hits[0], "&cd=C"));
    EXPECT_NE(engine::GameObject::Find("GoogleAnalyticsManagerThread"), nullptr);
}

// Whole amounts have no decimal point, and large ones are written out: 1e7 becomes 10000000 and
// not a form with an exponent.
TEST(AnalyticsAmountText, PlainDecimals) {
    EXPECT_EQ(BV::GoogleAnalytics::AmountText(99), "99");
    EXPECT_EQ(BV::GoogleAnalytics::AmountText(240), "240");
    EXPECT_EQ(BV::GoogleAnalytics::AmountText(0), "0");
    EXPECT_EQ(BV::GoogleAnalytics::AmountText(1.99), "1.99");
    EXPECT_EQ(BV::GoogleAnalytics::AmountText(1e7), "10000000");
}

// ---- the analytics SDK ----

using FirebaseTest = MainManagerTest;

// Written out and not computed with FirebaseManager::Digest, so a change of the digest itself is
// noticed. The later tests compare with Digest and would not see it.
constexpr const char* kDigestOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// The check is made, but with the SDK unavailable its answer ends the start: no collection switch,
// no user id and no login event.
TEST_F(FirebaseTest, AFailedCheckSetsNothing) {
    auto& sdk = engine::sdk::Analytics::Current();
    sdk.script().dependencyStatus = engine::sdk::DependencyStatus::UnavailableMissing;
    FirebaseManager::Initialize("abc");
    Frames(2);
    EXPECT_EQ(sdk.dependencyChecks(), 1);
    EXPECT_TRUE(sdk.calls().empty());
    EXPECT_EQ(sdk.userId(), "");
    EXPECT_TRUE(sdk.events().empty());
}

TEST_F(FirebaseTest, AnAvailableSdkIsConfiguredInOrderWithTheDigest) {
    auto& sdk = engine::sdk::Analytics::Current();
    FirebaseManager::Initialize("abc");
    EXPECT_TRUE(sdk.calls().empty()) << "the check answers later, on the SDK's thread";
    Frames(1);
    // The order matters: the user id is set before the login event, so the event carries it.
    EXPECT_EQ(sdk.calls(), (std::vector<std::string>{"collection=1", "property:sign_up_method=Google",
                                                     std::string("userId=") + kDigestOfAbc, "event:login"}));
    ASSERT_EQ(sdk.events().size(), 1u);
    EXPECT_EQ(sdk.events()[0].userId, kDigestOfAbc);
}

TEST_F(FirebaseTest, OnlyTheLatestCallsIdIsApplied) {
    auto& sdk = engine::sdk::Analytics::Current();
    sdk.script().holdDependencyChecks = true;
    FirebaseManager::Initialize("a");
    FirebaseManager::Initialize("b");
    ASSERT_EQ(sdk.heldDependencyChecks(), 2);
    // The number is the place in the order of the calls, so 1 is the check made for "b". A frame
    // follows each answer, as it is applied on the next frame and not at once.
    ASSERT_TRUE(sdk.AnswerHeldCheck(1));  // "b" first
    Frames(1);
    ASSERT_TRUE(sdk.AnswerHeldCheck(0));  // then the older "a"
    Frames(1);
    EXPECT_EQ(sdk.userId(), FirebaseManager::Digest("b"));
    // A single login event shows that the late answer for "a" was dropped as a whole, not just its
    // user id.
    EXPECT_EQ(sdk.events().size(), 1u);
}

TEST_F(FirebaseTest, TheRunObjectsStartItWithTheStoredDeviceId) {
    scenes::RunObjects run = Build();
    Frames(1);
    auto& sdk = engine::sdk::Analytics::Current();
    EXPECT_EQ(sdk.dependencyChecks(), 0) << "a fresh install has no device id yet";
    // The id is read when a component starts, so it is stored first and a second component is then
    // made to start with it.
    run.save->data.deviceId = "dev-9";
    {
        engine::BuildScope scope;
        engine::GameObject::Create("FirebaseManager2")->AddComponent<FirebaseManager>();
    }
    Frames(1);
    EXPECT_EQ(sdk.userId(), FirebaseManager::Digest("dev-9"));

    FirebaseManager::ResetAnalyticsData();
    EXPECT_EQ(sdk.userId(), "");
    EXPECT_EQ(sdk.resets(), 1);
}

// ---- the install tracker ----

using MatInitTest = MainManagerTest;

// Both ids are set before the scope closes, because the component decides in its start whether
// they allow the tracker to begin.
MatInit* MakeMat(const std::string& advertiser, const std::string& key) {
    engine::BuildScope scope;
    auto* mat = engine::GameObject::Create("MatInit")->AddComponent<MatInit>();
    mat->advertiserId = advertiser;
    mat->conversionKey = key;
    return mat;
}

// The started flag is static, so the second object, although it has both ids, finds the tracker
// running and opens no second session.
TEST_F(MatInitTest, BothIdsStartItOnceARun) {
    auto& sdk = engine::sdk::InstallTracking::Current();
    MakeMat("adv-1", "key-1");
    MakeMat("adv-1", "key-1");
    EXPECT_TRUE(MatInit::init);
    EXPECT_EQ(sdk.inits(), 1);
    EXPECT_EQ(sdk.sessions(), 1);
}

TEST_F(MatInitTest, AMissingIdStartsNothingAndPurchasesStayInert) {
    const std::pair<const char*, const char*> cases[] = {{"adv-1", ""}, {"", "key-1"}, {"", ""}};
    for (const auto& [advertiser, key] : cases) {
        SCOPED_TRACE(std::string(advertiser) + "/" + key);
        // Each case needs a new run, since the started flag lasts for the whole run. The SDK is
        // fetched after the restart so that the counts are those of this case.
        Restart();
        auto& sdk = engine::sdk::InstallTracking::Current();
        MakeMat(advertiser, key);
        MatInit::Purchase(99, "JPY", "lifepoint");
        EXPECT_FALSE(MatInit::init);
        EXPECT_EQ(sdk.inits(), 0);
        // The SDK counts calls it has to ignore, so 0 here means that Purchase itself stopped
        // before the SDK.
        EXPECT_EQ(sdk.ignoredCalls(), 0) << "nothing reached the SDK";
        EXPECT_TRUE(sdk.events().empty());
    }
}

TEST_F(MatInitTest, APurchaseAfterTheStartNamesThePlayer) {
    auto& settings = engine::sdk::SdkSettings::Current();
    // Build copies the ids into the component while making the run objects, so they have to be set
    // before it.
    settings.trackingAdvertiserId = "adv-2";
    settings.trackingConversionKey = "key-2";
    scenes::RunObjects run = Build();
    ASSERT_TRUE(run.mat);
    EXPECT_EQ(run.mat->advertiserId, "adv-2");
    ASSERT_TRUE(MatInit::init);
    // The player's id is set after the tracker has started and still reaches the event, so it is
    // read at each purchase. It is sent as text.
    run.save->data.user_id = 4711;
    MatInit::Purchase(240, "JPY", "starterpack");
    auto& sdk = engine::sdk::InstallTracking::Current();
    EXPECT_EQ(sdk.userId(), "4711");
    ASSERT_EQ(sdk.events().size(), 1u);
    EXPECT_EQ(sdk.events()[0].name, "Purchase");
    EXPECT_EQ(sdk.events()[0].revenue, 240);
    EXPECT_EQ(sdk.events()[0].currencyCode, "JPY");
    EXPECT_EQ(sdk.events()[0].referenceId, "starterpack");
    EXPECT_EQ(sdk.events()[0].userId, "4711");
    for (const char* secret : {"adv-2", "key-2"}) EXPECT_FALSE(log.Contains(secret));
}

}  // namespace
}  // namespace maintest
