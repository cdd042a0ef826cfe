// A result killed at any frame is stored whole or not at all: a child process clears a stage and is
// killed at a random moment of its result; after each kill the database passes SQLite's integrity
// check and holds either none of the result's grants or all of them, each once.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>

#include "scenes/run_objects.h"
#include "tests/stage/stage_result_fixture.h"
#include "tests/support/kill_test.h"

namespace {

constexpr int kRounds = 8;
constexpr int kWaitMs = 60000;
constexpr int kDogBreed = 4;
constexpr int kTreasureDiamonds = 5;

// What the user database holds of a result's grants.
struct Stored {
    int stageRows = 0, stars = 0, clearTotal = 0, coins = 0, diamonds = 0, dogs = 0, lives = 0, level = 0;
    auto Tie() const { return std::tie(stageRows, stars, clearTotal, coins, diamonds, dogs, lives, level); }
    bool operator==(const Stored& o) const { return Tie() == o.Tie(); }
    std::string Text() const {
        return "rows " + std::to_string(stageRows) + " stars " + std::to_string(stars) + " clears " +
               std::to_string(clearTotal) + " coins " + std::to_string(coins) + " diamonds " +
               std::to_string(diamonds) + " dogs " + std::to_string(dogs) + " lives " + std::to_string(lives) +
               " level " + std::to_string(level);
    }
};

// Reads the whole of a report, across interruptions and partial reads.
bool ReadReport(int fd, void* into, size_t size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t n = ::read(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

Stored Read(engine::db::DatabaseManager& db) {
    using Index = SaveData::tbl_data_int_index;
    Stored s;
    const auto stages = db.Query<Tbl_Stage>("SELECT * FROM Tbl_Stage WHERE Game_Mode = 0").value();
    s.stageRows = static_cast<int>(stages.size());
    for (const auto& row : stages) s.stars += row.Stage_Data;
    const auto ints = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id").value();
    const auto at = [&](Index i) {
        const auto k = static_cast<size_t>(i);
        return k < ints.size() ? ints[k].Data : -1;
    };
    s.clearTotal = at(Index::stageClearTotal);
    s.coins = at(Index::coinNum);
    s.diamonds = at(Index::diamondPoint);
    s.lives = at(Index::chancePoint);
    s.level = at(Index::level);
    s.dogs = static_cast<int>(
        db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = 1 AND item_id = ?", kDogBreed)
            .value()
            .size());
    return s;
}

class StageResultCrashTest : public stageresulttest::StageResultFixture {
protected:
    // The child: a run of the app that plays stage 1, clears it at clearFrame and shows its result.
    // It reports what the database held just before the result, then every frame of it.
    [[noreturn]] void ClearInAChild(const std::string& dataDir, int clearFrame, int reportFd) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        scenes::RunObjects objects;
        puzzletest::SceneBoard scene(Stages(3), 7, dataDir, [&] {
            objects = scenes::BuildRunObjects({.startMainManager = false});
            engine::DontDestroyOnLoad(objects.main->gameObject());
            MainManager::instance = objects.main;
            StageData::stageNumber = 1;
            StageData::worldNumber = 0;
        });
        auto* played = engine::FindObjectOfType<StageModeManager>();
        if (!scene.error.empty() || !played || !objects.orm) ::_exit(2);

        Mst_Cat dog;
        dog.id = dog.image_id = kDogBreed;
        dog.condition_patterns1 = 1;
        dog.condition_patterns1_value = 1;
        dog.condition_patterns2 = dog.condition_patterns3 = -1;
        played->mst_cat = dog;
        StageModeManager::stageTreasureItem.emplace(BuyDiamondWindow::Category::Diamond, 0, kTreasureDiamonds);
        for (int frame = 0; frame < clearFrame + 90; ++frame) {
            if (frame == clearFrame) {
                // The kill comes within 30 ms of this report: inside the result or just after.
                const Stored before = Read(*objects.orm->Database());
                if (::write(reportFd, &before, sizeof before) != sizeof before) ::_exit(3);
                played->score->currentValue = kStar2;
                played->OpenClear();
            }
            scene.eng().Step(puzzletest::SceneBoard::kFrame);
            if (frame >= clearFrame && ::write(reportFd, &frame, sizeof frame) != sizeof frame) ::_exit(4);
        }
        ::_exit(0);
    }

    static Stored ReadFile(const std::string& dataDir) {
        engine::db::DatabaseManager db(std::filesystem::path(dataDir) / "DB" / "UserDB.bytes");
        EXPECT_TRUE(db.Open()) << db.LastError().message;
        testsupport::ExpectIntact(db);
        return Read(db);
    }
};

TEST_F(StageResultCrashTest, AKilledResultIsStoredWholeOrNotAtAll) {
    // A result that runs to its end stores the whole of it.
    const testsupport::TempDir wholeFolder("bbresult");
    const std::string& whole = wholeFolder.path;
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t reference = ::fork();
    ASSERT_GE(reference, 0);
    if (reference == 0) {
        ::close(pipeFds[0]);
        ClearInAChild(whole, 3, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    Stored none;
    const bool told = ReadReport(pipeFds[0], &none, sizeof none);
    // Drain the frame reports so the child never blocks on a full pipe.
    for (int frame = 0; ::read(pipeFds[0], &frame, sizeof frame) > 0;) {}
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(reference, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child ended with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
    ASSERT_TRUE(told);
    const Stored all = ReadFile(whole);
    ASSERT_EQ(all.stageRows, 1);
    ASSERT_EQ(all.stars, 3);
    // Before it, a new player's record has not been saved yet.
    ASSERT_EQ(none.stageRows, 0);
    ASSERT_EQ(none.dogs, 0);
    ASSERT_EQ(all.clearTotal, 1);
    ASSERT_EQ(all.dogs, 1);
    ASSERT_GE(all.diamonds, kTreasureDiamonds);
    ASSERT_GT(all.coins, 0);

    std::mt19937 rng(20261229);
    std::uniform_int_distribution<int> clearFrames(0, 20);
    int stored = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const testsupport::TempDir folder("bbresult");
        const std::string& dir = folder.path;
        const int clearFrame = clearFrames(rng);
        const auto killed = testsupport::ForkAndKillAfterFirstReport(
            [&](int reportFd) { ClearInAChild(dir, clearFrame, reportFd); }, rng, kWaitMs);
        Stored before;
        const bool reached = killed.reported && ReadReport(killed.readFd, &before, sizeof before);
        ::close(killed.readFd);
        ASSERT_TRUE(reached) << "the child never reached its stage";
        ASSERT_EQ(before, none) << before.Text();

        // Opening plays back the journal of an interrupted result.
        const Stored after = ReadFile(dir);
        EXPECT_TRUE(after == none || after == all)
            << after.Text() << "\nnone: " << none.Text() << "\nall:  " << all.Text();
        if (after == all) ++stored;
    }
    RecordProperty("stored_rounds", stored);
}

}  // namespace
