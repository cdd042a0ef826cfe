// Conveyors, black holes, lock doors, keys and flowers: registration from the layout, the turn-end
// shifts and swallows, the doors' merge, locks and opening, key recycling and the result switch.
#include <string>
#include <utility>
#include <vector>

#include "foundation/ui/BreathMoveColor.h"
#include "stage/BlackHole.h"
#include "stage/LockDoor.h"
#include "tests/puzzle/harness_fixture.h"

namespace {

using Type = BlockManager::Type;
using puzzletest::HarnessTest;
using puzzletest::Swap;

// Exercises the board's gimmicks on small layouts, with Grid supplying the codes and Dead the
// colours for BuildLayout. Most tests then set a request flag such as lineFlag or blackHoleFlag,
// call the matching move directly and look at the cells. Checks made straight after the call see
// the new contents while the animations are still running, with swapTotal and blackHoleAnimeNum
// above zero. Settle then brings the board to rest, where those counts must be back at zero.
constexpr int Kind(Type t) { return static_cast<int>(t); }

// A w x h grid of "0" with the given codes placed: {x, y, code}.
struct Code {
    int x;
    int y;
    const char* code;
};
// Cells are kept as strings until the end because a code such as "←" takes several bytes in UTF-8;
// writing into a joined row by index would hit the wrong place. A later code for the same cell
// replaces an earlier one, and coordinates outside w x h are not checked.
std::vector<std::string> Grid(int w, int h, const std::vector<Code>& codes) {
    std::vector<std::vector<std::string>> cells(static_cast<size_t>(h),
                                                std::vector<std::string>(static_cast<size_t>(w), "0"));
    for (const Code& c : codes) cells[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)] = c.code;
    std::vector<std::string> rows;
    for (const auto& row : cells) {
        std::string r;
        for (const std::string& cell : row) r += cell;
        rows.push_back(r);
    }
    return rows;
}

// Colours without a run or a move of their own, any size up to 9 x 11.
std::vector<std::string> Dead(int w, int h) {
    // The colour works out as (x + 2y) % 5, so in a row or a column the same colour comes back
    // only after five cells. Column 0, for example, reads 0, 2, 4, 1, 3. A swap moves a block by
    // one cell, which cannot bring three equal ones together.
    static const char* pattern[] = {"01234", "23401", "40123", "12340", "34012"};
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
        std::string r;
        for (int x = 0; x < w; ++x) r += pattern[y % 5][x % 5];
        rows.push_back(r);
    }
    return rows;
}

class GimmickTest : public HarnessTest {
protected:
    // The result is indexed row first: before[1][2] is the colour of the cell At(2, 1).
    std::vector<std::vector<int>> Colours() {
        std::vector<std::vector<int>> out(static_cast<size_t>(board->blockTotalY));
        for (int y = 0; y < board->blockTotalY; ++y)
            for (int x = 0; x < board->blockTotalX; ++x) out[static_cast<size_t>(y)].push_back(At(x, y)->blockColor);
        return out;
    }
    int Count(Type t) {
        int n = 0;
        for (const engine::Ref<Block>& b : board->blocks) n += b->type == Kind(t);
        return n;
    }
};

// ---- Registration.

struct RegistrationCase {
    const char* name;
    std::vector<Code> codes;
    // Expected length of lineBlockList, which holds rows and columns together.
    size_t lines;
    size_t rings;
};

class ConveyorRegistrationTest : public GimmickTest, public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(ConveyorRegistrationTest, TheFirstRegisteredConveyorWins) {
    const RegistrationCase& c = GetParam();
    BuildLayout(Grid(7, 7, c.codes), Dead(7, 7));
    EXPECT_EQ(board->lineBlockList.size(), c.lines);
    EXPECT_EQ(board->squareBlockList.size(), c.rings);
}

// A ring here covers the 3 x 3 cells around its code. The one at (4,4) reaches up to row 3, the
// one at (3,5) reaches left to column 2, and the rings at (2,2) and (4,4) share the cell (3,3), so
// in each case the later one is refused. Rings at (2,2) and (5,2) cover columns 1 to 3 and 4 to 6
// and both stay. A row and a column may cross, as the last case shows with two lines meeting at
// (2,3).
INSTANTIATE_TEST_SUITE_P(Layouts, ConveyorRegistrationTest,
                         ::testing::Values(RegistrationCase{"RowTwice", {{0, 3, "←"}, {4, 3, "→"}}, 1, 0},
                                           RegistrationCase{"RowThenRingAcross", {{0, 3, "←"}, {4, 4, "■"}}, 1, 0},
                                           RegistrationCase{"ColumnThenRingBeside", {{2, 0, "↑"}, {3, 5, "■"}}, 1, 0},
                                           RegistrationCase{"RingsTooClose", {{2, 2, "■"}, {4, 4, "■"}}, 0, 1},
                                           RegistrationCase{"RingsApart", {{2, 2, "■"}, {5, 2, "□"}}, 0, 2},
                                           RegistrationCase{"RowAndColumn", {{0, 3, "←"}, {2, 0, "↓"}}, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Moves.

TEST_F(GimmickTest, ARowMovingLeftPassesOverAWallAndWrapsTheFirstContent) {
    // The wall at x = 2 leaves the contents 0, 1, 2, 3 in columns 0, 1, 3 and 4. Moving left,
    // column 1 takes its content from column 3 across the wall, and the 0 from the first column
    // wraps to the last.
    BuildLayout({"←0g00", "00000"}, {"01 23", "23401"});
    ASSERT_EQ(board->lineBlockList.size(), 1u);
    // LineMove acts on this request and clears it when it has moved the belts. Setting it by hand
    // stands in for the player's swap.
    board->lineFlag = true;
    board->LineMove();
    EXPECT_FALSE(board->lineFlag);
    EXPECT_EQ(At(0, 0)->blockColor, 1);
    EXPECT_EQ(At(1, 0)->blockColor, 2);
    EXPECT_EQ(At(2, 0)->type, Kind(Type::Wall));
    EXPECT_EQ(At(3, 0)->blockColor, 3);
    EXPECT_EQ(At(4, 0)->blockColor, 0);
    EXPECT_EQ(board->swapTotal, 4) << "each moved content slides";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->swapTotal, 0);
}

TEST_F(GimmickTest, AClockwiseRingMovesTopRightAndLeftUp) {
    BuildLayout(Grid(5, 5, {{2, 2, "■"}}), Dead(5, 5));
    const auto before = Colours();
    board->lineFlag = true;
    board->LineMove();
    EXPECT_EQ(At(3, 1)->blockColor, before[1][2]) << "(2,1)'s content goes to (3,1)";
    EXPECT_EQ(At(1, 1)->blockColor, before[2][1]) << "(1,2)'s content goes to (1,1)";
    EXPECT_EQ(At(2, 2)->blockColor, before[2][2]) << "the centre stays";
    EXPECT_TRUE(At(2, 1)->lineFlag());
    EXPECT_FALSE(At(2, 2)->lineFlag());
    ASSERT_TRUE(Settle());
}

TEST_F(GimmickTest, ARingPartlyOffTheBoardMovesOnlyItsCellsOnTheBoard) {
    // This code makes a wider ring, two cells out from its centre. Around (1,1) it would span -1
    // to 3 both ways, so what lies on the board is row 3 and column 3, seven cells in all.
    BuildLayout(Grid(5, 5, {{1, 1, "◆"}}), Dead(5, 5));
    auto expected = Colours();
    const auto before = expected;
    // The ring's cells on the board, in the order the move collects them.
    const std::vector<std::pair<int, int>> ring = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}};
    for (size_t i = 0; i < ring.size(); ++i) {
        const auto [x, y] = ring[i];
        // Each cell takes the content of the next one in the list, and the modulo closes the loop
        // over the gap: (3,0), the last, receives what was in (0,3).
        const auto [fx, fy] = ring[(i + 1) % ring.size()];
        expected[static_cast<size_t>(y)][static_cast<size_t>(x)] =
            before[static_cast<size_t>(fy)][static_cast<size_t>(fx)];
    }
    board->lineFlag = true;
    board->LineMove();
    EXPECT_EQ(Colours(), expected);
    ASSERT_TRUE(Settle());
}

TEST_F(GimmickTest, OnlyAPlayerSwapMovesConveyors) {
    BuildLayout(Grid(5, 5, {{0, 1, "←"}}), Dead(5, 5));
    const auto before = Colours();
    // A turn end that cascades or enemies began: no player swap.
    board->comboCount = 1;
    // lineFlag has not been set at this point, so the turn end runs through without moving the
    // belt.
    board->UpdateCombo();
    EXPECT_EQ(Colours(), before);
    // A player swap whose combo changed kinds.
    board->lineFlag = true;
    // With changeFlag up the move is put off and the request is kept, in contrast to a completed
    // move, which clears it.
    board->changeFlag = true;
    board->LineMove();
    EXPECT_EQ(Colours(), before);
    EXPECT_TRUE(board->lineFlag) << "kept for the turn end that may move";
    board->changeFlag = false;
}

TEST_F(GimmickTest, RowArrowsPointAlongTheMoveAndTheLeadingEndHasNone) {
    BuildLayout(Grid(5, 3, {{0, 1, "←"}}), Dead(5, 3));
    // On a belt moving left the content of the first cell wraps to the far end, so there is no
    // neighbour for an arrow to point at.
    EXPECT_FALSE(Shown(At(0, 1)->lineXSprite)) << "the leading end";
    for (int x = 1; x < 5; ++x) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(Shown(At(x, 1)->lineXSprite));
        EXPECT_LT(At(x, 1)->lineXSprite->transform().localScale.x, 0) << "reversed: it points left";
        EXPECT_TRUE(At(x, 1)->lineFlag());
    }
    EXPECT_FALSE(At(0, 0)->lineFlag());
}

TEST_F(GimmickTest, ColumnArrowsPointAlongTheMoveAndTheLeadingEndHasNone) {
    BuildLayout(Grid(5, 4, {{1, 0, "↓"}, {3, 0, "↑"}}), Dead(5, 4));
    for (int y = 0; y < 4; ++y) {
        SCOPED_TRACE(y);
        const Block* down = At(1, y);
        const Block* up = At(3, y);
        EXPECT_EQ(Shown(down->lineYSprite), y != 3) << "the last row leads a column moving down";
        EXPECT_EQ(Shown(up->lineYSprite), y != 0) << "the first row leads a column moving up";
        // The leading cell shows no arrow, so its direction is not checked. Column arrows carry
        // their direction in localScale.x as well: negative is down, positive is up.
        if (y != 3) {
            EXPECT_LT(down->lineYSprite->transform().localScale.x, 0) << "reversed: it points down";
        }
        if (y != 0) {
            EXPECT_GT(up->lineYSprite->transform().localScale.x, 0);
        }
    }
}

TEST_F(GimmickTest, RingArrowsFollowTheTurn) {
    BuildLayout(Grid(7, 7, {{2, 2, "■"}, {5, 5, "□"}}), Dead(7, 7));
    // The rings cover rows and columns 1 to 3 and 4 to 6. They share no cell, so neither is
    // refused and both turning directions can be checked on one board.
    ASSERT_EQ(board->squareBlockList.size(), 2u);
    // Clockwise around (2,2): the top-left corner's content goes right, the top-right's down.
    EXPECT_TRUE(At(1, 1)->lineXFlag);
    // A corner shows the arrow of the side its content leaves by: lineXSprite for a step along the
    // row, lineYSprite for one along the column. The sign gives the way, with a positive x scale
    // for right and a negative one for left or down.
    EXPECT_GT(At(1, 1)->lineXSprite->transform().localScale.x, 0);
    EXPECT_TRUE(At(3, 1)->lineYFlag);
    EXPECT_LT(At(3, 1)->lineYSprite->transform().localScale.x, 0);
    EXPECT_EQ(At(1, 1)->lineSprite->spriteName(), "block_32_1");
    EXPECT_EQ(At(1, 1)->lineXSprite->spriteName(), "direction_2");
    // Counter-clockwise around (5,5): the top-left corner's content goes down, the top-right's left.
    EXPECT_TRUE(At(4, 4)->lineYFlag);
    EXPECT_LT(At(4, 4)->lineYSprite->transform().localScale.x, 0);
    EXPECT_TRUE(At(6, 4)->lineXFlag);
    EXPECT_LT(At(6, 4)->lineXSprite->transform().localScale.x, 0);
}

TEST_F(GimmickTest, AnArrowShownAgainPulsesInPhaseWithTheFirst) {
    {
        engine::BuildScope build;
        // The pulse is put on the template block's arrow before the layout is built, since the
        // checks below expect to find it on the arrows of the board's own cells.
        board->blockBase->lineXSprite->gameObject()->AddComponent<BreathMoveColor>();
    }
    BuildLayout(Grid(5, 3, {{0, 1, "→"}}), Dead(5, 3));
    ASSERT_NE(board->lineMoveColor.get(), nullptr);
    EXPECT_EQ(board->lineMoveColor.get(), At(0, 1)->lineXSprite->gameObject()->GetComponent<BreathMoveColor>())
        << "the first shown arrow's pulse";
    Block* cell = At(2, 1);
    cell->SetType(Kind(Type::Wall));
    EXPECT_FALSE(Shown(cell->lineXSprite)) << "a wall does not ride";
    // A value set by hand marks the phase of the leading pulse. When the cell turns from a wall
    // back into a plain block, its arrow has to pick up 1.25 rather than start over.
    board->lineMoveColor->animationCurve = 1.25f;
    cell->SetType(Kind(Type::Normal));
    ASSERT_TRUE(Shown(cell->lineXSprite));
    EXPECT_FLOAT_EQ(cell->lineXSprite->gameObject()->GetComponent<BreathMoveColor>()->animationCurve, 1.25f);
}

// ---- Black holes.

TEST_F(GimmickTest, AHoleAtTheWallIsPushedBackAndTurnsRound) {
    BuildLayout(Grid(5, 5, {}), Dead(5, 5));
    // Half of this size is the radius of 20 that the collision calls are given and that the
    // wandering loop takes off the wall distances.
    board->blackHoleSpriteBase->sprite->SetDimensions(40, 40);
    board->SetBlackHole(1, Type::Normal, "block_33_1");
    ASSERT_EQ(board->blackHoleList.size(), 1u);
    BlackHole* hole = board->blackHoleList[0].get();
    // For a radius of 20 the hole's centre may go no further than 220, so 230 is 10 too far. The
    // check puts the hole back on the limit and reverses its speed from 12 to -12; setting it back
    // without the reversal would drive it into the wall again.
    hole->transform().localPosition.x = 230;
    hole->move.x = 12;
    EXPECT_TRUE(board->CheckCollisionWallX(hole->gameObject(), 20));
    EXPECT_FLOAT_EQ(hole->transform().localPosition.x, 220);
    EXPECT_FLOAT_EQ(hole->move.x, -12);
    hole->transform().localPosition.y = -100;
    EXPECT_FALSE(board->CheckCollisionWallY(hole->gameObject(), 20));
    // Wandering many frames keeps it inside the walls.
    for (int i = 0; i < 600; ++i) {
        Step(1);
        ASSERT_LE(std::abs(hole->transform().localPosition.x), BlockManager::WallX - 20);
        ASSERT_LE(std::abs(hole->transform().localPosition.y), BlockManager::WallY - 20);
    }
}

TEST_F(GimmickTest, TheHolesDrawFromTheLooksStreamOnly) {
    BuildLayout(Grid(5, 5, {}), Dead(5, 5));
    // This is a copy of the generator's state, not a reference. Any draw from the rule stream
    // during placement or wandering would put the two out of step, and the comparison of their
    // next numbers would fail.
    engine::RandomSource rules = engine::Random::source();
    board->SetBlackHole(3, Type::Normal, "block_33_1");
    for (int i = 0; i < 30; ++i) board->UpdateBlackHole();
    EXPECT_EQ(engine::Random::source().NextU32(), rules.NextU32())
        << "placement and wandering leave the rule stream alone";
}

TEST_F(GimmickTest, AHinderHoleTakesNoLock) {
    BuildLayout(Grid(5, 5, {{0, 0, "6"}, {1, 0, "6"}, {2, 0, "6"}, {3, 0, "6"}, {4, 0, "6"}}), Dead(5, 5));
    // Only the locks are candidates: the others are mid-swallow already or not waiting.
    for (int y = 1; y < 5; ++y)
        for (int x = 0; x < 5; ++x) At(x, y)->releasePossibleStop = true;
    board->SetBlackHole(1, Type::Hinder, "block_33_4");
    board->blackHoleFlag = true;
    board->BlackHoleMove();
    EXPECT_EQ(board->blackHoleAnimeNum, 0);
    EXPECT_EQ(board->swapTotal, 0);
    // The request is used up even though no block could be taken, so it does not linger into a
    // later turn.
    EXPECT_FALSE(board->blackHoleFlag);
}

TEST_F(GimmickTest, ANormalHoleRecoloursALockThatStaysALock) {
    std::vector<Code> locks;
    // With a lock in each of the 25 cells, whichever block the hole picks is a lock, and the test
    // does not depend on the random choice.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) locks.push_back({x, y, "6"});
    BuildLayout(Grid(5, 5, locks), Dead(5, 5));
    ASSERT_EQ(Count(Type::Lock), 25);
    board->SetBlackHole(1, Type::Normal, "block_33_1");
    board->blackHoleFlag = true;
    board->BlackHoleMove();
    EXPECT_EQ(board->blackHoleAnimeNum, 1);
    EXPECT_EQ(board->swapTotal, 1);
    Block* taken = nullptr;
    for (const engine::Ref<Block>& b : board->blocks)
        if (b->blackHoleAnimeFlag) taken = b.get();
    // The block is found by its flag because the choice is random. The pointer stays good for the
    // checks after Settle, as the swallow changes the block's kind in place.
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(puzzletest::AtRest(*board)) << "the swallow holds the board";
    Step(34);  // the hole's move onto the block, 0.5 s, and a frame
    const engine::Vector3 holeAt = board->blackHoleList[0]->transform().position();
    EXPECT_NEAR(holeAt.x, taken->transform().position().x, 1e-3);
    EXPECT_NEAR(holeAt.y, taken->transform().position().y, 1e-3);
    EXPECT_TRUE(taken->blackHoleAnimeFlag) << "the chain takes 1.5 s";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(taken->type, Kind(Type::Lock));
    EXPECT_FALSE(taken->blackHoleAnimeFlag);
    EXPECT_EQ(board->swapTotal, 0);
    EXPECT_EQ(board->blackHoleAnimeNum, 0);
    // The swallow animates moveObject, so its scale must be back at the stored default, or the
    // block would stay shrunken on a board at rest.
    EXPECT_EQ(taken->moveObject->transform().localScale, taken->defaultScaleMoveObject);
}

TEST_F(GimmickTest, AHoleTurnsWhatItSwallowsIntoItsKind) {
    BuildLayout(Grid(5, 5, {{0, 0, "⑧"}}), Dead(5, 5));
    ASSERT_EQ(board->blackHoleNum, 2) << "the code's number of holes";
    EXPECT_EQ(At(0, 0)->type, Kind(Type::Normal)) << "the code's cell stays a plain block";
    board->blackHoleFlag = true;
    board->BlackHoleMove();
    // Each of the two holes takes a block of its own; if both picked the same one, the count of
    // bombs at the end would be 1.
    EXPECT_EQ(board->blackHoleAnimeNum, 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(Type::RestTouchTimeBomb5), 2);
}

TEST_F(GimmickTest, WithoutTemplatesThereIsNoHoleAndNoDoor) {
    // Both templates have to be gone before BuildLayout, because holes and doors are made while
    // the layout is read. The build must go on without them: it logs an error for each and leaves
    // the door's cells usable.
    board->blackHoleSpriteBase = nullptr;
    board->lockDoorBase = nullptr;
    BuildLayout(Grid(5, 5, {{0, 0, "①"}, {2, 2, "し"}}), Dead(5, 5));
    EXPECT_EQ(board->blackHoleNum, 0);
    EXPECT_TRUE(board->blackHoleList.empty());
    EXPECT_TRUE(board->lockDoorList.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "blackHoleSpriteBase"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lockDoorBase"));
    EXPECT_TRUE(At(2, 2)->catchForgive);
}

// ---- Doors.

TEST_F(GimmickTest, DoorsTouchingAtACornerMergeAndOneKeyOpensBoth) {
    BuildLayout(Grid(6, 6, {{0, 0, "し"}, {1, 1, "扉"}, {1, 2, "鍵"}, {2, 2, "し"}, {3, 3, "扉"}}), Dead(6, 6));
    ASSERT_EQ(board->lockDoorList.size(), 1u);
    const LockDoor* door = board->lockDoorList[0].get();
    EXPECT_EQ(door->gameObject()->name, "LockDoor_Key_0_0_0");
    EXPECT_EQ(door->doorBlockList.size(), 2u);
    // Each door covers 2 x 2 cells, from (0,0) to (1,1) and from (2,2) to (3,3). Of these 8 cells
    // the two door blocks are listed separately, which leaves 6.
    EXPECT_EQ(door->effectBlockList.size(), 6u);
    for (Block* covered : {At(0, 0), At(3, 2), At(2, 3)}) {
        EXPECT_FALSE(covered->catchForgive);
        EXPECT_FALSE(covered->swapPossibleCustom);
        EXPECT_FALSE(covered->fallFlagCustom);
        EXPECT_TRUE(covered->releasePossibleStop);
        EXPECT_TRUE(covered->sameCheckFlagStop);
    }
    EXPECT_TRUE(At(1, 1)->lockDoorFlag);
    EXPECT_TRUE(At(4, 4)->catchForgive);

    // The key at (1,2) moves up onto the door block at (1,1). That block belongs to the first
    // door, yet the cells of the second must open with it.
    const puzzletest::TurnResult r = Play(Swap{1, 2, 0, -1});
    ASSERT_TRUE(r.accepted);
    ASSERT_TRUE(r.settled);
    EXPECT_TRUE(board->lockDoorList.empty());
    EXPECT_TRUE(board->doorBlockAll.empty());
    for (Block* covered : {At(0, 0), At(3, 2), At(2, 3)}) {
        EXPECT_TRUE(covered->catchForgive);
        EXPECT_FALSE(covered->releasePossibleStop);
        EXPECT_FALSE(covered->sameCheckFlagStop);
    }
    EXPECT_EQ(Count(Type::LockDoor), 0) << "both door cells were released";
    EXPECT_EQ(Count(Type::LockDoorKey), 0) << "the key is spent";
}

TEST_F(GimmickTest, ADoorCellOfTwoMergedDoorsIsCountedOnceAndReleased) {
    // The doors span columns 0 to 1 and 1 to 2, so both cover the door block at (1,1). Once they
    // are merged a single door is left, and refNum has to agree with that.
    BuildLayout(Grid(6, 6, {{0, 0, "し"}, {1, 0, "し"}, {1, 1, "扉"}, {1, 2, "鍵"}}), Dead(6, 6));
    ASSERT_EQ(board->lockDoorList.size(), 1u);
    ASSERT_EQ(board->doorBlockAll.size(), 1u);
    EXPECT_EQ(board->doorBlockAll[0].refNum, 1) << "one door lists it now";
    const puzzletest::TurnResult r = Play(Swap{1, 2, 0, -1});
    ASSERT_TRUE(r.settled);
    EXPECT_TRUE(board->doorBlockAll.empty());
    EXPECT_EQ(Count(Type::LockDoor), 0);
    EXPECT_FALSE(At(1, 1)->lockDoorFlag);
}

TEST_F(GimmickTest, ScoreDoorsOpenAtTheirScores) {
    BuildLayout(Grid(9, 11, {{0, 0, "ス"}, {6, 8, "す"}}), Dead(9, 11));
    ASSERT_EQ(board->lockDoorList.size(), 2u);
    // The limits are tested from both sides: 1499 and 2999 open nothing, while 1500 and 3000 each
    // open one door. A score equal to needScore is enough.
    board->BreakDoor(nullptr, 1499, LockDoor::LockType::Score);
    EXPECT_EQ(board->lockDoorList.size(), 2u);
    board->BreakDoor(At(0, 0), 0, LockDoor::LockType::Key);
    EXPECT_EQ(board->lockDoorList.size(), 2u) << "a key opens no score door";
    board->BreakDoor(nullptr, 1500, LockDoor::LockType::Score);
    ASSERT_EQ(board->lockDoorList.size(), 1u);
    EXPECT_EQ(board->lockDoorList[0]->needScore, 3000);
    // (2,2) lies in the door that opened and (6,8) in the one still shut, which shows that opening
    // one door leaves the other's cells covered.
    EXPECT_TRUE(At(2, 2)->catchForgive);
    EXPECT_FALSE(At(6, 8)->catchForgive);
    board->BreakDoor(nullptr, 2999, LockDoor::LockType::Score);
    EXPECT_EQ(board->lockDoorList.size(), 1u);
    board->BreakDoor(nullptr, 3000, LockDoor::LockType::Score);
    EXPECT_TRUE(board->lockDoorList.empty());
    EXPECT_TRUE(At(7, 9)->catchForgive);
}

TEST_F(GimmickTest, TheScoreKeeperOpensScoreDoorsAfterEachWave) {
    BuildLayout(Grid(9, 11, {{6, 8, "す"}}), Dead(9, 11));
    ASSERT_EQ(board->lockDoorList.size(), 1u);
    // Each wave adds 1000 x 2 points. After the first the score is 2000, short of the 3000 this
    // door needs; the second brings it to 4000 and the door opens.
    board->releaseScore = 1000;
    board->comboCount = 2;
    board->blockReleaseFuncs.Invoke();
    EXPECT_EQ(board->lockDoorList.size(), 1u);
    board->blockReleaseFuncs.Invoke();
    EXPECT_EQ(score.score, 4000);
    EXPECT_TRUE(board->lockDoorList.empty());
    board->releaseScore = 0;
    board->comboCount = 0;
}

TEST_F(GimmickTest, AScoreDoorMergedIntoAnEarlierKeyDoorNeedsTheKey) {
    BuildLayout(Grid(6, 6, {{0, 0, "し"}, {1, 1, "扉"}, {2, 0, "す"}}), Dead(6, 6));
    ASSERT_EQ(board->lockDoorList.size(), 1u);
    EXPECT_EQ(board->lockDoorList[0]->lockType, LockDoor::LockType::Key);
    // The merged door keeps the type of the one registered first, so even a score far above the
    // limit has no effect. (3,1) came from the score door and has to wait for the key as well.
    board->BreakDoor(nullptr, 1000000, LockDoor::LockType::Score);
    EXPECT_EQ(board->lockDoorList.size(), 1u);
    EXPECT_FALSE(At(3, 1)->catchForgive);
    board->BreakDoor(At(1, 1), 0, LockDoor::LockType::Key);
    EXPECT_TRUE(board->lockDoorList.empty());
    EXPECT_TRUE(At(3, 1)->catchForgive);
}

TEST_F(GimmickTest, CoveredCellsStayOutOfLinesButRideConveyors) {
    BuildLayout(Grid(6, 4, {{0, 0, "←"}, {1, 0, "し"}}), Dead(6, 4));
    Block* covered = At(1, 0);
    ASSERT_FALSE(covered->catchForgive);
    // Three of a colour in row 1, two of them covered: no run.
    for (int x = 1; x <= 3; ++x) At(x, 1)->ChangeBlockColor(0);
    // Asks the board to look for matches, as recolouring the cells by hand does not start a
    // search.
    board->judgeFlag = true;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(score.waves, 0) << "nothing was matched";
    EXPECT_EQ(At(3, 1)->blockColor, 0);
    // A row line through the covered cells passes over them.
    Block* line = At(4, 1);
    line->SetType(Kind(Type::LineXRelease));
    line->ReleaseTweenStart(true, false);
    EXPECT_FALSE(At(1, 1)->releaseFlag) << "covered";
    EXPECT_TRUE(At(3, 1)->releaseFlag) << "uncovered";
    ASSERT_TRUE(Settle());
    // The conveyor moves the covered cells' contents; the lock stays with the cells.
    const int next = At(2, 0)->blockColor;
    board->lineFlag = true;
    board->LineMove();
    // Both (1,0) and (2,0) are covered, so this content moves from one covered cell to another.
    EXPECT_EQ(covered->blockColor, next);
    EXPECT_FALSE(covered->catchForgive);
    ASSERT_TRUE(Settle());
}

TEST_F(GimmickTest, ADoorBlockStaysInItsDoorWhileTheBeltMoves) {
    BuildLayout(Grid(6, 4, {{0, 1, "←"}, {2, 0, "し"}, {3, 1, "扉"}, {3, 2, "鍵"}}), Dead(6, 4));
    const int before = At(4, 1)->blockColor;
    board->lineFlag = true;
    board->LineMove();
    EXPECT_EQ(At(3, 1)->type, Kind(Type::LockDoor));
    EXPECT_FALSE(Shown(At(3, 1)->lineXSprite));
    // The door spans (2,0) to (3,1), with its door block at (3,1). Moving left, the content of
    // (4,1) skips that block and lands in (2,1), which is covered but still takes part in the
    // belt.
    EXPECT_EQ(At(2, 1)->blockColor, before) << "the belt passes over the door block";
    ASSERT_TRUE(Settle());
    // The key comes up from (3,2), so this swap works only if the door block has kept its place at
    // (3,1).
    ASSERT_TRUE(Play(Swap{3, 2, 0, -1}).settled);
    EXPECT_TRUE(board->lockDoorList.empty()) << "the key still opens the door";
}

TEST_F(GimmickTest, AKeyOnTheBottomRowLeavesAndTheNextNewTopBlockIsAKey) {
    BuildLayout(Grid(5, 5, {{2, 4, "鍵"}}), Dead(5, 5));
    ASSERT_EQ(At(2, 4)->type, Kind(Type::LockDoorKey));
    At(1, 4)->CheckKeyBottom();
    EXPECT_EQ(board->keyCreateNum, 0) << "only a key";
    At(2, 4)->CheckKeyBottom();
    // One key is now owed to the board. The refill pays it back: the key's column is left one
    // block short, the new block that drops in at its top becomes the key, and the count returns
    // to 0.
    EXPECT_EQ(board->keyCreateNum, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->keyCreateNum, 0);
    EXPECT_EQ(Count(Type::LockDoorKey), 1);
    EXPECT_EQ(At(2, 0)->type, Kind(Type::LockDoorKey)) << "dropped in at the top of its column";
}

TEST_F(GimmickTest, TheResultFreezesFlowersAndPlatesAndContinuingRestoresThem) {
    BuildLayout(Grid(5, 5, {{0, 0, "花"}}), Dead(5, 5));
    // The pointer is fetched once and read again after both calls, so ResultAction has to change
    // this very attribute object in place. The two flags are checked first, since restoring them
    // means little if they were off to begin with.
    const BlockAttribute* flower = board->Attribute(Kind(Type::Flower));
    ASSERT_TRUE(flower->releasePossible);
    ASSERT_TRUE(flower->sideReleaseFlag);
    board->ResultAction(true);
    EXPECT_FALSE(flower->releasePossible);
    EXPECT_FALSE(flower->sideReleaseFlag);
    EXPECT_FALSE(board->plateChangeFlag);
    board->ResultAction(false);
    EXPECT_TRUE(flower->releasePossible);
    EXPECT_TRUE(flower->sideReleaseFlag);
    EXPECT_TRUE(board->plateChangeFlag);
}

TEST_F(GimmickTest, AFlowerPicturePopsBackIn) {
    BuildLayout(Grid(5, 5, {{0, 0, "種"}}), Dead(5, 5));
    Block* seed = At(0, 0);
    board->FlowerReleaseStart(seed);
    EXPECT_FALSE(Shown(seed->sprite));
    board->FlowerReleaseFinish(seed);
    EXPECT_TRUE(Shown(seed->sprite));
    // The picture is switched on at scale zero and grows to full size over flowerPopTime.
    EXPECT_EQ(seed->sprite->transform().localScale, engine::Vector3::zero());
    // The cast drops any part of a frame, so the two extra steps make sure the growth has run to
    // its end before the scale is compared with 1.
    Step(static_cast<int>(BlockManager::flowerPopTime / puzzletest::kFrame) + 2);
    EXPECT_NEAR(seed->sprite->transform().localScale.x, 1, 1e-4);
    // Both calls must accept null and simply return; there is nothing further to check.
    board->FlowerReleaseStart(nullptr);
    board->FlowerReleaseFinish(nullptr);
}

}  // namespace
