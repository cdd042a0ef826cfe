// Diamonds bought through the store stand-in from the stage select's diamond shop: a purchase, a
// second one after a restart, and one paid but not stored (the disk full at the grant), which the
// store delivers again at the next start and the game grants once, on the stage select, without
// the shop being opened.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/scenarios/scenario.h"
#include "tests/scenarios/shop_rows.h"

namespace {

using scenarios::ExpectPurchasesWhole;
using scenarios::ExpectSameTwice;
using scenarios::Result;
using scenarios::Runner;
using scenarios::Scenario;
using scenarios::Step;

// The living world's store (diamond1: 10 diamonds, diamond3: 60), on a day whose bonus is taken.
constexpr const char* kWorld = "living";

// The game server has issued this device its id.
const std::string kDevice = "INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, 'scenario-device')";
// A full disk: the grant's transaction record cannot be written, so the whole grant is refused.
const std::string kDiskFull =
    "CREATE TRIGGER disk_full BEFORE INSERT ON Tbl_Purchase WHEN NEW.state = 1 "
    "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END";

// What the store and the purchase table held after a run.
Step RunAndRead(Runner& runner, const Scenario& scenario) {
    return scenarios::RunStep(runner, scenario, {scenarios::PurchaseRows, scenarios::StoreAccount});
}
const std::string& Purchases(const Step& step) { return step.read.at(0); }
const std::string& Account(const Step& step) { return step.read.at(1); }

std::vector<Step> BuyAndBuyAgain(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunAndRead(runner, {.name = "", .frames = 60}));
    out.push_back(RunAndRead(runner, {.name = "diamond_buy",
                                      .script = "diamond_buy.play",
                                      .frames = 520,
                                      .listingFrames = {520},
                                      .world = kWorld,
                                      .replies = {scenarios::NoBonusToday()},
                                      .sqlBefore = {kDevice}}));
    out.push_back(RunAndRead(runner, {.name = "diamond_buy_again",
                                      .script = "diamond_buy_second_row.play",
                                      .frames = 520,
                                      .listingFrames = {520},
                                      .world = kWorld,
                                      .replies = {scenarios::NoBonusToday()}}));
    return out;
}

std::vector<Step> PaidNotStored(Runner& runner) {
    std::vector<Step> out;
    out.push_back(RunAndRead(runner, {.name = "", .frames = 60}));
    out.push_back(RunAndRead(runner, {.name = "diamond_buy_not_stored",
                                      .script = "diamond_buy.play",
                                      .frames = 520,
                                      .world = kWorld,
                                      .replies = {scenarios::NoBonusToday()},
                                      .sqlBefore = {kDevice, kDiskFull}}));
    out.push_back(RunAndRead(runner, {.name = "diamond_buy_granted_next_start",
                                      .script = "title_start.play",
                                      .frames = 400,
                                      .listingFrames = {400},
                                      .world = kWorld,
                                      .replies = {scenarios::NoBonusToday()},
                                      .sqlBefore = {"DROP TRIGGER disk_full"}}));
    out.push_back(RunAndRead(runner, {.name = "",
                                      .script = "title_start.play",
                                      .frames = 400,
                                      .world = kWorld,
                                      .replies = {scenarios::NoBonusToday()}}));
    return out;
}

TEST(PurchaseScenarioTest, TheDiamondShopBuysThroughTheStoreAndAgainAfterARestart) {
    Runner runner;
    const std::vector<Step> runs = BuyAndBuyAgain(runner);
    ASSERT_EQ(runs[0].result.exitStatus, 0) << runs[0].result.log;
    const Result& first = runs[1].result;
    Runner::ExpectRecorded(first);
    EXPECT_NE(first.record.find("  12 10\n"), std::string::npos) << "ten diamonds\n" << first.record;
    EXPECT_NE(first.listings.at(520).find("/DiamondNum\" at 330,770 \"10\""), std::string::npos)
        << "the header shows them\n"
        << first.listings.at(520);

    EXPECT_EQ(Purchases(runs[1]), "TXN-000001 diamond1 granted\n");
    EXPECT_EQ(Account(runs[1]),
              R"({"next":2,"transactions":[{"finished":true,"id":"TXN-000001","productId":"diamond1"}]})");

    const Result& again = runs[2].result;
    Runner::ExpectRecorded(again);
    EXPECT_NE(again.record.find("  12 70\n"), std::string::npos) << "sixty more\n" << again.record;
    EXPECT_NE(again.record.find("  63 2\n"), std::string::npos) << "two purchases\n" << again.record;
    EXPECT_EQ(Purchases(runs[2]),
              "TXN-000001 diamond1 granted\n"
              "TXN-000002 diamond3 granted\n");
    EXPECT_EQ(Account(runs[2]),
              R"({"next":3,"transactions":[{"finished":true,"id":"TXN-000001","productId":"diamond1"},)"
              R"({"finished":true,"id":"TXN-000002","productId":"diamond3"}]})");
    ExpectPurchasesWhole(runner.dataDir(), 0);
}

TEST(PurchaseScenarioTest, APurchasePaidButNotStoredIsGrantedOnceAtTheNextStart) {
    Runner runner;
    const std::vector<Step> runs = PaidNotStored(runner);
    ASSERT_EQ(runs[0].result.exitStatus, 0) << runs[0].result.log;
    const Result& refused = runs[1].result;
    Runner::ExpectRecorded(refused);
    EXPECT_EQ(refused.record.find("  12 10\n"), std::string::npos) << "nothing granted\n" << refused.record;
    // Paid and kept open in the store, and the started purchase still on record.
    EXPECT_EQ(Account(runs[1]),
              R"({"next":2,"transactions":[{"finished":false,"id":"TXN-000001","productId":"diamond1"}]})");
    EXPECT_EQ(Purchases(runs[1]), "- diamond1 started\n");

    const Result& next = runs[2].result;
    Runner::ExpectRecorded(next);
    EXPECT_NE(next.record.find("  12 10\n"), std::string::npos) << next.record;
    EXPECT_NE(next.requests.find("POST /Purchase/GetMstProduct"), std::string::npos)
        << "the stage select asks for the diamond rows itself\n"
        << next.requests;
    EXPECT_NE(next.listings.at(400).find("/DiamondNum\" at 330,770 \"10\""), std::string::npos)
        << next.listings.at(400);

    // Once: the store holds it as finished and the next start grants nothing more.
    EXPECT_EQ(Purchases(runs[2]), "TXN-000001 diamond1 granted\n");
    ASSERT_EQ(runs[3].result.exitStatus, 0) << runs[3].result.log;
    EXPECT_NE(runs[3].result.record.find("  12 10\n"), std::string::npos) << runs[3].result.record;
    EXPECT_EQ(Purchases(runs[3]), "TXN-000001 diamond1 granted\n");
    EXPECT_EQ(Account(runs[3]),
              R"({"next":2,"transactions":[{"finished":true,"id":"TXN-000001","productId":"diamond1"}]})");
    ExpectPurchasesWhole(runner.dataDir(), 0);
}

TEST(PurchaseScenarioTest, TheSameSeedAndScriptBuyTheSameTwice) {
    ExpectSameTwice(BuyAndBuyAgain);
    ExpectSameTwice(PaidNotStored);
}

}  // namespace
