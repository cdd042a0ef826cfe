// A removal killed at any moment: the next start finds the data untouched without a pending flag,
// or wipes it fully; never the old database without its flag, which nothing would finish.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/db/database_manager.h"
#include "engine/store/store.h"
#include "online/AccountRemovalController.h"
#include "scenes/run_objects.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/kill_test.h"

namespace {

constexpr int kRounds = 12;
constexpr int kWaitMs = 20000;
constexpr int kCoins = 777;
constexpr int kStages = 60;

int Count(engine::db::DatabaseManager& db, const std::string& sql) {
    struct N {
        int n = 0;
        static constexpr auto DbColumns() { return std::tuple{ENGINE_DB_COL(N, n)}; }
    };
    auto rows = db.Query<N>(sql);
    return rows.ok() && !rows->empty() ? (*rows)[0].n : -1;
}

void Report(int fd, int marker) {
    if (::write(fd, &marker, sizeof marker) != sizeof marker) ::_exit(4);
}

engine::EngineOptions Options(const std::string& dataDir) {
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    return options;
}

// The child: a saved record (1), the pending flag as the confirm button stores it (2), the wipe
// of the success handler (3).
[[noreturn]] void RemoveOnce(const std::string& dataDir, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Engine run(Options(dataDir));
    auto objects = scenes::BuildRunObjects({.startMainManager = false});
    objects.save->data.coinNum = kCoins;
    if (!objects.save->Save()) ::_exit(3);
    for (int stage = 1; stage <= kStages; ++stage) objects.save->StageSave(0, stage, 3);
    engine::Settings::SetInt("HelpFlagKey", 1);
    if (!engine::Settings::Save()) ::_exit(3);
    // Pauses that spread the parent's 0-30 ms kill over the three stretches.
    Report(reportFd, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    AccountRemovalController::ApplyFlag(true);
    Report(reportFd, 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(8));
    if (!AccountRemovalController::DeleteAllData()) ::_exit(5);
    Report(reportFd, 3);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

// The next start, in a child of its own: reports whether the flag was found, then runs the
// start-up wipe as the main manager's first frame does.
int RestartOnce(const std::string& dataDir) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        engine::Engine run(Options(dataDir));
        auto objects = scenes::BuildRunObjects({.startMainManager = false});
        const int flag = AccountRemovalController::ApplyFlag() ? 1 : 0;
        if (flag && !AccountRemovalController::DeleteAllData()) ::_exit(5);
        Report(fds[1], flag);
        ::_exit(0);
    }
    ::close(fds[1]);
    int flag = -1;
    if (::read(fds[0], &flag, sizeof flag) != sizeof flag) flag = -1;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return flag;
}

class AccountRemovalKillTest : public testsupport::EngineTest {};

TEST_F(AccountRemovalKillTest, AKilledRemovalLeavesTheDataWithoutAFlagOrWipesItAtTheNextStart) {
    std::mt19937 rng(20261229);
    int untouched = 0;
    int wiped = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string dir = dataDir() + "/round" + std::to_string(round);
        std::filesystem::create_directories(dir);
        const auto killed =
            testsupport::ForkAndKillAfterFirstReport([&](int fd) { RemoveOnce(dir, fd); }, rng, kWaitMs);
        int last = 0;
        for (int m = 0; ::read(killed.readFd, &m, sizeof m) == sizeof m;) last = m;
        const std::filesystem::path file = std::filesystem::path(dir) / "DB" / "UserDB.bytes";
        {
            engine::db::DatabaseManager db(file);
            ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));
        }

        const int flag = RestartOnce(dir);
        ASSERT_NE(flag, -1) << "the restart did not report";
        engine::db::DatabaseManager db(file);
        ASSERT_TRUE(db.Open()) << db.LastError().message;
        ASSERT_NO_FATAL_FAILURE(testsupport::ExpectIntact(db));
        const int coins = Count(db, "SELECT Data AS n FROM Tbl_Data_Int WHERE Id = 58");
        const int stages = Count(db, "SELECT COUNT(*) AS n FROM Tbl_Stage");
        if (coins == kCoins) {
            // Only a kill before the flag was stored leaves the data, and then no flag was found.
            ++untouched;
            EXPECT_LT(last, 2) << "the old database outlived its stored flag";
            EXPECT_EQ(flag, 0);
            EXPECT_EQ(stages, kStages);
        } else {
            ++wiped;
            EXPECT_GE(last, 1);
            EXPECT_LE(coins, 0);  // the shipped database: no counter row or 0
            EXPECT_EQ(stages, 0);
        }
    }
    RecordProperty("untouched", untouched);
    RecordProperty("wiped", wiped);
}

}  // namespace
