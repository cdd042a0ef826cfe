// The living world of the scenario server (tests/scenarios/server/living): a day's first start
// answered in full (the log-in bonus, a sale, a present, the event), a later start of the same day,
// and stage 1's result killed while it is saved.
#include <sys/wait.h>

#include <random>

#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "tests/scenarios/scenario.h"
#include "tests/support/kill_test.h"

namespace {

scenarios::Scenario Stage1Clear() { return {.name = "stage1_clear", .script = "scripts/stage1.play", .frames = 2400}; }

TEST(ScenarioTest, TheLivingWorldAnswersADaysFirstStartAndALaterOne) {
    scenarios::Runner runner;
    auto first = runner.Run(Stage1Clear());
    ASSERT_EQ(first.exitStatus, 0) << first.log;

    auto day = runner.Run({.name = "living_first_start",
                           .script = "living_first_start.play",
                           .frames = 600,
                           .listingFrames = {380, 600},
                           .world = "living"});
    scenarios::Runner::ExpectRecorded(day);
    const std::string& bonus = day.listings[380];
    for (const char* part : {"UI Root/LoginBonus/LoginBonusWindow/Window/OkButton", "UI Root/TimeSaleButton/RestTime",
                             "UI Root/GiftButton/NewLabel"})
        EXPECT_NE(bonus.find(part), std::string::npos) << part << "\n" << bonus;
    EXPECT_EQ(day.listings[600].find("LoginBonusWindow"), std::string::npos) << "OK closes the bonus\n"
                                                                             << day.listings[600];

    auto later = runner.Run({.name = "living_later_start",
                             .script = "title_start.play",
                             .frames = 400,
                             .listingFrames = {400},
                             .world = "living",
                             .replies = {scenarios::NoBonusToday()}});
    scenarios::Runner::ExpectRecorded(later);
    EXPECT_EQ(later.listings[400].find("LoginBonusWindow"), std::string::npos) << later.listings[400];
    EXPECT_NE(later.listings[400].find("UI Root/TimeSaleButton"), std::string::npos) << later.listings[400];
}

// Killed anywhere around its result's save, stage 1 leaves a database that passes the integrity
// check and holds its result whole (the stage row with its star and the map's next stage) or not at all.
TEST(ScenarioTest, Stage1KilledAroundItsSavedResultLeavesItWholeOrAbsent) {
    std::mt19937 rng(69);
    std::uniform_int_distribution<long> frame(1320, 1420);
    int whole = 0;
    for (int round = 0; round < 6; ++round) {
        scenarios::Runner runner;
        const long at = frame(rng);
        auto killed = runner.RunKilled(Stage1Clear(), at, rng);
        ASSERT_TRUE(killed.killed) << "round " << round << " at " << at << ": " << killed.log;
        engine::db::DatabaseManager db(runner.dataDir() + "/DB/UserDB.bytes");
        ASSERT_TRUE(db.Open()) << "round " << round;
        testsupport::ExpectIntact(db);
        const std::string& record = killed.record;
        const auto stages = record.substr(record.find("Tbl_Stage\n"));
        EXPECT_TRUE(stages == "Tbl_Stage\n" || stages == "Tbl_Stage\n  0 1 1\n")
            << "round " << round << " killed after frame " << at << ":\n"
            << stages;
        if (stages != "Tbl_Stage\n") ++whole;
        // The next start plays on from what the kill left.
        auto next = runner.Run({.name = "after_kill", .frames = 200});
        EXPECT_EQ(next.exitStatus, 0) << next.log;
    }
    std::printf("results saved whole before the kill in %d of 6 rounds\n", whole);
}

}  // namespace
