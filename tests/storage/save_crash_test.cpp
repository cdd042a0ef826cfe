// A save killed at any moment leaves a sound database holding either the record before that save
// or the record after it. A child process saves in a loop and is killed at a random moment, again
// and again; after each kill the database must pass SQLite's integrity check and hold exactly one
// whole generation of the record.
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/db/database_manager.h"
#include "tests/storage/storage_fixture.h"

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

struct Check {
    std::string integrity_check;
    static constexpr auto DbColumns() { return std::tuple{ENGINE_DB_COL(Check, integrity_check)}; }
};

class SaveCrashTest : public StorageTest {};

TEST_F(SaveCrashTest, AKilledSaveLeavesEitherTheOldOrTheNewRecord) {
    std::mt19937 rng(20260401);
    std::uniform_int_distribution<int> killAfterMicros(0, 30000);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    int lastCommitted = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveInALoop(dataDir(), fds[1]);
        }
        ::close(fds[1]);

        // Kill it somewhere inside its stream of saves, once it has committed one.
        pollfd ready{fds[0], POLLIN, 0};
        const int polled = ::poll(&ready, 1, kWaitMs);
        if (polled == 1) std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(polled, 1) << "the child never saved";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with status " << WEXITSTATUS(status);

        int reported = lastCommitted;
        for (int g = 0; ::read(fds[0], &g, sizeof g) == sizeof g;) reported = g;
        ::close(fds[0]);
        ASSERT_GT(reported, lastCommitted);

        // Opening plays back the journal of an interrupted save.
        engine::db::DatabaseManager db(path);
        ASSERT_TRUE(db.Open()) << db.LastError().message;
        auto check = db.Query<Check>("PRAGMA integrity_check");
        ASSERT_TRUE(check.ok());
        ASSERT_EQ(check->size(), 1u);
        EXPECT_EQ((*check)[0].integrity_check, "ok");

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
