// Golden scenarios: stage records played on a fixed seed with fixed swaps, the final board state
// (its hash) and the score compared with values recorded from an earlier run. They fail when any
// rule of the board changes what a turn does, on purpose or not.
//
// To re-record after a deliberate rule change: run
//     BB_GOLDEN_PRINT=1 puzzle_tests --gtest_filter='Scenarios/GoldenTest.*'
// which prints each scenario's new values (and its final board) as a line to paste into the table
// below; BB_GOLDEN_MOVES=1 prints the legal swaps before each swap, for choosing a new scenario's
// swaps. The test never rewrites its own values.
//
// Recorded again when the board state took the door flags and the door, key and hole counts (the
// scores, moves and waves stayed as they were). Recorded again when the turn end landed: it resets comboCount, which the earlier runs carried
// across turns (so later waves were scored by the whole scenario's count), and the hint search
// draws from the seeded generator.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/puzzle/harness_fixture.h"

namespace {

using puzzletest::HarnessTest;
using puzzletest::HashText;
using puzzletest::Lines;
using puzzletest::Swap;

struct Recorded {
    uint64_t hash = 0;
    long long score = 0;
    int accepted = 0;  // swaps the board took as legal moves
    int waves = 0;     // wave ends over the whole scenario
};

struct Golden {
    const char* name;
    // The 17 fields of the stage record; the layout row by row.
    std::vector<std::string> record;
    int width;
    int height;
    uint64_t seed;
    bool touches;  // the swaps are dragged with the scripted pointer, else second taps
    std::vector<Swap> swaps;
    Recorded expected;
    // The stage's tutorial colours, cell by cell (7, 8, 10, 11 place a column line, a row line,
    // the colour block and a bomb); none: the board colours itself.
    std::vector<int> tutorialColors;
    // Every swap meets a pair that sets off a special combination.
    bool specialPairs = false;
    // When given: the objects each effect pool made over the scenario (damage, release, kind
    // change, row and column beams, blast, rainbow, time bomb); the fixture fills no pool ahead.
    std::vector<int> effectPools = {};
};

constexpr Swap Right(int x, int y) { return {x, y, 1, 0}; }
// The record's first 16 fields with the layout rows joined as the 17th.
std::vector<std::string> WithLayout(std::vector<std::string> fields, const std::vector<std::string>& rows) {
    std::string layout;
    for (const std::string& row : rows) layout += row;
    fields.push_back(layout);
    return fields;
}
constexpr Swap Down(int x, int y) { return {x, y, 0, 1}; }

const std::vector<Golden>& Scenarios() {
    static const std::vector<Golden> scenarios = {
        {"Meadow",
         // Colours, moves, score, stars, time, dog food (at once, A, B, C), colour goals, layout.
         {"5", "20", "3000", "1500", "2500", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"},
         9,
         11,
         101,
         true,
         {Right(7, 5), Down(3, 4), Right(2, 6), Down(5, 3), Right(2, 9), Right(1, 5), Down(6, 6), Right(2, 8),
          Right(1, 1)},  // the last is refused: it bounces back
         {0x2665e4be9cb0bd3bull, 3750, 8, 17},
         {},
         false},
        {"Quarry",
         {"4", "25", "5000", "2000", "4000", "0", "0", "0", "0", "0", "10", "10", "0", "0", "0", "0",
          "000000000"
          "030000d00"
          "011060110"
          "00g000g00"
          "012202210"
          "000 0 000"
          "0n0000030"
          "000000000"
          "006000600"
          "0000i0000"
          "022222220"},
         9,
         11,
         202,
         false,
         {Down(0, 7), Down(3, 6), Down(1, 5), Right(0, 6), Down(2, 1), Down(3, 4), Down(4, 3), Down(3, 8)},
         {0x2a48b04630ff8393ull, 38160, 4, 24},
         {},
         false},
        {"Kennel",
         {"5", "15", "2000", "800", "1500", "0", "2", "1", "1", "1", "0", "0", "0", "0", "0", "0",
          "0a000c0"
          "0000000"
          "0x0=0y0"
          "000b000"
          "0=000=0"
          "0y000x0"
          "0000000"
          "1111111"},
         7,
         8,
         303,
         false,
         {Down(2, 6), Right(0, 0), Down(4, 4), Right(0, 5), Down(4, 2), Down(1, 1), Down(3, 5), Down(2, 6),
          Right(0, 0)},  // the last is refused: it bounces back
         {0x868ba882ecb6f455ull, 3230, 4, 8},
         {},
         false},
        {"Fireworks",
         // Four special combinations, each where the ones before it cannot move its pair: two
         // bombs at the top, two lines in the left columns, the colour block with a bomb, and last
         // two colour blocks in a bottom corner that holds no bomb colour. A cascade's refill can
         // still drop a later pair; the seed is one on which none does.
         {"4", "20", "5000", "2000", "4000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"
          "000000000"},
         9,
         11,
         409,
         false,
         {Right(4, 1), Right(0, 4), Right(3, 8), Right(7, 10)},
         {0x7e04a1425b5f71d7ull, 41170, 4, 24},
         {
             0, 1, 2, 3,  0,  1,  2, 3,  0,   //
             2, 3, 0, 1,  11, 11, 0, 1,  2,   // two bombs
             0, 1, 2, 3,  0,  1,  2, 3,  0,   //
             2, 3, 0, 1,  2,  3,  0, 1,  2,   //
             8, 7, 2, 3,  0,  1,  2, 3,  0,   // a row line and a column line
             2, 3, 0, 1,  2,  3,  0, 1,  2,   //
             0, 1, 2, 3,  0,  1,  2, 3,  0,   //
             2, 3, 0, 1,  2,  3,  0, 1,  2,   //
             0, 1, 2, 11, 10, 1,  0, 3,  0,   // a bomb and the colour block
             2, 3, 0, 1,  2,  3,  3, 0,  1,   //
             0, 1, 2, 3,  0,  1,  0, 10, 10,  // two colour blocks
         },
         true},
        {"Den",
         // Enemies that step and jump, a colour changer, the three move-counting bombs, both eaters and
         // reborn locks: the turn end moves them all.
         {"5", "20", "3000", "1500", "2500", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
          "000000000"
          "0i00000n0"
          "000m00000"
          "000000000"
          "00!00#00$"
          "000000000"
          "0z00000%0"
          "000000000"
          "00=0(0[00"
          "000000000"
          "000000000"},
         9,
         11,
         505,
         false,
         {Down(2, 0), Down(5, 1), Right(3, 2), Right(2, 5), Right(6, 10), Right(3, 0), Down(4, 2), Right(7, 9)},
         {0x59c6c7bb2f51ecf6ull, 7770, 8, 21},
         {},
         false},
        {"Workshop",
         // A row conveyor, a ring, three black holes, a key door opened first and a score door of
         // 3000 that the running score opens.
         WithLayout({"5", "20", "3000", "1500", "2500", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                    puzzletest::WorkshopRows()),
         9,
         11,
         606,
         false,
         {Right(1, 7), Right(6, 1), Down(2, 3), Down(3, 5), Right(7, 7), Right(5, 10), Down(2, 0), Right(6, 4),
          Right(6, 6), Down(8, 2)},
         {0xbfe7f203bf3528afull, 20960, 10, 43},
         {},
         false},
        {"Garden",
         // Seeds, a sprout and a flower growing beside the matches, then the two colour blocks of the
         // bottom corner swapped: the effects of growth and of a colour combination.
         {"4", "20", "3000", "1500", "2500", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
          "000000000"
          "000000000"
          "00\u7A2E000\u82B100"
          "000000000"
          "0\u7A2E00\u82BD0000"
          "000000000"
          "000\u7A2E00\u7A2E00"
          "000000000"
          "000000000"
          "000000000"
          "000000000"},
         9,
         11,
         611,
         false,
         {Right(7, 10)},
         {0x3ddcc434e9721b16ull, 3780, 1, 5},
         {
             0, 1, 2, 3, 0, 1, 2, 3,  0,   //
             2, 3, 0, 1, 2, 3, 0, 1,  2,   //
             0, 1, 2, 3, 0, 1, 2, 3,  0,   //
             2, 3, 0, 1, 2, 3, 0, 1,  2,   //
             0, 1, 2, 3, 0, 1, 2, 3,  0,   //
             2, 3, 0, 1, 2, 3, 0, 1,  2,   //
             0, 1, 2, 3, 0, 1, 2, 3,  0,   //
             2, 3, 0, 1, 2, 3, 0, 1,  2,   //
             0, 1, 2, 3, 0, 1, 2, 3,  0,   //
             2, 3, 0, 1, 2, 3, 3, 0,  1,   //
             0, 1, 2, 3, 0, 1, 0, 10, 10,  // two colour blocks
         },
         false,
         {0, 105, 4, 0, 0, 0, 182, 0}},
    };
    return scenarios;
}

void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }

class GoldenTest : public HarnessTest, public ::testing::WithParamInterface<Golden> {};

TEST_P(GoldenTest, FixedSwapsOnAFixedSeedEndOnTheRecordedBoard) {
    const Golden& g = GetParam();
    ASSERT_EQ(g.record.size(), static_cast<size_t>(StageData::DataOffset::Total)) << "a stage record has 17 fields";
    Seed(g.seed);
    if (g.touches) UseCamera();
    if (!g.tutorialColors.empty()) StageData::tutorialStageData = {{1, g.tutorialColors, {}}};
    ASSERT_TRUE(BuildFromRecord(g.record, g.width, g.height)) << "the new board did not come to rest";

    Recorded got;
    for (size_t i = 0; i < g.swaps.size(); ++i) {
        const Swap& swap = g.swaps[i];
        SCOPED_TRACE("swap " + std::to_string(i) + " " + puzzletest::ToString(swap));
        if (g.specialPairs) {
            EXPECT_TRUE(puzzletest::SpecialPair(*board, swap)) << "the pair was moved\n"
                                                               << Lines(puzzletest::ColorRows(*board));
        }
        if (std::getenv("BB_GOLDEN_MOVES")) {
            std::printf("%s before %zu:", g.name, i);
            for (const Swap& m : puzzletest::LegalSwaps(*board)) std::printf(" %s", puzzletest::ToString(m).c_str());
            std::printf("\n");
        }
        const puzzletest::TurnResult r = g.touches ? Drag(swap) : Play(swap);
        ASSERT_TRUE(r.settled) << "did not come to rest";
        got.accepted += r.accepted;
    }
    EXPECT_EQ(puzzletest::RunsOnBoard(*board), std::vector<std::string>{}) << "the board at rest holds a run";
    std::vector<int> pools;
    if (!g.effectPools.empty()) {
        auto size = [](const auto& templ) { return templ ? static_cast<int>(templ->effectList.size()) : -1; };
        pools = {size(board->damageEffect),
                 static_cast<int>(ReleaseEffect::effectList.size()),
                 static_cast<int>(TypeChangeEffect::effectList.size()),
                 size(board->lineXReleaseEffect),
                 size(board->lineYReleaseEffect),
                 size(board->nineReleaseEffect),
                 size(board->rainbowBlockEffect),
                 size(board->timeBombBlockEffect)};
        EXPECT_EQ(pools, g.effectPools);
    }
    got.hash = Hash();
    got.score = score.score;
    got.waves = score.waves;

    if (std::getenv("BB_GOLDEN_PRINT")) {
        std::printf("%s: {0x%016llxull, %lld, %d, %d}\n%s%s", g.name, static_cast<unsigned long long>(got.hash),
                    got.score, got.accepted, got.waves, Lines(puzzletest::ColorRows(*board)).c_str(), State().c_str());
        for (int n : pools) std::printf("%d ", n);
        std::printf("\n");
    }
    EXPECT_EQ(HashText(got.hash), HashText(g.expected.hash)) << "final board\n" << Lines(puzzletest::ColorRows(*board));
    EXPECT_EQ(got.score, g.expected.score);
    EXPECT_EQ(got.accepted, g.expected.accepted);
    EXPECT_EQ(got.waves, g.expected.waves);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, GoldenTest, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

}  // namespace
