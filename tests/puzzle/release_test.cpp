// Release of one block, the wave end and its scoring: points per block, obstacles beside released
// blocks, plates, reborn locks, the wave's watchdog, cascades scored by wave, and a seeded soak of
// whole turns in which the fall counter never goes negative.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/media/particle_system.h"
#include "foundation/core/Debug.h"
#include "tests/puzzle/board_fixture.h"

namespace {

using Type = BlockManager::Type;
using Status = Block::Status;
using puzzletest::BoardTest;

constexpr int T(Type t) { return static_cast<int>(t); }

// Three helpers work together here. BuildHeld gives a still board whose own step is off,
// ReleaseWave plays one wave by hand, and a Scorer notes what the wave was worth. Tests that need
// the watchdog, the judge or real turns use BuildLayout and let the board's step run until Settle
// returns true.
class ReleaseTest : public BoardTest {
protected:
    // The board's error lines are what the counter checks look for.
    ReleaseTest() { Debug::SetIsDebugBuild(true); }

    // The board's own step stays out of the way of tests that drive the wave by hand; the blocks
    // still move by themselves.
    void Hold() { board->stopFlag = true; }
    // A board built, held, and still.
    void BuildHeld(const std::vector<std::string>& layout, const std::vector<std::string>& colors) {
        BuildLayout(layout, colors);
        Hold();
        if (!Settle()) ADD_FAILURE() << "the new board did not come to rest";
    }

    // Releases the cells, as the judge or a special would, then ends the wave.
    void ReleaseWave(const std::vector<std::pair<int, int>>& cellsXY) {
        for (auto [x, y] : cellsXY) At(x, y)->ReleaseTweenStart();
        board->UpdateBlockRelease();
    }

    // Nothing moves and no wave is open; with the board's step running, no judge is wanted either.
    bool AtRest() const {
        if (board->fallTotal != 0 || board->swapTotal != 0 || board->releaseTotal != 0) return false;
        // A wave end leaves judgeFlag up. On a held board it stays up, so asking for it there
        // would keep Settle from succeeding.
        if (!board->stopFlag && board->judgeFlag) return false;
        for (const engine::Ref<Block>& b : board->blocks)
            if (b && b->status() != Status::Wait) return false;
        return true;
    }
    // Runs frames until the board is still; false when it is not within the bound.
    bool Settle(int maxFrames = 2000) {
        return eng().RunUntil([&] { return AtRest(); }, maxFrames, puzzletest::kFrame);
    }

    // The wave-end scoring step as the stage flow registers it: releaseScore × comboCount.
    struct Scorer {
        std::vector<std::pair<int, int>> waves;  // (releaseScore, comboCount)
        int total = 0;
    };
    void RegisterScorer(Scorer& s) {
        // The step runs inside the wave end, before releaseScore goes back to 0, so the wave's
        // points and combo count can be read together here. It keeps a reference to s, so s has to
        // live as long as waves can still end.
        board->blockReleaseFuncs.Add(engine::MethodRef<void()>([this, &s] {
            s.waves.emplace_back(board->releaseScore, board->comboCount);
            s.total += board->releaseScore * board->comboCount;
        }));
    }
};

// ---- Points of one block.

TEST_F(ReleaseTest, PointsOfOneBlockFollowItsKindAndTheSpecialChosenForItsCell) {
    BuildLayout({"0"}, {"1"});
    struct Case {
        const char* what;
        Type kind;
        int chosen;  // specialCreateSameXType
        int points;
    };
    const std::vector<Case> cases = {
        {"own-colour clear", Type::AutoReleaseSameColorRelease, -1, 600},
        {"row line", Type::LineXRelease, -1, 300},
        {"column line", Type::LineYRelease, -1, 300},
        {"auto cross", Type::AutoReleaseCrossRelease, -1, 300},
        {"bomb", Type::Bomb, -1, 150},
        {"auto bomb", Type::AutoReleaseBomb, -1, 150},
        {"plain", Type::Normal, -1, 20},
        {"the colour block itself", Type::SameColorRelease, -1, 20},
        {"cell of a row of 4 becoming a column line", Type::Normal, T(Type::LineYRelease), 60},
        {"cell of a long row becoming the colour block", Type::Normal, T(Type::SameColorRelease), 120},
        {"a kind made by column runs only", Type::Normal, T(Type::LineXRelease), 60},
        {"the bomb, made by crossings", Type::Normal, T(Type::Bomb), 20},
        {"the slow block's unreachable length", Type::Normal, T(Type::Slow), 20},
    };
    Block* b = At(0, 0);
    for (const Case& c : cases) {
        b->SetType(T(c.kind));
        b->specialCreateSameXType = c.chosen;
        // Starting from 7 shows that points are added to the running score and do not replace it:
        // a cell that becomes a line gives 7 + 60 = 67.
        board->releaseScore = 7;
        board->AddReleaseScore(b);
        EXPECT_EQ(board->releaseScore, 7 + c.points) << c.what;
    }
}

// ---- A hit that leaves life.

TEST_F(ReleaseTest, HitThatLeavesLifeIsCountedAsAFallSoTheBoardWaitsForIt) {
    BuildLayout({"000", "0n0", "000"}, {"012", "3 4", "120"});
    Block* enemy = At(1, 1);
    ASSERT_EQ(enemy->type, T(Type::Enemy2));
    ASSERT_TRUE(Settle());

    // The enemy has two lives, so the hit leaves 1 and the block stays. It is put in Fall and
    // counted in fallTotal, not in releaseTotal, so no wave opens and the board still waits for
    // the movement to finish.
    enemy->ReleaseTweenStart();
    EXPECT_EQ(enemy->lifePoint, 1);
    EXPECT_FALSE(enemy->releaseFlag);
    EXPECT_FALSE(board->releaseFlag);
    EXPECT_EQ(board->releaseTotal, 0) << "a hit that leaves life is no release";
    EXPECT_EQ(enemy->status(), Status::Fall);
    EXPECT_EQ(board->fallTotal, 1);

    int lowest = board->fallTotal;
    bool landed = eng().RunUntil(
        [&] {
            // Sampled while the frames run, since a counter that went down twice and was then put
            // right would pass a check made at the end.
            lowest = std::min(lowest, board->fallTotal);
            return enemy->status() == Status::Wait;
        },
        120, puzzletest::kFrame);
    ASSERT_TRUE(landed);
    EXPECT_EQ(board->fallTotal, 0);
    EXPECT_GE(lowest, 0);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "fallTotal = "));
    EXPECT_EQ(enemy->type, T(Type::Enemy2));
    EXPECT_EQ(enemy->lifePoint, 1);
}

TEST_F(ReleaseTest, BlockThatCannotBeReleasedNowIsLeftAlone) {
    BuildHeld({"0g0"}, {"1 2"});
    Block* wall = At(1, 0);
    wall->ReleaseTweenStart();
    EXPECT_FALSE(wall->releaseFlag) << "a wall is not releasable";
    wall->ReleaseTweenStart(true, true);
    EXPECT_TRUE(wall->releaseFlag) << "unless forced";

    Block* stopped = At(0, 0);
    stopped->releasePossibleStop = true;
    stopped->ReleaseTweenStart();
    EXPECT_FALSE(stopped->releaseFlag);

    Block* moving = At(2, 0);
    moving->SetStatus(Status::Swap);
    moving->ReleaseTweenStart();
    EXPECT_FALSE(moving->releaseFlag);
    moving->SetStatus(Status::Wait);

    // Four starts were asked for and one was accepted, the forced one on the wall.
    EXPECT_EQ(board->releaseTotal, 1);
    EXPECT_EQ(board->releaseFinish, 1) << "every start counts both";
}

// ---- Obstacles beside released blocks.

struct SideCase {
    const char* what;
    std::vector<std::string> layout;  // 3 x 3, the obstacle in the middle
    std::vector<std::string> colors;
    std::vector<std::pair<int, int>> released;
    // Runs on the still board before the release, and may be null. Inside it blocks takes the row
    // first, so blocks(0, 1) is the cell that released names as {1, 0}.
    std::function<void(BlockManager&)> prepare;
    Type kindAfter;  // of the middle cell after the wave end
    int lifeAfter;   // -1: not checked
    int score;       // releaseScore of the wave
    int enemyDelta;
    bool eaterBroken;
};

class SideDamageTest : public ReleaseTest, public ::testing::WithParamInterface<SideCase> {};

// The wave is played by hand and judged by its effects on the middle cell, the score and the
// board's totals. enemyTotal is compared before and after, so a case need not know the starting
// number.
TEST_P(SideDamageTest, ObstacleTakesOneHitPerWave) {
    const SideCase& c = GetParam();
    BuildHeld(c.layout, c.colors);
    if (c.prepare) c.prepare(*board);
    const int enemies = board->enemyTotal;
    Scorer s;
    RegisterScorer(s);

    ReleaseWave(c.released);

    ASSERT_EQ(s.waves.size(), 1u);
    EXPECT_EQ(s.waves[0].first, c.score);
    EXPECT_EQ(At(1, 1)->type, T(c.kindAfter));
    if (c.lifeAfter >= 0) {
        EXPECT_EQ(At(1, 1)->lifePoint, c.lifeAfter);
    }
    EXPECT_EQ(board->enemyTotal - enemies, c.enemyDelta);
    EXPECT_EQ(board->eatBlockBreakFlag, c.eaterBroken);
    EXPECT_FALSE(At(1, 1)->releaseFlag) << "every released cell is refilled at the wave end";
}

// Colours: no runs anywhere; the released neighbours are plain blocks.
const std::vector<std::string> kRing = {"012", "3 4", "120"};

// Released plain blocks give 20 points apiece and the obstacle adds none, so two releases give 40
// and three give 60. Two hits on the two-life enemy in one wave still cost one life. In the seed
// cases colorFlower 5 answers to colour 4: the released cell at {2, 1} has that colour and the
// seed grows, while colours 1, 3 and 2 on the other three sides leave it a seed. The space in the
// middle of kRing is where the obstacle sits.
INSTANTIATE_TEST_SUITE_P(Obstacles, SideDamageTest,
                         ::testing::Values(SideCase{"two-life enemy beside two released blocks loses one life",
                                                    {"000", "0n0", "000"},
                                                    kRing,
                                                    {{1, 0}, {0, 1}},
                                                    nullptr,
                                                    Type::Enemy2,
                                                    1,
                                                    40,
                                                    0,
                                                    false},
                                           SideCase{"one-life enemy goes, unscored, and is counted off",
                                                    {"000", "0i0", "000"},
                                                    kRing,
                                                    {{1, 2}},
                                                    nullptr,
                                                    Type::Normal,
                                                    -1,
                                                    20,
                                                    -1,
                                                    false},
                                           SideCase{"hinder goes without points; the block above falls in",
                                                    {"000", "030", "000"},
                                                    kRing,
                                                    {{2, 1}},
                                                    nullptr,
                                                    Type::Normal,
                                                    -1,
                                                    20,
                                                    0,
                                                    false},
                                           SideCase{"double hinder becomes a hinder in place",
                                                    {"000", "0d0", "000"},
                                                    kRing,
                                                    {{0, 1}},
                                                    nullptr,
                                                    Type::Hinder,
                                                    -1,
                                                    20,
                                                    0,
                                                    false},
                                           SideCase{"a released lock does not hit its neighbours",
                                                    {"060", "030", "000"},
                                                    kRing,
                                                    {{1, 0}},
                                                    nullptr,
                                                    Type::Hinder,
                                                    -1,
                                                    20,
                                                    0,
                                                    false},
                                           SideCase{"a block changed by a combo does not hit its neighbours",
                                                    {"000", "030", "000"},
                                                    kRing,
                                                    {{1, 0}},
                                                    [](BlockManager& b) { b.blocks(0, 1)->specialTypeChange = true; },
                                                    Type::Hinder,
                                                    -1,
                                                    20,
                                                    0,
                                                    false},
                                           SideCase{"a beaten eater leaves and stops the eating",
                                                    {"000", "0z0", "000"},
                                                    kRing,
                                                    {{1, 2}},
                                                    nullptr,
                                                    Type::Normal,
                                                    -1,
                                                    20,
                                                    0,
                                                    true},
                                           SideCase{"a colour seed grows from its own colour",
                                                    {"000", "0種0", "000"},
                                                    {"012", "3 4", "120"},
                                                    {{2, 1}},
                                                    [](BlockManager& b) { b.blocks(1, 1)->colorFlower = 5; },
                                                    Type::Sprout,
                                                    -1,
                                                    20,
                                                    0,
                                                    false},
                                           SideCase{"a colour seed ignores other colours",
                                                    {"000", "0種0", "000"},
                                                    {"012", "3 4", "120"},
                                                    {{1, 0}, {0, 1}, {1, 2}},
                                                    [](BlockManager& b) { b.blocks(1, 1)->colorFlower = 5; },
                                                    Type::Seed,
                                                    -1,
                                                    60,
                                                    0,
                                                    false}),
                         [](const ::testing::TestParamInfo<SideCase>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so the index is used and not the sentence in what.
                             return "Case" + std::to_string(info.index);
                         });

TEST_F(ReleaseTest, SideDamageIsTestedAgainstTheReleasedNeighbour) {
    // The first argument is the neighbour that may do damage, the second the block that may take
    // it. releaseFlag is set by hand below, so the check is tried without opening a wave.
    BuildHeld({"000", "030", "000"}, kRing);
    Block* hinder = At(1, 1);
    Block* side = At(1, 0);
    EXPECT_FALSE(board->CheckSideRelease(side, hinder)) << "not released";
    side->releaseFlag = true;
    EXPECT_TRUE(board->CheckSideRelease(side, hinder));
    side->SetType(T(Type::Hinder));
    EXPECT_FALSE(board->CheckSideRelease(side, hinder)) << "a released obstacle spreads nothing";
    // With the stop raised, the same released Hinder passes the check again, so the kind of the
    // neighbour matters only while this flag is down.
    side->sideReleaseFlagStop = true;
    EXPECT_TRUE(board->CheckSideRelease(side, hinder)) << "unless its own spreading is stopped";
    side->releaseFlag = false;
}

TEST_F(ReleaseTest, HinderMakerHitBesideAReleaseTurnsTheBoardsSpecialsIntoHinders) {
    // The maker stands in the top left corner, beside the release at {1, 0}. Of the five specials,
    // three are set below once the board is at rest and two come from the layout's bottom row.
    BuildHeld({"l00", "000", "0hk"}, {" 12", "340", "2  "});
    At(1, 1)->SetType(T(Type::LineXRelease));
    At(2, 1)->SetType(T(Type::Bomb));
    At(0, 2)->SetType(T(Type::SameColorRelease));

    // This call ends the first wave, in which the maker is hit. The conversions start after that
    // wave is counted, so they belong to a second wave that stays open until UpdateBlockRelease is
    // called again.
    ReleaseWave({{1, 0}});
    // The maker went off after the wave end and opened the next wave with its conversions.
    EXPECT_GT(board->releaseTotal, 0);
    for (auto [x, y] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{0, 2}, std::pair{1, 2}, std::pair{2, 2}}) {
        EXPECT_FALSE(At(x, y)->particleFlag()) << x << "," << y << ": no wave-end particles";
        EXPECT_EQ(At(x, y)->changeType, T(Type::Hinder)) << x << "," << y;
    }
    EXPECT_EQ(At(0, 1)->changeType, 0) << "a plain block is left alone";

    board->UpdateBlockRelease();
    for (auto [x, y] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{0, 2}, std::pair{1, 2}, std::pair{2, 2}}) {
        EXPECT_EQ(At(x, y)->type, T(Type::Hinder)) << x << "," << y;
        EXPECT_TRUE(At(x, y)->particleFlag()) << "restored at the wave end";
    }
    EXPECT_EQ(At(0, 1)->type, T(Type::Normal));
}

// ---- Plates and reborn locks.

TEST_F(ReleaseTest, ReleaseBreaksOnePlateLayerAndTheLastOneCountsTheObjective) {
    BuildHeld({"020", "000"}, {"012", "120"});
    Block* cell = At(1, 0);
    ASSERT_EQ(cell->plateLife, 2);
    const int plates = board->plateTotal;

    // Two layers become one. The objective counts whole plates, so plateTotal does not move yet,
    // and the sprite is the first in the list, the one for a single layer.
    ReleaseWave({{1, 0}});
    EXPECT_EQ(cell->plateLife, 1);
    EXPECT_EQ(board->plateTotal, plates);
    EXPECT_TRUE(Shown(cell->plateSprite));
    EXPECT_EQ(cell->plateSprite->spriteName(), board->plateSpriteNames[0]);
    ASSERT_TRUE(Settle());

    ReleaseWave({{1, 0}});
    EXPECT_EQ(cell->plateLife, 0);
    EXPECT_EQ(board->plateTotal, plates - 1);
    EXPECT_FALSE(Shown(cell->plateSprite));
    EXPECT_EQ(Name(cell->plateExplosion->material), "plateExplosionMaterial");
    EXPECT_TRUE(cell->plateExplosion->isPlaying());
    ASSERT_TRUE(Settle());

    // A bare cell is released like any other; the life stops at 0 and the plate is not counted off
    // a second time.
    ReleaseWave({{1, 0}});
    EXPECT_EQ(cell->plateLife, 0) << "no layer below zero";
    EXPECT_EQ(board->plateTotal, plates - 1);
}

TEST_F(ReleaseTest, ReleaseTogglesALoopPlate) {
    BuildHeld({"0回0", "000"}, {"012", "120"});
    Block* cell = At(1, 0);
    ASSERT_TRUE(cell->loopPlateFlag);
    // The starting state is read from the board, and the expected change follows from it: from lit
    // the total goes down by one, from unlit up by one. A second release brings both values back.
    const int before = board->loopPlateTotal;
    const int lit = cell->plateLife;

    ReleaseWave({{1, 0}});
    ASSERT_TRUE(Settle());
    EXPECT_NE(cell->plateLife > 0, lit > 0);
    EXPECT_EQ(board->loopPlateTotal, before + (lit > 0 ? -1 : 1));

    ReleaseWave({{1, 0}});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(cell->plateLife > 0, lit > 0);
    EXPECT_EQ(board->loopPlateTotal, before);
}

TEST_F(ReleaseTest, BlockThatTurnsIntoAnotherKindKeepsThePlate) {
    BuildHeld({"000", "0f0"}, {"012", "1 0"});
    Block* lower = At(1, 1);
    ASSERT_EQ(lower->type, T(Type::Hinder2));
    ASSERT_EQ(lower->plateLife, 2);
    // The release is accepted, yet this kind changes in place and keeps its cell, so the plate
    // under it is not broken. The life is read straight after the start, before a wave end.
    lower->ReleaseTweenStart();
    EXPECT_TRUE(lower->releaseFlag);
    EXPECT_EQ(lower->plateLife, 2);
}

TEST_F(ReleaseTest, RebornLockGrowsToALockAndAReleaseUnderItOpensIt) {
    BuildHeld({"0=0"}, {"102"});
    Block* cell = At(1, 0);
    ASSERT_TRUE(cell->rebornLockFlag);
    const auto& names = board->GetSpriteNamesRebornLock();

    // Inside this test the name hides the fixture's Step call, so frames cannot be run here by
    // that name.
    struct Step {
        int set;
        int count;
        bool locked;
    };
    // Raised a stage at a time, clamped above, and lowered at once.
    const std::vector<Step> steps = {{0, 0, false}, {1, 1, false},  {2, 2, false}, {3, 3, true},
                                     {4, 3, true},  {-2, 0, false}, {3, 3, true}};
    // Values are kept within 0 to 3: 4 gives 3 and -2 gives 0. At 3 the cell is locked and its
    // block can neither fall nor be swapped. The last entry goes from 0 straight to 3, so the
    // release below meets a locked cell.
    for (const Step& s : steps) {
        cell->SetRebornCount(s.set);
        EXPECT_EQ(cell->RebornCount(), s.count) << "set " << s.set;
        EXPECT_EQ(cell->rebornLockSprite->spriteName(), names[static_cast<size_t>(s.count)]);
        EXPECT_EQ(cell->fallFlagCustom, !s.locked);
        EXPECT_EQ(cell->swapPossibleCustom, !s.locked);
    }

    // A locked cell can still be released. The start itself opens the lock, with no wave end
    // needed, and lets the block fall again.
    cell->ReleaseTweenStart();
    EXPECT_TRUE(cell->releaseFlag);
    EXPECT_EQ(cell->RebornCount(), 0);
    EXPECT_TRUE(cell->fallFlagCustom);

    // A kind that cannot be locked is never locked further, only opened.
    Block* other = At(0, 0);
    other->rebornLockFlag = true;
    other->SetType(T(Type::Hinder));
    other->SetRebornCount(2);
    EXPECT_EQ(other->RebornCount(), 0);
}

// ---- Waves.

TEST_F(ReleaseTest, WavesOfOneTurnAreScoredByTheirComboCount) {
    BuildHeld({"00000", "00000"}, {"01234", "12340"});
    Scorer s;
    RegisterScorer(s);

    // The combo count goes up at each wave end. A held board does not reach its turn end, where
    // the count would go back to 0, so the three waves get 1, 2 and 3.
    ReleaseWave({{0, 1}, {1, 1}, {2, 1}});
    ASSERT_TRUE(Settle());
    ReleaseWave({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    ASSERT_TRUE(Settle());
    ReleaseWave({{4, 1}});

    // A plain block gives 20 points whatever its colour, so the random colours of the refill do
    // not matter: 3, 5 and 1 blocks give 60, 100 and 20, and the total is 60 + 200 + 60 = 320.
    const std::vector<std::pair<int, int>> expected = {{60, 1}, {100, 2}, {20, 3}};
    EXPECT_EQ(s.waves, expected);
    EXPECT_EQ(s.total, 60 * 1 + 100 * 2 + 20 * 3);
    EXPECT_EQ(board->releaseScore, 0) << "reset after the scoring step";
    EXPECT_EQ(board->releaseTotal, 0);
    EXPECT_EQ(board->releaseFinish, 0);
    EXPECT_FALSE(board->releaseFlag);
    EXPECT_TRUE(board->judgeFlag);
}

TEST_F(ReleaseTest, WaveWaitsForItsReleasesAndIsClosedAfterThreeSeconds) {
    BuildLayout({"000"}, {"012"});
    ASSERT_TRUE(Settle());
    Scorer s;
    RegisterScorer(s);
    // A release that started but never reported its finish.
    board->releaseTotal = 2;
    // One finish short of the total keeps the wave open, and no block is left to report it, so the
    // time limit has to close it.
    board->releaseFinish = 1;
    board->releaseFlag = true;

    Step(64 * 2);
    EXPECT_TRUE(s.waves.empty()) << "still waiting after 2 s";
    EXPECT_EQ(board->releaseTotal, 2);

    ASSERT_TRUE(eng().RunUntil([&] { return !s.waves.empty(); }, 64 * 2, puzzletest::kFrame));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "releaseWaitTime > 3"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "releaseFinish = 1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "releaseTotal = 2"));
    EXPECT_EQ(board->releaseTotal, 0);
    // No block was released, so the score is 0, but the wave still counts and raises the combo to
    // 1.
    EXPECT_EQ(s.waves, (std::vector<std::pair<int, int>>{{0, 1}})) << "scored as the turn's first wave";
    EXPECT_EQ(board->comboCount, 0) << "nothing falls after it, so the turn end follows at once";
}

TEST_F(ReleaseTest, WaveDoesNotCloseWhileASwapRuns) {
    BuildHeld({"000"}, {"012"});
    Scorer s;
    RegisterScorer(s);
    At(0, 0)->ReleaseTweenStart();
    // A running swap is imitated by its counter. The first call leaves the release open, and the
    // second, with the counter back at 0, closes that same wave, so the release is delayed and not
    // lost.
    board->swapTotal = 1;
    board->UpdateBlockRelease();
    EXPECT_TRUE(s.waves.empty());
    board->swapTotal = 0;
    board->UpdateBlockRelease();
    EXPECT_EQ(s.waves.size(), 1u);
}

// ---- Whole turns, with the board's own step running.

TEST_F(ReleaseTest, CascadeOfTwoWavesScoresEachWaveByItsComboCount) {
    // The row of 1s goes first; the 2 above it then falls onto the two 2s below.
    BuildLayout({"000", "000", "000", "000"}, {"020", "111", "324", "423"});
    ASSERT_TRUE(Settle());
    Scorer s;
    RegisterScorer(s);

    board->judgeFlag = true;  // as the end of a swap asks
    ASSERT_TRUE(Settle());

    // Three 1s give 60 at combo 1. Column 1, which read 2, 1, 2, 2, then holds three 2s below its
    // new block and gives 60 at combo 2, so 180 in total. New blocks are random, so the count of
    // two waves also rests on the colours the seed draws.
    const std::vector<std::pair<int, int>> expected = {{60, 1}, {60, 2}};
    EXPECT_EQ(s.waves, expected);
    EXPECT_EQ(s.total, 60 * 1 + 60 * 2);
    EXPECT_EQ(board->comboCount, 0) << "the turn end ran";
    // The outer columns moved down one row each, under one new block.
    for (int y = 1; y < 4; ++y) {
        // Without its 1, column 0 reads 0, 3, 4 and column 2 reads 0, 4, 3. Row 0 is skipped
        // because its colours are drawn at random.
        EXPECT_EQ(At(0, y)->blockColor, std::string("034")[static_cast<size_t>(y - 1)] - '0') << "row " << y;
        EXPECT_EQ(At(2, y)->blockColor, std::string("043")[static_cast<size_t>(y - 1)] - '0') << "row " << y;
    }
}

// Plays whole turns through the board's input (a second tap on a neighbour), each to rest, and
// watches the counters every frame. The board carries obstacles, a fixed lock, a wall and an
// empty cell, so stopped pulls and diagonal slides happen along the way.
TEST_F(ReleaseTest, SeededTurnsPlayToRestWithoutTheFallCounterGoingNegative) {
    BuildLayout({"000000000", "030000d00", "000060000", "00g000000", "010002000", "000000000", "0n0000030", "000 00000",
                 "006000300", "000000000", "020000010"});
    Step(64 * 2);  // two periodic sweeps fill the empty cell
    ASSERT_TRUE(Settle());
    int waves = 0;
    board->blockReleaseFuncs.Add(engine::MethodRef<void()>([&waves] { ++waves; }));

    int lowestFall = 0;
    int lowestSwap = 0;
    // The stop condition doubles as the probe: RunUntil asks it as frames pass, so a dip below 0
    // is kept even when the counter recovers. Both minimums start at 0 and stay there while the
    // counters hold.
    auto watch = [&] {
        lowestFall = std::min(lowestFall, board->fallTotal);
        lowestSwap = std::min(lowestSwap, board->swapTotal);
        return AtRest();
    };

    constexpr int kTurns = 40;
    int played = 0;
    int matched = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        // The list is built anew for each turn, because the board has changed. A cell looks to its
        // right and lower neighbour, so a pair of cells is met once.
        std::vector<std::pair<Block*, Block*>> moves;
        for (int y = 0; y < board->blockTotalY; ++y)
            for (int x = 0; x < board->blockTotalX; ++x)
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    if (!board->blocks.Contains(y + dy, x + dx)) continue;
                    Block* a = At(x, y);
                    Block* b = At(x + dx, y + dy);
                    if (board->SwapSuccess(a, b)) moves.emplace_back(a, b);
                }
        // Leaving early is not a pass: played stays below kTurns and the check after the loop
        // fails.
        if (moves.empty()) break;  // the move guarantee is not on this board yet
        // A fixed stride spreads the choice over the list and is the same on every run: turn 3
        // with 10 moves takes 21 % 10 = 1. The test for an empty list has to come first, since a
        // remainder by 0 is undefined.
        auto [a, b] = moves[static_cast<size_t>(turn * 7) % moves.size()];
        const int wavesBefore = waves;
        board->catchBlock = a;
        board->swapBlock = b;
        // One frame lets the board take up the swap. Without it the board would still be at rest
        // when watch is first asked, and the turn would end before it began.
        Step(1);
        ASSERT_TRUE(eng().RunUntil(watch, 64 * 30, puzzletest::kFrame)) << "turn " << turn << " did not come to rest";
        if (waves > wavesBefore) ++matched;
        ++played;
    }

    EXPECT_EQ(played, kTurns);
    // A legal swap makes a match unless a refill or slide of the periodic sweep moves one of its
    // blocks first.
    EXPECT_GE(matched, kTurns * 3 / 4);
    EXPECT_GE(lowestFall, 0);
    EXPECT_GE(lowestSwap, 0);
    // The first frame of a turn runs before watch is asked, so the log is searched as well for
    // lines about the counters and the two wait limits.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "fallTotal = "));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "swapTotal = "));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "fallWaitTime > "));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "releaseWaitTime > "));
}

}  // namespace
