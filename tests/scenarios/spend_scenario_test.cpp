// Diamonds spent in whole runs: three hammers from the item shop's row and its confirmation, and
// the stage select's timed sale bought from its window. Each payment and what it buys are stored
// together, and the item report leaves after them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"
#include "tests/scenarios/shop_rows.h"

namespace {

using scenarios::ExpectSpendsWhole;
using scenarios::kSaleCategory;
using scenarios::Result;
using scenarios::Runner;
using scenarios::RunStep;
using scenarios::Scenario;
using scenarios::Step;

// Each purchase is a pair of runs on one runner: a plain first start that makes the user database,
// then a scripted buy seeded with a device id and a diamond balance. The builders return both
// steps, so the tests read index 0 for the start and index 1 for the purchase. The checks compare
// the record, the requests and the listing with worked balances, then apply the shared rule that
// payment and goods go together. The last test replays the same builders to show that the runs
// repeat exactly.
std::string SaleRows(const std::string& dataDir) { return scenarios::UserItemRows(dataDir, kSaleCategory); }

// The same id is expected in the item report's device_id, so the two have to change together.
const std::string kDevice = "INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, 'scenario-device')";

// Row 12 holds the diamond count, and replacing it sets the balance whether or not the row exists.
std::string Diamonds(int n) { return "INSERT OR REPLACE INTO Tbl_Data_Int VALUES(12, " + std::to_string(n) + ")"; }

// The living world, on a day whose bonus is taken; its stage-select sale (32) is 100 diamonds and
// three hammers for 120 diamonds (200 before).
constexpr const char* kWorld = "living";

std::vector<Step> ItemShopBuy(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunStep(runner, {.name = "", .frames = 60}));
    // The seeding SQL needs the tables made by the start above. SaleRows is read after the run and
    // is compared only by the repeat test.
    out.push_back(RunStep(runner,
                          {.name = "item_shop_buy",
                           .script = "item_shop_buy.play",
                           .frames = 500,
                           .listingFrames = {500},
                           .world = kWorld,
                           .replies = {scenarios::NoBonusToday()},
                           .sqlBefore = {kDevice, Diamonds(50)}},
                          {SaleRows}));
    return out;
}

std::vector<Step> SaleBuy(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunStep(runner, {.name = "", .frames = 60}));
    out.push_back(RunStep(runner,
                          {.name = "sale_buy",
                           .script = "sale_buy.play",
                           .frames = 540,
                           .listingFrames = {540},
                           .world = kWorld,
                           .replies = {scenarios::NoBonusToday()},
                           .sqlBefore = {kDevice, Diamonds(150)}},
                          {SaleRows}));
    return out;
}

TEST(SpendScenarioTest, TheItemShopsHammerRowPaysDiamondsForThreeHammers) {
    Runner runner;
    const std::vector<Step> runs = ItemShopBuy(runner);
    ASSERT_EQ(runs[0].result.exitStatus, 0) << runs[0].result.log;
    const Result& result = runs[1].result;
    Runner::ExpectRecorded(result);
    // The leading spaces and the line end pin the whole row, so neither a row 15 nor a count of 30
    // can match.
    EXPECT_NE(result.record.find("  5 3\n"), std::string::npos) << "three hammers\n" << result.record;
    // 50 - 21 = 29.
    EXPECT_NE(result.record.find("  12 29\n"), std::string::npos) << "for 21 diamonds\n" << result.record;
    EXPECT_NE(result.requests.find("POST /history/insertUserItems\n  device_id=scenario-device\n"), std::string::npos)
        << result.requests;
    const std::string& shop = result.listings.at(500);
    EXPECT_NE(shop.find("Possession/Hammer x3/Num\" at 153,610 \"x3\""), std::string::npos) << "the counter follows\n"
                                                                                            << shop;
    EXPECT_EQ(shop.find("UI Root/BuyDiamondWindow/Window/YesButton"), std::string::npos) << "the confirmation closed";
    // With no sale bought, the three hammers count as one shop purchase: 50 - 21 * 1 = 29.
    ExpectSpendsWhole(runner.dataDir(), 50);
}

TEST(SpendScenarioTest, TheStageSelectsSaleIsBoughtWithDiamondsAndMarkedBought) {
    Runner runner;
    const std::vector<Step> runs = SaleBuy(runner);
    ASSERT_EQ(runs[0].result.exitStatus, 0) << runs[0].result.log;
    const Result& result = runs[1].result;
    Runner::ExpectRecorded(result);
    // 150 - 120 + 100 diamonds, three hammers, the sale's row marked bought (use 1).
    EXPECT_NE(result.record.find("  12 130\n"), std::string::npos) << result.record;
    EXPECT_NE(result.record.find("  5 3\n"), std::string::npos) << result.record;
    // The rows are sorted by item, so these nine characters belong to the lowest one, and the last
    // space keeps a flag such as 10 from passing.
    EXPECT_EQ(runs[1].read.at(0).substr(0, 9), "32 use 1 ");
    EXPECT_NE(result.requests.find("POST /history/insertUserItems\n  device_id=scenario-device\n  item_category=85\n"),
              std::string::npos)
        << result.requests;
    EXPECT_NE(result.listings.at(540).find("TimeSaleSuccessWindow/Window/Title\" at 240,450 \"購入しました！\""),
              std::string::npos)
        << "the success window\n"
        << result.listings.at(540);
    // The sale accounts for all three hammers, leaving none from the shop, so the balance must be
    // 150 - 20 = 130.
    ExpectSpendsWhole(runner.dataDir(), 150);
}

TEST(SpendScenarioTest, TheSameSeedAndScriptSpendTheSameTwice) {
    // The builder is passed uncalled because it has to run on two fresh runners, each with its own
    // first start.
    scenarios::ExpectSameTwice(ItemShopBuy);
    scenarios::ExpectSameTwice(SaleBuy);
}

}  // namespace
