// A reward grant killed at any moment is stored once or not at all: a child process grants the
// install reward in a loop and is killed at a random moment; the stored diamonds are then a whole
// number of rewards, at least the grants it reported as done.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "economy/RewardBox.h"
#include "engine/db/database_manager.h"
#include "scenes/run_objects.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/kill_test.h"

namespace economytest {
namespace {

constexpr int kRounds = 6;
constexpr int kMaxGrantsPerChild = 20000;
constexpr int kWaitMs = 20000;
constexpr int kReward = 5;  // kind 2

[[noreturn]] void GrantInALoop(const std::string& dataDir, bool firstRun, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 3;
    engine::Engine run(std::move(options));
    scenes::RunObjects objects = scenes::BuildRunObjects({.startMainManager = false});
    if (firstRun) {
        objects.save->data.diamondPoint = 0;
        if (!objects.save->Save()) ::_exit(2);
    }
    auto* row = engine::GameObject::Create("RewardBox")->AddComponent<RewardBox>();
    for (int i = 0; i < kMaxGrantsPerChild; ++i) {
        if (!row->RewordSuccess(2, 100 + i)) ::_exit(3);
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(4);
    }
    ::_exit(0);
}

class RewardCrashTest : public testsupport::EngineTest {};

TEST_F(RewardCrashTest, AKilledGrantIsStoredOnceOrNotAtAll) {
    std::mt19937 rng(20261230);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    int reportedTotal = 0;
    int lastStored = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto killed = testsupport::ForkAndKillAfterFirstReport(
            [&](int reportFd) { GrantInALoop(dataDir(), round == 0, reportFd); }, rng, kWaitMs);
        int done = 0, value = 0;
        while (::read(killed.readFd, &value, sizeof value) == sizeof value) ++done;
        ::close(killed.readFd);
        ASSERT_TRUE(killed.reported) << "the child never granted";
        ASSERT_TRUE(WIFSIGNALED(killed.status))
            << "the child ended by itself with status " << WEXITSTATUS(killed.status);
        reportedTotal += done;

        engine::db::DatabaseManager db(path);
        ASSERT_TRUE(db.Open()) << db.LastError().message;
        testsupport::ExpectIntact(db);
        const auto ints = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id").value();
        ASSERT_EQ(ints.size(), 64u);
        const int diamonds = ints[static_cast<std::size_t>(SaveData::tbl_data_int_index::diamondPoint)].Data;
        EXPECT_EQ(diamonds % kReward, 0) << diamonds << " diamonds: a grant was stored in part";
        EXPECT_GE(diamonds, kReward * reportedTotal) << "a reported grant was lost";
        // At most the one grant in flight at the kill beyond those reported.
        EXPECT_LE(diamonds, kReward * (reportedTotal + round + 1));
        EXPECT_GE(diamonds, lastStored);
        lastStored = diamonds;
    }
}

}  // namespace
}  // namespace economytest
