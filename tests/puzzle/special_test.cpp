// Special blocks: what each special clears when it goes off (lines shielded by stones, the 3 x 3,
// the plus, the random release, the colour block's colour), the combinations a finished swap sets
// off (kinds and releases one judge pass later), and conversions that stay pending.
#include <string>
#include <vector>

#include "foundation/core/Debug.h"
#include "tests/puzzle/board_fixture.h"

namespace {

using Type = BlockManager::Type;
using Status = Block::Status;
using puzzletest::BoardTest;

constexpr int T(Type t) { return static_cast<int>(t); }

class SpecialTest : public BoardTest {
protected:
    SpecialTest() { Debug::SetIsDebugBuild(true); }

    // A literal grid of plain blocks with the board's own step held, so the test drives the
    // passes; the blocks still move by themselves.
    void Grid(const std::vector<std::string>& rows) {
        MakeGrid(rows);
        board->stopFlag = true;
    }
    void Set(int x, int y, Type kind) { At(x, y)->SetType(T(kind)); }

    // Plays the swap of (ax, ay) with (bx, by) as the board plays a legal one: the contents
    // exchanged, both animations run to their end. player: the drag cells are the pair, as after
    // a player's swap; otherwise none (an enemy step, a conveyor).
    void SwapPair(int ax, int ay, int bx, int by, bool player = true) {
        Block* a = At(ax, ay);
        Block* b = At(bx, by);
        board->catchBlockPrev = player ? a : nullptr;
        board->swapBlockPrev = player ? b : nullptr;
        board->BlockSwap(a, b, true);
        a->SwapStart(b, true);
        b->SwapStart(a, true);
        for (int i = 0; i < 64 && board->swapTotal > 0; ++i) Step(1);
        ASSERT_EQ(board->swapTotal, 0) << "the swap animations did not end";
    }

    // Ends the open wave (its refill included) and lets what falls land; then one judge pass.
    void NextPass() {
        board->UpdateBlockRelease();
        for (int i = 0; i < 640 && board->fallTotal > 0; ++i) Step(1);
        ASSERT_EQ(board->fallTotal, 0) << "the refill did not land";
        board->Judge();
    }

    // The board now: '#' released, the kind a conversion makes ('b' auto bomb, 'x' / 'y' / '+'
    // auto row / column / cross line, 'e' empty), '.' untouched.
    std::vector<std::string> Outcome() {
        return ReleaseOutcome({{Type::AutoReleaseBomb, 'b'},
                               {Type::AutoReleaseLineXRelease, 'x'},
                               {Type::AutoReleaseLineYRelease, 'y'},
                               {Type::AutoReleaseCrossRelease, '+'},
                               {Type::Empty, 'e'}});
    }
};

// Colours by diagonals: no run anywhere, so only the specials release.
const std::vector<std::string> kDiagonal5 = {"01230", "12301", "23012", "30123", "01230"};

// ---- What a special clears.

TEST_F(SpecialTest, LineStopsAtAStoneAndShieldsTheCellsBehindIt) {
    Grid({"0123012"});
    Set(2, 0, Type::LineXRelease);
    Set(4, 0, Type::Stone);
    At(2, 0)->ReleaseTweenStart();
    EXPECT_EQ(Outcome(), std::vector<std::string>{"#####.."});
    EXPECT_EQ(At(4, 0)->type, T(Type::Stone)) << "the stone breaks at the wave end";
}

TEST_F(SpecialTest, ColumnLineClearsDownThenUpToTheEdges) {
    Grid({"0", "1", "2", "3", "0"});
    Set(0, 1, Type::LineYRelease);
    At(0, 1)->ReleaseTweenStart();
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"#", "#", "#", "#", "#"}));
}

TEST_F(SpecialTest, BombInTheCornerClearsTheClippedSquareAndMarksIt) {
    Grid({"012", "123", "230"});
    Set(0, 0, Type::Bomb);
    At(0, 0)->ReleaseTweenStart();
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"##.", "##.", "..."}));
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        EXPECT_TRUE(At(x, y)->bombReleaseFlag) << x << "," << y;
    EXPECT_FALSE(At(2, 2)->bombReleaseFlag);
}

TEST_F(SpecialTest, PlusWithAStoneOnItsRightReleasesOnlyTheStone) {
    Grid({"012", "123", "230"});
    Set(1, 1, Type::PlusRelease);
    Set(2, 1, Type::Stone);
    At(1, 1)->ReleaseTweenStart();
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"...", ".##", "..."}));
}

TEST_F(SpecialTest, PlusReleasesItsFourNeighbours) {
    Grid({"012", "123", "230"});
    Set(1, 1, Type::PlusRelease);
    At(1, 1)->ReleaseTweenStart();
    EXPECT_EQ(Outcome(), (std::vector<std::string>{".#.", "###", ".#."}));
}

TEST_F(SpecialTest, RandomReleaseTakesEveryEligibleBlockWhenFewerThanSeven) {
    Grid({"012", "123", "230"});
    Set(1, 1, Type::RandomRelease);
    for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {1, 2}}) Set(x, y, Type::Wall);
    At(1, 1)->ReleaseTweenStart();
    EXPECT_EQ(Outcome(), (std::vector<std::string>{".#.", "###", "#.#"}));
}

TEST_F(SpecialTest, RandomReleaseTakesSevenOfMany) {
    Grid(kDiagonal5);
    Set(2, 2, Type::RandomRelease);
    At(2, 2)->ReleaseTweenStart();
    int released = 0;
    for (const auto& b : board->blocks) released += b->releaseFlag;
    EXPECT_EQ(released, 1 + Block::RandomReleaseNum);
}

TEST_F(SpecialTest, HitSpecialsGoOffInTurnOncePerWave) {
    // A row line hits a column line, which hits the first row line's row again: each goes once.
    Grid(kDiagonal5);
    Set(0, 2, Type::LineXRelease);
    Set(3, 2, Type::LineYRelease);
    Set(3, 0, Type::LineXRelease);
    At(0, 2)->ReleaseTweenStart();
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"#####", "...#.", "#####", "...#.", "...#."}));
    EXPECT_EQ(board->releaseTotal, 5 + 4 + 4);
}

TEST_F(SpecialTest, ColourBlockNeverSwappedClearsItsOwnColour) {
    Grid(kDiagonal5);
    Set(2, 2, Type::SameColorRelease);  // the colour block's colour is 0
    At(2, 2)->ReleaseTweenStart();
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"#...#", "...#.", "..#..", ".#...", "#...#"}));
    EXPECT_EQ(At(2, 2)->swapBlock.get(), At(2, 2));
}

TEST_F(SpecialTest, ColourBlockSwappedWithAPlainBlockClearsItsColourAndItsSeeds) {
    // Dragged either way: the partner is at rest when the colour block goes off, so it goes too.
    for (const bool dragColourBlock : {true, false}) {
        SCOPED_TRACE(dragColourBlock ? "the colour block dragged" : "the plain block dragged");
        Grid(kDiagonal5);
        Set(0, 0, Type::SameColorRelease);
        At(1, 0)->ChangeBlockColor(3);
        // A colour seed of colour 3, and one of another colour.
        Set(4, 4, Type::Seed);
        At(4, 4)->colorFlower = 4;
        Set(4, 2, Type::Seed);
        At(4, 2)->colorFlower = 1;
        if (dragColourBlock)
            SwapPair(0, 0, 1, 0);
        else
            SwapPair(1, 0, 0, 0);
        ASSERT_EQ(At(1, 0)->type, T(Type::SameColorRelease));
        EXPECT_EQ(Outcome(), (std::vector<std::string>{"##.#.", "..#..", ".#...", "#...#", "...##"}));
        EXPECT_FALSE(At(0, 0)->swapComboWait || At(1, 0)->swapComboWait);
    }
}

// ---- Combinations.

TEST_F(SpecialTest, TwoLinesBecomeAutoCrossesThatClearBothRowsAndColumns) {
    Grid(kDiagonal5);
    Set(1, 2, Type::LineXRelease);
    Set(2, 2, Type::LineYRelease);
    SwapPair(1, 2, 2, 2);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{".....", ".....", ".++..", ".....", "....."}));
    EXPECT_TRUE(At(1, 2)->specialTypeChange);
    EXPECT_TRUE(At(2, 2)->specialTypeChange);
    EXPECT_TRUE(board->changeFlag);

    NextPass();
    EXPECT_EQ(At(1, 2)->type, T(Type::AutoReleaseCrossRelease));
    EXPECT_EQ(At(2, 2)->type, T(Type::AutoReleaseCrossRelease));
    EXPECT_EQ(Outcome(), (std::vector<std::string>{".##..", ".##..", "#####", ".##..", ".##.."}));
}

TEST_F(SpecialTest, ColourBlockAndBombMakeBombsOfTheColourAndTheBombGoesOffTwice) {
    // On the bottom row, so the refills never pull the bomb away.
    Grid(kDiagonal5);
    Set(1, 4, Type::SameColorRelease);
    Set(2, 4, Type::Bomb);
    At(2, 4)->ChangeBlockColor(2);
    SwapPair(1, 4, 2, 4);  // the bomb moves to (1, 4)
    Block* bomb = At(1, 4);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"..b..", ".b...", "b...b", "...b.", ".be.."}));
    EXPECT_EQ(bomb->changeTypeTemp, T(Type::AutoReleaseBomb)) << "the colour scan finds the converted bomb";

    // Once through its pending change, once more as an auto bomb; (0, 4) lies in no other
    // bomb's square.
    NextPass();
    EXPECT_TRUE(bomb->releaseFlag);
    EXPECT_EQ(bomb->changeTypeTemp, 0);
    EXPECT_TRUE(At(0, 4)->releaseFlag) << "the first blast";
    NextPass();
    EXPECT_EQ(bomb->type, T(Type::AutoReleaseBomb));
    EXPECT_TRUE(bomb->releaseFlag);
    EXPECT_TRUE(At(0, 4)->releaseFlag) << "the second blast";
}

TEST_F(SpecialTest, TwoColourBlocksReleaseEveryReleasableBlockWithoutEffects) {
    Grid({"01230", "12301", "23012"});
    Set(0, 0, Type::SameColorRelease);
    Set(1, 0, Type::SameColorRelease);
    Set(1, 2, Type::LineXRelease);
    Set(4, 2, Type::Stone);  // a line going off would break it
    Set(4, 0, Type::Wall);
    SwapPair(0, 0, 1, 0);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"####.", "#####", "####."}));
    EXPECT_TRUE(board->changeFlag);
}

TEST_F(SpecialTest, TwoBombsTurnThePlainBlocksOfBothSquaresIntoAutoBombs) {
    Grid(kDiagonal5);
    Set(1, 2, Type::Bomb);
    Set(2, 2, Type::Bomb);
    Set(0, 1, Type::Wall);
    SwapPair(1, 2, 2, 2);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{".....", ".bbb.", "bbbb.", "bbbb.", "....."}));
    for (auto [x, y] : {std::pair{0, 2}, {3, 3}}) {
        EXPECT_TRUE(At(x, y)->nineBombFlag);
        EXPECT_TRUE(At(x, y)->specialTypeChange);
    }
    EXPECT_TRUE(At(1, 2)->specialTypeChange && At(2, 2)->specialTypeChange);

    // The wave end clears the marks, and the auto bombs go off at the next pass.
    NextPass();
    for (const auto& b : board->blocks) {
        EXPECT_FALSE(b->nineBombFlag);
        EXPECT_FALSE(b->specialTypeChange);
    }
    EXPECT_EQ(At(0, 2)->type, T(Type::AutoReleaseBomb));
    EXPECT_TRUE(At(0, 2)->releaseFlag) << "the auto bombs go off";
    EXPECT_FALSE(At(0, 1)->releaseFlag) << "a wall stays";
}

TEST_F(SpecialTest, BombAndLineMakeAutoCrossesAroundTheDragTarget) {
    Grid(kDiagonal5);
    Set(1, 2, Type::Bomb);
    Set(2, 2, Type::LineXRelease);
    Set(3, 3, Type::Bomb);
    SwapPair(1, 2, 2, 2);  // the bomb moves to (2, 2), the cell the drag went to
    EXPECT_EQ(Outcome(), (std::vector<std::string>{".....", ".+++.", "..++.", ".+++.", "....."}));
    EXPECT_EQ(At(1, 2)->hideSprite->spriteName(), board->onSpriteNameCrossRelease);
}

TEST_F(SpecialTest, BombAndLineSwappedWithoutADragCellConvertNothing) {
    Grid(kDiagonal5);
    Set(1, 2, Type::Bomb);
    Set(2, 2, Type::LineXRelease);
    SwapPair(1, 2, 2, 2, false);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{".....", ".....", ".....", ".....", "....."}));
}

TEST_F(SpecialTest, ColourBlockAndLineMakeLinesOfThePartnersColour) {
    Grid(kDiagonal5);
    Set(1, 2, Type::SameColorRelease);
    Set(2, 2, Type::LineYRelease);
    At(2, 2)->ChangeBlockColor(3);
    SwapPair(2, 2, 1, 2);  // the colour block's animation ends first: it waits for the line
    const std::vector<std::string> got = Outcome();
    EXPECT_EQ(got[2].substr(1, 2), "ye");
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            if (y == 2 && (x == 1 || x == 2)) continue;
            const char ch = got[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (At(x, y)->blockColor == 3)
                EXPECT_TRUE(ch == 'x' || ch == 'y') << x << "," << y;
            else
                EXPECT_EQ(ch, '.') << x << "," << y;
        }
    EXPECT_TRUE(At(2, 2)->specialTypeChange);
}

TEST_F(SpecialTest, SlowBlockSwappedIsReleased) {
    Grid(kDiagonal5);
    Set(1, 1, Type::Slow);
    SwapPair(1, 1, 2, 1);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{".....", "..#..", ".....", ".....", "....."}));
}

TEST_F(SpecialTest, DoorAndKeySwappedAreBothReleasedByForce) {
    Grid(kDiagonal5);
    Set(1, 1, Type::LockDoor);
    Set(2, 1, Type::LockDoorKey);
    ASSERT_TRUE(board->SwapSuccess(At(1, 1), At(2, 1)));
    SwapPair(1, 1, 2, 1);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{".....", ".##..", ".....", ".....", "....."}));
}

// ---- Pending conversions and the wave's marks.

TEST_F(SpecialTest, WaveEndClearsTheMarksOnEveryCellReleasedOrNot) {
    Grid(kDiagonal5);
    // A combination marked a cell whose conversion stayed pending (it was still moving).
    At(3, 3)->specialTypeChange = true;
    At(3, 3)->changeTypeTemp = T(Type::AutoReleaseCrossRelease);
    At(0, 0)->nineBombFlag = true;
    At(4, 0)->bombReleaseFlag = true;
    At(2, 2)->ReleaseTweenStart();
    board->UpdateBlockRelease();
    for (const auto& b : board->blocks) {
        EXPECT_FALSE(b->specialTypeChange) << b->indexX << "," << b->indexY;
        EXPECT_FALSE(b->nineBombFlag) << b->indexX << "," << b->indexY;
        EXPECT_FALSE(b->bombReleaseFlag) << b->indexX << "," << b->indexY;
    }
    EXPECT_EQ(At(3, 3)->changeTypeTemp, T(Type::AutoReleaseCrossRelease)) << "the pending change stays";
}

TEST_F(SpecialTest, EnemyKeepsAConversionPendingAcrossJudgePasses) {
    Grid(kDiagonal5);
    Set(2, 2, Type::Enemy1);
    At(2, 2)->TypeChangeTweenStart(T(Type::LineXRelease), false);
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(At(2, 2)->changeTypeTemp, T(Type::LineXRelease)) << "pass " << pass;
        EXPECT_EQ(At(2, 2)->type, T(Type::Enemy1));
        EXPECT_FALSE(At(2, 2)->releaseFlag);
        board->Judge();
    }
}

TEST_F(SpecialTest, ConvertedSpecialGoesOffFirst) {
    Grid(kDiagonal5);
    Set(2, 2, Type::LineXRelease);
    At(2, 2)->TypeChangeTweenStart(T(Type::Bomb));
    EXPECT_EQ(Outcome(), (std::vector<std::string>{".....", ".....", "#####", ".....", "....."}));
    EXPECT_EQ(At(2, 2)->changeType, T(Type::Bomb));
}

}  // namespace
