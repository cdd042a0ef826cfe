// The harness the soak, the golden scenarios and the benchmarks stand on: its hash must see every
// part of the board state, its checks must find what they look for, its rest test and turns must
// be bounded and report what happened.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/puzzle/harness_fixture.h"

namespace {

using puzzletest::BoardTest;
using puzzletest::HarnessTest;
using puzzletest::Swap;
using Type = BlockManager::Type;

// No run; swapping (2,2) and (2,3) makes the run 333 at the left of row 2.
const std::vector<std::string> kOneMove = {"12341", "23412", "33143", "42314", "12341"};

// ---- The hash.

struct StateChange {
    const char* what;
    // Moves one part of the state by d (and back by −d).
    std::function<void(BlockManager&, Block&, int d)> change;
};

// Each change is made and taken back with no frame run in between, so the board's own step cannot
// move the hash; only the edited field can.
TEST_F(HarnessTest, HashSeesEveryPartOfTheBoardState) {
    ASSERT_TRUE(BuildFromGrid(kOneMove));
    // Sized before the base hash is taken, because the "released by colour" change writes index 3
    // and a resize afterwards could alter the state being compared.
    board->colorReleaseCounts().assign(5, 0);
    // Numbers move by d and return by −d. Flags have no such inverse, so each lambda maps the sign
    // to a value: with d > 0 the flag goes true and then false, with d < 0 false and then true.
    // The way back therefore has to match what the built cell starts with, or the second check
    // fails. The two positions move by 0.25, which is 16 steps of the 1/64 to which the state text
    // keeps them; a move below one step could go unseen.
    const std::vector<StateChange> changes = {
        {"kind", [](BlockManager&, Block& b, int d) { b.type += d; }},
        {"colour", [](BlockManager&, Block& b, int d) { b.blockColor += d; }},
        {"life", [](BlockManager&, Block& b, int d) { b.lifePoint += d; }},
        {"plate", [](BlockManager&, Block& b, int d) { b.plateLife += d; }},
        {"loop plate", [](BlockManager&, Block& b, int d) { b.loopPlateFlag = d > 0; }},
        {"one-axis lock", [](BlockManager&, Block& b, int d) { b.lock2FlagValue = d > 0; }},
        {"lock angle", [](BlockManager&, Block& b, int d) { b.lock2AngleTypeValue += d; }},
        {"reborn lock", [](BlockManager&, Block& b, int d) { b.rebornLockFlag = d > 0; }},
        {"reborn stage", [](BlockManager&, Block& b, int d) { b.rebornCount += d; }},
        {"fixed in place", [](BlockManager&, Block& b, int d) { b.fallFlagCustom = d < 0; }},
        {"cannot be swapped", [](BlockManager&, Block& b, int d) { b.swapPossibleCustom = d < 0; }},
        {"status",
         [](BlockManager&, Block& b, int d) { b.statusValue = d > 0 ? BlockStatus::Fall : BlockStatus::Wait; }},
        {"released", [](BlockManager&, Block& b, int d) { b.releaseFlag = d > 0; }},
        {"kind after release", [](BlockManager&, Block& b, int d) { b.changeType += d; }},
        {"pending kind", [](BlockManager&, Block& b, int d) { b.changeTypeTemp += d; }},
        {"countdown", [](BlockManager&, Block& b, int d) { b.timeBombCount += d; }},
        {"colour seed", [](BlockManager&, Block& b, int d) { b.colorFlower += d; }},
        {"cell position", [](BlockManager&, Block& b, int d) { b.transform().localPosition.x += 0.25f * d; }},
        {"picture offset", [](BlockManager&, Block& b, int d) { b.blockPosValue.y += 0.25f * d; }},
        {"another cell", [](BlockManager& m, Block&, int d) { m.blocks(4, 4)->blockColor += d; }},
        {"fallTotal", [](BlockManager& m, Block&, int d) { m.fallTotal += d; }},
        {"swapTotal", [](BlockManager& m, Block&, int d) { m.swapTotal += d; }},
        {"releaseTotal", [](BlockManager& m, Block&, int d) { m.releaseTotal += d; }},
        {"releaseFinish", [](BlockManager& m, Block&, int d) { m.releaseFinish += d; }},
        {"releaseScore", [](BlockManager& m, Block&, int d) { m.releaseScore += d; }},
        {"comboCount", [](BlockManager& m, Block&, int d) { m.comboCount += d; }},
        {"judge wanted", [](BlockManager& m, Block&, int d) { m.judgeFlag = d > 0; }},
        {"plates", [](BlockManager& m, Block&, int d) { m.plateTotal += d; }},
        {"enemies", [](BlockManager& m, Block&, int d) { m.enemyTotal += d; }},
        {"flowers", [](BlockManager& m, Block&, int d) { m.flowerCurrent += d; }},
        {"ribbons", [](BlockManager& m, Block&, int d) { m.ribbonTotal += d; }},
        {"loop plates", [](BlockManager& m, Block&, int d) { m.loopPlateTotal += d; }},
        {"dog food to come", [](BlockManager& m, Block&, int d) { m.clearBlockBTotal += d; }},
        {"dog food on the board", [](BlockManager& m, Block&, int d) { m.clearBlockExist += d; }},
        {"released by colour", [](BlockManager& m, Block&, int d) { m.colorReleaseCounts()[3] += d; }},
    };
    const uint64_t base = Hash();
    // The cell at x 1, y 2 takes the block changes. The "another cell" entry edits (4,4) instead,
    // so a hash that covered a single cell would not pass.
    Block& cell = *At(1, 2);
    for (const StateChange& c : changes) {
        c.change(*board, cell, 1);
        EXPECT_NE(Hash(), base) << c.what;
        c.change(*board, cell, -1);
        // The return to base also keeps the entries independent: a change left behind would make
        // the next entry differ from base whether or not the hash sees it.
        EXPECT_EQ(Hash(), base) << c.what << " put back";
    }
    // Comes last because it is not undone, so base no longer describes the state after it.
    score.score += 20;
    EXPECT_NE(Hash(), base) << "score";
}

// ---- The invariant checks.

TEST_F(HarnessTest, RunChecksFindRowAndColumnRunsOfCellsThatTakePart) {
    struct Case {
        const char* what;
        std::vector<std::string> grid;
        // Edits the grid after it is laid, for what colour digits cannot express; null when the
        // digits are enough.
        std::function<void(BlockManager&)> prepare;
        // The exact lines expected, with the start of the run given as (x,y).
        std::vector<std::string> runs;
    };
    // "21111" holds two overlapping threes, from x 1 and from x 2, yet must give one line of
    // length 4. The wall case reuses the row-of-three grid and changes the kind of the middle 1,
    // which leaves single 1s on both sides of it.
    const std::vector<Case> cases = {
        {"none", kOneMove, nullptr, {}},
        {"a row of three", {"1112", "2301", "2012"}, nullptr, {"row run of 3 of colour 1 from (0,0)"}},
        {"a row of four, counted once", {"21111", "23012", "30123"}, nullptr, {"row run of 4 of colour 1 from (1,0)"}},
        {"a column", {"1234", "1342", "1423"}, nullptr, {"column run of 3 of colour 1 from (0,0)"}},
        {"a wall splits the row",
         {"1112", "2301", "2012"},
         [](BlockManager& m) { m.blocks(0, 1)->SetType(static_cast<int>(Type::Wall)); },
         {}},
    };
    for (const Case& c : cases) {
        MakeGrid(c.grid);
        if (c.prepare) c.prepare(*board);
        EXPECT_EQ(puzzletest::RunsOnBoard(*board), c.runs) << c.what;
    }
}

TEST_F(HarnessTest, CellAndCounterChecksFindWhatIsBroken) {
    MakeGrid(kOneMove);
    EXPECT_EQ(puzzletest::CellViolations(*board), std::vector<std::string>{});
    EXPECT_EQ(puzzletest::CounterViolations(*board), std::vector<std::string>{});

    // Keeps hold of the block while its cell is emptied and then filled with another, so that the
    // same block can go back in.
    engine::Ref<Block> kept = board->blocks(1, 3);
    board->blocks(1, 3) = nullptr;
    EXPECT_EQ(puzzletest::CellViolations(*board), std::vector<std::string>{"(3,1) holds no block"});
    // blocks takes the row first, so this puts the block of (2,1) into (3,1) as well. One edit
    // breaks two rules: the block sits in two cells, and its index disagrees with the second. The
    // scan meets (2,1) first, so (3,1) is the cell reported.
    board->blocks(1, 3) = board->blocks(1, 2);
    EXPECT_EQ(puzzletest::CellViolations(*board), (std::vector<std::string>{"(3,1) holds a block another cell holds",
                                                                            "(3,1) holds the block indexed (2,1)"}));
    board->blocks(1, 3) = kept;
    // Only the row index is wrong here, so the check has to compare both coordinates: 3 agrees, 0
    // against 1 does not.
    kept->indexY = 0;
    EXPECT_EQ(puzzletest::CellViolations(*board), std::vector<std::string>{"(3,1) holds the block indexed (3,0)"});
    kept->indexY = 1;

    // Three different values, so a line that paired a counter's name with another's number would
    // show.
    board->fallTotal = -1;
    board->swapTotal = -2;
    board->releaseTotal = -3;
    EXPECT_EQ(puzzletest::CounterViolations(*board),
              (std::vector<std::string>{"fallTotal = -1", "swapTotal = -2", "releaseTotal = -3"}));
    board->fallTotal = board->swapTotal = board->releaseTotal = 0;
}

TEST_F(HarnessTest, MarkCheckFindsWaveMarksLeftOnTheBoard) {
    MakeGrid(kOneMove);
    EXPECT_EQ(puzzletest::MarkViolations(*board), std::vector<std::string>{});
    // The marks sit in rows 0, 3 and 4, one kind to a cell, and the lines are expected in that
    // order from the top.
    At(1, 0)->nineBombFlag = true;
    At(2, 3)->bombReleaseFlag = true;
    At(4, 4)->specialTypeChange = true;
    EXPECT_EQ(puzzletest::MarkViolations(*board),
              (std::vector<std::string>{"(1,0) keeps nineBombFlag", "(2,3) keeps bombReleaseFlag",
                                        "(4,4) keeps specialTypeChange"}));
}

TEST_F(HarnessTest, SpecialPairsAreThePairsThatSetOffACombination) {
    MakeGrid(kOneMove);
    struct Case {
        Type a, b;
        bool special;
    };
    // Being special is not enough: a line with a plain block, or a bomb with a cross, sets off
    // nothing. The mixed pairs appear in both orders because either side may be the one that lists
    // the other.
    const Case cases[] = {
        {Type::Bomb, Type::Bomb, true},
        {Type::LineXRelease, Type::LineYRelease, true},
        {Type::Bomb, Type::LineYRelease, true},
        {Type::LineXRelease, Type::Bomb, true},  // the bomb lists the line
        {Type::SameColorRelease, Type::Normal, true},
        {Type::Normal, Type::SameColorRelease, true},
        {Type::SameColorRelease, Type::SameColorRelease, true},
        {Type::Slow, Type::Normal, true},
        {Type::Normal, Type::Normal, false},
        {Type::LineXRelease, Type::Normal, false},
        {Type::Bomb, Type::CrossRelease, false},
    };
    for (const Case& c : cases) {
        // Both cells are set on every pass, so no kind from the case before stays in the pair.
        At(0, 0)->SetType(static_cast<int>(c.a));
        At(1, 0)->SetType(static_cast<int>(c.b));
        EXPECT_EQ(puzzletest::SpecialPair(*board, Swap{0, 0, 1, 0}), c.special)
            << BlockManager::TypeNames().Name(c.a) << " with " << BlockManager::TypeNames().Name(c.b);
    }
    // The board is 5 wide, so the partner would be at x 5; the answer must be false without
    // reading that cell.
    EXPECT_FALSE(puzzletest::SpecialPair(*board, Swap{4, 0, 1, 0})) << "a pair off the board";
}

// A fixture without the harness's own watchdog check, to write such lines on purpose.
class WatchdogLineTest : public BoardTest {};

TEST_F(WatchdogLineTest, OnlyTheBoardsErrorLinesCount) {
    engine::Log::Error("fallTotal = -1");
    engine::Log::Error("releaseWaitTime > 3");
    engine::Log::Error("refill did not settle at 2,3");
    // The wording would count at error level, so the level alone keeps it out; the next line is
    // the reverse, an error whose text does not match.
    engine::Log::Warning("swapTotal = -1");              // not an error line
    engine::Log::Error("stage 1: unknown layout code");  // the build's, not a watchdog's
    EXPECT_EQ(puzzletest::WatchdogLines(log),
              (std::vector<std::string>{"fallTotal = -1", "releaseWaitTime > 3", "refill did not settle at 2,3"}));
}

// ---- Rest, turns.

TEST_F(HarnessTest, WaitForRestStopsAtItsBound) {
    ASSERT_TRUE(BuildFromGrid(kOneMove));
    // The rest test comes before the first frame, so a still board costs 0 frames, which stays
    // distinct from the −1 of a bound that was hit.
    EXPECT_EQ(puzzletest::RunUntilSettled(eng(), *board, 10, puzzletest::kFrame), 0) << "at rest already";
    board->stopFlag = true;  // the board's own step (and its watchdog) stays out of it
    board->fallTotal = 1;    // a fall that never lands
    const auto frame = engine::Time::frameCount();
    EXPECT_EQ(puzzletest::RunUntilSettled(eng(), *board, 10, puzzletest::kFrame), -1);
    // Exactly the bound: the wait neither gives up early nor runs one frame more.
    EXPECT_EQ(engine::Time::frameCount() - frame, 10u);
    board->fallTotal = 0;
    board->stopFlag = false;
}

TEST_F(HarnessTest, LegalSwapIsPlayedToRestAndScoredARefusedOneChangesNothing) {
    ASSERT_TRUE(BuildFromGrid(kOneMove));
    // Each makes a run of three (worked out by hand), in scan order: rows from the top, the
    // right-hand neighbour before the one below.
    const std::vector<Swap> legal = {{1, 0, 1, 0}, {2, 1, 1, 0}, {1, 2, 1, 0}, {2, 2, 1, 0},
                                     {2, 2, 0, 1}, {1, 3, 1, 0}, {3, 3, 1, 0}};
    // The order is compared too. The first entry, for example, exchanges the 2 and 3 at the top of
    // columns 1 and 2, and column 1 then starts 3, 3, 3.
    EXPECT_EQ(puzzletest::LegalSwaps(*board), legal);

    const uint64_t before = Hash();
    // Exchanging the 1 and 2 in the top left corner lines up no three, so the board must bounce
    // the pair back.
    const puzzletest::TurnResult refused = Play({0, 0, 1, 0});
    EXPECT_FALSE(refused.accepted);
    EXPECT_TRUE(refused.settled);
    EXPECT_GT(refused.frames, 1) << "the bounce takes frames";
    EXPECT_EQ(refused.waves, 0);
    // The hash takes in the score as well, so this also shows that the refused swap earned
    // nothing.
    EXPECT_EQ(Hash(), before) << "back as it was\n" << State();

    const puzzletest::TurnResult played = Play({2, 2, 0, 1});
    // The 3 from (2,3) moves up and row 2 becomes 33343. The new blocks may form further runs, so
    // waves and score below are checked as lower bounds.
    EXPECT_TRUE(played.accepted);
    EXPECT_TRUE(played.settled);
    EXPECT_GE(played.waves, 1);
    // The keeper's total can equal this one turn's count only because the refused swap before it
    // added no wave.
    EXPECT_EQ(played.waves, score.waves);
    EXPECT_GE(score.score, 60) << "three plain blocks in the first wave";
    EXPECT_TRUE(puzzletest::AtRest(*board));
    // (0,2) was part of the run, so the block there now must not carry the released mark.
    EXPECT_EQ(At(0, 2)->releaseFlag, false);
}

TEST_F(HarnessTest, DragPlaysTheSameTurnAsASecondTap) {
    ASSERT_TRUE(BuildFromGrid(kOneMove));
    UseCamera();
    // The same pair as the swap {2, 2, 0, 1} of the test above, taken from the lower cell and
    // dragged upwards.
    const puzzletest::TurnResult r = Drag({2, 3, 0, -1});
    EXPECT_TRUE(r.accepted);
    EXPECT_TRUE(r.settled);
    EXPECT_GE(r.waves, 1);
    // Checked after the turn has settled: the block caught is the one at (2,3), where the drag
    // began, and its partner the one at (2,2).
    EXPECT_EQ(board->catchBlockPrev.get(), At(2, 3));
    EXPECT_EQ(board->swapBlockPrev.get(), At(2, 2));
}

}  // namespace
