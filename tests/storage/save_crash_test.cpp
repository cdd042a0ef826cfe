// A save killed at any moment leaves a sound database holding either the record before that save
// or the record after it. A child process saves in a loop and is killed at a random moment, again
// and again; after each kill the database must pass SQLite's integrity check and hold exactly one
// whole generation of the record.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/db/database_manager.h"
#include "tests/storage/storage_fixture.h"
#include "tests/support/kill_test.h"

namespace storagetest {
namespace {

constexpr int kRounds = 12;
constexpr int kMaxSavesPerChild = 100000;
constexpr int kWaitMs = 20000;

// Rows that carry the generation number: every row stored as the field is (flags, the play-lock
// timer and row 20 have encodings of their own).
bool CarriesGeneration(int id) {
    switch (id) {
        case 9:
        case 10:
        case 19:
        case 20:
        case 43:
        case 51:
        case 52: return false;
        default: return true;
    }
}

std::string NameOf(int generation) { return "第" + std::to_string(generation) + "回 'save' \"ok\""; }

void SetGeneration(SaveData::Data& d, int generation) {
    for (int id = 0; id < 64; ++id)
        if (CarriesGeneration(id)) SaveData::ReadIntRow(d, id, generation);
    d.userName = NameOf(generation);
}

// The child: a run of the app that saves as fast as it can and reports each committed generation.
[[noreturn]] void SaveInALoop(const std::string& dataDir, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    engine::Engine run(std::move(options));
    Storage s = BuildStorage({.catFlag = false});
    int generation = s.save->data.coinNum;
    for (int i = 0; i < kMaxSavesPerChild; ++i) {
        SetGeneration(s.save->data, ++generation);
        if (!s.save->Save()) ::_exit(3);
        if (::write(reportFd, &generation, sizeof generation) != sizeof generation) ::_exit(4);
    }
    ::_exit(0);
}

class SaveCrashTest : public StorageTest {};

TEST_F(SaveCrashTest, AKilledSaveLeavesEitherTheOldOrTheNewRecord) {
    std::mt19937 rng(20260401);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    int lastCommitted = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Kill it somewhere inside its stream of saves, once it has committed one.
        const auto killed = testsupport::ForkAndKillAfterFirstReport(
            [&](int reportFd) { SaveInALoop(dataDir(), reportFd); }, rng, kWaitMs);
        int reported = lastCommitted;
        for (int g = 0; ::read(killed.readFd, &g, sizeof g) == sizeof g;) reported = g;
        ::close(killed.readFd);
        ASSERT_TRUE(killed.reported) << "the child never saved";
        ASSERT_TRUE(WIFSIGNALED(killed.status))
            << "the child ended by itself with status " << WEXITSTATUS(killed.status);
        ASSERT_GT(reported, lastCommitted);

        // Opening plays back the journal of an interrupted save.
        engine::db::DatabaseManager db(path);
        ASSERT_TRUE(db.Open()) << db.LastError().message;
        testsupport::ExpectIntact(db);

        const auto ints = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id").value();
        const auto strs = db.Query<Tbl_Data_Str>("SELECT * FROM Tbl_Data_Str ORDER BY Id").value();
        ASSERT_EQ(ints.size(), 64u);
        ASSERT_EQ(strs.size(), 8u);
        const int stored = ints[58].Data;
        // The last save it reported, or the one it was writing when it died.
        EXPECT_TRUE(stored == reported || stored == reported + 1) << "stored " << stored << ", reported " << reported;
        for (const auto& row : ints) {
            if (!CarriesGeneration(row.Id)) continue;
            EXPECT_EQ(row.Data, stored) << "row " << row.Id;
        }
        EXPECT_EQ(strs[1].Data, NameOf(stored));
        lastCommitted = stored;
    }
}

}  // namespace
}  // namespace storagetest
