// The turn end: the countdowns that count only the turns a player swap began, the rest after a
// bomb, enemies that never take a countdown about to go off, eaters that eat one block a turn, the
// move-counting enemy, the jumper, and the hook lists. The fixtures leave no draw deciding the
// outcome: enemies are walled in, eaters stand among plain cells.
#include <string>
#include <vector>

#include "tests/puzzle/harness_fixture.h"

namespace {

using Type = BlockManager::Type;
using puzzletest::HarnessTest;
using puzzletest::kFrame;

class TurnEndProbe : public engine::Behaviour {
    ENGINE_COMPONENT(TurnEndProbe)
public:
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("OnMovesLost", &TurnEndProbe::OnMovesLost);
        t.Add("OnComboFinish", &TurnEndProbe::OnComboFinish);
        t.Add("OnJudge", &TurnEndProbe::OnJudge);
    }
    std::vector<std::string> calls;
    void OnMovesLost(std::string moves) { calls.push_back("lost " + moves); }
    void OnComboFinish(std::string) { calls.push_back("combo"); }
    void OnJudge(std::string) { calls.push_back("judge"); }
};

// The dead grid's colours: no run and no move of their own.
const std::vector<std::string> kDead = {"01234", "23401", "40123", "12340", "34012"};

class TurnEndTest : public HarnessTest {
protected:
    TurnEndTest() {
        engine::BuildScope build;
        probe = engine::GameObject::Create("Probe")->AddComponent<TurnEndProbe>();
        board->restTouchTimeBombCallMethodList = {CallMethod(probe->gameObject(), "OnMovesLost", "")};
        board->comboFinishCallMethodList = {CallMethod(probe->gameObject(), "OnComboFinish", "")};
        board->judgeTimingCallMethodList = {CallMethod(probe->gameObject(), "OnJudge", "")};
    }

    // One turn end as the board's step runs it once a turn's waves have settled: a turn a player
    // swap began, or one that enemies' cascades began. Then the board runs to rest.
    void TurnEnd(bool playerSwap) {
        ASSERT_TRUE(Settle());
        if (playerSwap) board->userSwapFlag = true;
        board->comboCount = 1;
        probe->calls.clear();
        board->UpdateCombo();
        EXPECT_EQ(board->comboCount, 0);
        EXPECT_FALSE(board->userSwapFlag) << "the turn end spends the player's swap";
        ASSERT_TRUE(Settle());
    }

    int Count(Type t) {
        int n = 0;
        for (const engine::Ref<Block>& b : board->blocks) n += b->type == static_cast<int>(t);
        return n;
    }
    static int Kind(Type t) { return static_cast<int>(t); }

    TurnEndProbe* probe = nullptr;
};

TEST_F(TurnEndTest, BombOfThreeGoesOffAtTheThirdCountedTurnEnd) {
    BuildLayout({"00000", "00!00", "00000", "0#000", "00000"}, kDead);
    Block* bomb = At(2, 1);
    Block* five = At(1, 3);
    ASSERT_EQ(bomb->timeBombCount, 3);
    EXPECT_EQ(bomb->hideSprite->spriteName(), "num_3");

    TurnEnd(true);
    EXPECT_EQ(bomb->timeBombCount, 2);
    EXPECT_EQ(bomb->hideSprite->spriteName(), "num_2");
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"combo", "judge"})) << "the turn's hooks, in order";
    TurnEnd(false);  // enemies' cascade: no count
    EXPECT_EQ(bomb->timeBombCount, 2);
    TurnEnd(true);
    EXPECT_EQ(bomb->timeBombCount, 1);
    EXPECT_EQ(five->timeBombCount, 3);

    ASSERT_TRUE(Settle());
    board->userSwapFlag = true;
    board->comboCount = 1;
    probe->calls.clear();
    board->UpdateCombo();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"lost 1", "combo", "judge"}));
    EXPECT_TRUE(bomb->releaseFlag) << "it goes off";
    EXPECT_FALSE(bomb->hideSprite->gameObject()->activeSelf());
    EXPECT_EQ(board->timeBlockBreakFlag, 1);
    EXPECT_TRUE(board->eatBlockBreakFlag);
    EXPECT_EQ(five->timeBombCount, 2);
    ASSERT_TRUE(Settle());  // the bomb's own wave and its turn end, which is no player's turn
    EXPECT_EQ(five->timeBombCount, 2);

    // The rest turn: nothing counts; the turn after it counts again.
    TurnEnd(true);
    EXPECT_EQ(five->timeBombCount, 2);
    EXPECT_EQ(board->timeBlockBreakFlag, 0);
    EXPECT_FALSE(board->eatBlockBreakFlag);
    TurnEnd(true);
    EXPECT_EQ(five->timeBombCount, 1);
}

TEST_F(TurnEndTest, EnemyNeverTakesANeighbourShowingOne) {
    struct Case {
        int count;
        bool moves;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE("neighbour showing " + std::to_string(c.count));
        // A stepper walled in bar one neighbour, a bomb.
        BuildLayout({"ggggg", "gi!gg", "ggggg"});
        At(2, 1)->timeBombCount = c.count;
        bool moved = false;
        for (int turn = 0; turn < 20 && !moved; ++turn) {
            TurnEnd(false);
            moved = At(1, 1)->type != Kind(Type::Enemy1);
        }
        EXPECT_EQ(moved, c.moves);
        EXPECT_EQ(board->swapTotal, 0);
    }
}

TEST_F(TurnEndTest, TwoEatersEatOneBlockATurn) {
    BuildLayout({"00000", "0z000", "00000", "000z0", "00000"}, kDead);
    ASSERT_EQ(Count(Type::EatBlock), 2);
    TurnEnd(false);
    EXPECT_EQ(Count(Type::EatBlock), 2) << "no player swap, no eating";
    TurnEnd(true);
    EXPECT_EQ(Count(Type::EatBlock), 3);
    TurnEnd(true);
    EXPECT_EQ(Count(Type::EatBlock), 4);
}

TEST_F(TurnEndTest, NoEatingInTheTurnAnEaterWasBeaten) {
    BuildLayout({"00000", "0z000", "00000", "000z0", "00000"}, kDead);
    ASSERT_TRUE(Settle());
    // The player's swap beat an eater: its wave ends the turn.
    board->userSwapFlag = true;
    At(1, 1)->ReleaseTweenStart(true, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count(Type::EatBlock), 1) << "the other eater did not eat";
    EXPECT_FALSE(board->userSwapFlag);
    EXPECT_FALSE(board->eatBlockBreakFlag) << "the rest lasts one turn";
    TurnEnd(true);
    EXPECT_EQ(Count(Type::EatBlock), 2);
}

TEST_F(TurnEndTest, SpecialComboTurnSpendsTheSwapWithoutEating) {
    BuildLayout({"00000", "0z000", "00000", "00000", "00000"}, kDead);
    ASSERT_TRUE(Settle());
    board->SetChangeFlagTrue();
    board->changeFlag = false;  // the judge has run since
    TurnEnd(true);
    EXPECT_EQ(Count(Type::EatBlock), 1);
    TurnEnd(false);
    EXPECT_EQ(Count(Type::EatBlock), 1) << "a later cascade does not count the swap again";
}

TEST_F(TurnEndTest, MoveCountingEnemyFiresAndStartsAgainAtThree) {
    BuildLayout({"ggg", "g0g", "ggg"});
    Block* enemy = At(1, 1);
    enemy->SetType(Kind(Type::RestTouchEnemy));
    ASSERT_EQ(enemy->timeBombCount, 3);
    TurnEnd(true);
    TurnEnd(true);
    EXPECT_EQ(enemy->timeBombCount, 1);
    EXPECT_EQ(enemy->hideSprite->spriteName(), "num_1");
    TurnEnd(true);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"lost 1", "combo", "judge"}));
    EXPECT_EQ(enemy->timeBombCount, 3);
    EXPECT_EQ(enemy->hideSprite->spriteName(), "num_3");
    EXPECT_EQ(enemy->type, Kind(Type::RestTouchEnemy)) << "it stays";
}

TEST_F(TurnEndTest, JumperThatDrawsItsOwnCellStays) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Seed(seed);
        // A jumper that can be swapped, among walls: its own cell is the only one it may take.
        BuildLayout({"ggg", "gvg", "ggg"});
        ASSERT_EQ(At(1, 1)->type, Kind(Type::ColorEnemyBoss4));
        TurnEnd(false);
        EXPECT_EQ(At(1, 1)->type, Kind(Type::ColorEnemyBoss4));
        EXPECT_EQ(At(1, 1)->status(), Block::Status::Wait);
        EXPECT_EQ(board->swapTotal, 0);
    }
}

TEST_F(TurnEndTest, RebornLocksGrowOnlyAfterAPlayerSwap) {
    BuildLayout({"00000", "0=000", "00000", "00000", "00000"}, kDead);
    Block* lock = At(1, 1);
    lock->SetRebornCount(0);
    ASSERT_EQ(lock->RebornCount(), 0);
    TurnEnd(false);
    EXPECT_EQ(lock->RebornCount(), 0);
    TurnEnd(true);
    EXPECT_EQ(lock->RebornCount(), 1);
    TurnEnd(true);
    TurnEnd(true);
    EXPECT_EQ(lock->RebornCount(), 3);
    EXPECT_FALSE(lock->swapPossibleCustom) << "a full lock";
}

TEST_F(TurnEndTest, TurnEndWaitsUntilTheBoardIsStill) {
    BuildLayout({"00000", "00!00", "00000", "00000", "00000"}, kDead);
    ASSERT_TRUE(Settle());
    board->userSwapFlag = true;
    board->comboCount = 2;
    board->fallTotal = 1;
    board->UpdateCombo();
    EXPECT_EQ(board->comboCount, 2);
    EXPECT_EQ(At(2, 1)->timeBombCount, 3);
    board->fallTotal = 0;
    board->UpdateCombo();
    EXPECT_EQ(board->comboCount, 0);
    EXPECT_EQ(At(2, 1)->timeBombCount, 2);
}

}  // namespace

namespace {

// Nothing starts the slow motion; a countdown left running winds down and puts everything back.
TEST_F(TurnEndTest, SlowMotionLeftRunningWindsDownAndRestoresTheClock) {
    BuildLayout({"000", "000", "000"}, {"012", "120", "201"});
    {
        engine::BuildScope build;
        engine::GameObject* ui = engine::GameObject::Create("SlowUI", root);
        board->slowUI = ui;
        board->slowTimeLogo = engine::GameObject::Create("Logo", ui)->AddComponent<engine::ui::Sprite>();
        board->slowGauge = engine::GameObject::Create("Gauge", ui);
    }
    board->SlowStart(0.5f, 2.0f, true);
    EXPECT_EQ(board->slowTimer, 0.0f) << "slow motion does not start";
    board->slowTime = 1;
    board->slowTimer = 0.5f;
    board->showSlowGauge = true;
    engine::Time::SetTimeScale(0.5f);
    Step(1);
    EXPECT_NEAR(board->slowGauge->transform().localScale.x, (0.5f - kFrame * 0.5f) / 1.0f, 1e-4f);
    EXPECT_LT(board->slowTimeLogo->alpha(), 1.0f) << "the logo fades";
    ASSERT_TRUE(eng().RunUntil([&] { return board->slowTimer <= 0; }, 200, kFrame));
    EXPECT_EQ(board->slowTimer, 0.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(board->slowTimeLogo->color(), engine::Color(1, 1, 1, 0));
    EXPECT_FALSE(board->slowUI->activeSelf());
}

}  // namespace
