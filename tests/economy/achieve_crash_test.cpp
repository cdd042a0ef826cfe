// A claim killed at any moment stores its reward and its raised claim id together or not at all:
// a child claims the stroke rows in a loop (starting over in one stored action once all are
// claimed) and is killed at a random moment; the stored diamonds then equal the stored claim id.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "economy/AchieveBase.h"
#include "economy/AchieveManager.h"
#include "engine/db/database_manager.h"
#include "pets/CatManager.h"
#include "scenes/run_objects.h"
#include "storage/SaveScope.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/kill_test.h"

namespace economytest {
namespace {

constexpr int kRounds = 5;
constexpr int kMaxClaimsPerChild = 20000;
constexpr int kWaitMs = 20000;
using Index = SaveData::tbl_data_int_index;

[[noreturn]] void ClaimInALoop(const std::string& dataDir, bool firstRun, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 3;
    engine::Engine run(std::move(options));
    scenes::RunObjects objects = scenes::BuildRunObjects({.startMainManager = false});
    SaveData& save = *objects.save;
    if (firstRun) {
        save.data.diamondPoint = 0;
        save.data.strokeAchieveId = 0;
        if (!save.Save()) ::_exit(2);
    }
    CatManager::StrokeNum = 3000000;  // every stroke row is reached
    auto* manager = engine::GameObject::Create("AchieveManager")->AddComponent<AchieveManager>();
    auto* row = engine::GameObject::Create("Achieve1")->AddComponent<AchieveBase>();
    row->achieveManager = manager;
    for (int i = 0; i < kMaxClaimsPerChild; ++i) {
        const int next = save.data.strokeAchieveId;
        if (next >= static_cast<int>(AchieveManager::StrokeAchieveList.size())) {
            SaveScope scope(&save);
            save.data.strokeAchieveId = 0;
            save.data.diamondPoint = 0;
            (void)save.Save();
            if (!scope.Commit()) ::_exit(3);
            continue;
        }
        row->achieve = AchieveManager::StrokeAchieveList[static_cast<std::size_t>(next)];
        row->getItem = false;
        row->GetItem();
        if (save.data.strokeAchieveId != next + 1) ::_exit(4);
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(5);
    }
    ::_exit(0);
}

class AchieveCrashTest : public testsupport::EngineTest {};

TEST_F(AchieveCrashTest, AKilledClaimStoresRewardAndClaimIdTogether) {
    std::mt19937 rng(20261229);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto killed = testsupport::ForkAndKillAfterFirstReport(
            [&](int reportFd) { ClaimInALoop(dataDir(), round == 0, reportFd); }, rng, kWaitMs);
        engine::db::DatabaseManager db(path);
        ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));
        const auto ints = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id").value();
        ASSERT_EQ(ints.size(), 64u);
        const int diamonds = ints[static_cast<std::size_t>(Index::diamondPoint)].Data;
        const int claimId = ints[static_cast<std::size_t>(Index::strokeAchieveId)].Data;
        // Every stroke row gives one diamond.
        EXPECT_EQ(diamonds, claimId) << "a reward without its claim id, or the other way round";
    }
}

}  // namespace
}  // namespace economytest
