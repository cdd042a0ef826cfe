// A diamond unlock killed at any moment keeps both its payment and the moved lock, or neither: a
// child unlocks with diamonds in a loop and is killed at a random moment, again and again; after
// each kill the stored diamonds and lock stage tell of the same number of unlocks.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/db/database_manager.h"
#include "scenes/run_objects.h"
#include "stage/StageSelectManager.h"
#include "storage/SaveData.h"
#include "storage/Tbl_Data_Int.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/kill_test.h"

namespace stagetest {
namespace {

constexpr int kRounds = 8;
constexpr int kMaxUnlocksPerChild = 20000;
constexpr int kWaitMs = 20000;
constexpr int kStock = 1000000;  // unlocks the start diamonds pay for

// Unlocks a lock stage stands for: 35, then 60, then every 15.
int UnlocksBehind(int lockStage) {
    return lockStage == SaveData::playLockStageStart
               ? 0
               : 1 + (lockStage - SaveData::playLockStageSecond) / SaveData::playLockStageSpan;
}

[[noreturn]] void UnlockInALoop(const std::string& dataDir, bool firstRun, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    engine::Engine run(std::move(options));
    scenes::RunObjects objects = scenes::BuildRunObjects({.startMainManager = false});
    SaveData* save = objects.save.get();
    if (firstRun) {
        save->data.diamondPoint = SaveData::PlayLockDiamondNum * kStock;
        if (!save->Save()) ::_exit(2);
    }
    auto* manager = engine::GameObject::Create("StageSelectManager")->AddComponent<StageSelectManager>();
    for (int i = 0; i < kMaxUnlocksPerChild; ++i) {
        const int diamonds = save->data.diamondPoint;
        manager->StageUnlockDiamondButton();
        if (save->data.diamondPoint != diamonds - SaveData::PlayLockDiamondNum) ::_exit(3);
        // The padlock's opening is over.
        save->playUnlockFlag = false;
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(4);
    }
    ::_exit(0);
}

class PlayLockCrashTest : public testsupport::EngineTest {};

TEST_F(PlayLockCrashTest, AKilledDiamondUnlockKeepsBothPaymentAndLockOrNeither) {
    std::mt19937 rng(20261229);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    int lastUnlocks = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto killed = testsupport::ForkAndKillAfterFirstReport(
            [&](int reportFd) { UnlockInALoop(dataDir(), round == 0, reportFd); }, rng, kWaitMs);
        engine::db::DatabaseManager db(path);
        ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));
        const auto ints = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id").value();
        ASSERT_EQ(ints.size(), 64u);
        const int diamonds = ints[static_cast<std::size_t>(SaveData::tbl_data_int_index::diamondPoint)].Data;
        const int lock = ints[static_cast<std::size_t>(SaveData::tbl_data_int_index::playLockStage)].Data;
        const int unlocks = UnlocksBehind(lock);
        EXPECT_EQ(diamonds + SaveData::PlayLockDiamondNum * unlocks, SaveData::PlayLockDiamondNum * kStock)
            << "lock stage " << lock;
        EXPECT_GE(unlocks, lastUnlocks + 1);
        lastUnlocks = unlocks;
    }
}

}  // namespace
}  // namespace stagetest
