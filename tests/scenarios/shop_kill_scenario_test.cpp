// The shop and present scenarios killed at random moments around their action (a store purchase,
// an item-shop spend, a sale, a present's take): the user database passes its integrity check, and
// every purchase, spend and grant is whole or absent; the next start finishes what was paid for or
// handed over, once.
#include <cstdio>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tests/scenarios/daily_check_reply.h"
#include "tests/scenarios/scenario.h"
#include "tests/scenarios/shop_rows.h"

namespace {

using scenarios::Result;
using scenarios::Runner;
using scenarios::Scenario;

constexpr int kRounds = 4;
// A headless frame takes well under a millisecond, so the kill (0 to 5 ms after its frame) lands
// some frames later: the killed runs go on long enough for it to land in the run.
constexpr long kKilledRunFrames = 1500;
using scenarios::kDiamondRow;
using scenarios::kHammerRow;
using scenarios::kSaleCategory;

const std::string kDevice = "INSERT OR REPLACE INTO Tbl_Data_Str VALUES(0, 'scenario-device')";
std::string Diamonds(int n) { return "INSERT OR REPLACE INTO Tbl_Data_Int VALUES(12, " + std::to_string(n) + ")"; }

// A fresh folder's first start makes the user database the scenarios then seed.
void Prepare(Runner& runner) {
    const Result first = runner.Run({.name = "", .frames = 60});
    ASSERT_EQ(first.exitStatus, 0) << first.log;
}

// Runs `scenario` killed after a random frame of [from, to] in each round, checks what the kill left
// with `whole`, starts again with `next` and checks that with `settled`; `done` tells whether the
// action was stored before the kill (the count is printed).
template <class Whole, class Settled, class Done>
void KillRounds(std::uint32_t seed, const Scenario& scenario, long from, long to, const Scenario& next, Whole whole,
                Settled settled, Done done) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<long> frame(from, to);
    int changed = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Runner runner;
        ASSERT_NO_FATAL_FAILURE(Prepare(runner));
        const long at = frame(rng);
        const Result killed = runner.RunKilled(scenario, at, rng);
        ASSERT_TRUE(killed.killed) << "killed after frame " << at << ": " << killed.log;
        SCOPED_TRACE("killed after frame " + std::to_string(at));
        ASSERT_NO_FATAL_FAILURE(scenarios::ExpectDatabaseIntact(runner.dataDir()));
        whole(runner.dataDir());
        if (done(runner.dataDir())) ++changed;
        const Result again = runner.Run(next);
        ASSERT_EQ(again.exitStatus, 0) << again.log;
        ASSERT_NO_FATAL_FAILURE(scenarios::ExpectDatabaseIntact(runner.dataDir()));
        whole(runner.dataDir());
        settled(runner.dataDir());
    }
    std::printf("%s: stored whole before the kill in %d of %d rounds\n", scenario.name.c_str(), changed, kRounds);
}

// ---- The store purchase ----

void ExpectPurchaseWhole(const std::string& dataDir) { scenarios::ExpectPurchasesWhole(dataDir, 0); }

TEST(ShopKillScenarioTest, AStorePurchaseKilledAnywhereIsGrantedOnceOrNotPaid) {
    const Scenario buy{.name = "diamond_buy_killed",
                       .script = "diamond_buy.play",
                       .frames = kKilledRunFrames,
                       .world = "living",
                       .replies = {scenarios::NoBonusToday()},
                       .sqlBefore = {kDevice}};
    const Scenario next{.name = "after_kill",
                        .script = "title_start.play",
                        .frames = 400,
                        .world = "living",
                        .replies = {scenarios::NoBonusToday()}};
    KillRounds(
        54, buy, 470, 478, next, ExpectPurchaseWhole,
        [](const std::string& dataDir) {
            // Whatever was paid is granted and confirmed now; nothing unpaid is.
            const std::string account = scenarios::StoreAccount(dataDir);
            EXPECT_EQ(account.find("\"finished\":false"), std::string::npos) << account;
            const bool paid = account.find("TXN-000001") != std::string::npos;
            EXPECT_EQ(scenarios::StoredInt(dataDir, kDiamondRow).value_or(0), paid ? 10 : 0) << account;
        },
        [](const std::string& dataDir) { return scenarios::StoredInt(dataDir, kDiamondRow).value_or(0) > 0; });
}

// ---- Diamonds spent: the item shop and the sale ----

TEST(ShopKillScenarioTest, AnItemShopSpendKilledAnywhereIsWholeOrAbsent) {
    const Scenario buy{.name = "item_shop_buy_killed",
                       .script = "item_shop_buy.play",
                       .frames = kKilledRunFrames,
                       .world = "living",
                       .replies = {scenarios::NoBonusToday()},
                       .sqlBefore = {kDevice, Diamonds(50)}};
    const Scenario next{.name = "after_kill",
                        .script = "title_start.play",
                        .frames = 300,
                        .world = "living",
                        .replies = {scenarios::NoBonusToday()}};
    const auto whole = [](const std::string& dataDir) { scenarios::ExpectSpendsWhole(dataDir, 50); };
    KillRounds(
        55, buy, 478, 486, next, whole, [](const std::string&) {},
        [](const std::string& dataDir) { return scenarios::StoredInt(dataDir, kHammerRow).value_or(0) > 0; });
}

TEST(ShopKillScenarioTest, ASaleBoughtWithDiamondsKilledAnywhereIsWholeOrAbsent) {
    const Scenario buy{.name = "sale_buy_killed",
                       .script = "sale_buy.play",
                       .frames = kKilledRunFrames,
                       .world = "living",
                       .replies = {scenarios::NoBonusToday()},
                       .sqlBefore = {kDevice, Diamonds(150)}};
    const Scenario next{.name = "after_kill",
                        .script = "title_start.play",
                        .frames = 300,
                        .world = "living",
                        .replies = {scenarios::NoBonusToday()}};
    const auto whole = [](const std::string& dataDir) { scenarios::ExpectSpendsWhole(dataDir, 150); };
    KillRounds(
        59, buy, 488, 496, next, whole, [](const std::string&) {},
        [](const std::string& dataDir) {
            return scenarios::UserItemRows(dataDir, kSaleCategory).find("32 use 1 ") != std::string::npos;
        });
}

// ---- A present's take ----

TEST(ShopKillScenarioTest, APresentsTakeKilledAnywhereIsGrantedOnceOrLeftToTake) {
    const Scenario take{.name = "present_take_killed",
                        .script = "present_take.play",
                        .frames = kKilledRunFrames,
                        .world = "living",
                        // No sale: its window, shown first on the day's first visit, would cover the gift
                        // button.
                        .replies = {scenarios::NewDayCheckReply(), {"/user/loadMstSale2", R"({"mstSaleList":[]})"}},
                        .sqlBefore = {kDevice}};
    // The server handed present 1 over: its history lists it, its present list no more.
    const Scenario next{
        .name = "after_kill",
        .script = "title_start.play",
        .frames = 400,
        .world = "living",
        .replies = {scenarios::NoBonusToday(),
                    {"/user/requestPresentList", R"({"present_list":[],"page_max":1})"},
                    {"/user/requestPresentHistory",
                     R"({"present_list":[{"id":1,"userId":1,"senderId":0,"presentType":21,"elementId":1,)"
                     R"("elementVolume":5,"isPending":0,"insertDatetime":"2026-05-30 12:00",)"
                     R"("presentGetTime":"2026-06-01 09:00","userMessage":"Thank you for playing"}],"page_max":1})"}}};
    KillRounds(
        60, take, 608, 616, next, scenarios::ExpectPresentsWhole,
        [](const std::string& dataDir) {
            // A take on record before the kill is granted from the history; none left pending.
            const std::string rows = scenarios::PresentRows(dataDir);
            EXPECT_EQ(rows.find("pending"), std::string::npos) << rows;
        },
        [](const std::string& dataDir) { return scenarios::StoredInt(dataDir, kDiamondRow).value_or(0) > 0; });
}

}  // namespace
