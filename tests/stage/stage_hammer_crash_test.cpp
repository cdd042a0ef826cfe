// A hammer bought at its strike and killed at any frame is stored whole or not at all: a child
// strikes block after block with diamonds and is killed at a random moment; after each kill the
// database passes SQLite's integrity check, and every stored strike holds its diamonds, its stock
// and its use count together.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "puzzle/Block.h"
#include "scenes/run_objects.h"
#include "stage/StageModeManager.h"
#include "storage/SaveData.h"
#include "tests/puzzle/board_harness.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/kill_test.h"

namespace {

constexpr int kRounds = 6;
constexpr int kWaitMs = 60000;
constexpr int kPrice = 7;
constexpr int kStrikes = 40;
constexpr int kDiamonds = kPrice * kStrikes;

struct Stored {
    int diamonds = -1, hammers = -1, used = -1;
};

Stored ReadFile(const std::string& dataDir) {
    using Index = SaveData::tbl_data_int_index;
    engine::db::DatabaseManager db(std::filesystem::path(dataDir) / "DB" / "UserDB.bytes");
    EXPECT_TRUE(db.Open()) << db.LastError().message;
    testsupport::ExpectIntact(db);
    const auto ints = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id").value();
    const auto at = [&](Index i) {
        const auto k = static_cast<size_t>(i);
        return k < ints.size() ? ints[k].Data : -1;
    };
    return {at(Index::diamondPoint), at(Index::hammerPoint), at(Index::itemUseTotal)};
}

// The child: a run of the app on the play scene that strikes a standing block every frame, paying
// each strike with diamonds, and reports each frame once it has struck.
[[noreturn]] void StrikeInAChild(const std::string& dataDir, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    scenes::RunObjects objects;
    puzzletest::SceneBoard scene(puzzletest::PlainStageRecord(), 7, dataDir, [&] {
        objects = scenes::BuildRunObjects({.startMainManager = false});
        engine::DontDestroyOnLoad(objects.main->gameObject());
        MainManager::instance = objects.main;
        objects.save->data.diamondPoint = kDiamonds;
        objects.save->data.hammerPoint = 0;
        objects.save->data.itemUseTotal = 0;
        if (!objects.save->Save()) ::_exit(5);
    });
    auto* stage = engine::FindObjectOfType<StageModeManager>();
    if (!scene.error.empty() || !stage || !scene.board) ::_exit(2);
    BlockManager& board = *scene.board;
    for (int frame = 0; frame < kStrikes + 30; ++frame) {
        Block* target = nullptr;
        for (const engine::Ref<Block>& b : board.blocks)
            if (!b->releaseFlag && b->type == static_cast<int>(BlockManager::Type::Normal)) {
                target = b.get();
                break;
            }
        if (target) {
            stage->touchBlock = target;
            stage->HammerAnimeFinishMoveAnime();
        }
        if (::write(reportFd, &frame, sizeof frame) != sizeof frame) ::_exit(4);
        scene.eng().Step(puzzletest::SceneBoard::kFrame);
    }
    ::_exit(0);
}

TEST(StageHammerCrashTest, AKilledPaymentKeepsDiamondsStockAndUseTogether) {
    std::mt19937 rng(20261229);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const testsupport::TempDir folder("bbhammer");
        const std::string& dir = folder.path;
        const auto killed =
            testsupport::ForkAndKillAfterFirstReport([&](int fd) { StrikeInAChild(dir, fd); }, rng, kWaitMs);
        ::close(killed.readFd);
        ASSERT_TRUE(killed.reported) << "the child never reached its stage";
        const Stored s = ReadFile(dir);
        // Each stored strike took its price and gave back the bought hammer it used.
        EXPECT_EQ(s.hammers, 0) << "a hammer taken without its purchase, or the reverse";
        ASSERT_GE(s.used, 0);
        EXPECT_EQ(s.diamonds, kDiamonds - kPrice * s.used) << "diamonds and use count apart";
    }
}

}  // namespace
