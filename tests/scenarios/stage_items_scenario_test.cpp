// A stage with hammers in stock: the footer shows the play items, and a hammer tapped onto the board
// strikes a block, is used up and logged.
#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "storage/SaveData.h"
#include "tests/scenarios/scenario.h"

namespace {

TEST(ScenarioTest, AStageWithTwoHammersStrikesABlockWithOne) {
    scenarios::Runner runner;
    // A first start makes the save; then it holds 2 hammers and stars on 8 stages, past the early
    // stages whose footer hides the shuffle.
    auto first = runner.Run({.name = "", .frames = 60});
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    {
        engine::db::DatabaseManager db(runner.dataDir() + "/DB/UserDB.bytes");
        ASSERT_TRUE(db.Open());
        const int hammers = static_cast<int>(SaveData::tbl_data_int_index::hammerPoint);
        ASSERT_TRUE(db.Execute("INSERT OR REPLACE INTO Tbl_Data_Int VALUES(?, 2)", hammers).ok());
        for (int stage = 1; stage <= 8; ++stage)
            ASSERT_TRUE(db.Execute("INSERT OR REPLACE INTO Tbl_Stage VALUES(0, ?, 3)", stage).ok());
    }
    auto result = runner.Run({.name = "stage_hammer",
                              .script = "stage_hammer.play",
                              .frames = 1000,
                              .listingFrames = {740, 1000},
                              .replies = {{"/history/insertUserItems", "{}"}}});
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    scenarios::Runner::ExpectRecorded(result);
    const std::string& armed = result.listings[740];
    for (const char* button : {"HammerButton", "RainbowButton", "ShuffleButton"})
        EXPECT_NE(armed.find(button), std::string::npos) << button << "\n" << armed;
    EXPECT_NE(armed.find("HammerFillter"), std::string::npos) << "the cover while the hammer waits\n" << armed;
    EXPECT_NE(result.requests.find("item_category=11"), std::string::npos) << "the hammer's use log\n"
                                                                           << result.requests;
    EXPECT_NE(result.record.find("\n  5 1\n"), std::string::npos) << "one hammer left\n" << result.record;
}

}  // namespace
