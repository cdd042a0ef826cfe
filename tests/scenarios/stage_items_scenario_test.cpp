// Items in a stage: with hammers in stock the footer shows the play items, and a hammer tapped onto
// the board strikes a block, is used up and logged; the ready window's slots chosen by tap bring
// their blocks onto the board.
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "storage/SaveData.h"
#include "tests/scenarios/scenario.h"

namespace {

using Index = SaveData::tbl_data_int_index;

// A first start makes the save; then it holds the counters given and `stars` on stages 1 to
// `starred`, so the map opens at the next one.
void SeedSave(scenarios::Runner& runner, std::initializer_list<std::pair<Index, int>> counters, int starred,
              int stars) {
    auto first = runner.Run({.name = "", .frames = 60});
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    engine::db::DatabaseManager db(runner.dataDir() + "/DB/UserDB.bytes");
    ASSERT_TRUE(db.Open());
    for (auto [counter, value] : counters)
        ASSERT_TRUE(
            db.Execute("INSERT OR REPLACE INTO Tbl_Data_Int VALUES(?, ?)", static_cast<int>(counter), value).ok());
    for (int stage = 1; stage <= starred; ++stage)
        ASSERT_TRUE(db.Execute("INSERT OR REPLACE INTO Tbl_Stage VALUES(0, ?, ?)", stage, stars).ok());
}

TEST(ScenarioTest, AStageWithTwoHammersStrikesABlockWithOne) {
    scenarios::Runner runner;
    // 2 hammers, and stars on 8 stages, past the early stages whose footer hides the shuffle.
    ASSERT_NO_FATAL_FAILURE(SeedSave(runner, {{Index::hammerPoint, 2}}, 8, 3));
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

// A block of the board shows the picture in the listing.
bool OnTheBoard(const std::string& listing, const std::string& sprite) {
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("sprite \"") && line.find("/Blocks/Block") != std::string::npos &&
            line.ends_with("\"" + sprite + "\""))
            return true;
    return false;
}

// tests/scenarios/scripts/stage_items_by_tap.play: the title, icon 22, the bomb's and the rainbow's
// slots, Play; then swaps until the stage is cleared, and the result's way back to the map.
constexpr long kItemsChosen = 500, kItemsOnBoard = 800, kItemsFrames = 3800;

// The ready window's item slots chosen by tap: stage 22 (past the rainbow's and the bomb's unlocks)
// with one bomb in stock and diamonds for a rainbow; both slots tapped, Play, the stage played out.
// The bomb's count and the rainbow's price come off the save, and both blocks stand on the board.
TEST(ScenarioTest, AnOwnedAndABoughtItemChosenByTapAreUsedInTheStage) {
    scenarios::Runner runner;
    ASSERT_NO_FATAL_FAILURE(
        SeedSave(runner, {{Index::bombPoint, 1}, {Index::rainbowPoint, 0}, {Index::diamondPoint, 10}}, 21, 1));
    auto result = runner.Run({.name = "stage_items_by_tap",
                              .script = "stage_items_by_tap.play",
                              .frames = kItemsFrames,
                              .listingFrames = {kItemsChosen, kItemsOnBoard, kItemsFrames},
                              .replies = {{"/history/insertUserItems", "{}"}}});
    ASSERT_EQ(result.exitStatus, 0) << result.log;
    scenarios::Runner::ExpectRecorded(result);
    const std::string& ready = result.listings[kItemsChosen];
    for (const char* check : {"BombBlock/Check\"", "RainbowBlock/Check\""})
        EXPECT_NE(ready.find(check), std::string::npos) << check << " shown\n" << ready;
    const std::string& board = result.listings[kItemsOnBoard];
    for (const char* block : {"block_16_1", "block_19_1"})
        EXPECT_TRUE(OnTheBoard(board, block)) << block << " on the board\n" << board;
    EXPECT_NE(result.record.find("\n  14 0\n"), std::string::npos) << "the bomb used\n" << result.record;
    EXPECT_NE(result.record.find("\n  6 0\n"), std::string::npos) << "the bought rainbow used, not stocked\n"
                                                                  << result.record;
    EXPECT_NE(result.record.find("\n  12 4\n"), std::string::npos) << "the rainbow's 6 diamonds spent\n"
                                                                   << result.record;
    EXPECT_NE(result.requests.find("item_category=12"), std::string::npos) << "the rainbow's purchase log\n"
                                                                           << result.requests;
    EXPECT_NE(result.record.find("  0 22 "), std::string::npos) << "stage 22 stored\n" << result.record;
}

}  // namespace
