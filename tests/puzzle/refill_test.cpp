// Refill of released cells: the pull of the column above, new blocks from above the board, fixed
// blocks that stop the pull, pass-through cells, kind changes in place, diagonal slides, clear
// blocks that leave at the bottom and the tutorial's queued colours; and a whole match played
// by the board from judge to rest.
#include <string>
#include <vector>

#include "tests/puzzle/board_fixture.h"

namespace {

using Type = BlockManager::Type;
using Status = Block::Status;
using puzzletest::BoardTest;
using puzzletest::kFrame;
using puzzletest::kPitch;

constexpr int T(Type t) { return static_cast<int>(t); }

// Two ways of driving the board share these helpers. On a held board stopFlag is up, and the test
// plays waves itself with ReleaseWave and then Settle. On a played board the test raises judgeFlag
// or starts a release, and the board's own step does the rest as frames run.
class RefillTest : public BoardTest {
protected:
    // The board's own step stays out of the way of tests that drive the refill by hand; the
    // blocks still move by themselves.
    void BuildHeld(const std::vector<std::string>& layout, const std::vector<std::string>& colors) {
        BuildLayout(layout, colors);
        // Raised before Settle runs frames, because AtRest then stops asking about judgeFlag. A
        // wave end leaves that flag up and a held board has no step to take it down, so waiting
        // for it would use up the frame limit.
        board->stopFlag = true;
        if (!Settle()) ADD_FAILURE() << "the new board did not come to rest";
    }

    bool AtRest() const {
        if (board->fallTotal != 0 || board->swapTotal != 0 || board->releaseTotal != 0) return false;
        if (!board->stopFlag && board->judgeFlag) return false;
        for (const engine::Ref<Block>& b : board->blocks)
            if (b && b->status() != Status::Wait) return false;
        return true;
    }
    bool Settle(int maxFrames = 2000) {
        return eng().RunUntil([&] { return AtRest(); }, maxFrames, kFrame);
    }

    void ReleaseWave(const std::vector<std::pair<int, int>>& cellsXY) {
        for (auto [x, y] : cellsXY) At(x, y)->ReleaseTweenStart();
        board->UpdateBlockRelease();
    }

    // The board as text: a plain block shows its colour digit, other kinds their layout code.
    std::vector<std::string> Dump() {
        // Row 0 is the top of the board, so expected lists read as the board looks. A clear block
        // is 'a' plus its colour, which gives a for colour 0, and kinds without a code here show
        // as a question mark.
        std::vector<std::string> rows;
        for (int y = 0; y < board->blockTotalY; ++y) {
            std::string row;
            for (int x = 0; x < board->blockTotalX; ++x) {
                const Block* b = At(x, y);
                switch (static_cast<Type>(b->type)) {
                    case Type::Normal: row += static_cast<char>('0' + b->blockColor); break;
                    case Type::Hinder: row += '3'; break;
                    case Type::Lock: row += '6'; break;
                    case Type::Hinder2: row += 'd'; break;
                    case Type::Empty: row += ' '; break;
                    case Type::Wall: row += 'g'; break;
                    case Type::Clear: row += static_cast<char>('a' + b->blockColor); break;
                    default: row += '?'; break;
                }
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(RefillTest, ReleasingTheBottomOfAColumnPullsTheColumnDownAndMakesOneBlockAtTheTop) {
    const std::vector<std::string> colors = {"0", "1", "2", "3", "4", "0", "1", "2", "3", "4", "0"};
    BuildHeld(std::vector<std::string>(11, "0"), colors);
    // The count is compared as a difference. The list may still be empty on a new board, and then
    // the count starts from 0.
    const int counted = board->colorReleaseCounts().size() > 0 ? board->colorReleaseCounts()[0] : 0;

    ReleaseWave({{0, 10}});

    // Cells take their new content at once and the drawing lags behind. Row 10 holds colour 4 from
    // row 9 straight away, with a position offset of one row up that the fall then brings back to
    // zero.
    for (int y = 1; y < 11; ++y) {
        Block* b = At(0, y);
        EXPECT_EQ(b->blockColor, colors[static_cast<size_t>(y - 1)][0] - '0') << "row " << y;
        EXPECT_EQ(b->status(), Status::Fall) << "row " << y;
        EXPECT_FLOAT_EQ(b->blockPosY(), board->blockOffsetY) << "drawn where it was, row " << y;
        EXPECT_EQ(b->sprite->transform().localPosition, b->blockPos());
        EXPECT_FALSE(b->releaseFlag);
    }
    Block* top = At(0, 0);
    EXPECT_EQ(top->type, T(Type::Normal));
    EXPECT_EQ(top->status(), Status::Fall);
    EXPECT_FLOAT_EQ(top->blockPosY(), board->blockOffsetY + board->blockCreateHeight);
    EXPECT_FALSE(top->releaseFlag);
    EXPECT_EQ(board->fallTotal, 11);
    ASSERT_GE(board->colorReleaseCounts().size(), 1u);
    EXPECT_EQ(board->colorReleaseCounts()[0], counted + 1);

    ASSERT_TRUE(Settle());
    for (int y = 0; y < 11; ++y) {
        EXPECT_EQ(At(0, y)->blockPos(), engine::Vector3(0, 0, 0));
        if (y > 0) {
            EXPECT_EQ(At(0, y)->blockColor, colors[static_cast<size_t>(y - 1)][0] - '0');
        }
    }
    EXPECT_EQ(board->fallTotal, 0);
}

TEST_F(RefillTest, BlocksFallThroughAWallToTheCellBelowIt) {
    BuildHeld({"0", "g", "0"}, {"1", " ", "2"});
    ReleaseWave({{0, 2}});
    EXPECT_EQ(At(0, 1)->type, T(Type::Wall)) << "a pass-through cell keeps its place";
    EXPECT_EQ(At(0, 2)->blockColor, 1);
    // Two rows of offset, because the block came from row 0 past the wall in row 1.
    EXPECT_FLOAT_EQ(At(0, 2)->blockPosY(), 2 * board->blockOffsetY);
    EXPECT_EQ(At(0, 0)->status(), Status::Fall);
    EXPECT_EQ(board->fallTotal, 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(0, 2)->blockColor, 1);
}

TEST_F(RefillTest, ReleasedDoubleHinderBecomesAHinderAndNothingAboveMoves) {
    BuildHeld({"0", "d", "0"}, {"1", " ", "2"});
    ReleaseWave({{0, 1}});
    EXPECT_EQ(Dump(), (std::vector<std::string>{"1", "3", "2"}));
    EXPECT_FALSE(At(0, 1)->releaseFlag);
    EXPECT_EQ(At(0, 0)->status(), Status::Wait);
    EXPECT_EQ(board->fallTotal, 0);
}

TEST_F(RefillTest, FixedBlockStopsThePullAndLeavesAnEmptyCell) {
    BuildHeld({"060", "000", "000"}, {"031", "234", "012"});
    // The lock above the hole neither falls nor lets a new block past, so the wave ends with an
    // Empty cell in the middle and a fall count of zero.
    ReleaseWave({{1, 1}});
    EXPECT_EQ(Dump(), (std::vector<std::string>{"061", "2 4", "012"}));
    EXPECT_EQ(board->fallTotal, 0);
}

TEST_F(RefillTest, DiagonalSlidePrefersTheLowerLeftCellAndFollowsItsPath) {
    // The block of colour 3 in the top right corner has a free cell at (1,1), and below that both
    // (0,2) and (1,2) are free. It ends at (0,2), so the second step is diagonal too and (1,2)
    // stays empty.
    BuildHeld({"000", "0 0", "  0"}, {"123", "4 0", "  1"});
    Block* mover = At(2, 0);

    ASSERT_TRUE(board->Nadare(2, 0, mover));
    // Down-left twice: through the empty middle to the lower left corner.
    ASSERT_EQ(mover->nadareMoveList.size(), 2u);
    EXPECT_EQ(mover->nadareMoveList[0], At(1, 1)->transform().position());
    EXPECT_EQ(mover->nadareMoveList[1], At(0, 2)->transform().position());
    EXPECT_EQ(Dump(), (std::vector<std::string>{"12 ", "4 0", "3 1"}));
    EXPECT_EQ(At(0, 2)->status(), Status::Swap);
    // Slides are counted in swapTotal, not in fallTotal, so code that waits for the board has to
    // look at both.
    EXPECT_EQ(board->swapTotal, 1);

    // At 64 frames a second this is 12 whole frames, about 0.19 s, which is short of the 0.35 s
    // path.
    Step(static_cast<int>(0.2f / kFrame));
    EXPECT_EQ(At(0, 2)->status(), Status::Swap) << "two path points take 0.35 s";
    ASSERT_TRUE(Settle(64));
    EXPECT_EQ(At(0, 2)->blockPos(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(board->swapTotal, 0);
}

TEST_F(RefillTest, DiagonalSlideNeedsABlockThatFallsAndAnEmptyCellAtRest) {
    BuildHeld({"060", "0 0"}, {"131", "4 0"});
    // The refusals are tried one at a time and a changed status is put back afterwards, so the
    // last call, on the same layout, shows that nothing else stood in the way.
    EXPECT_FALSE(board->Nadare(1, 0, At(1, 0))) << "a lock does not slide";
    EXPECT_FALSE(board->Nadare(0, 1, At(0, 1))) << "nothing below the bottom row";
    At(1, 1)->SetStatus(Status::Fall);
    EXPECT_FALSE(board->Nadare(0, 0, At(0, 0))) << "the empty cell is not at rest";
    At(1, 1)->SetStatus(Status::Wait);
    At(1, 0)->SetStatus(Status::Fall);
    EXPECT_FALSE(board->Nadare(0, 0, At(0, 0))) << "something falls beside the target";
    At(1, 0)->SetStatus(Status::Wait);
    EXPECT_TRUE(board->Nadare(0, 0, At(0, 0)));
    EXPECT_EQ(Dump(), (std::vector<std::string>{" 61", "410"}));
}

TEST_F(RefillTest, NeededClearBlockArrivesAndLeavesAtTheBottom) {
    BuildHeld({"0", "0", "0"}, {"1", "2", "3"});
    // One clear block is still wanted, none is on the board and there is room for one, so the next
    // block made at the top is a clear block.
    board->clearBlockATotal = 1;
    board->clearBlockAExist = 0;
    board->clearBlockExistMax = 1;
    board->clearBlockExist = 0;

    ReleaseWave({{0, 2}});
    EXPECT_EQ(Dump(), (std::vector<std::string>{"a", "1", "2"}));
    EXPECT_EQ(board->clearBlockAExist, 1);
    EXPECT_EQ(board->clearBlockExist, 1);
    ASSERT_TRUE(Settle());

    // The wanted total is still 1, but the number on the board has reached its limit of 1, so no
    // further clear block is made.
    ReleaseWave({{0, 2}});
    EXPECT_EQ(Dump()[1], "a");
    EXPECT_EQ(board->clearBlockAExist, 1) << "no second clear block while the board holds its most";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->clearBlockATotal, 1) << "not on the bottom row yet";

    ReleaseWave({{0, 2}});
    // The cell already reads as clear here because content moves ahead of the drawing; the block
    // is taken off by its landing, during Settle.
    EXPECT_EQ(Dump()[2], "a");
    ASSERT_TRUE(Settle());
    // Landing on the bottom row it left, and its cell was refilled from above.
    EXPECT_EQ(board->clearBlockATotal, 0);
    EXPECT_EQ(board->clearBlockAExist, 0);
    for (const std::string& row : Dump()) EXPECT_NE(row, "a");
}

TEST_F(RefillTest, ClearBlockLeavesOverPassThroughCellsOnly) {
    BuildHeld({"a", "g", "0"}, {" ", " ", "1"});
    Block* food = At(0, 0);
    const int total = board->clearBlockATotal;
    food->ClearBlockTweenStart();
    EXPECT_EQ(board->clearBlockATotal, total) << "a plain block lies below";

    At(0, 2)->SetType(T(Type::Wall));
    food->ClearBlockTweenStart();
    EXPECT_EQ(board->clearBlockATotal, total - 1);
    EXPECT_NE(food->type, T(Type::Clear)) << "its cell was refilled";
    EXPECT_EQ(board->fallTotal, 1) << "only the new block falls";
}

TEST_F(RefillTest, TutorialColoursOfAColumnAreUsedInOrder) {
    BuildHeld({"00", "00"}, {"01", "23"});
    board->tutorialIndex = 0;
    // Two columns, three rows of queue: column 0 queues 3 then 1.
    board->tutorialNextColor = {3, 9, 1, 9, 9, 9};

    // The queue is stored row by row, so column 0 owns indexes 0, 2 and 4. Using its 3 moves the 1
    // from index 2 to index 0 and fills the end with 9, while column 1 stays as it was.
    ReleaseWave({{0, 1}});
    EXPECT_EQ(At(0, 0)->blockColor, 3);
    EXPECT_EQ(board->tutorialNextColor, (std::vector<int>{1, 9, 9, 9, 9, 9}));
    ASSERT_TRUE(Settle());

    ReleaseWave({{0, 1}});
    EXPECT_EQ(At(0, 0)->blockColor, 1);
    EXPECT_EQ(board->tutorialNextColor, (std::vector<int>{9, 9, 9, 9, 9, 9}));
    ASSERT_TRUE(Settle());

    ReleaseWave({{0, 1}, {1, 1}});
    EXPECT_EQ(board->tutorialNextColor, (std::vector<int>(6, 9))) << "nothing queued: random colours";
}

}  // namespace

// ---- The whole road, with the board's own step running.

class PlayedRefillTest : public RefillTest {};

TEST_F(PlayedRefillTest, SingleMatchClearsRefillsAndSettles) {
    // The bottom row 1112 holds the one run of three. Its last cell is no part of the run, so
    // column 3 keeps 0, 1, 3, 2 throughout.
    BuildLayout({"0000", "0000", "0000", "0000"}, {"0120", "1201", "2013", "1112"});
    ASSERT_TRUE(Settle());
    const int counted = board->colorReleaseCounts()[1];

    board->judgeFlag = true;  // as the end of a swap asks
    // Judge, release and refill happen inside this one frame, so the bottom row already shows the
    // colours 2, 0 and 1 from the row above.
    Step(1);
    EXPECT_EQ(Dump()[3], "2012") << "the row's three cells were refilled at once";
    ASSERT_TRUE(Settle());

    // The three columns moved down a row; the seeded generator drew the new top row.
    EXPECT_EQ(Dump(), (std::vector<std::string>{"4400", "0121", "1203", "2012"}));
    EXPECT_EQ(board->colorReleaseCounts()[1], counted + 3);
    EXPECT_EQ(board->comboCount, 0) << "one wave, then the turn end";
}

TEST_F(PlayedRefillTest, LockedCellIsFilledByTheLeftNeighbourSlidingInAtTheNextSweep) {
    BuildLayout({"060", "000", "000"}, {"031", "234", "012"});
    ASSERT_TRUE(Settle());

    At(1, 1)->ReleaseTweenStart();
    Step(1);
    EXPECT_EQ(Dump(), (std::vector<std::string>{"061", "2 4", "012"}));
    // Both the 0 at the left and the 1 at the right are diagonal to the hole; the 0 that turns up
    // in the middle shows which one went.
    Step(1);
    EXPECT_EQ(Dump(), (std::vector<std::string>{" 61", "204", "012"})) << "the left block slides first";
    ASSERT_TRUE(Settle());
    std::vector<std::string> rows = Dump();
    EXPECT_EQ(rows[0].substr(1), "61");
    EXPECT_NE(rows[0][0], ' ') << "the slide's own hole was refilled from above";
    EXPECT_EQ(rows[1], "204");
    EXPECT_EQ(rows[2], "012");
}
