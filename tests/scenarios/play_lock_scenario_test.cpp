// The play lock on a prepared record: 81 stars on stages 1 to 34 and 10 diamonds. Stage 35's
// ready window shows the padlock over its play button; the lock window's diamond option opens it
// (the lock moves to 60, the server hears of the unlock) and the stage starts.
#include <string>

#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "tests/scenarios/scenario.h"

namespace {

// The script's moments (tests/scenarios/scripts/play_lock_diamonds.play): stage 35's ready window,
// the lock window over it, the padlock gone, the stage begun.
constexpr long kLockedFrame = 340;
constexpr long kWindowFrame = 420;
constexpr long kOpenedFrame = 550;
constexpr long kLastFrame = 800;

// A first start makes the save; then the record is prepared as a player who has come this far.
void Prepare(scenarios::Runner& runner) {
    auto first = runner.Run({.name = "", .frames = 60});
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    engine::db::DatabaseManager db(runner.dataDir() + "/DB/UserDB.bytes");
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(db.Execute("INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, ?)", std::string("scenario-device")).ok());
    ASSERT_TRUE(db.Execute("INSERT OR REPLACE INTO Tbl_Data_Int VALUES(12, 10)").ok());
    // 13 stages of three stars and 21 of two: 81, what the first lock asks.
    for (int stage = 1; stage <= 34; ++stage)
        ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Stage (Game_Mode, Stage_Id, Stage_Data) VALUES(0, ?, ?)", stage,
                               stage <= 13 ? 3 : 2)
                        .ok());
}

TEST(ScenarioTest, StageThirtyFiveIsLockedAndTenDiamondsOpenIt) {
    scenarios::Runner runner;
    Prepare(runner);
    if (HasFatalFailure()) return;
    auto result = runner.Run({.name = "play_lock_diamonds",
                              .script = "play_lock_diamonds.play",
                              .frames = kLastFrame,
                              .listingFrames = {kLockedFrame, kWindowFrame, kOpenedFrame, kLastFrame},
                              .replies = {{"/history/insertUserAction", "{}"}}});
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    scenarios::Runner::ExpectRecorded(result);
    const std::string& locked = result.listings[kLockedFrame];
    EXPECT_NE(locked.find("STAGE:35"), std::string::npos) << locked;
    EXPECT_NE(locked.find("PlayLock/LockButton/Padlock"), std::string::npos) << "the padlock over Play\n" << locked;
    const std::string& window = result.listings[kWindowFrame];
    EXPECT_NE(window.find("\"ステージ1～34の★の数\""), std::string::npos) << window;
    EXPECT_NE(window.find("\"81/81\""), std::string::npos) << window;
    EXPECT_EQ(result.listings[kOpenedFrame].find("PlayLock/LockButton/Padlock"), std::string::npos)
        << "the padlock has gone\n"
        << result.listings[kOpenedFrame];
    EXPECT_NE(result.record.find("\n  18 60\n"), std::string::npos) << "the lock moved on\n" << result.record;
    EXPECT_NE(result.record.find("\n  12 0\n"), std::string::npos) << "the diamonds paid\n" << result.record;
    EXPECT_NE(result.requests.find("POST /history/insertUserAction\n  device_id=scenario-device\n  action_category=9\n"
                                   "  action_state01=35\n  action_state02=4\n  action_state03=0\n"),
              std::string::npos)
        << result.requests;
    EXPECT_NE(result.listings[kLastFrame].find("StageNoLabel\" at 102,778 \"stage35\""), std::string::npos)
        << "stage 35 is played\n"
        << result.listings[kLastFrame];
}

}  // namespace
