// Run and legality checks: a block in a run, the cells that take part in runs or can move, the
// legality of one swap, whether any move is left, and the reach cells of the move guarantee.
#include <functional>
#include <string>
#include <vector>

#include "tests/puzzle/board_fixture.h"

namespace {

using Type = BlockManager::Type;
using puzzletest::BoardTest;

// Block::type and SetType work with a plain int, so each kind named in these tests goes through
// this cast.
constexpr int T(Type t) { return static_cast<int>(t); }

class BoardChecksTest : public BoardTest {};

// ---- SameCheck.

struct RunCase {
    // Doubles as the case's printed name, through operator<< below.
    const char* name;
    std::vector<std::string> grid;
    int x, y;                                        // the centre
    // Left null when the grid alone decides the result. Otherwise the cell at x + 1 must exist in
    // the grid.
    std::function<void(BoardTest&, Block*)> change;  // applied to the cell next to the centre
    bool run;
};
// googletest finds this by the parameter's type and prints the case name on a failure; without it
// the struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const RunCase& c) { return os << c.name; }

class SameCheckTest : public BoardChecksTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(SameCheckTest, FindsTheRunThroughTheCentre) {
    const RunCase& c = GetParam();
    MakeGrid(c.grid);
    // The neighbour is looked up only when there is a change to apply, so a centre on the right
    // edge, such as x = 3 in "0111", never asks for a cell outside the grid.
    if (c.change) c.change(*this, At(c.x + 1, c.y));
    EXPECT_EQ(board->SameCheck(At(c.x, c.y)), c.run);
}

// These four helpers fit RunCase::change. Each disqualifies a neighbour by something other than
// its colour, so a false result cannot come from a colour mismatch.
void Falling(BoardTest&, Block* b) { b->SetStatus(BlockStatus::Fall); }
void Released(BoardTest&, Block* b) { b->releaseFlag = true; }
void Stopped(BoardTest&, Block* b) { b->sameCheckFlagStop = true; }
// The colour is written after SetType so that it matches the 1s beside it whatever the change of
// kind did to it.
void Slow(BoardTest&, Block* b) {
    b->SetType(T(Type::Slow));
    b->blockColor = 1;  // the kind alone keeps it out
}

// In "111" with centre 0 the changed cell is the middle one, which leaves the centre alone. In
// "1111" with centre 2 the changed cell is the last one, so cells 0 to 2 still make three.
INSTANTIATE_TEST_SUITE_P(
    Runs, SameCheckTest,
    ::testing::Values(RunCase{"row of three", {"1112"}, 1, 0, nullptr, true},
                      RunCase{"row of three from its end", {"0111"}, 3, 0, nullptr, true},
                      RunCase{"column of three", {"1", "1", "1", "0"}, 0, 1, nullptr, true},
                      RunCase{"two only", {"1121"}, 0, 0, nullptr, false},
                      RunCase{"broken by another colour", {"11211"}, 2, 0, nullptr, false},
                      RunCase{"a falling neighbour", {"111"}, 0, 0, Falling, false},
                      RunCase{"a neighbour being released", {"111"}, 0, 0, Released, false},
                      RunCase{"a neighbour kept out of runs", {"111"}, 0, 0, Stopped, false},
                      RunCase{"a neighbour of a kind without runs", {"111"}, 0, 0, Slow, false},
                      RunCase{"three stand when a fourth falls", {"1111"}, 2, 0, Falling, true},
                      RunCase{"column broken in the middle", {"1", "1", "0", "1", "1"}, 0, 1, nullptr, false}));

TEST_F(BoardChecksTest, SameCheckIgnoresBlocksOffTheBoard) {
    MakeGrid({"111"});
    EXPECT_FALSE(board->SameCheck(nullptr));
    Block* b = At(0, 0);
    // The grid is three cells wide, so index 7 lies outside it. The block is still stored at (0,
    // 0) in a full row of 1s, so the false shows that SameCheck goes by the block's own index.
    b->indexX = 7;
    EXPECT_FALSE(board->SameCheck(b));
}

// The 1s fill cells 1 to 4. Starting from either end, the check has to look three cells along to
// count four, so a window fixed for runs of three would miss them.
TEST_F(BoardChecksTest, WindowReachesRunLengthCellsEachWay) {
    board->blockReleaseCount = 4;
    MakeGrid({"2111122"});
    EXPECT_TRUE(board->SameCheck(At(1, 0)));
    EXPECT_TRUE(board->SameCheck(At(4, 0)));
    EXPECT_FALSE(board->SameCheck(At(0, 0)));
    // Changed without rebuilding the grid: SameCheck must use the current run length, and the same
    // four 1s no longer suffice.
    board->blockReleaseCount = 5;
    EXPECT_FALSE(board->SameCheck(At(2, 0))) << "four is short of five";
}

// ---- Run cells and swappable cells.

TEST_F(BoardChecksTest, CellTestsFollowTheKindAndTheCell) {
    // The first index of a layout is y and the second is x, so '6' is at (0, 1) and 'g' at (1, 1).
    // The grid is 3 by 2, and the last four cases each step just outside one edge.
    BuildLayout({"0k=", "6g0"});
    At(2, 1)->sameCheckFlagStop = true;
    struct Case {
        int x, y;
        bool runCell, swappable;
    };
    const std::vector<Case> cases = {
        {0, 0, true, true},    // plain
        {1, 0, false, true},   // slow: no runs, moves
        {2, 0, true, false},   // under a full reborn lock
        {0, 1, true, false},   // lock: in runs, fixed
        {1, 1, false, false},  // wall
        {2, 1, false, true},   // kept out of runs
        {-1, 0, false, false}, {3, 0, false, false}, {0, 2, false, false}, {0, -1, false, false},
    };
    for (const Case& c : cases) {
        // Contains takes row then column, while At takes x then y. Both checks return the block
        // itself or null, so the expected value is a pointer, and it stays null off the board.
        Block* expect = board->blocks.Contains(c.y, c.x) ? At(c.x, c.y) : nullptr;
        EXPECT_EQ(board->CheckSameCheckBlock(c.x, c.y), c.runCell ? expect : nullptr) << c.x << "," << c.y;
        EXPECT_EQ(board->CheckswapPossible(c.x, c.y), c.swappable ? expect : nullptr) << c.x << "," << c.y;
    }
}

// A reach cell must pass both tests of the previous case table. The two lists run in parallel:
// entry i of reachColorList is the colour wanted for entry i of reachBlockList, so they must grow
// and shrink together.
TEST_F(BoardChecksTest, ReachCellIsKeptOnceAndOnlyWhereItCanMatchAndMove) {
    BuildLayout({"0k=", "6g0"});
    board->reachBlockList.clear();
    board->reachColorList.clear();
    board->CheckSameCheckAndSwapPossibleBlockAdd(3, 0, 0);
    // The first colour offered wins: (0, 0) keeps 3 and the 4 is dropped, rather than replacing it
    // or adding a second entry.
    board->CheckSameCheckAndSwapPossibleBlockAdd(4, 0, 0);  // already offered
    // Slow block, reborn lock, lock, wall and a cell off the board: each fails at least one of the
    // two tests, so none may be added.
    for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {0, 1}, {1, 1}, {5, 5}})
        board->CheckSameCheckAndSwapPossibleBlockAdd(2, x, y);
    board->CheckSameCheckAndSwapPossibleBlockAdd(1, 2, 1);
    ASSERT_EQ(board->reachBlockList.size(), 2u);
    EXPECT_EQ(board->reachBlockList[0].get(), At(0, 0));
    EXPECT_EQ(board->reachBlockList[1].get(), At(2, 1));
    EXPECT_EQ(board->reachColorList, (std::vector<int>{3, 1}));
}

// ---- SwapSuccess and BlockSwap.

struct SwapCase {
    const char* name;
    std::vector<std::string> layout;  // codes
    // One digit per cell, laid over the layout. It may cover fewer cells than the layout or be
    // empty where colour does not decide the case.
    std::vector<std::string> colors;
    int ax, ay, bx, by;
    bool legal;
};
std::ostream& operator<<(std::ostream& os, const SwapCase& c) { return os << c.name; }

class SwapSuccessTest : public BoardChecksTest, public ::testing::WithParamInterface<SwapCase> {};

// What a trial swap could disturb, for both cells.
struct CellState {
    // SwapSuccess has to try the exchange to judge it, so anything it might move and fail to put
    // back belongs here. The defaulted comparison takes in each new member by itself.
    int color, type, life, bomb, changeType;
    BlockStatus status;
    bool release;
    engine::Vector3 pos, scale;
    std::string picture;
    bool operator==(const CellState&) const = default;
};
CellState StateOf(Block* b) {
    // Values are matched to CellState's members by position. Five of them are ints, so a wrong
    // order would still compile.
    return {b->blockColor, b->type,        b->lifePoint,  b->timeBombCount,          b->changeType,
            b->status(),   b->releaseFlag, b->blockPos(), b->transform().localScale, b->sprite->spriteName()};
}

// Legality must not depend on which block is named first, and the snapshots must still hold after
// both calls.
TEST_P(SwapSuccessTest, DecidesAndLeavesBothCellsAsTheyWere) {
    const SwapCase& c = GetParam();
    BuildLayout(c.layout, c.colors);
    Block* a = At(c.ax, c.ay);
    Block* b = At(c.bx, c.by);
    const CellState before[2] = {StateOf(a), StateOf(b)};
    EXPECT_EQ(board->SwapSuccess(a, b), c.legal);
    EXPECT_EQ(board->SwapSuccess(b, a), c.legal) << "either way round";
    EXPECT_TRUE(StateOf(a) == before[0]);
    EXPECT_TRUE(StateOf(b) == before[1]);
}

// Most cases swap x = 2 with x = 3: 1 1 0 1 becomes 1 1 1 0, a run, while 1 2 0 1 becomes 1 2 1 0,
// which has none. The lock cases reuse the colours 1 1 0 1, so a refusal there comes from the lock
// and not from a missing run.
INSTANTIATE_TEST_SUITE_P(
    Swaps, SwapSuccessTest,
    ::testing::Values(SwapCase{"makes a row", {"0000"}, {"1101"}, 2, 0, 3, 0, true},
                      SwapCase{"makes a column", {"00", "00", "00"}, {"20", "20", "02"}, 0, 2, 1, 2, true},
                      SwapCase{"makes nothing", {"0000"}, {"1201"}, 2, 0, 3, 0, false},
                      SwapCase{"slow block with anything", {"0k"}, {"1"}, 0, 0, 1, 0, true},
                      SwapCase{"door and its key", {"扉鍵"}, {}, 0, 0, 1, 0, true},
                      SwapCase{"door and a plain block", {"扉0"}, {"1"}, 0, 0, 1, 0, false},
                      SwapCase{"a fixed lock", {"0006"}, {"1101"}, 2, 0, 3, 0, false},
                      SwapCase{"under a reborn lock", {"000="}, {"1101"}, 2, 0, 3, 0, false},
                      SwapCase{"one-axis lock across its axis", {"000x"}, {"1101"}, 2, 0, 3, 0, false},
                      SwapCase{"one-axis lock along its axis", {"000y"}, {"1101"}, 2, 0, 3, 0, true},
                      SwapCase{"the tutorial's colour 9", {"0000"}, {"1191"}, 2, 0, 3, 0, true}));

TEST_F(BoardChecksTest, RainbowCaseUsesTheListedPair) {
    // The table's rainbow case needs the kind itself: set it after the build.
    MakeGrid({"12"});
    At(0, 0)->SetType(T(Type::SameColorRelease));
    // Two cells of different colours cannot form a run, so only the pairing of kinds can make this
    // swap legal.
    EXPECT_TRUE(board->SwapSuccess(At(0, 0), At(1, 0)));
    At(1, 0)->SetType(T(Type::Hinder));
    EXPECT_FALSE(board->SwapSuccess(At(0, 0), At(1, 0))) << "a hinder cannot move";
    EXPECT_FALSE(board->SwapSuccess(At(0, 0), nullptr));
}

TEST_F(BoardChecksTest, BlockSwapExchangesTheContentsAndKeepsTheCell) {
    BuildLayout({"1x", "00"}, {"23"});
    Block* a = At(0, 0);
    Block* b = At(1, 0);
    b->SetType(T(Type::RestTouchTimeBomb5));
    b->timeBombCount = 2;
    b->changeType = 6;
    b->SetBlockPos({4, 5, 0});
    b->transform().localScale = {2, 2, 1};
    b->catchForgive = false;
    // Read after SetType, so the expected colour is the one the block really holds when the swap
    // starts.
    const int colorB = b->blockColor;
    board->BlockSwap(a, b);
    EXPECT_EQ(a->type, T(Type::RestTouchTimeBomb5));
    EXPECT_EQ(b->type, T(Type::Normal));
    EXPECT_EQ(a->blockColor, colorB);
    EXPECT_EQ(b->blockColor, 2);
    EXPECT_EQ(a->timeBombCount, 2);
    EXPECT_EQ(a->changeType, 6);
    EXPECT_EQ(a->blockPos(), engine::Vector3(4, 5, 0));
    EXPECT_EQ(a->transform().localScale, engine::Vector3(2, 2, 1));
    // The first number in a plain block's picture name is its colour plus one: colour 2 shows
    // block_3_1.
    EXPECT_EQ(b->sprite->spriteName(), "block_3_1") << "pictures redrawn";
    // The cell's own parts stay.
    EXPECT_EQ(a->plateLife, 1);
    EXPECT_EQ(b->plateLife, 0);
    EXPECT_TRUE(b->lock2Flag());
    EXPECT_FALSE(a->lock2Flag());
    EXPECT_FALSE(b->catchForgive);
    EXPECT_TRUE(a->catchForgive);
}

// ---- Any move left.

TEST_F(BoardChecksTest, SameCheckAllFindsTheOnlyMoveOrNone) {
    struct Case {
        std::vector<std::string> grid;
        bool move;
    };
    // A swap changes only one cell of a line it crosses, and merely reorders a line it runs along.
    // Where any three neighbours in a line all differ, as in the first two grids, no single swap
    // can make three equal. In the last grid, exchanging the two cells of row 1 turns the top of
    // column 0 into 0 0 0.
    const std::vector<Case> cases = {
        {{"012", "120", "201"}, false},  // every row and column holds three colours
        {{"0123", "1230", "2301", "3012"}, false},
        {{"00", "11", "02"}, false},
        {{"0120", "1201", "2010"}, true},  // (2, 1) right or down
        {{"010", "202", "121"}, true},     // the middle column
        {{"01", "10", "01", "10", "00"}, true},
    };
    for (const Case& c : cases) {
        MakeGrid(c.grid);
        std::string shown;
        for (const std::string& row : c.grid) shown += row + "/";
        EXPECT_EQ(board->SameCheckAll(), c.move) << shown;
    }
}

TEST_F(BoardChecksTest, OnlyASpecialPairStillCountsAsAMove) {
    MakeGrid({"012", "120", "201"});
    // Establishes that colours alone offer no move, so the later true can come only from the
    // changed kind.
    ASSERT_FALSE(board->SameCheckAll());
    At(2, 2)->SetType(T(Type::SameColorRelease));
    EXPECT_TRUE(board->SameCheckAll());
}

// ---- The move guarantee's reach repair.

TEST_F(BoardChecksTest, ReachCellTakesItsColourWhenThatGivesAMove) {
    MakeGrid({"012", "120", "201"});
    // The 1 at (2, 1) must not complete a run itself; it only sets one up for the player's next
    // swap.
    ASSERT_FALSE(board->SameCheckAll());
    // (2, 1) as a 1 gives the row 1 2 1 a move: (1, 1) swaps with (1, 0) to make 1 1 1.
    board->reachBlockList = {At(2, 1)};
    board->reachColorList = {1};
    EXPECT_TRUE(board->SetReach());
    EXPECT_EQ(At(2, 1)->blockColor, 1);
    EXPECT_EQ(At(2, 1)->sprite->spriteName(), "block_2_1") << "made real, picture too";
    EXPECT_TRUE(board->SameCheckAll());
    EXPECT_TRUE(board->reachBlockList.empty());
}

TEST_F(BoardChecksTest, ReachCellThatWouldMakeARunItselfIsSkipped) {
    MakeGrid({"001", "001", "122"});
    // Row 0 is 0 0 1 and its only missing 0 would have to come from (2, 1), which is a 1. The
    // board starts without a move, so SetReach has work to do.
    ASSERT_FALSE(board->SameCheckAll());
    board->reachBlockList = {At(2, 0)};  // as a 0 it completes row 0 by itself
    board->reachColorList = {0};
    EXPECT_TRUE(board->SetReach()) << "the repair around a block finds a move instead";
    EXPECT_TRUE(board->reachBlockList.empty());
    EXPECT_TRUE(board->SameCheckAll());
    // A repair that left a finished run would also be wrong, so each cell is checked as a centre
    // and not just the one that was offered.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_FALSE(board->SameCheck(At(x, y))) << "a run at " << x << "," << y;
}

}  // namespace
