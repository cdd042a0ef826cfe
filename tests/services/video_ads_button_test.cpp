// The video-ad button: a rewarded video's point fills the heart gauge, a full heart grants the
// reward through the grant routine with the reward window, and today's use is counted. The point
// is stored at once and the grant is one stored action, so a run killed after the video keeps the
// point and grants it once.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/ActiveScene.h"
#include "app/DiamondShop.h"
#include "engine/core/scene.h"
#include "engine/db/database_manager.h"
#include "engine/sdk/ads.h"
#include "services/ads/VideoAdsButton.h"
#include "tests/app/main_manager_fixture.h"
#include "tests/support/kill_test.h"

namespace maintest {
namespace {

using DS = DiamondShop;
// Path of the action log. The tests count its posts to see how many videos were taken as watched,
// one post for one video.
constexpr const char* kAction = "/history/insertUserAction";

// Fixture that keeps the current run's objects and a plain pointer to the button inside them.
// After a restart the pointer is stale until Start() fetches the new button, so tests that restart
// without Start() must read only the save.
class VideoAdsTest : public MainManagerTest {
protected:
    // The run-long objects with four lives and one video a day on offer; the offer object is up.
    void Start(int heartMax = 1, int dailyNum = 5) {
        run = Build();
        Frames(3);  // the first load of the remote settings resets them first
        // Four lives leave room for the reward: at five the button is hidden, and a grant shows up
        // as 4 becoming 5.
        save().data.chancePoint = 4;
        DS::videoAdsType = DS::VideoAdsType::Daily;
        DS::VideoAdsDailyDispNum = dailyNum;
        // At 100 the offer is on; a later test sets 0 to end it.
        DS::VideoAdsPercentage = 100;
        DS::VideoAdsHeartMaxNum = heartMax;
        // The main manager needs frames to see the new settings and switch the offer object on.
        Frames(2);
        ASSERT_TRUE(run.main->_video && run.main->_video->activeSelf()) << "the offer object is up";
        button = run.main->_video->GetComponent<VideoAdsButton>();
        ASSERT_NE(button, nullptr);
    }
    // The offer window opens, and with it the gauge.
    void OpenOffer() {
        button->infoWindow->Open();
        // Frames for the window to open. The gauge moves only while its sprite is active, so tests
        // that expect a grant call this first.
        Frames(30);
        ASSERT_TRUE(button->heartSprite->gameObject()->activeInHierarchy());
    }
    // A watched video: the show opens its reward, the SDK's callback raises it.
    void Watched() {
        // One Arm() accepts one reward. Without it GetMediationReward() counts as a late or
        // repeated callback and gives no point.
        button->getMediationReward.Arm();
        button->GetMediationReward();
    }
    SaveData& save() { return *run.save; }
    bool RewardWindowOpen() { return button->getItemWindow->GetWindowActiveInHierarchy(); }
    // Frames until the reward window opens; -1 when it does not within `bound`.
    int FramesUntilReward(int bound) {
        // Counting starts at 1, so a window that opens on the first frame returns 1 and callers
        // can test for a result above 0.
        for (int f = 1; f <= bound; ++f) {
            Frames(1);
            if (RewardWindowOpen()) return f;
        }
        return -1;
    }

    scenes::RunObjects run;
    VideoAdsButton* button = nullptr;
};

TEST_F(VideoAdsTest, OneVideoFillsTheHeartIn120FramesAndGivesALifeAndTheRewardWindow) {
    Start();
    OpenOffer();
    Watched();
    Frames(1);
    // The point is counted before the gauge has finished moving; the life comes only when the
    // heart is full.
    EXPECT_EQ(save().data.videoAdsHeartNum, 1);
    EXPECT_TRUE(VideoAdsButton::AnimationFlag) << "the back key waits";
    EXPECT_TRUE(button->animationFilter->activeSelf());
    // One frame has already run since the reward, so a 120-frame fill is seen here after about
    // 119. The bounds allow a small shift in the order of updates.
    const int frames = FramesUntilReward(200);
    EXPECT_GE(frames, 118);
    EXPECT_LE(frames, 121);
    EXPECT_EQ(save().data.chancePoint, 5);
    // The grant empties the heart and counts the video for today in the same step that adds the
    // life.
    EXPECT_EQ(save().data.videoAdsHeartNum, 0);
    EXPECT_EQ(save().data.videoAdsDaily, 1);
    EXPECT_EQ(button->getItemSprite->spriteName(), "life");
    EXPECT_FALSE(VideoAdsButton::AnimationFlag);
    Frames(30);
    EXPECT_FALSE(button->infoWindow->GetWindowActiveInHierarchy()) << "the offer window closes";

    ASSERT_TRUE(WaitForPosts(kAction, 1));
    const Form log = Posts(kAction)[0];
    // The names are compared as a whole list, so a field added, dropped or moved makes this fail.
    EXPECT_EQ(Names(log),
              (std::vector<std::string>{"device_id", "action_state01", "action_state02", "action_state03",
                                        "user_state01", "user_state02", "user_state03", "action_category", "app_ver"}));
    EXPECT_EQ(Field(log, "action_category"), "700");
    EXPECT_EQ(Field(log, "action_state02"), "1");
    EXPECT_EQ(Field(log, "action_state03"), "4");
    EXPECT_EQ(Field(log, "user_state01"), "5");
    EXPECT_EQ(Field(log, "user_state02"), "1");
    EXPECT_EQ(Field(log, "app_ver"), "1");

    // The stored record holds the grant.
    Restart();
    run = Build();
    Frames(2);
    EXPECT_EQ(save().data.chancePoint, 5);
    EXPECT_EQ(save().data.videoAdsDaily, 1);
}

TEST_F(VideoAdsTest, ThreePointsFillTheHeartInThirdsAndTheBackKeyWaitsOnlyForTheLastMove) {
    Start(3);
    OpenOffer();
    for (int video = 1; video <= 3; ++video) {
        SCOPED_TRACE("video " + std::to_string(video));
        Watched();
        Frames(1);
        // The flag is up only while the move that ends in a grant is under way, so it is expected
        // for the third video alone.
        EXPECT_EQ(VideoAdsButton::AnimationFlag, video == 3);
        if (video < 3) {
            Frames(45);
            // The gauge shows points divided by the maximum: 1/3 after the first video and 2/3
            // after the second, with no life given yet.
            EXPECT_NEAR(button->heartSprite->fillAmount(), video / 3.0f, 1e-6f);
            EXPECT_FALSE(VideoAdsButton::AnimationFlag);
            EXPECT_FALSE(RewardWindowOpen());
            EXPECT_EQ(save().data.chancePoint, 4);
        }
    }
    // Only the last third is left to fill, so 60 frames are enough where a whole heart needs about
    // 120.
    EXPECT_GT(FramesUntilReward(60), 0);
    EXPECT_EQ(save().data.chancePoint, 5);
    EXPECT_EQ(save().data.videoAdsHeartNum, 0);
    ASSERT_TRUE(WaitForPosts(kAction, 3));
    // The third post carries the third point, so each log has the count as it stood for its own
    // video.
    EXPECT_EQ(Field(Posts(kAction)[2], "action_state01"), "3");
}

TEST_F(VideoAdsTest, AHeartOfZeroPointsCountsAsOneAndIsLogged) {
    // A maximum of 0 cannot be used as a divisor for the gauge. It behaves as 1, so a single video
    // fills the heart and gives the life, while the log keeps the value that was received.
    Start(0);
    OpenOffer();
    Watched();
    EXPECT_GT(FramesUntilReward(200), 0);
    EXPECT_EQ(save().data.chancePoint, 5);
    EXPECT_TRUE(log.Contains("VideoAdsHeartMaxNum 0"));
}

TEST_F(VideoAdsTest, ARewardSentTwiceFromTheSdkThreadOrLateGivesOnePoint) {
    // With three points to a heart no grant empties the gauge, so the point count shows directly
    // how many rewards were accepted.
    Start(3);
    OpenOffer();
    button->getMediationReward.Arm();
    // The SDK may raise its callback on a thread of its own. Both calls come after a single Arm(),
    // so one of them must be ignored.
    std::thread sdk([b = button] {
        b->GetMediationReward();
        b->GetMediationReward();
    });
    // Joined before the frames run, so both callbacks are in place when the main loop handles
    // them.
    sdk.join();
    Frames(2);
    EXPECT_EQ(save().data.videoAdsHeartNum, 1);
    button->GetMediationReward();  // late, for the same show
    Frames(2);
    EXPECT_EQ(save().data.videoAdsHeartNum, 1);
    Watched();  // the next show
    Frames(2);
    EXPECT_EQ(save().data.videoAdsHeartNum, 2);
}

// The screens by name only: an empty stand-in where this test binary holds no builder of it.
class NamedScenes {
public:
    explicit NamedScenes(std::vector<std::string> names) {
        for (std::string& name : names)
            if (!engine::SceneRegistry::Find(name)) {
                // Registered before the name is moved into the list below, since a moved-from
                // string can no longer be relied on.
                engine::SceneRegistry::Register(name, [](engine::Scene&) {});
                // Only names added here are remembered, so the destructor leaves scenes with a
                // real builder in the registry.
                added_.push_back(std::move(name));
            }
    }
    ~NamedScenes() {
        for (const std::string& name : added_) engine::SceneRegistry::Unregister(name);
    }

private:
    std::vector<std::string> added_;
};

TEST_F(VideoAdsTest, TheButtonShowsOnTheStageSelectWhileTheOfferIsOnAndNeverInTheDogRoomOrAStage) {
    // Held for the whole test: the scenes have to stay registered until the last load is done.
    const NamedScenes scenes({"Cage", "StageSelect000", "Stage"});
    const auto load = [&](const char* name) {
        ASSERT_FALSE(engine::SceneManager::LoadSceneAsync(name)->failed);
        ASSERT_TRUE(FramesUntil([name] { return app::ActiveSceneIs(name); }, 300));
        // The button follows the scene in its own update, so it gets two frames after the scene
        // has become active.
        Frames(2);
    };
    Start();
    load("StageSelect000");
    EXPECT_TRUE(button->buttonObject->activeSelf());
    load("Cage");
    EXPECT_FALSE(button->buttonObject->activeSelf()) << "the offer is on, the dog room has no button";
    load("Stage");
    EXPECT_FALSE(button->buttonObject->activeSelf()) << "not on the board";
    load("StageSelect000");
    EXPECT_TRUE(button->buttonObject->activeSelf());
    // From here the scene stays the same and one condition changes at a time. Each is put back
    // before the next, so a hidden button has a single cause.
    DS::VideoAdsPercentage = 0;
    Frames(1);
    EXPECT_FALSE(button->buttonObject->activeSelf()) << "the offer ended";
    DS::VideoAdsPercentage = 100;
    save().data.chancePoint = 5;
    Frames(1);
    EXPECT_FALSE(button->buttonObject->activeSelf()) << "five lives";
    save().data.chancePoint = 4;
    Frames(1);
    EXPECT_TRUE(button->buttonObject->activeSelf());
}

TEST_F(VideoAdsTest, TheLoadingDotsCountAndTheWindowHidesWhenItsTimeIsUp) {
    Start();
    MessageWindow* load = button->loadWindow.get();
    load->gameObject()->SetActive(true);
    // Time is left on the window so that it stays up through all the cases.
    button->loadWindowTime = 100;
    // A dot is added every 20 counts: 19 still shows one, 20 shows two and 59 shows three. The
    // last row checks that the text goes back to one dot.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Loading."}, {19, "Loading."}, {20, "Loading.."}, {59, "Loading..."}, {0, "Loading."}};
    for (const auto& [count, text] : cases) {
        button->loadCount = count;
        Frames(1);
        EXPECT_EQ(load->text(), text) << count;
        // The counter moves on by one a frame and wraps at 60, so 59 is followed by 0.
        EXPECT_EQ(button->loadCount, (count + 1) % 60);
    }
    button->loadWindowTime = 0;
    Frames(1);
    EXPECT_FALSE(load->gameObject()->activeSelf());
    // The time stops at 0 and does not go negative.
    EXPECT_EQ(button->loadWindowTime, 0);
}

// ---- A tap on the watch button ----

class VideoShowTest : public VideoAdsTest {
protected:
    void StartShows(const std::function<void(engine::sdk::AdScript&)>& script = {}) {
        // The script has to be in place before Start(), because the first video is loaded while
        // those frames run and would otherwise be answered with the default behaviour.
        if (script) script(engine::sdk::AdService::Current().script());
        MainManager::AdmobInitializedCount = 3;  // ads ready: the video loads at once
        Start();
        OpenOffer();
    }
    bool Loading() { return button->loadWindow->gameObject()->activeSelf(); }
    int Shows() { return engine::sdk::AdService::Current().CountCalls(engine::sdk::AdCallKind::ShowRewarded); }
};

TEST_F(VideoShowTest, TheWatchButtonShowsLoadingPlaysTheVideoAndItsRewardFillsTheHeart) {
    // Without the automatic close the video stays on screen until CloseShownAd(), so the state
    // during playback can be checked.
    StartShows([](engine::sdk::AdScript& s) { s.rewarded.autoClose = false; });
    button->OnClick();
    EXPECT_TRUE(Loading()) << "the video is on its way";
    EXPECT_EQ(button->loadWindow->text(), "Loading.");
    // The tap falls while a show is under way and must not ask for another; the count below stays
    // at 1.
    button->OnClick();  // a second tap while it loads
    Frames(2);
    EXPECT_EQ(Shows(), 1);
    EXPECT_FALSE(Loading()) << "the video plays";
    EXPECT_TRUE(VideoAdsButton::VideoPlaying);
    EXPECT_TRUE(run.main->displayFillter->activeSelf()) << "the screen is covered while it plays";
    EXPECT_EQ(save().data.videoAdsHeartNum, 0) << "no point before its end";

    // Closing the video is what brings the reward in this script, so the point is expected only
    // after this call.
    ASSERT_TRUE(engine::sdk::AdService::Current().CloseShownAd());
    Frames(2);
    EXPECT_FALSE(VideoAdsButton::VideoPlaying);
    EXPECT_FALSE(button->ShowUnderWay());
    EXPECT_EQ(save().data.videoAdsHeartNum, 1);
    EXPECT_GT(FramesUntilReward(200), 0);
    EXPECT_EQ(save().data.chancePoint, 5);
    ASSERT_TRUE(WaitForPosts(kAction, 1));
    EXPECT_EQ(Posts(kAction).size(), 1u) << "one video, one log";
}

TEST_F(VideoShowTest, NoVideoLoadedInTimeTakesTheLoadingDownAndGivesNothing) {
    // The load is answered, but with no video to show.
    StartShows([](engine::sdk::AdScript& s) { s.rewarded.fill = false; });
    button->OnClick();
    Frames(2);
    EXPECT_TRUE(Loading()) << "waiting for a video";
    EXPECT_TRUE(button->ShowUnderWay());
    // Moves the clock half a second past the button's own waiting time, so the test follows
    // loadWaitTime if it changes.
    StepTo(eng().time().realtimeSinceStartup + button->loadWaitTime + 0.5);
    Frames(1);
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(button->ShowUnderWay()) << "the button can be tapped again";
    EXPECT_EQ(Shows(), 0);
    // Longer than the 120 frames a full heart takes, so a point given by mistake would have turned
    // into a life by now.
    Frames(130);
    EXPECT_EQ(save().data.videoAdsHeartNum, 0);
    EXPECT_EQ(save().data.chancePoint, 4);
}

TEST_F(VideoShowTest, AVideoStillLoadingIsWaitedForWithLoadingUpThenPlays) {
    // The load is held without an answer, neither filled nor failed, until AnswerHeldLoads()
    // releases it.
    StartShows([](engine::sdk::AdScript& s) { s.rewarded.answerLoads = false; });
    button->OnClick();
    Frames(3);
    EXPECT_TRUE(Loading());
    EXPECT_EQ(Shows(), 0);
    engine::sdk::AdService::Current().AnswerHeldLoads();
    Frames(3);
    EXPECT_EQ(Shows(), 1);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(save().data.videoAdsHeartNum, 1);
}

TEST_F(VideoShowTest, AShowNeverAnsweredKeepsLoadingUpToThirtySecondsThenTheButtonWorksAgain) {
    // The show is requested but its callbacks do not come, so only the time limit can free the
    // button.
    StartShows([](engine::sdk::AdScript& s) { s.rewarded.answerShows = false; });
    button->OnClick();
    Frames(2);
    StepTo(eng().time().realtimeSinceStartup + 20);
    EXPECT_TRUE(Loading());
    // 20 and 11 seconds make 31, just past the limit of thirty, while the check before it falls
    // well inside.
    StepTo(eng().time().realtimeSinceStartup + 11);
    Frames(2);
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(button->ShowUnderWay());
    EXPECT_FALSE(VideoAdsButton::VideoPlaying);
    EXPECT_EQ(save().data.videoAdsHeartNum, 0);

    engine::sdk::AdService::Current().script().rewarded.answerShows = true;
    Frames(3);  // the replacement video loads
    button->OnClick();
    Frames(3);
    // The unanswered show counts as the first and the new tap as the second; only the second gives
    // a point.
    EXPECT_EQ(Shows(), 2);
    EXPECT_EQ(save().data.videoAdsHeartNum, 1);
}

// ---- A run killed after the video ----

// The child: a run that takes one video's point, reports it stored, and waits to be killed.
[[noreturn]] void PointThenWait(const std::string& dataDir, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    engine::Engine child(std::move(options));
    // The main manager is not started, so the offer object is switched on by hand below.
    scenes::RunObjects objects = scenes::BuildRunObjects({.startMainManager = false});
    objects.save->data.chancePoint = 4;
    objects.main->_video->SetActive(true);
    child.RunFrames(2);
    auto* button = objects.main->_video->GetComponent<VideoAdsButton>();
    // The failures leave with different exit codes. _exit skips the cleanup that the forked
    // process inherited from the test.
    if (!button) ::_exit(2);
    // Takes the point without opening the gauge. The heart is full but nothing is granted, which
    // is the state the next run has to pick up.
    button->SendActionCategoryHistory("700");
    const int done = 1;
    // Written after the point is stored, so the parent cannot kill the child before there is
    // something to find.
    if (::write(reportFd, &done, sizeof done) != sizeof done) ::_exit(3);
    // pause() returns when a signal handler has run, so it is called in a loop.
    for (;;) ::pause();
}

TEST_F(VideoAdsTest, AKilledRunKeepsThePointAndTheNextGaugeGrantsItOnce) {
    // A fixed seed makes the random choices for the kill repeat from run to run.
    std::mt19937 rng(20261229);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    {
        // The first start leaves the record.
        run = Build();
        Frames(3);
        // The object set is emptied before the engine is replaced, so the fixture does not keep
        // pointers into the old one.
        run = {};
        RestartEngine();
    }
    const auto killed =
        testsupport::ForkAndKillAfterFirstReport([&](int fd) { PointThenWait(dataDir(), fd); }, rng, 20000);
    {
        // Opened in a scope of its own, so the file is closed again before the next run opens it.
        engine::db::DatabaseManager db(path);
        ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));
    }
    Restart();
    Start();
    EXPECT_EQ(save().data.videoAdsHeartNum, 1) << "the point was stored before the kill";
    // No further video is watched: opening the gauge with the stored point is enough to fill the
    // heart and grant the life.
    OpenOffer();
    EXPECT_GT(FramesUntilReward(200), 0);
    EXPECT_EQ(save().data.chancePoint, 5);
    // A second restart would show a point left in the record, because it would still be there to
    // grant again.
    Restart();
    run = Build();
    Frames(3);
    EXPECT_EQ(save().data.videoAdsHeartNum, 0);
    EXPECT_EQ(save().data.chancePoint, 5) << "granted once";
}

// The child: a run that watches videos for coins in a loop, one point and one grant a round, and
// reports each grant; it is killed at a random moment, inside a commit too.
[[noreturn]] void GrantInALoop(const std::string& dataDir, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    engine::Engine child(std::move(options));
    // Offline: the main manager's requests fail at once. Its first frame resets the remote settings.
    scenes::RunObjects objects = scenes::BuildRunObjects();
    child.RunFrames(3);
    DS::videoAdsType = DS::VideoAdsType::Daily;
    // Set far above what the loop can reach, so the daily limit does not stop the grants.
    DS::VideoAdsDailyDispNum = 1000000;
    objects.main->_video->SetActive(true);
    child.RunFrames(2);
    auto* button = objects.main->_video->GetComponent<VideoAdsButton>();
    if (!button) ::_exit(2);
    // Coins can be added up over many rounds, which lets the parent compare them with the number
    // of videos.
    button->category = BuyDiamondWindow::Category::Coin;
    // The gauge has to be on screen for the heart to fill and the grant to follow.
    button->infoWindow->window->SetActive(true);
    SaveData& save = *objects.save;
    for (int round = 0; round < 100000; ++round) {
        const int daily = save.data.videoAdsDaily;
        button->getMediationReward.Arm();
        button->GetMediationReward();
        // Runs frames until the grant has been counted. The bound of 400 is well above the 120 of
        // a full gauge, so a missing grant ends the child instead of hanging it.
        for (int f = 0; f < 400 && save.data.videoAdsDaily == daily; ++f) child.Step(0.0f);
        // The count must have gone up by exactly one. Another exit than the kill is then noticed
        // by the parent's check.
        if (save.data.videoAdsDaily != daily + 1) ::_exit(3);
        if (::write(reportFd, &round, sizeof round) != sizeof round) ::_exit(4);
    }
    ::_exit(0);
}

// Coins minus today's videos stays what it was: every grant came with its count, none twice.
TEST_F(VideoAdsTest, AGrantKilledAtAnyMomentGivesItsRewardOnceWithItsCount) {
    std::mt19937 rng(20261230);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    run = Build();
    Frames(3);
    // A grant adds one coin and one to the daily count, so their difference is fixed. With 10
    // coins and no videos the base is 10; after 7 grants it is 17 - 7, still 10. A coin stored
    // without its count would make it 11.
    const int base = save().data.coinNum - save().data.videoAdsDaily;
    // Stored so that the first child starts from the same values the base was computed from.
    ASSERT_TRUE(save().Save());
    run = {};
    RestartEngine();
    int lastDaily = 0;
    // Each round goes on from the record the killed child left, so an error in one round would
    // carry into the next.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto killed =
            testsupport::ForkAndKillAfterFirstReport([&](int fd) { GrantInALoop(dataDir(), fd); }, rng, 20000);
        {
            engine::db::DatabaseManager db(path);
            ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));
        }
        Restart();
        run = Build({.startMainManager = false});
        Frames(2);
        const SaveData::Data& d = save().data;
        EXPECT_EQ(d.coinNum - d.videoAdsDaily, base);
        // 1 is valid too: the kill may fall after a point was stored and before its grant.
        EXPECT_TRUE(d.videoAdsHeartNum == 0 || d.videoAdsHeartNum == 1) << d.videoAdsHeartNum;
        // The child is killed only after its first report, and it reports after a grant, so at
        // least one more video must be in the record.
        EXPECT_GT(d.videoAdsDaily, lastDaily);
        lastDaily = d.videoAdsDaily;
        run = {};
        RestartEngine();
    }
}

}  // namespace
}  // namespace maintest
