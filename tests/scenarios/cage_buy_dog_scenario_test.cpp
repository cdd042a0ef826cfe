// A breed the store sells, bought from the dog list by taps on the living world: the list scrolled to
// the locked breed, its store button, the store stand-in's payment and the grant that reloads the
// room, the list again with the breed unlocked; then a restart, which grants nothing more. Killed
// around the payment, the purchase is whole or absent, and the next start completes a paid one once.
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "storage/Tbl_User_Item.h"
#include "tests/scenarios/scenario.h"
#include "tests/support/kill_test.h"

namespace {

// The living world's store products with the sample dog product beside them.
constexpr const char* kDogProducts = R"({"eof":true,"error":"","serverDateTime":"","productList":[)"
                                     R"({"id":1,"productId":"diamond1","productType":0},)"
                                     R"({"id":14,"productId":"cat17","productType":0}]})";

scenarios::Scenario Stage1Clear() { return {.name = "stage1_clear", .script = "scripts/stage1.play", .frames = 2400}; }

// A later start of the living world's day, by a player who knows the room, with a device id (the
// one the status upload would have issued) so the store is set up at the start.
scenarios::Scenario LivingRoom(std::string name, std::string script, long frames, std::vector<long> listings) {
    return {.name = std::move(name),
            .script = std::move(script),
            .frames = frames,
            .listingFrames = std::move(listings),
            .world = "living",
            .replies = {scenarios::NoBonusToday(), {"/Purchase/GetProductList", kDogProducts}},
            .sqlBefore = {"INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, 'scenario-device')"},
            .storedBefore = scenarios::RoomKnown()};
}

scenarios::Scenario CageBuyDog() { return LivingRoom("cage_buy_dog", "cage_buy_dog.play", 900, {600, 900}); }

// The rows of breed 17 the player holds.
int Breed17Rows(const std::string& dataDir) {
    engine::db::DatabaseManager db(dataDir + "/DB/UserDB.bytes");
    if (!db.Open()) return -1;
    auto rows = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = 1 AND item_id = 17");
    return rows.ok() ? static_cast<int>(rows.value().size()) : -1;
}

// Payments of "cat17" the store stand-in's account holds, finished or not.
int Cat17Payments(const std::string& dataDir) {
    std::ifstream in(dataDir + "/store_account.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string account = text.str();
    int n = 0;
    for (std::size_t at = account.find("\"cat17\""); at != std::string::npos; at = account.find("\"cat17\"", at + 1))
        ++n;
    return n;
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
    EXPECT_EQ(Cat17Payments(runner.dataDir()), 1);

    // The next start: the store's transaction was confirmed with the grant, so nothing comes again.
    auto again = runner.Run(LivingRoom("cage_buy_dog_again", "", 300, {}));
    ASSERT_EQ(again.exitStatus, 0) << again.log;
    scenarios::Runner::ExpectRecorded(again);
    EXPECT_EQ(Breed17Rows(runner.dataDir()), 1) << "one dog for one payment";
}

// The store button is tapped at frames 620 to 622 and the store answers a frame later: killed around
// that, the save is intact and holds the dog only with its payment; the next start, where the store
// delivers a paid purchase again, leaves exactly one dog per payment.
TEST(ScenarioTest, ADogPurchaseKilledAroundItsPaymentIsWholeOrAbsent) {
    std::mt19937 rng(6917);
    std::uniform_int_distribution<long> frame(618, 626);
    int unpaid = 0, granted = 0, owed = 0;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        scenarios::Runner runner;
        ASSERT_EQ(runner.Run(Stage1Clear()).exitStatus, 0);
        const long at = frame(rng);
        auto killed = runner.RunKilled(CageBuyDog(), at, rng);
        ASSERT_TRUE(killed.killed) << "killed after frame " << at << ": " << killed.log;
        {
            engine::db::DatabaseManager db(runner.dataDir() + "/DB/UserDB.bytes");
            ASSERT_TRUE(db.Open());
            testsupport::ExpectIntact(db);
        }
        const int paid = Cat17Payments(runner.dataDir());
        ASSERT_LE(paid, 1);
        const int dogs = Breed17Rows(runner.dataDir());
        EXPECT_LE(dogs, paid) << "no dog without a payment (killed after " << at << ")";
        ++(paid == 0 ? unpaid : dogs == 1 ? granted : owed);
        auto next = runner.Run(LivingRoom("", "", 300, {}));
        ASSERT_EQ(next.exitStatus, 0) << next.log;
        EXPECT_EQ(Breed17Rows(runner.dataDir()), paid) << "killed after frame " << at;
    }
    std::printf("killed before the payment %d, after the grant %d, between them %d of 5 rounds\n", unpaid, granted,
                owed);
}

}  // namespace
