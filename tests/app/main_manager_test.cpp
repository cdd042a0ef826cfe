// The main manager's frame: creation, the start-up order, pause, resume and quit with the log-in
// record, and the display filter. Real SQLite, a local server, a manual clock.
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/clock.h"
#include "engine/net/engine_http.h"
#include "engine/sdk/ads.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "online/AccountRemovalController.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

constexpr const char* kLogin = "/history/insertUserLogin";

TEST_F(MainManagerTest, APendingRemovalWipesBeforeAnyOtherStartUpStep) {
    {
        auto run = Build({.startMainManager = false});
        run.save->data.deviceId = "abc";
        run.save->data.loginTotal = 40;
        run.save->data.chancePoint = 1;
        ASSERT_TRUE(run.save->Save());
        engine::Settings::SetInt("HelpFlagKey", 1);
        AccountRemovalController::ApplyFlag(true);  // the answer never arrived
    }
    Restart();
    auto run = Build();
    ASSERT_EQ(Global::deviceId, "abc");  // what the loaded record said

    StepTo(1.0);
    // The settings store and the user database are wiped, and the record is the reset one: the
    // later steps (the log-in count) worked on it, not on the removed account's.
    EXPECT_FALSE(engine::Settings::HasKey(AccountRemovalController::ApplyFlagKey));
    EXPECT_FALSE(engine::Settings::HasKey("HelpFlagKey"));
    EXPECT_TRUE(AccountRemovalController::Removed);
    EXPECT_EQ(Global::deviceId, "");
    EXPECT_NE(run.save->data.deviceId.value_or(""), "abc");
    EXPECT_EQ(run.save->data.loginTotal, 1);
    EXPECT_EQ(run.orm->GetDataInt(static_cast<int>(SaveData::tbl_data_int_index::loginTotal)).Data, 0);

    // A pause saves the reset record and sends no old device id.
    eng().Pause(5);
    EXPECT_NE(run.orm->GetDataStr(0).Data.value_or(""), "abc");
    ASSERT_TRUE(WaitForPosts(kLogin, 1));
    EXPECT_EQ(Field(Posts(kLogin)[0], "device_id"), "");
}

TEST_F(MainManagerTest, TheFirstFrameCatchesUpTheTimeSinceTheLastSaveThenCountsTheLogIn) {
    {
        auto run = Build({.startMainManager = false});
        run.save->data.chancePoint = 2;
        run.save->data.addChanceTimer = 600;
        run.save->data.playTime = 4000;
        run.save->data.loginTotal = 7;
        ASSERT_TRUE(run.save->Save());  // stores the logout time
    }
    Restart();
    clock().Advance(3000);  // the app stayed closed for 3000 s
    auto run = Build();
    eng().Step(0.5f);
    EXPECT_TRUE(run.main->initChancePoint);
    EXPECT_EQ(run.save->data.chancePoint, 4);
    // 1200 s left after the catch-up; the same frame's step then runs 0.5 s of it.
    EXPECT_FLOAT_EQ(run.save->data.addChanceTimer, 1199.5f);
    EXPECT_DOUBLE_EQ(run.main->playTimeTotal, 4000.5);
    EXPECT_EQ(run.save->data.loginTotal, 8);
    EXPECT_EQ(run.main->startTime, 0);
}

TEST_F(MainManagerTest, TheLogInRecordCountsWholeSecondsOfRealTimeSinceTheLogInOrResume) {
    auto run = Build();
    StepTo(10.2);  // the first frame: startTime 10
    EXPECT_EQ(run.main->startTime, 10);
    EXPECT_EQ(run.save->data.loginTotal, 1);
    const double playTimeBefore = run.save->data.playTime;
    run.save->loginStrokeNum = 4;
    run.save->loginEatNum = 2;

    StepTo(120.7);
    const auto pauseMoment = engine::Clock::Now().ticks;
    eng().Pause(179.7);  // back at 300.4
    EXPECT_DOUBLE_EQ(run.save->data.playTime, playTimeBefore + 110);
    EXPECT_EQ(run.save->data.logoutTime, pauseMoment);  // the offline step ran, so it is stored
    EXPECT_EQ(run.save->loginStrokeNum, 0);
    EXPECT_EQ(run.save->loginEatNum, 0);
    // The resume: a new start, the play time from the record, and the time away applied.
    EXPECT_EQ(run.main->startTime, 300);
    EXPECT_DOUBLE_EQ(run.main->playTimeTotal, run.save->data.playTime);
    // The record was saved before the post.
    EXPECT_EQ(run.orm->GetDataStr(static_cast<int>(SaveData::tbl_data_str_index::playTime)).Data,
              std::to_string(static_cast<int>(playTimeBefore + 110)));

    ASSERT_TRUE(WaitForPosts(kLogin, 1));
    const Form first = Posts(kLogin)[0];
    EXPECT_EQ(Names(first),
              (std::vector<std::string>{"device_id", "total_playtime", "user_value01", "user_value02", "app_ver"}));
    EXPECT_EQ(Field(first, "total_playtime"), "110");
    EXPECT_EQ(Field(first, "user_value01"), "4");
    EXPECT_EQ(Field(first, "user_value02"), "2");
    EXPECT_EQ(Field(first, "app_ver"), "1");

    StepTo(310.0);
    eng().Pause(1);
    ASSERT_TRUE(WaitForPosts(kLogin, 2));
    EXPECT_EQ(Field(Posts(kLogin)[1], "total_playtime"), "10");
    EXPECT_EQ(Field(Posts(kLogin)[1], "user_value01"), "0");
    EXPECT_DOUBLE_EQ(run.save->data.playTime, playTimeBefore + 120);
    EXPECT_EQ(run.save->data.loginTotal, 1);  // a resume is no new log-in
}

TEST_F(MainManagerTest, PlayTimeFollowsTheFrameClockAndTheSaleListAge) {
    auto run = Build();
    StepTo(1.0);
    run.save->minusTime = 0;
    const double start = run.main->playTimeTotal;
    eng().time().timeScale = 0.5f;
    for (int i = 0; i < 4; ++i) eng().Step(0.5f);
    EXPECT_NEAR(run.main->playTimeTotal, start + 1.0, 1e-6);
    EXPECT_NEAR(run.save->minusTime, 1.0, 1e-6);
}

// Records, at the quit moment, whether the log-in record was already on its way.
class QuitProbe : public engine::Behaviour {
    ENGINE_COMPONENT(QuitProbe)
public:
    std::size_t inFlightAtQuit = 0;
    bool quitSeen = false;
    void OnAppQuit() override {
        quitSeen = true;
        inFlightAtQuit = engine::net::EngineHttp::Current().inFlight();
    }
};

TEST_F(MainManagerTest, QuitSendsTheLogInRecordThenQuitsWithoutWaiting) {
    server->On(kLogin, test_support::ServerReply::Never());
    auto run = Build();
    auto* probe = engine::GameObject::Create("probe")->AddComponent<QuitProbe>();
    StepTo(2.0);
    StepTo(7.5);
    const std::size_t inFlightBefore = engine::net::EngineHttp::Current().inFlight();
    run.main->ApplicationQuit();
    EXPECT_TRUE(run.main->appEnd);
    EXPECT_TRUE(eng().quitting());
    EXPECT_TRUE(probe->quitSeen);
    // Started before the quit moment, unanswered: the quit did not wait for it.
    EXPECT_EQ(probe->inFlightAtQuit, inFlightBefore + 1);
    EXPECT_DOUBLE_EQ(
        run.save->data.playTime,
        std::stod(run.orm->GetDataStr(static_cast<int>(SaveData::tbl_data_str_index::playTime)).Data.value_or("0")));
    ASSERT_TRUE(WaitForPosts(kLogin, 1));
    EXPECT_EQ(Field(Posts(kLogin)[0], "total_playtime"), "5");
}

// The window closed or the process told to stop: no in-game quit ran, yet the session is kept.
TEST_F(MainManagerTest, AnEndWithoutTheInGameQuitStoresTheSessionAndSendsNothing) {
    auto run = Build();
    StepTo(2.0);
    const double playTimeBefore = run.save->data.playTime;
    StepTo(62.5);
    const std::size_t postsBefore = Posts(kLogin).size();
    eng().Quit();
    EXPECT_TRUE(run.main->appEnd);
    EXPECT_DOUBLE_EQ(run.save->data.playTime, playTimeBefore + 60);
    EXPECT_EQ(run.orm->GetDataStr(static_cast<int>(SaveData::tbl_data_str_index::playTime)).Data,
              std::to_string(static_cast<int>(playTimeBefore + 60)))
        << "stored, not only held";
    EXPECT_EQ(run.save->data.logoutTime, engine::Clock::Now().ticks);
    for (int i = 0; i < 30; ++i) eng().Step(0.1f);
    EXPECT_EQ(Posts(kLogin).size(), postsBefore) << "nothing that could not arrive";
}

TEST_F(MainManagerTest, FinishIsTheQuit) {
    auto run = Build();
    StepTo(1.0);
    run.main->Finish();
    EXPECT_TRUE(eng().quitting());
    EXPECT_TRUE(WaitForPosts(kLogin, 1));
}

TEST_F(MainManagerTest, ASecondManagerRemovesItselfAfterStartingTheAdsAgain) {
    auto run = Build();
    engine::Ref<engine::GameObject> second;
    {
        engine::BuildScope scope;
        second = engine::GameObject::Create("MainManager (2)");
        second->AddComponent<MainManager>();
    }
    EXPECT_EQ(MainManager::instance.get(), run.main.get());
    EXPECT_EQ(engine::sdk::AdService::Current().CountCalls(engine::sdk::AdCallKind::Initialize), 2);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    StepTo(1.0);
    EXPECT_FALSE(second);
    EXPECT_TRUE(run.main);
    EXPECT_EQ(MainManager::instance.get(), run.main.get());
}

class DisplayFilterTest : public MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        if (IsSkipped()) return;
        run = Build();
        eng().Step(0.25f);  // the start-up
        filter = run.main->displayFillter.get();
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 4 + 0.5); ++i) eng().Step(0.25f);
    }
    scenes::RunObjects run;
    engine::GameObject* filter = nullptr;
};

TEST_F(DisplayFilterTest, ARaisedFilterDropsThreeSecondsAfterTheLastRaise) {
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(filter->activeSelf());
    run.main->DisplayFillter(true);
    EXPECT_TRUE(filter->activeSelf());
    Seconds(2);
    run.main->DisplayFillter(true);  // restarts the 3 s
    Seconds(2.75);
    EXPECT_TRUE(filter->activeSelf());
    Seconds(0.25);  // 5 s after the first raise
    EXPECT_FALSE(filter->activeSelf());
    EXPECT_LE(run.main->displayFillterTimer, 0.0f);
}

TEST_F(DisplayFilterTest, LoweringDropsItAtOnce) {
    run.main->DisplayFillter(true);
    Seconds(1);
    run.main->DisplayFillter(false);
    EXPECT_FALSE(filter->activeSelf());
    EXPECT_EQ(run.main->displayFillterTimer, 0.0f);
    Seconds(3);
    EXPECT_FALSE(filter->activeSelf());
}

TEST_F(DisplayFilterTest, WithoutAFilterObjectNothingChanges) {
    run.main->displayFillter = nullptr;
    run.main->displayFillterTimer = 1.5f;
    run.main->DisplayFillter(true);
    EXPECT_EQ(run.main->displayFillterTimer, 1.5f);
    run.main->DisplayFillter(false);
    EXPECT_EQ(run.main->displayFillterTimer, 1.5f);
    Seconds(2);  // the timer runs out with nothing to hide
    EXPECT_FALSE(filter->activeSelf());
}

}  // namespace
}  // namespace maintest
