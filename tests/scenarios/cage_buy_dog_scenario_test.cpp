// A breed the store sells, bought from the dog list by taps: the list scrolled to the locked breed,
// its store button, the store stand-in's payment and the grant that reloads the room, the list
// again with the breed unlocked; then a restart, which grants nothing more.
#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "storage/Tbl_User_Item.h"
#include "tests/scenarios/scenario.h"

namespace {

constexpr const char* kDogProducts = R"({"eof":true,"error":"","serverDateTime":"","productList":[)"
                                     R"({"id":14,"productId":"cat17","productType":0}]})";

scenarios::Scenario Stage1Clear() { return {.name = "stage1_clear", .script = "scripts/stage1.play", .frames = 2400}; }

scenarios::Scenario CageBuyDog() {
    return {.name = "cage_buy_dog",
            .script = "cage_buy_dog.play",
            .frames = 900,
            .listingFrames = {600, 900},
            .replies = {{"/Purchase/GetProductList", kDogProducts}, {"/history/insertUserAction2", "{}"}},
            // The device id the status upload would have issued, so the store is set up at the start.
            .sqlBefore = {"INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, 'scenario-device')"},
            .storedBefore = scenarios::RoomKnown()};
}

// The rows of breed 17 the player holds.
int Breed17Rows(const std::string& dataDir) {
    engine::db::DatabaseManager db(dataDir + "/DB/UserDB.bytes");
    if (!db.Open()) return -1;
    auto rows = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = 1 AND item_id = 17");
    return rows.ok() ? static_cast<int>(rows.value().size()) : -1;
}

TEST(ScenarioTest, ABreedTheStoreSellsIsBoughtFromTheDogListOnce) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    auto buy = runner.Run(CageBuyDog());
    ASSERT_EQ(buy.exitStatus, 0) << buy.log;
    scenarios::Runner::ExpectRecorded(buy);
    const std::string& offer = buy.listings[600];
    for (const char* part : {"UI Root/CatSelectWindow/CatBuyButton/StoreButton", "\"わんこと交換しますか？\""})
        EXPECT_NE(offer.find(part), std::string::npos) << part << "\n" << offer;
    EXPECT_EQ(offer.find("CatBuyButton/DiamondButton"), std::string::npos) << "no diamond row sells breed 17\n"
                                                                           << offer;
    const std::string& after = buy.listings[900];
    EXPECT_NE(after.find("ScrollView/CatIcon17_0/"), std::string::npos) << "the bought dog in the list\n" << after;
    EXPECT_EQ(after.find("ScrollView/CatIcon17_0/Lock"), std::string::npos) << after;
    EXPECT_NE(buy.requests.find("POST /history/insertUserAction2"), std::string::npos) << buy.requests;
    EXPECT_EQ(Breed17Rows(runner.dataDir()), 1);

    // The next start: the store's transaction was confirmed with the grant, so nothing comes again.
    auto again =
        runner.Run({.name = "cage_buy_dog_again",
                    .frames = 300,
                    .replies = {{"/Purchase/GetProductList", kDogProducts}, {"/history/insertUserAction2", "{}"}},
                    .storedBefore = scenarios::RoomKnown()});
    ASSERT_EQ(again.exitStatus, 0) << again.log;
    scenarios::Runner::ExpectRecorded(again);
    EXPECT_EQ(Breed17Rows(runner.dataDir()), 1) << "one dog for one payment";
}

}  // namespace
