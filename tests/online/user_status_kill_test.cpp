// A download merge killed at any moment leaves a sound database that holds either the save before
// it (the download still pending) or the whole merged copy, never a part of it.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "app/MainManager.h"
#include "engine/db/database_manager.h"
#include "scenes/run_objects.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/kill_test.h"

namespace {

constexpr int kRounds = 12;
constexpr int kWaitMs = 20000;
constexpr int kStages = 120;
constexpr int kOldCoins = 1;
constexpr int kNewCoins = 999;

// A copy of every kind of row, about as long to merge as the kill window is wide, so the rounds
// end before, inside and after the commit.
MainManager::UserStatusItems LargeCopy() {
    MainManager::UserStatusItems items;
    items.status = true;
    items.eof = true;
    items.userAchieve = std::string(kStages, '3');
    items.userDifficult = std::string(kStages / 2, '2');
    std::string counters;
    for (int p = 0; p < 60; ++p) counters += (p ? "_" : "") + std::string(p == 53 ? std::to_string(kNewCoins) : "1");
    items.userItems = counters;
    for (int breed = 1; breed <= 31; ++breed)
        for (int identity = 1; identity <= 1; ++identity)
            items.userCats.push_back({"d" + std::to_string(breed), 1, 1, identity, 50, 0, 0, 0, breed, -1});
    items.h1Array = {1, 0, 0, 0};
    items.b1Array = {1, 0, 0, 0};
    for (int sale = 1; sale <= 10; ++sale)
        items.sale += (sale > 1 ? "&" : "") + std::to_string(sale) + "_1_0_60_0_0_0_0_0_0";
    return items;
}

int Count(engine::db::DatabaseManager& db, const std::string& sql) {
    struct N {
        int n = 0;
        static constexpr auto DbColumns() { return std::tuple{ENGINE_DB_COL(N, n)}; }
    };
    auto rows = db.Query<N>(sql);
    return rows.ok() && !rows->empty() ? (*rows)[0].n : -1;
}

// The child: a run of the app with a saved record, which reports once the record is stored and
// then merges the copy.
[[noreturn]] void MergeOnce(const std::string& dataDir, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    engine::Engine run(std::move(options));
    auto objects = scenes::BuildRunObjects({.startMainManager = false});
    objects.save->data.coinNum = kOldCoins;
    if (!objects.save->Save()) ::_exit(3);
    const auto copy = LargeCopy();
    int marker = 1;
    if (::write(reportFd, &marker, sizeof marker) != sizeof marker) ::_exit(4);
    objects.main->ApplyUserStatusItems(&copy);
    marker = 2;
    if (::write(reportFd, &marker, sizeof marker) != sizeof marker) ::_exit(4);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

class UserStatusKillTest : public testsupport::EngineTest {};

TEST_F(UserStatusKillTest, AKilledMergeLeavesTheOldSaveOrTheWholeCopy) {
    std::mt19937 rng(20261229);
    int olds = 0;
    int wholes = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string dir = dataDir() + "/round" + std::to_string(round);
        std::filesystem::create_directories(dir);
        const auto killed = testsupport::ForkAndKillAfterFirstReport([&](int fd) { MergeOnce(dir, fd); }, rng, kWaitMs);
        int last = 0;
        for (int m = 0; ::read(killed.readFd, &m, sizeof m) == sizeof m;) last = m;
        engine::db::DatabaseManager db(std::filesystem::path(dir) / "DB" / "UserDB.bytes");
        ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));

        const int coins = Count(db, "SELECT Data AS n FROM Tbl_Data_Int WHERE Id = 58");
        const int stages = Count(db, "SELECT COUNT(*) AS n FROM Tbl_Stage");
        const int dogs = Count(db, "SELECT COUNT(*) AS n FROM Tbl_User_Item WHERE category_id = 1");
        const int sales = Count(db, "SELECT COUNT(*) AS n FROM Tbl_User_Item WHERE category_id = 11");
        if (coins == kOldCoins) {
            ++olds;
            EXPECT_NE(last, 2) << "a finished merge was lost";
            EXPECT_EQ(stages, 0);
            EXPECT_EQ(dogs, 0);
            EXPECT_EQ(sales, 0);
        } else {
            ++wholes;
            EXPECT_EQ(coins, kNewCoins);
            EXPECT_EQ(stages, kStages + kStages / 2);
            EXPECT_EQ(dogs, 31);
            EXPECT_EQ(sales, 10);
        }
    }
    RecordProperty("old", olds);
    RecordProperty("whole", wholes);
}

}  // namespace
