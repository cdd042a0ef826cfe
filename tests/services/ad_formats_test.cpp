// The ad formats on the SDK stand-in: each show ends its caller's wait exactly once, a reward
// counts at most once for the ad shown, failed loads wait longer each time, and the loading overlay
// covers only the wait for an ad. The formats run with the SDK's callbacks held to the frame start
// and running freely on the SDK's thread; whatever the game is called back with runs on the main
// thread.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/core/main_thread.h"
#include "engine/core/time.h"
#include "engine/sdk/ads.h"
#include "foundation/ui/LoadingManager.h"
#include "scenes/ad_objects.h"
#include "scenes/run_objects.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/BannerAdBalance.h"
#include "services/ads/TitleAdOpner.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::sdk::AdCallKind;
using engine::sdk::AdScript;
using engine::sdk::AdService;

// What a caller was called back with: how often, in which frame, and whether always on the main thread.
struct Calls {
    int count = 0;
    uint64_t frame = 0;
    // Starts true and is and-ed on every call, so one call off the main thread keeps it false. It
    // also stays true when nothing was called, so it proves something only next to a check of
    // count.
    bool onMainThread = true;
    // The returned function holds a pointer to this object, so a Calls must outlive every show it
    // is handed to, late SDK events included.
    std::function<void()> Callback() {
        return [this] {
            ++count;
            frame = engine::Time::frameCount();
            onMainThread = onMainThread && engine::MainThread::IsMainThread();
        };
    }
};

// The bool parameter goes to SetCallbacksHeld, so each TEST_P of a derived suite runs twice, once
// with callbacks held to the frame start and once with them running freely. An expectation has to
// hold in both modes, which is why the tests step a few frames before they look at a result.
class AdFormatsTest : public testsupport::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    // The run objects without the main manager's own start-up; ads count as ready at once unless
    // told otherwise, so the first frame starts the loads.
    void Start(const std::function<void(AdScript&)>& script = {}, bool ready = true) {
        // The callback mode and the script are set before the objects are built, because the first
        // frames already ask for loads. A script changed after Start affects later loads and
        // shows, not these first ones.
        ads().SetCallbacksHeld(held());
        if (script) script(ads().script());
        // With the main manager's start-up off, no adapter reports change the readiness count
        // behind the test's back. The static instance then has to be set by hand on the next line.
        run = scenes::BuildRunObjects({.startMainManager = false});
        MainManager::instance = run.main;
        // Three is the count from which ads are ready. Tests that pass ready = false set it
        // themselves later, to see what happens before that moment.
        if (ready) MainManager::AdmobInitializedCount = 3;
        // Enough frames for the first loads to be asked for and their answers to reach the main
        // thread, so a filled ad can be shown as soon as Start returns.
        Frames(3);
    }
    bool held() const { return GetParam(); }
    AdService& ads() { return AdService::Current(); }
    int CountCalls(AdCallKind kind) { return ads().CountCalls(kind); }
    // Reads as down when there is no LoadingManager or it has no overlay object, so a false result
    // does not prove that the manager exists.
    static bool OverlayUp() {
        LoadingManager* m = engine::FindObjectOfType<LoadingManager>();
        return m && m->loadingObj && m->loadingObj->activeSelf();
    }
    // One frame of `seconds` of real time.
    void Wait(double seconds) { eng().Step(static_cast<float>(seconds)); }

    scenes::RunObjects run;
};

// ---- Interstitial ----

struct InterstitialCase {
    const char* name;
    std::function<void(AdScript&)> script;
    bool endsAtOnce;  // the caller goes on inside the show request
    int loadsAfter;   // loads asked for once the show has ended
};

class InterstitialEndTest : public AdFormatsTest {};

// Runs all cases in one test body: a show is requested, then the callback is counted at once,
// after three frames and after five more.
TEST_P(InterstitialEndTest, EveryWayOfEndingCallsTheCallerBackOnce) {
    // loadsAfter includes the load made in Start. A filled ad gives 2, because the used ad is
    // replaced. No fill gives 1, because the retry waits ten seconds, and a held load gives 1,
    // because the first request is still unanswered.
    const InterstitialCase cases[] = {
        {"filled", {}, false, 2},
        {"closed twice", [](AdScript& s) { s.interstitial.eventsTwice = true; }, false, 2},
        {"no fill", [](AdScript& s) { s.interstitial.fill = false; }, true, 1},
        {"show fails", [](AdScript& s) { s.interstitial.showFails = true; }, false, 2},
        {"load held", [](AdScript& s) { s.interstitial.answerLoads = false; }, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects absolute call counts, so it needs a new engine; otherwise the loads of
        // the case before would be counted too.
        RestartEngine();
        Start(c.script);
        Calls close;
        AdmobManager::ShowAdInterstatial(close.Callback());
        // Checked before any frame runs. With no ad loaded the caller is released inside the
        // request, giving 1; with a loaded ad the count is still 0, also when the SDK runs freely,
        // since the callback waits for the main thread.
        EXPECT_EQ(close.count, c.endsAtOnce ? 1 : 0);
        Frames(3);
        EXPECT_EQ(close.count, 1);
        EXPECT_TRUE(close.onMainThread);
        EXPECT_FALSE(OverlayUp());
        EXPECT_EQ(CountCalls(AdCallKind::LoadInterstitial), c.loadsAfter);
        // The extra frames give a second close event, as in the case with doubled events, time to
        // show up as a second callback.
        Frames(5);
        EXPECT_EQ(close.count, 1);
    }
}

TEST_P(InterstitialEndTest, ALateFillAfterAnEmptyShowIsKeptForTheNextShow) {
    Start([](AdScript& s) { s.interstitial.answerLoads = false; });
    Calls first;
    AdmobManager::ShowAdInterstatial(first.Callback());
    EXPECT_EQ(first.count, 1);
    // Answers the load that Start asked for, after the first caller has already gone on. The ad
    // has to be stored without being shown and without calling that caller again.
    ads().AnswerHeldLoads();
    Frames(2);
    ASSERT_TRUE(run.ads->admobInterstitial.interstitialAd);
    // Still the one load from Start: the empty show did not ask for another while that request was
    // open.
    EXPECT_EQ(CountCalls(AdCallKind::LoadInterstitial), 1);
    // Loads are answered again from here, so the replacement asked for after the second show does
    // not hang.
    ads().script().interstitial.answerLoads = true;

    Calls second;
    AdmobManager::ShowAdInterstatial(second.Callback());
    Frames(3);
    EXPECT_EQ(CountCalls(AdCallKind::ShowInterstitial), 1);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(first.count, 1);
}

TEST_P(InterstitialEndTest, AnAdLeftOpenHoldsTheCallerPastThirtySecondsUntilItCloses) {
    // The ad opens but stays up until CloseShownAd, which separates the wait for an ad to open
    // from the time it is on screen.
    Start([](AdScript& s) { s.interstitial.autoClose = false; });
    Calls close;
    AdmobManager::ShowAdInterstatial(close.Callback());
    EXPECT_TRUE(OverlayUp());
    Frames(1);
    EXPECT_FALSE(OverlayUp()) << "the ad opened";
    // One step past the thirty second limit. The limit covers the wait for the ad to open, so an
    // open ad must not release the caller here; the game would otherwise go on underneath it.
    Wait(31);
    Frames(2);
    EXPECT_EQ(close.count, 0);
    ASSERT_TRUE(ads().CloseShownAd());
    Frames(2);
    EXPECT_EQ(close.count, 1);
    EXPECT_TRUE(close.onMainThread);
    EXPECT_EQ(CountCalls(AdCallKind::LoadInterstitial), 2);
}

TEST_P(InterstitialEndTest, AShowNeverAnsweredEndsAfterThirtySecondsAndALateCloseDoesNothing) {
    // The show request gets neither an open nor a failure event, so the time limit alone can end
    // the wait.
    Start([](AdScript& s) { s.interstitial.answerShows = false; });
    Calls close;
    AdmobManager::ShowAdInterstatial(close.Callback());
    Frames(2);
    // 29 s on top of two short frames stays below the limit of 30. The later step of 1.5 s brings
    // the wait to about 30.5 s and crosses it.
    Wait(29);
    EXPECT_EQ(close.count, 0);
    EXPECT_TRUE(OverlayUp());
    Wait(1.5);
    Frames(2);
    EXPECT_EQ(close.count, 1);
    EXPECT_FALSE(OverlayUp());
    EXPECT_EQ(CountCalls(AdCallKind::LoadInterstitial), 2) << "the unanswered ad is replaced";

    // The close now comes from the ad that was given up. If it were taken for the current ad, the
    // caller would be called a second time, the replacement dropped and a third load asked for.
    ASSERT_TRUE(ads().CloseShownAd());
    Frames(3);
    EXPECT_EQ(close.count, 1);
    EXPECT_EQ(CountCalls(AdCallKind::LoadInterstitial), 2);
    EXPECT_TRUE(run.ads->admobInterstitial.interstitialAd) << "the new ad stays loaded";
}

TEST_P(InterstitialEndTest, ASecondRequestLetsTheFirstCallerGoOnAtOnceAndWaitsForTheClose) {
    Start([](AdScript& s) { s.interstitial.autoClose = false; });
    Calls first, second;
    AdmobManager::ShowAdInterstatial(first.Callback());
    Frames(1);
    // The second request arrives while the first ad is open. It takes over the wait, and the first
    // caller is released inside this call, so neither caller is lost.
    AdmobManager::ShowAdInterstatial(second.Callback());
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 0);
    Frames(3);
    EXPECT_EQ(second.count, 0);
    // The second request joins the ad that is already open; it does not start another show.
    EXPECT_EQ(CountCalls(AdCallKind::ShowInterstitial), 1);
    ASSERT_TRUE(ads().CloseShownAd());
    Frames(2);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
    EXPECT_TRUE(first.onMainThread && second.onMainThread);
}

TEST_P(InterstitialEndTest, NothingLoadsBeforeAdsAreReadyThenTheVideoFirst) {
    Start({}, false);
    Frames(10);
    // The whole call list is empty, so this covers banner and show calls as well as loads.
    EXPECT_TRUE(ads().calls().empty());
    MainManager::AdmobInitializedCount = 3;
    Frames(2);
    std::vector<AdCallKind> loads;
    for (const auto& call : ads().calls())
        if (call.kind == AdCallKind::LoadRewarded || call.kind == AdCallKind::LoadInterstitial)
            loads.push_back(call.kind);
    // Comparing the whole list checks the order and also that each format was loaded exactly once.
    EXPECT_EQ(loads, (std::vector<AdCallKind>{AdCallKind::LoadRewarded, AdCallKind::LoadInterstitial}));
}

TEST_P(InterstitialEndTest, FailedLoadsWaitTenSecondsDoublingToFiveMinutesUntilAFill) {
    Start([](AdScript& s) {
        s.interstitial.fill = false;
        s.rewarded.fill = false;
    });
    ASSERT_EQ(CountCalls(AdCallKind::LoadInterstitial), 1);
    // Seconds after the previous try, the first checked just before it is due.
    const double pauses[] = {10, 20, 40, 80, 160, 300, 300};
    // The failed load from Start is the first try.
    int tries = 1;
    for (double pause : pauses) {
        SCOPED_TRACE(pause);
        // Stops half a second before the retry is due, then a step of one second goes half a
        // second past it. For the first pause that is 9.5 s with no new load and 10.5 s with one.
        Wait(pause - 0.5);
        EXPECT_EQ(CountCalls(AdCallKind::LoadInterstitial), tries);
        Wait(1);
        Frames(1);
        EXPECT_EQ(CountCalls(AdCallKind::LoadInterstitial), ++tries);
        EXPECT_EQ(CountCalls(AdCallKind::LoadRewarded), tries) << "the video waits the same";
    }
    // A fill starts the count again: after a show the next failure waits 10 s.
    ads().script().interstitial.fill = true;
    // The pause is at its cap of 300 s by now, so a step of 301 s makes the next try due, and this
    // one is filled.
    Wait(301);
    Frames(2);
    ASSERT_TRUE(run.ads->admobInterstitial.interstitialAd);
    // Turned off before the show, so the loaded ad can still be shown while the load that replaces
    // it fails.
    ads().script().interstitial.fill = false;
    AdmobManager::ShowAdInterstatial(nullptr);
    Frames(2);
    // Counted after the replacement load has failed. One more load between 9.5 s and 10.5 s shows
    // that the fill reset the pause from 300 s to 10 s.
    const int afterShow = CountCalls(AdCallKind::LoadInterstitial);
    Wait(9.5);
    EXPECT_EQ(CountCalls(AdCallKind::LoadInterstitial), afterShow);
    Wait(1);
    Frames(1);
    EXPECT_EQ(CountCalls(AdCallKind::LoadInterstitial), afterShow + 1);
}

TEST_P(InterstitialEndTest, AFailedLoadLeavesAnotherFeaturesOverlayUp) {
    // Loads are both held and set to fail, so the failures can be delivered at a chosen moment,
    // after the overlay has been opened for something else.
    Start([](AdScript& s) {
        s.interstitial.answerLoads = false;
        s.rewarded.answerLoads = false;
        s.interstitial.fill = false;
        s.rewarded.fill = false;
    });
    LoadingManager::Open(-1);
    ASSERT_TRUE(OverlayUp());
    ads().AnswerHeldLoads();
    Frames(3);
    // No show is waiting, so the overlay does not belong to the ads. A failure handler that closed
    // it regardless would uncover the screen of the feature that opened it.
    EXPECT_TRUE(OverlayUp());
    LoadingManager::Close();
}

// ---- Rewarded video ----

struct RewardCase {
    const char* name;
    std::function<void(AdScript&)> script;
    int rewards;
    int loadsAfter;
};

class RewardTest : public AdFormatsTest {};

TEST_P(RewardTest, ARewardRunsAtMostOnceForTheAdShown) {
    // A reward that arrives after the close still counts, and doubled events still pay once, also
    // when both happen together. loadsAfter includes the load from Start, so it stays at 1 when
    // nothing was loaded to show.
    const RewardCase cases[] = {
        {"watched", {}, 1, 2},
        {"closed early", [](AdScript& s) { s.earnReward = false; }, 0, 2},
        {"none loaded", [](AdScript& s) { s.rewarded.fill = false; }, 0, 1},
        {"reward after the close", [](AdScript& s) { s.rewardAfterClose = true; }, 1, 2},
        {"events twice", [](AdScript& s) { s.rewarded.eventsTwice = true; }, 1, 2},
        {"twice, after the close",
         [](AdScript& s) {
             s.rewarded.eventsTwice = true;
             s.rewardAfterClose = true;
         },
         1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        Start(c.script);
        Calls reward;
        AdmobManager::ShowAdReward(reward.Callback());
        EXPECT_FALSE(OverlayUp()) << "the overlay goes before the video shows";
        Frames(3);
        EXPECT_EQ(reward.count, c.rewards);
        EXPECT_TRUE(reward.onMainThread);
        EXPECT_FALSE(OverlayUp());
        EXPECT_EQ(CountCalls(AdCallKind::LoadRewarded), c.loadsAfter);
    }
}

TEST_P(RewardTest, ARewardOfTheReplacedAdDoesNotReachTheNextShow) {
    // The first video closes without a reward, so its caller's reward function has not been used
    // when the next show begins.
    Start([](AdScript& s) { s.earnReward = false; });
    Calls first, second;
    AdmobManager::ShowAdReward(first.Callback());
    Frames(3);
    // From here a show earns its reward. If the first function were still attached, this second
    // video would pay it as well.
    ads().script().earnReward = true;
    AdmobManager::ShowAdReward(second.Callback());
    Frames(3);
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(second.count, 1);
}

// What a playing caller heard: the video opening (true) and the show's end (false), in order.
struct Played {
    // Kept as a list so that order and repeats can be checked: {true, false} is a video that
    // opened and ended, {false} a show that ended without opening.
    std::vector<bool> heard;
    std::function<void(bool)> Callback() {
        return [this](bool playing) { heard.push_back(playing); };
    }
};

TEST_P(RewardTest, TheCallerHearsTheVideoOpenAndTheShowEndOnceHoweverItEnds) {
    struct Case {
        const char* name;
        std::function<void(AdScript&)> script;
        std::vector<bool> heard;
    };
    // A failed show and a show with nothing loaded both give a lone false. A caller that waits for
    // the end is thus released even though it was never told of an opening.
    const Case cases[] = {
        {"watched", {}, {true, false}},
        {"closed early", [](AdScript& s) { s.earnReward = false; }, {true, false}},
        {"events twice", [](AdScript& s) { s.rewarded.eventsTwice = true; }, {true, false}},
        {"show fails", [](AdScript& s) { s.rewarded.showFails = true; }, {false}},
        {"none loaded", [](AdScript& s) { s.rewarded.fill = false; }, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        Start(c.script);
        Played played;
        AdmobManager::ShowAdReward([] {}, played.Callback());
        Frames(3);
        EXPECT_EQ(played.heard, c.heard);
    }
}

TEST_P(RewardTest, AShowNeverAnsweredEndsUnwatchedAfterThirtySecondsAndALateRewardGivesNothing) {
    Start([](AdScript& s) { s.rewarded.answerShows = false; });
    Calls reward;
    Played played;
    AdmobManager::ShowAdReward(reward.Callback(), played.Callback());
    Frames(2);
    Wait(29);
    EXPECT_TRUE(played.heard.empty()) << "still waiting for the video";
    Wait(1.5);
    Frames(2);
    EXPECT_EQ(played.heard, std::vector<bool>{false});
    EXPECT_EQ(CountCalls(AdCallKind::LoadRewarded), 2) << "the unanswered ad is replaced";

    ASSERT_TRUE(ads().CloseShownAd());  // its reward and close come late
    Frames(3);
    // The caller has already been told that the show ended, so the late reward is dropped. This
    // differs from a reward that follows a normal close, which is still paid.
    EXPECT_EQ(reward.count, 0);
    EXPECT_EQ(played.heard, std::vector<bool>{false});

    // The next show plays as usual.
    ads().script().rewarded.answerShows = true;
    Calls next;
    AdmobManager::ShowAdReward(next.Callback());
    Frames(3);
    EXPECT_EQ(next.count, 1);
}

TEST_P(RewardTest, AVideoThatOpenedIsNotCutShortAtThirtySeconds) {
    Start([](AdScript& s) { s.rewarded.autoClose = false; });
    Calls reward;
    Played played;
    AdmobManager::ShowAdReward(reward.Callback(), played.Callback());
    Frames(2);
    Wait(31);
    Frames(2);
    // Opened and not ended after 31 s: the limit stopped applying once the video was on screen.
    EXPECT_EQ(played.heard, std::vector<bool>{true});
    ASSERT_TRUE(ads().CloseShownAd());
    Frames(3);
    EXPECT_EQ(reward.count, 1);
    EXPECT_EQ(played.heard, (std::vector<bool>{true, false}));
}

TEST_P(RewardTest, WithoutTheOwnerNothingShowsAndTheOverlayGoes) {
    // Start is not called here, so no object owns the ads and the callback mode has to be set
    // directly.
    ads().SetCallbacksHeld(held());
    Calls reward, close;
    AdmobManager::ShowAdReward(reward.Callback());
    AdmobManager::ShowAdInterstatial(close.Callback());
    Frames(2);
    EXPECT_EQ(reward.count, 0);
    // The interstitial caller is released even without an owner, because the game waits for it to
    // go on. The reward caller hears nothing, since no video was watched.
    EXPECT_EQ(close.count, 1);
    EXPECT_EQ(CountCalls(AdCallKind::ShowRewarded) + CountCalls(AdCallKind::ShowInterstitial), 0);
}

// Each suite needs its own instantiation. The name function turns the parameter into Held or Free,
// so a failure shows which callback mode broke.
INSTANTIATE_TEST_SUITE_P(Callbacks, InterstitialEndTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Held") : std::string("Free"); });
INSTANTIATE_TEST_SUITE_P(Callbacks, RewardTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Held") : std::string("Free"); });

// ---- Banner and title ----

class BannerTest : public AdFormatsTest {
protected:
    // A bare layout root at the footer's height, balanced as the screens with a banner are.
    BannerAdBalance* Balance() {
        // The partner has to be assigned while this scope is open. The layout is already balanced
        // when the function returns, without a frame in between, so a partner set by the caller
        // would come too late.
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("Layout");
        root->transform().localPosition = engine::Vector3(0, -360, 0);
        engine::GameObject* partner = engine::GameObject::Create("Partner", root);
        // Starts away from zero so that a test can see the balancing reset it.
        partner->transform().localPosition = engine::Vector3(0, 20, 0);
        BannerAdBalance* balance = scenes::AddBannerAdBalance(root);
        balance->iPhoneBalanceObject = partner;
        return balance;
    }
};

TEST_P(BannerTest, AllowedTheBannerGetsOneViewAndTwoLoadsAndTheLayoutStays) {
    Start({}, false);
    BannerAdBalance* balance = Balance();
    Frames(5);
    EXPECT_EQ(CountCalls(AdCallKind::CreateBanner), 0) << "nothing before ads are ready";
    MainManager::AdmobInitializedCount = 3;
    Frames(4);
    EXPECT_EQ(CountCalls(AdCallKind::CreateBanner), 1);
    // Two loads go to the same view, so a repeated open reuses the banner and does not stack a
    // second one.
    EXPECT_EQ(CountCalls(AdCallKind::LoadBanner), 2);
    EXPECT_FALSE(balance->success);
    EXPECT_EQ(balance->transform().localPosition, engine::Vector3(0, -360, 0));
    ASSERT_TRUE(run.ads->admobBanner._bannerView);
    EXPECT_EQ(run.ads->admobBanner._bannerView->position(), engine::sdk::AdPosition::Bottom);
}

TEST_P(BannerTest, NotAllowedTheLayoutMovesByTheBannersHeightAndTheViewGoes) {
    Start();
    // Opens a banner first, so that there is a view for the balancing to remove.
    AdmobManager::OpenBanner();
    ASSERT_TRUE(run.ads->admobBanner._bannerView);
    // Has to come before Balance, which decides whether to move the layout while it builds it.
    DiamondShop::BannerDisp(false);
    BannerAdBalance* balance = Balance();
    EXPECT_TRUE(balance->success);
    EXPECT_EQ(balance->transform().localPosition, engine::Vector3(0, -360 - scenes::kBannerHeight, 0));
    EXPECT_EQ(balance->differencePos, engine::Vector3(0, -scenes::kBannerHeight, 0));
    EXPECT_EQ(balance->iPhoneBalanceObject->transform().localPosition, engine::Vector3());
    // The layout moves at once, but the view is checked a few frames later, when its removal has
    // gone through.
    Frames(4);
    EXPECT_EQ(CountCalls(AdCallKind::DestroyBanner), 1);
    EXPECT_FALSE(run.ads->admobBanner._bannerView);
    EXPECT_EQ(CountCalls(AdCallKind::LoadBanner), 1) << "only the open before";
}

TEST_P(BannerTest, TheTitleTriesOneInterstitialOnceTheStageGateHolds) {
    Start();
    // The saved ad user and the shop's number match, so the stage gate is the one condition left
    // that holds the ad back.
    run.save->data.adUser = 7;
    DiamondShop::AdUserNo(7);
    engine::GameObject* title = nullptr;
    TitleAdOpner* opener = nullptr;
    {
        engine::BuildScope scope;
        title = engine::GameObject::Create("TitleManager");
        opener = title->AddComponent<TitleAdOpner>();
    }
    Frames(5);
    EXPECT_FALSE(opener->play) << "the default stage gate of 99999";
    EXPECT_EQ(CountCalls(AdCallKind::ShowInterstitial), 0);

    DiamondShop::AdDispStage(3);
    // One stage with stars is too few for a gate of 3, and two are enough: the gate holds from one
    // stage less than its number.
    run.save->data.stageStars = {3};
    Frames(3);
    // A closed gate does not use up the try; the opener keeps checking and can still show the ad
    // in a later frame.
    EXPECT_FALSE(opener->play);
    run.save->data.stageStars = {3, 1};
    Frames(10);
    EXPECT_TRUE(opener->play);
    // Ten frames with the gate open give one show, because play marks the try as used.
    EXPECT_EQ(CountCalls(AdCallKind::ShowInterstitial), 1);

    // A new title screen tries once more; a player who is not the ad user only uses up the try.
    {
        engine::BuildScope scope;
        engine::GameObject::Create("TitleManager")->AddComponent<TitleAdOpner>();
    }
    Frames(10);
    EXPECT_EQ(CountCalls(AdCallKind::ShowInterstitial), 2);
    // No longer matches the saved ad user 7. The opener still sets play, so it will not try again
    // on this screen, but the show count stays at 2.
    DiamondShop::AdUserNo(8);
    TitleAdOpner* other = nullptr;
    {
        engine::BuildScope scope;
        other = engine::GameObject::Create("TitleManager")->AddComponent<TitleAdOpner>();
    }
    Frames(10);
    EXPECT_TRUE(other->play);
    EXPECT_EQ(CountCalls(AdCallKind::ShowInterstitial), 2);
    EXPECT_FALSE(OverlayUp());
}

INSTANTIATE_TEST_SUITE_P(Callbacks, BannerTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Held") : std::string("Free"); });

}  // namespace
