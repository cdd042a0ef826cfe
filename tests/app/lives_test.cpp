// Lives: the regeneration of each frame and the catch-up for the time away, with the timers the
// catch-up shortens. Real SQLite and a manual clock.
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/MainManager.h"
#include "engine/core/clock.h"
#include "scenes/run_objects.h"
#include "tests/support/engine_fixture.h"

namespace {

// Exercises the two steps that move the life timer: InitChancePoint, which makes up for the time
// since logoutTime, and UpdateChancePoint, which runs one frame. Both work on the shared save
// record, where chancePoint is the number of lives, addChance raises the cap of 5, and
// addChanceTimer counts down from 1800 s to the next life. Tests fill the record, set the logout
// time or the frame's deltaTime, call a step directly and read the record back. The same steps
// also run the sale and coupling timers, which are checked alongside.
constexpr std::int64_t kTicks = engine::kTicksPerSecond;

class LivesTest : public testsupport::EngineTest {
protected:
    // The main manager held still: each test calls the step it looks at.
    scenes::RunObjects Build() { return scenes::BuildRunObjects({.startMainManager = false}); }
    // In ticks, the unit of logoutTime, so a time away is written as Now() minus a number of
    // ticks.
    static std::int64_t Now() { return engine::Clock::Now().ticks; }
};

// Lives, extra slots and timer before; seconds away (or one frame step); lives and timer after.
struct LivesCase {
    const char* name;
    int lives;
    int addChance;
    float timer;
    // A double, because 0.9999999 s has to stay below one second when it is turned into ticks.
    double seconds;
    int expectLives;
    float expectTimer;
};

class LivesCaseTest : public LivesTest, public ::testing::WithParamInterface<LivesCase> {
protected:
    // Returns a reference into run.save, so the caller must keep the run objects alive while it
    // uses the record.
    SaveData::Data& Prepare(scenes::RunObjects& run) {
        SaveData::Data& record = run.save->data;
        record.chancePoint = GetParam().lives;
        record.addChance = GetParam().addChance;
        record.addChanceTimer = GetParam().timer;
        return record;
    }
    void Expect(const SaveData::Data& record) {
        EXPECT_EQ(record.chancePoint, GetParam().expectLives);
        EXPECT_FLOAT_EQ(record.addChanceTimer, GetParam().expectTimer);
    }
};

class TimeAwayTest : public LivesCaseTest {};

TEST_P(TimeAwayTest, LivesComeBackForTheWholeSecondsAway) {
    auto run = Build();
    SaveData::Data& record = Prepare(run);
    // Rounding gives exactly 9,999,999 ticks for 0.9999999 s. A negative value puts the logout in
    // the future, as after a clock set back.
    record.logoutTime = Now() - std::llround(GetParam().seconds * kTicks);
    run.main->InitChancePoint();
    EXPECT_TRUE(run.main->initChancePoint);
    Expect(record);
}

// The time away is taken off the timer, then each 1800 s added back brings a life.
// TwoOfFiveAway3000s: 600 - 3000 = -2400, then -600 with 3 lives, then 1200 with 4. A timer still
// below 0 at the cap goes back to 1800, as in ExtraSlotsRaiseTheCap: 900 - 6000 = -5100, and two
// lives leave -1500 at the cap of 7. ExactlyToTheCap lands on 0 and keeps it.
INSTANTIATE_TEST_SUITE_P(Cases, TimeAwayTest,
                         ::testing::Values(LivesCase{"TwoOfFiveAway3000s", 2, 0, 600, 3000, 4, 1200},
                                           LivesCase{"EmptyAwayTenHours", 0, 0, 1800, 36000, 5, 1800},
                                           LivesCase{"AboveTheCapAwayAnHour", 8, 0, 1800, 3600, 8, 1800},
                                           LivesCase{"ExactlyToTheCap", 3, 0, 100, 3700, 5, 0},
                                           LivesCase{"ExtraSlotsRaiseTheCap", 5, 2, 900, 6000, 7, 1800},
                                           LivesCase{"JustUnderASecond", 2, 0, 0.5f, 0.9999999, 2, 0.5f},
                                           LivesCase{"ClockSetBack", 2, 0, 600, -3600, 2, 600},
                                           // A stored timer below 0 regenerates even with no time away.
                                           LivesCase{"NegativeTimerNoTimeAway", 1, 0, -10, 0, 2, 1790}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivesTest, OneAndAHalfSecondsAwayTakeOneSecondOffEachTimer) {
    auto run = Build();
    SaveData::Data& record = run.save->data;
    record.chancePoint = 2;
    record.addChanceTimer = 600;
    record.StarterTimer = 100;
    run.save->couplingCatList = {{4, 0, 50}};
    run.save->saleRestTimeList = {{7, 0, 40}};

    // One tick short of a second: nothing may move, so the second half of the test starts from the
    // same values.
    record.logoutTime = Now() - 9'999'999;
    run.main->InitChancePoint();
    EXPECT_FLOAT_EQ(record.addChanceTimer, 600);
    EXPECT_FLOAT_EQ(record.StarterTimer, 100);
    EXPECT_FLOAT_EQ(run.save->couplingCatList.at(0).restTime, 50);
    EXPECT_FLOAT_EQ(run.save->saleRestTimeList.at(0).restTime, 40);

    // 1.5 s away counts as 1 s for all four timers; the half second is dropped.
    record.logoutTime = Now() - 15'000'000;
    run.main->InitChancePoint();
    EXPECT_FLOAT_EQ(record.addChanceTimer, 599);
    EXPECT_FLOAT_EQ(record.StarterTimer, 99);
    EXPECT_FLOAT_EQ(run.save->couplingCatList.at(0).restTime, 49);
    EXPECT_FLOAT_EQ(run.save->saleRestTimeList.at(0).restTime, 39);
    EXPECT_EQ(record.chancePoint, 2);
}

TEST_F(LivesTest, ARecordWithoutALogoutTimeIsAwaySinceYearOne) {
    auto run = Build();
    SaveData::Data& record = run.save->data;
    record.chancePoint = 1;
    record.addChanceTimer = 1800;
    record.StarterTimer = 100;
    record.logoutTime = 0;
    run.save->couplingCatList = {{4, 0, 50}};
    run.main->InitChancePoint();
    EXPECT_EQ(record.chancePoint, 5);
    EXPECT_FLOAT_EQ(record.addChanceTimer, 1800);
    // The catch-up leaves the sale timer below 0, while a coupling entry that ran out is removed
    // and reported through couplingFinish.
    EXPECT_LT(record.StarterTimer, 0);
    EXPECT_TRUE(run.save->couplingCatList.empty());
    EXPECT_TRUE(run.save->couplingFinish);
}

TEST_F(LivesTest, ADamagedSlotCountNeitherOverflowsNorHangs) {
    auto run = Build();
    SaveData::Data& record = run.save->data;
    record.chancePoint = 0;
    // The cap is 5 plus this value, a sum that does not fit in an int.
    record.addChance = INT_MAX;
    record.addChanceTimer = 1800;
    record.logoutTime = Now() - 36000 * kTicks;
    run.main->InitChancePoint();
    EXPECT_EQ(record.chancePoint, 19);  // 34,200 s owed: 19 lives, the remainder carried
    EXPECT_FLOAT_EQ(record.addChanceTimer, 0);

    // Tick 0 lies tens of billions of seconds before a present-day clock. Floats of that size are
    // 4096 apart, so adding 1800 again and again would not move the timer.
    record.logoutTime = 0;
    run.main->InitChancePoint();
    EXPECT_GT(record.chancePoint, 19);
    // The cap is far out of reach here, so the timer must hold a true remainder, from 0 up to but
    // not including 1800.
    EXPECT_GE(record.addChanceTimer, 0);
    EXPECT_LT(record.addChanceTimer, 1800);

    // One life below the largest int: the count has to stop at INT_MAX and not wrap.
    run.save->data.chancePoint = INT_MAX - 1;
    run.save->data.addChanceTimer = -1;
    run.main->InitChancePoint();
    EXPECT_EQ(record.chancePoint, INT_MAX);
}

class RegenerationTest : public LivesCaseTest {};

TEST_P(RegenerationTest, OneFrame) {
    auto run = Build();
    SaveData::Data& record = Prepare(run);
    // For this suite the case's seconds are the length of the frame, not a time away.
    eng().time().deltaTime = static_cast<float>(GetParam().seconds);
    run.main->UpdateChancePoint();
    Expect(record);
}

// A life comes only once the timer is below 0: 0.5 - 0.5 = 0 gives none yet. At or above the cap
// the timer is set to 1800 whatever it held.
INSTANTIATE_TEST_SUITE_P(Cases, RegenerationTest,
                         ::testing::Values(LivesCase{"Running", 3, 0, 10, 0.5f, 3, 9.5f},
                                           // The 0.03 s below 0 are dropped and the life that reaches the cap holds it.
                                           LivesCase{"LastLifeOfAnExtraSlot", 6, 2, 0.02f, 0.05f, 7, 1800},
                                           LivesCase{"ReachingZeroIsNoLifeYet", 2, 0, 0.5f, 0.5f, 2, 0},
                                           LivesCase{"AtTheCapTheTimerIsHeld", 5, 0, 12, 0.5f, 5, 1800},
                                           LivesCase{"AboveTheCap", 9, 0, 300, 0.5f, 9, 1800}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivesTest, TheLastLifeStopsTheTimerOnTheNextFrames) {
    auto run = Build();
    SaveData::Data& record = run.save->data;
    record.chancePoint = 6;
    record.addChance = 2;
    record.addChanceTimer = 0.02f;
    eng().time().deltaTime = 0.05f;
    run.main->UpdateChancePoint();
    // The first frame brought life 7, the cap of 5 + 2. This one must hold 1800 and not count down
    // to 1799.95.
    run.main->UpdateChancePoint();
    EXPECT_EQ(record.chancePoint, 7);
    EXPECT_FLOAT_EQ(record.addChanceTimer, 1800);
}

TEST_F(LivesTest, AFirstPurchaseSaleThatRanOutWhileAwayEndsOnTheNextFrame) {
    auto run = Build();
    SaveData::Data& record = run.save->data;
    record.StarterTimer = 100;
    record.itemPack = 1;
    record.logoutTime = Now() - 300 * kTicks;
    // 100 - 300 leaves -200 and itemPack unchanged. Ending the sale, with the timer at 0 and
    // itemPack going from 1 to 3, is left to the next UpdateChancePoint.
    run.main->InitChancePoint();
    EXPECT_FLOAT_EQ(record.StarterTimer, -200);
    EXPECT_EQ(record.itemPack, 1);
    eng().time().deltaTime = 1.0f / 60;
    run.main->UpdateChancePoint();
    EXPECT_FLOAT_EQ(record.StarterTimer, 0);
    EXPECT_EQ(record.itemPack, 3);

    // Another sale state is left alone; a running sale counts down.
    record.StarterTimer = -1;
    record.itemPack = 2;
    run.main->UpdateChancePoint();
    EXPECT_EQ(record.itemPack, 2);
    // itemPack is still 2, so the countdown runs in that state as well; only the change to 3
    // depends on itemPack being 1.
    record.StarterTimer = 5;
    run.main->UpdateChancePoint();
    EXPECT_FLOAT_EQ(record.StarterTimer, 5 - 1.0f / 60);
}

TEST_F(LivesTest, WithoutTheSaveStateNothingHappens) {
    auto run = scenes::BuildRunObjects({.withSave = false, .startMainManager = false});
    run.main->InitChancePoint();
    run.main->UpdateChancePoint();
    // The flag is set even with no record to work on, so the catch-up still counts as done.
    EXPECT_TRUE(run.main->initChancePoint);
}

}  // namespace
