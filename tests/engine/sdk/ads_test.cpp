/*
 * Drives the scripted ad service through loads, shows, closes and restarts, and checks which
 * callbacks arrive, in what order and on which thread. A test sets the script, makes a call, runs
 * frames so that the held callbacks are delivered, and then compares the recorded events with an
 * exact list. Callbacks run on the SDK thread while the test body runs on the main thread, so
 * whatever both touch is atomic, behind a mutex, or handed over with MainThread::Post. The script
 * and the list of calls belong to the running engine, so tables restart the engine before they
 * script a case.
 */
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/main_thread.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/sdk_settings.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::sdk;

// What the SDK thread reported, in order; written from the SDK thread, read by the test.
class Events {
public:
    void Add(std::string e) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(e));
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }
    // Returns a copy made under the lock, so a test can compare the list while the SDK thread goes
    // on adding to it.
    std::vector<std::string> items() const {
        std::lock_guard lock(mutex_);
        return items_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> items_;
};

// The handlers set up here capture the fixture and not the ad, so events that come after an ad has
// been released still find a live recorder.
class AdsTest : public testsupport::EngineTest {
protected:
    AdService& ads() { return AdService::Current(); }
    const std::string& interstitialUnit() { return SdkSettings::Current().interstitialAdUnitId; }
    const std::string& rewardedUnit() { return SdkSettings::Current().rewardedAdUnitId; }

    // Loads an interstitial and keeps it, recording every answer and event.
    void LoadInterstitial(const std::string& unit) {
        InterstitialAd::Load(unit, {}, [this](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            // A null ad is the sign of a failed load, and the error is then expected to be
            // present, because it is dereferenced without a further check.
            if (!ad) {
                events.Add("load failed: " + error->message);
                return;
            }
            // The handlers go on before the ad is published under the lock, so a test that can see
            // the ad can show it without losing an event.
            ad->SetEvents({[this] { events.Add("opened"); }, [this] { events.Add("closed"); },
                           [this](const AdError& e) { events.Add("failed to show: " + e.message); }});
            std::lock_guard lock(adMutex);
            interstitial = ad;
            events.Add("loaded");
        });
    }
    // Returns null until a load has succeeded, and still null after a failed one. The returned
    // copy keeps the ad alive after the lock is released.
    std::shared_ptr<InterstitialAd> Interstitial() {
        std::lock_guard lock(adMutex);
        return interstitial;
    }

    Events events;
    // Guards only the pointer below, which the load callback writes on the SDK thread; the event
    // list has a mutex of its own.
    std::mutex adMutex;
    std::shared_ptr<InterstitialAd> interstitial;
};

// The SDK answers on its own thread; the handler hands its work to the main thread with
// MainThread::Post, and that work runs on the main thread within the next frame.
TEST_F(AdsTest, OtherThreadCallbackReachesTheMainThreadThroughPost) {
    std::atomic<bool> callbackOnMain{true};
    std::atomic<bool> callbackRan{false};
    // Plain variables are enough for this flag and the count below, since the posted work writes
    // them on the main thread, where the test reads them.
    bool workOnMain = false;
    int adapters = 0;
    ads().Initialize([&](const InitializationStatus& status) {
        callbackOnMain = engine::MainThread::IsMainThread();
        callbackRan = true;
        int n = static_cast<int>(status.adapters.size());
        // The count is captured by value because the posted work runs after the callback has
        // returned, when its local n no longer exists.
        engine::MainThread::Post([&, n] {
            workOnMain = engine::MainThread::IsMainThread();
            adapters = n;
        });
    });
    EXPECT_FALSE(callbackRan) << "answered inside the call";
    // Zero means that the posted work has not run yet, so waiting for a nonzero count covers both
    // hops: SDK thread first, main thread second.
    ASSERT_TRUE(eng().RunUntil([&] { return adapters != 0; }, 10));
    EXPECT_TRUE(callbackRan);
    EXPECT_FALSE(callbackOnMain) << "the SDK callback ran on the main thread";
    EXPECT_TRUE(workOnMain);
    EXPECT_EQ(adapters, 3);
}

TEST_F(AdsTest, AdapterStatesAreAsScripted) {
    // The adapters are scripted as b, a, c to show that the report is sorted by name and does not
    // follow the order of insertion. The numbers in the expected strings are the enum values:
    // Ready is 1, NotReady 0, Unknown 2.
    ads().script().adapters = {{"b", {AdapterState::NotReady, "Timeout", 0}},
                               {"a", {AdapterState::Ready, "Ready", 5}},
                               {"c", {AdapterState::Unknown, "", 0}}};
    std::vector<std::string> seen;
    std::mutex m;
    ads().Initialize([&](const InitializationStatus& s) {
        std::lock_guard lock(m);
        for (auto& [name, st] : s.adapters) seen.push_back(name + "=" + std::to_string(static_cast<int>(st.state)));
    });
    // Delivers the held callback without running a frame. The result is still read under the mutex
    // that the callback used.
    ASSERT_TRUE(ads().WaitForCallbacks());
    std::lock_guard lock(m);
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "b=0", "c=2"}));  // adapter name order
}

TEST_F(AdsTest, SilentInitializeNeverAnswers) {
    ads().script().answerInitialize = false;
    std::atomic<bool> answered{false};
    ads().Initialize([&](const InitializationStatus&) { answered = true; });
    Frames(5);
    EXPECT_FALSE(answered);
    // The call is counted although its callback never runs, so the record shows what was asked and
    // not what was answered.
    EXPECT_EQ(ads().CountCalls(AdCallKind::Initialize), 1);
}

TEST_F(AdsTest, InterstitialOutcomes) {
    struct Case {
        const char* what;
        std::function<void(AdScript&)> script;
        bool wrongUnit;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"filled and shown", [](AdScript&) {}, false, {"loaded", "opened", "closed"}},
        {"no fill", [](AdScript& s) { s.interstitial.fill = false; }, false, {"load failed: No fill."}},
        {"show fails",
         [](AdScript& s) { s.interstitial.showFails = true; },
         false,
         {"loaded", "failed to show: The ad could not be shown."}},
        {"left open", [](AdScript& s) { s.interstitial.autoClose = false; }, false, {"loaded", "opened"}},
        {"events twice",
         [](AdScript& s) { s.interstitial.eventsTwice = true; },
         false,
         {"loaded", "opened", "opened", "closed", "closed"}},
        {"show never answered", [](AdScript& s) { s.interstitial.answerShows = false; }, false, {"loaded"}},
        {"another ad unit",
         [](AdScript&) {},
         true,
         {"load failed: Invalid request: the ad unit id is not the configured one."}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The restart must come before the script is set: it brings back the default script, so
        // one case's changes do not leak into the next.
        RestartEngine();
        events.Clear();
        // Without this reset, a case whose load fails would find the ad of the case before it and
        // show that one.
        interstitial.reset();
        c.script(ads().script());
        LoadInterstitial(c.wrongUnit ? "some-other-unit" : interstitialUnit());
        // One frame delivers the load answer and the second one the events of the show. For "no
        // fill" the pointer stays null, Show is skipped, and the load failure is the only entry.
        Frames(1);
        if (auto ad = Interstitial()) ad->Show();
        Frames(1);
        EXPECT_EQ(events.items(), c.expected);
    }
}

TEST_F(AdsTest, AnInterstitialShowsOnceAndNotAfterDestroy) {
    LoadInterstitial(interstitialUnit());
    Frames(1);
    auto ad = Interstitial();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show();
    // The second Show is not dropped silently: it is answered with a failure, which arrives after
    // the first show's opened and closed.
    ad->Show();
    Frames(1);
    EXPECT_EQ(events.items(), (std::vector<std::string>{"loaded", "opened", "closed",
                                                        "failed to show: The ad has already been shown."}));

    events.Clear();
    interstitial.reset();
    LoadInterstitial(interstitialUnit());
    Frames(1);
    ad = Interstitial();
    // A destroyed ad still answers Show, with a failure through its handlers. The first ad was
    // only let go and never destroyed by a call, which is why one destroy is counted against two
    // loads.
    ad->Destroy();
    EXPECT_FALSE(ad->CanShowAd());
    ad->Show();
    Frames(1);
    EXPECT_EQ(events.items(), (std::vector<std::string>{"loaded", "failed to show: The ad has been destroyed."}));
    EXPECT_EQ(ads().CountCalls(AdCallKind::DestroyInterstitial), 1);
    EXPECT_EQ(ads().CountCalls(AdCallKind::LoadInterstitial), 2);
}

TEST_F(AdsTest, AnAdLeftOpenClosesWhenTheTestSaysSo) {
    ads().script().interstitial.autoClose = false;
    LoadInterstitial(interstitialUnit());
    Frames(1);
    Interstitial()->Show();
    // Several frames pass to show that time alone does not close the ad.
    Frames(3);
    EXPECT_EQ(events.items(), (std::vector<std::string>{"loaded", "opened"}));
    EXPECT_TRUE(ads().CloseShownAd());
    // The first call has already closed the ad, so there is nothing left open and the second one
    // returns false.
    EXPECT_FALSE(ads().CloseShownAd());
    Frames(1);
    EXPECT_EQ(events.items(), (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST_F(AdsTest, AShowNeverAnsweredStillClosesLateAfterTheGameLetItGo) {
    ads().script().interstitial.answerShows = false;
    LoadInterstitial(interstitialUnit());
    Frames(1);
    Interstitial()->Show();
    Frames(3);
    EXPECT_EQ(events.items(), (std::vector<std::string>{"loaded"}));
    // The ad is destroyed and the fixture's reference dropped while the show is still unanswered.
    // The service keeps the show open all the same, and closing it delivers "closed" with no
    // "opened" before it.
    Interstitial()->Destroy();
    interstitial.reset();
    EXPECT_TRUE(ads().CloseShownAd());
    EXPECT_FALSE(ads().CloseShownAd());
    Frames(1);
    EXPECT_EQ(events.items(), (std::vector<std::string>{"loaded", "closed"}));
}

TEST_F(AdsTest, RewardedOutcomes) {
    struct Case {
        const char* what;
        std::function<void(AdScript&)> script;
        bool closeByHand;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {"watched to the end", [](AdScript&) {}, false, {"opened", "reward 1", "closed"}},
        {"closed early", [](AdScript& s) { s.earnReward = false; }, false, {"opened", "closed"}},
        {"watched, closed later",
         [](AdScript& s) { s.rewarded.autoClose = false; },
         true,
         {"opened", "reward 1", "closed"}},
        {"reward after the close",
         [](AdScript& s) { s.rewardAfterClose = true; },
         false,
         {"opened", "closed", "reward 1"}},
        {"events twice",
         [](AdScript& s) { s.rewarded.eventsTwice = true; },
         false,
         {"opened", "opened", "reward 1", "reward 1", "closed", "closed"}},
        {"never answered, closed late",
         [](AdScript& s) { s.rewarded.answerShows = false; },
         true,
         {"reward 1", "closed"}},
        {"fails to show",
         [](AdScript& s) { s.rewarded.showFails = true; },
         false,
         {"failed to show: The ad could not be shown."}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        events.Clear();
        c.script(ads().script());
        // Declared inside the loop, so each case starts from null and the wait below cannot be
        // satisfied by an earlier ad.
        std::shared_ptr<RewardedAd> rewarded;
        RewardedAd::Load(rewardedUnit(), {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
            // The handler hands the ad to the main thread, as the game does.
            engine::MainThread::Post([&, ad] { rewarded = ad; });
        });
        ASSERT_TRUE(eng().RunUntil([&] { return rewarded != nullptr; }, 5));
        // The handlers are set only after the ad has reached the main thread, so a load leaves no
        // entry and the expected lists begin with the show.
        rewarded->SetEvents({[this] { events.Add("opened"); }, [this] { events.Add("closed"); },
                             [this](const AdError& e) { events.Add("failed to show: " + e.message); }});
        rewarded->Show(
            [this](const AdReward& r) { events.Add("reward " + std::to_string(static_cast<int>(r.amount))); });
        Frames(1);
        // With autoClose off, the reward is held back until the close: "watched, closed later" has
        // only "opened" here, and CloseShownAd then adds "reward 1" and "closed". With answerShows
        // off, the list is still empty at this point and "opened" never comes.
        if (c.closeByHand) {
            const bool answered = ads().script().rewarded.answerShows;
            EXPECT_EQ(events.items(), answered ? std::vector<std::string>{"opened"} : std::vector<std::string>{});
            ASSERT_TRUE(ads().CloseShownAd());
            Frames(1);
        }
        EXPECT_EQ(events.items(), c.expected);
    }
}

TEST_F(AdsTest, HeldLoadsWaitForTheTest) {
    // A held load keeps its request open over any number of frames, until AnswerHeldLoads queues
    // the answer, which then needs one more frame to arrive.
    ads().script().interstitial.answerLoads = false;
    LoadInterstitial(interstitialUnit());
    Frames(3);
    EXPECT_TRUE(events.items().empty());
    ads().script().interstitial.fill = false;  // the answer follows the script as it is when answered
    ads().AnswerHeldLoads();
    Frames(1);
    EXPECT_EQ(events.items(), (std::vector<std::string>{"load failed: No fill."}));
}

TEST_F(AdsTest, BannerLoadsShowsAndGoes) {
    auto banner = BannerView::Create(SdkSettings::Current().bannerAdUnitId, AdSize::Banner, AdPosition::Bottom);
    banner->SetEvents({[this] { events.Add("banner loaded"); },
                       [this](const AdError& e) { events.Add("banner failed: " + e.message); }});
    banner->LoadAd({});
    Frames(1);
    // A successful load makes the banner visible without a separate show call, and the failed
    // reload below hides it again.
    EXPECT_TRUE(banner->visible());
    ads().script().banner.fill = false;
    banner->LoadAd({});
    Frames(1);
    EXPECT_FALSE(banner->visible());
    banner->Destroy();
    // Loading after Destroy raises no event, yet it is recorded, so the list of calls ends with a
    // LoadBanner after the DestroyBanner.
    banner->LoadAd({});
    Frames(1);
    EXPECT_TRUE(banner->destroyed());
    EXPECT_EQ(events.items(), (std::vector<std::string>{"banner loaded", "banner failed: No fill."}));
    std::vector<AdCallKind> kinds;
    for (auto& c : ads().calls()) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<AdCallKind>{AdCallKind::CreateBanner, AdCallKind::LoadBanner, AdCallKind::LoadBanner,
                                              AdCallKind::DestroyBanner, AdCallKind::LoadBanner}));
}

// Without holding, callbacks run as soon as the SDK thread gets to them; a bounded wait joins them.
TEST_F(AdsTest, FreeRunningCallbacksAreJoinedByABoundedWait) {
    // Must come before the calls below, or their callbacks would wait for a frame, and this test
    // runs none.
    ads().SetCallbacksHeld(false);
    std::atomic<bool> onSdkThread{false};
    LoadInterstitial(interstitialUnit());
    ads().Initialize([&](const InitializationStatus&) { onSdkThread = AdService::Current().OnSdkThread(); });
    ASSERT_TRUE(ads().WaitForCallbacks(std::chrono::milliseconds(5000)));
    EXPECT_EQ(events.items(), (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(onSdkThread);
    EXPECT_FALSE(ads().OnSdkThread());
}

TEST_F(AdsTest, CallbacksDoNotOutliveTheEngine) {
    // The flag is shared with the callback by value, so it would still be valid storage if the
    // callback ran later than expected.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    ads().Initialize([ran](const InitializationStatus&) { *ran = true; });
    LoadInterstitial(interstitialUnit());
    RestartEngine();  // the first engine goes with its SDK thread; nothing queued runs
    Frames(2);
    EXPECT_FALSE(*ran);
    EXPECT_TRUE(events.items().empty());
    // The restarted engine has a service with a record of its own, so the Initialize and the load
    // made before the restart are not in it.
    EXPECT_TRUE(ads().calls().empty());
}

TEST_F(AdsTest, AnAdKeptPastItsEngineDoesNothing) {
    LoadInterstitial(interstitialUnit());
    Frames(1);
    auto ad = Interstitial();
    ASSERT_TRUE(ad);
    RestartEngine();
    // The ad outlives the service that made it. Show and Destroy must then be harmless and raise
    // no event, not even a "failed to show".
    ad->Show();
    ad->Destroy();
    EXPECT_FALSE(ad->CanShowAd());
    Frames(1);
    EXPECT_EQ(events.items(), (std::vector<std::string>{"loaded"}));
}

}  // namespace
