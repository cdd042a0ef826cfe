// A seeded soak of whole turns over many seeds and layouts: legal swaps chosen by the seed, now and
// then a refused one, each played to rest with the board's own step running. The counters are
// watched every frame; after every turn every cell holds one block, the board at rest holds no
// run, the score has not fallen and the board wrote no watchdog line.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "tests/puzzle/harness_fixture.h"

namespace {

using puzzletest::CellViolations;
using puzzletest::HarnessTest;
using puzzletest::Lines;
using puzzletest::RunsOnBoard;
using puzzletest::Swap;

struct SoakLayout {
    const char* name;
    std::vector<std::string> rows;  // layout codes, row 0 at the top
    int colors;
    // Extra record fields (ClearBlockExistTotal, ClearBlockA..C) for the dog-food layout.
    std::vector<std::pair<StageData::DataOffset, std::string>> fields;
    // Pre-stage items put on the board by each build.
    std::vector<BlockManager::Type> items;
    // Every other turn the picker takes a pair that sets off a special combination, when there is one.
    bool specialPairs;
    int turns = 5;  // per seed
    // The build can leave a run where the layout puts a kind of fixed colour (the coloured enemies)
    // after the cells above it or to its left were coloured; a judge pass right after the build
    // clears it, as the first swap's would.
    bool judgeAfterBuild = false;
};

// Seeds per layout and turns per seed: the soak's bound. Together they keep the whole puzzle
// suite within a few seconds in a debug build.
constexpr uint64_t kSeeds[] = {1, 2, 3, 4};
// Every this many turns the swap is a refused one, when the board has such a pair.
constexpr int kRefusedEvery = 4;

std::vector<std::string> Plain(int w, int h) {
    return std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '0'));
}

const std::vector<SoakLayout>& Layouts() {
    static const std::vector<SoakLayout> layouts = {
        {"Plain", Plain(9, 11), 5, {}, {}, false},
        {"PlainFourColours", Plain(9, 11), 4, {}, {}, false},
        {"Plates",
         {"000000000", "011111110", "012222210", "01回回回回回10", "012222210", "011111110", "000000000", "002000200",
          "000000000", "022202220", "000000000"},
         5,
         {},
         {},
         false},
        {"Obstacles",
         {"000000000", "030000d00", "000060000", "00g000000", "010002000", "000000000", "0n0000030", "000 00000",
          "006000300", "0000i0000", "020000010"},
         5,
         {},
         {},
         false},
        {"WallsAndHoles",
         {"000000000", "000000000", "0gg000gg0", "0  000  0", "000000000", "000ggg000", "000   000", "000000000",
          "g0000000g", " 0000000 ", "000000000"},
         5,
         {},
         {},
         false},
        {"Locks",
         {"000000000", "0x000y000", "000=00000", "0000石0000", "00y000x00", "000000=00", "0=0000000", "000x00000",
          "000000000", "00石000y00", "000000000"},
         5,
         {},
         {},
         false},
        {"DogFood",
         {"000000000", "0a00000c0", "000000000", "0000b0000", "000000000", "000000000", "000000000", "000000000",
          "000000000", "000000000", "000000000"},
         5,
         {{StageData::DataOffset::ClearBlockExistTotal, "3"},
          {StageData::DataOffset::ClearBlockA, "2"},
          {StageData::DataOffset::ClearBlockB, "2"},
          {StageData::DataOffset::ClearBlockC, "1"}},
         {},
         false},
        {"SmallBoard", {"000000", "030030", "000000", "0g00g0", "000000", "000000"}, 4, {}, {}, false},
        {"Specials", puzzletest::SpecialsRows(), puzzletest::kSpecialsColors, {}, puzzletest::SpecialsItems(), true},
        {"Enemies", puzzletest::EnemiesRows(), 5, {}, {}, false, 5, true},
        // Five colours on 4 x 4 cells: moves run out now and then, so the board reshuffles.
        {"Cramped", Plain(4, 4), 5, {}, {}, false, 40},
        // Every conveyor shape; the ◇ comes too close to the ◆ and is dropped.
        {"Conveyors",
         {"←00000000", "000000000", "00■0g0□00", "000000000", "000000000", "↑0000000↓", "0000◆0000", "0000◇0000",
          "0g00000g0", "000000000", "0000000→0"},
         5,
         {},
         {},
         false},
        {"BlackHoles",
         {"000000000", "0①00000③0", "000600000", "000000600", "0⑥0000000", "000060000", "000000⑧00", "060000000",
          "000000060", "00g000g00", "000000000"},
         5,
         {},
         {},
         false,
         8},
        {"Doors",
         {"く00000シ00", "0000000扉0", "00扉000000", "000000000", "00000鍵000", "00鍵000ス00", "000ク00000",
          "し000扉0000", "0扉0000000", "0000000す0", "000000000"},
         5,
         {},
         {},
         false,
         8},
        {"Flowers",
         {"000000000", "0種000芽000", "000000000", "000花00000", "0000000色0", "000000000", "0芽00種0000", "000000000",
          "00000花000", "0色000000芽", "000000000"},
         5,
         {},
         {},
         false},
    };
    return layouts;
}

void PrintTo(const SoakLayout& l, std::ostream* os) { *os << l.name; }

class SoakTest : public HarnessTest, public ::testing::WithParamInterface<SoakLayout> {
protected:
    std::vector<std::string> Record(const SoakLayout& layout) {
        std::vector<std::string> record = StageRecord(layout.rows, layout.colors);
        for (const auto& [field, value] : layout.fields) record[static_cast<size_t>(field)] = value;
        return record;
    }

    // A neighbour pair the board refuses (both can be touched, the swap makes no run), chosen by
    // the picker; none when every pair is legal or untouchable.
    bool RefusedSwap(engine::RandomSource& picker, Swap& out) {
        std::vector<Swap> refused;
        for (int y = 0; y < board->blockTotalY; ++y)
            for (int x = 0; x < board->blockTotalX; ++x)
                for (const Swap s : {Swap{x, y, 1, 0}, Swap{x, y, 0, 1}}) {
                    if (!board->blocks.Contains(y + s.dy, x + s.dx)) continue;
                    Block* a = At(x, y);
                    Block* b = At(x + s.dx, y + s.dy);
                    if (board->CheckswapPossible(x, y) && board->CheckswapPossible(x + s.dx, y + s.dy) &&
                        !board->SwapSuccess(a, b))
                        refused.push_back(s);
                }
        if (refused.empty()) return false;
        out = refused[static_cast<size_t>(picker.Range(0, static_cast<int>(refused.size())))];
        return true;
    }
};

TEST_P(SoakTest, EveryTurnKeepsTheBoardWhole) {
    const SoakLayout& layout = GetParam();
    const int width = Chars(layout.rows[0]);
    const int height = static_cast<int>(layout.rows.size());
    int played = 0;
    int matched = 0;
    int specialPlayed = 0;
    puzzletest::ReshuffleCounter reshuffles;
    int stalemates = 0;

    for (uint64_t seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Seed(seed);
        score = {};  // the keeper stays attached to the board across rebuilds
        BlockManager::startCreateBlocks = layout.items;
        ASSERT_TRUE(BuildFromRecord(Record(layout), width, height)) << "the new board did not come to rest";
        if (layout.judgeAfterBuild) {
            board->judgeFlag = true;
            ASSERT_TRUE(Settle()) << "the board did not come to rest after the first judge";
        }
        ASSERT_EQ(CellViolations(*board), std::vector<std::string>{});
        ASSERT_EQ(RunsOnBoard(*board), std::vector<std::string>{}) << Lines(puzzletest::ColorRows(*board));

        engine::RandomSource picker(seed * 7919 + 17);
        std::string counterFault;
        auto watch = [&] {
            reshuffles.AfterFrame(*board);
            if (!counterFault.empty()) return;
            for (const std::string& v : puzzletest::CounterViolations(*board)) counterFault += v + "; ";
        };

        for (int turn = 0; turn < layout.turns; ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn));
            Swap swap;
            bool wantLegal = true;
            if (turn % kRefusedEvery == kRefusedEvery - 1 && RefusedSwap(picker, swap)) wantLegal = false;
            bool chosen = false;
            if (wantLegal && layout.specialPairs && turn % 2 == 0) {
                if (const std::vector<Swap> pairs = puzzletest::SpecialSwaps(*board); !pairs.empty()) {
                    swap = pairs[static_cast<size_t>(picker.Range(0, static_cast<int>(pairs.size())))];
                    chosen = true;
                    ++specialPlayed;
                }
            }
            if (wantLegal && !chosen) {
                const std::vector<Swap> moves = puzzletest::LegalSwaps(*board);
                if (moves.empty()) {
                    // A settled board without a move has been reshuffled, unless no colouring gives
                    // one: then it shows the stalemate message and play ends.
                    ASSERT_TRUE(board->stalemateFlag) << "no move and no stalemate on\n"
                                                      << Lines(puzzletest::ColorRows(*board));
                    ++stalemates;
                    break;
                }
                swap = moves[static_cast<size_t>(picker.Range(0, static_cast<int>(moves.size())))];
            }
            const std::vector<std::string> before = puzzletest::ColorRows(*board);
            const long long scoreBefore = score.score;

            const puzzletest::TurnResult r = Play(swap, watch);
            const std::string context = "swap " + puzzletest::ToString(swap) + " on\n" + Lines(before) + "now\n" +
                                        Lines(puzzletest::ColorRows(*board));
            ASSERT_TRUE(r.settled) << "did not come to rest; " << context;
            ASSERT_EQ(r.accepted, wantLegal) << context;
            ASSERT_EQ(counterFault, "") << context;
            ASSERT_EQ(CellViolations(*board), std::vector<std::string>{}) << context;
            ASSERT_EQ(RunsOnBoard(*board), std::vector<std::string>{}) << context;
            ASSERT_EQ(puzzletest::MarkViolations(*board), std::vector<std::string>{}) << context;
            ASSERT_EQ(puzzletest::GimmickViolations(*board), std::vector<std::string>{}) << context;
            ASSERT_FALSE(score.fell) << context;
            ASSERT_GE(score.score, scoreBefore) << context;
            if (!wantLegal) {
                EXPECT_EQ(score.score, scoreBefore) << "a refused swap scores nothing; " << context;
            }
            ASSERT_EQ(puzzletest::WatchdogLines(log), std::vector<std::string>{}) << context;
            ++played;
            if (wantLegal && r.waves > 0) ++matched;
        }
        // 5 s after the last rest every effect has ended and no picture was left hidden.
        eng().RunFrames(static_cast<int>(5 / puzzletest::kFrame), puzzletest::kFrame);
        EXPECT_EQ(puzzletest::EffectViolations(*board), std::vector<std::string>{})
            << Lines(puzzletest::ColorRows(*board));
    }

    // The soak did play: most seeds found moves all the way, and legal swaps matched.
    const int planned = static_cast<int>(std::size(kSeeds)) * layout.turns;
    EXPECT_GE(played, planned / 2);
    EXPECT_GE(matched, played / 2);
    if (layout.specialPairs) {
        EXPECT_GE(specialPlayed, played / 4) << "the soak did play special combinations";
    }
    if (std::string(layout.name) == "Conveyors") {
        EXPECT_EQ(board->lineBlockList.size(), 4u);
        EXPECT_EQ(board->squareBlockList.size(), 3u);
    }
    if (std::string(layout.name) == "BlackHoles") {
        EXPECT_EQ(board->blackHoleNum, 7);
    }
    if (std::string(layout.name) == "Cramped") {
        EXPECT_GT(reshuffles.count, 0) << "the cramped board ran out of moves and was reshuffled";
    }
    RecordProperty("reshuffles", reshuffles.count);
    RecordProperty("stalemates", stalemates);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SoakTest, ::testing::ValuesIn(Layouts()),
                         [](const ::testing::TestParamInfo<SoakLayout>& info) { return std::string(info.param.name); });

}  // namespace
