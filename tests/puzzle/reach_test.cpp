// The move guarantee after a build (the repairs around a block, the stalemate message in the text
// language), the hint once the board has settled, and the reshuffle of a board left without a move.
#include <cmath>
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "foundation/ui/MessageWindow.h"
#include "tests/puzzle/harness_fixture.h"

namespace {

using Type = BlockManager::Type;
using puzzletest::HarnessTest;
using puzzletest::Lines;

// Five colours, each row the one above turned by two: no run, and no swap makes one.
const std::vector<std::string> kDead = {"01234", "23401", "40123", "12340", "34012"};

class ReachTest : public HarnessTest {
protected:
    // The stalemate window as a scene sets it up: closed, with a text label; it opens at once.
    MessageWindow* MakeStalemateWindow() {
        engine::BuildScope build;
        engine::GameObject* holder = engine::GameObject::Create("StalemateTextWindow");
        auto* w = holder->AddComponent<MessageWindow>();
        engine::GameObject* window = engine::GameObject::Create("Window", holder);
        w->textMesh = engine::GameObject::Create("Text", window)->AddComponent<engine::ui::Label>();
        w->window = window;
        window->SetActive(false);
        board->stalemateTextWindow = w;
        return w;
    }
    std::vector<int> Colors() {
        std::vector<int> out;
        for (const engine::Ref<Block>& b : board->blocks) out.push_back(b->blockColor);
        return out;
    }
    static int Kind(Type t) { return static_cast<int>(t); }
};

// ---- The move guarantee.

TEST_F(ReachTest, DeadGridGetsALegalSwapAndNoRun) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Seed(seed);
        MakeGrid(kDead);
        ASSERT_FALSE(board->SameCheckAll());
        EXPECT_TRUE(board->SetReach());
        EXPECT_TRUE(board->SameCheckAll()) << Lines(puzzletest::ColorRows(*board));
        EXPECT_EQ(puzzletest::RunsOnBoard(*board), std::vector<std::string>{}) << Lines(puzzletest::ColorRows(*board));
        EXPECT_FALSE(board->stalemateFlag);
    }
}

TEST_F(ReachTest, EachRepairPatternLinesUpThreeAfterOneSwap) {
    // Around the middle block of the dead grid every pattern fits the board; those that succeed
    // leave a legal swap and no run, those that fail leave every colour as it was.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Seed(seed);
        MakeGrid(kDead);
        const std::vector<int> before = Colors();
        if (board->SetReachImmediate(2, 2)) {
            EXPECT_TRUE(board->SameCheckAll()) << Lines(puzzletest::ColorRows(*board));
            EXPECT_EQ(puzzletest::RunsOnBoard(*board), std::vector<std::string>{});
        } else {
            EXPECT_EQ(Colors(), before);
        }
    }
}

TEST_F(ReachTest, FailedRepairLeavesEveryColourAsItWas) {
    // Two colours: many patterns recolour a neighbour or two before another neighbour cannot be
    // recoloured. A repair that fails must put back all it changed.
    const std::vector<std::string> grid = {"001101", "110010", "010011", "101100", "011010", "100101"};
    int failed = 0;
    for (uint64_t seed = 1; seed <= 4; ++seed)
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                Seed(seed * 100 + static_cast<uint64_t>(y * 6 + x));
                MakeGrid(grid);
                board->blockColorTotal = 2;
                const std::vector<int> before = Colors();
                if (board->SetReachImmediate(x, y)) {
                    EXPECT_EQ(puzzletest::RunsOnBoard(*board), std::vector<std::string>{}) << x << "," << y;
                } else {
                    ++failed;
                    EXPECT_EQ(Colors(), before) << x << "," << y << "\n" << Lines(puzzletest::ColorRows(*board));
                }
            }
    EXPECT_GT(failed, 0) << "some repairs failed";
}

TEST_F(ReachTest, ColourBlockCountsAsAMoveAndNothingIsRecoloured) {
    MakeGrid(kDead);
    At(2, 2)->SetType(Kind(Type::SameColorRelease));
    const std::vector<int> before = Colors();
    EXPECT_TRUE(board->SetReach());
    EXPECT_EQ(Colors(), before);
}

TEST_F(ReachTest, RepairNeverRecoloursCellsOutsideTheRunsNorSwapsAFixedOne) {
    // Walls and an eater (no runs, no swaps) among the dead grid's cells.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Seed(seed);
        MakeGrid(kDead);
        At(1, 1)->SetType(Kind(Type::Wall));
        At(3, 3)->SetType(Kind(Type::EatBlock));
        At(0, 4)->sameCheckFlagStop = true;
        const int stopColor = At(0, 4)->blockColor;
        ASSERT_TRUE(board->SetReach());
        EXPECT_EQ(At(1, 1)->type, Kind(Type::Wall));
        EXPECT_EQ(At(3, 3)->type, Kind(Type::EatBlock));
        EXPECT_EQ(At(0, 4)->blockColor, stopColor) << "seed " << seed;
        EXPECT_TRUE(board->SameCheckAll());
    }
}

// ---- Stalemate.

// Four plain cells, each alone among walls: no colouring gives a move.
const std::vector<std::string> kWalledIn = {"0g0", "ggg", "0g0"};

TEST_F(ReachTest, StalemateShowsTheMessageInTheTextLanguageOnce) {
    for (int language : {0, 1}) {
        SCOPED_TRACE("language " + std::to_string(language));
        engine::Settings::SetInt("Setting_Language_Key", language);
        // Once the language rule stands, 0 reads as Japanese and 1 as English; the test asks the
        // rule itself, so it holds both before and after.
        const std::string expected = MainManager::Japanese(false) ? "もう移動できません！" : "Impossible!";
        board->stalemateFlag = false;
        MessageWindow* w = MakeStalemateWindow();
        BuildLayout(kWalledIn);
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(board->stalemateFlag);
        EXPECT_EQ(w->text(), expected);
        EXPECT_TRUE(w->openFlag());
        EXPECT_TRUE(w->window->activeSelf()) << "the window opened";

        // Set once: a later guarantee or reshuffle changes nothing and shows nothing again.
        w->SetText("");
        const std::vector<int> colors = Colors();
        EXPECT_FALSE(board->SetReach());
        board->Reset();
        Step(8);
        EXPECT_EQ(w->text(), "");
        EXPECT_EQ(Colors(), colors);
        EXPECT_TRUE(board->stalemateFlag);
        engine::DestroyImmediate(w->gameObject());
    }
}

TEST_F(ReachTest, StalemateWithoutItsWindowStillStopsThePlayAndSaysSo) {
    BuildLayout(kWalledIn);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(board->stalemateFlag);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no stalemate window"));
}

// ---- Hint.

// The dead grid with one cell changed: its one legal swap is the pair (0, 0), (0, 1) in a column,
// and in the other the pair (0, 2), (1, 2) in a row.
const std::vector<std::string> kColumnMove = {"02234", "23401", "40123", "12340", "34012"};
const std::vector<std::string> kRowMove = {"01234", "03401", "40123", "12340", "34012"};

TEST_F(ReachTest, HintShowsAfterHintTimeBetweenThePairAndTurnsForARow) {
    struct Case {
        const char* name;
        std::vector<std::string> grid;
        float angle;
    };
    for (const Case& c : {Case{"column", kColumnMove, 0.0f}, Case{"row", kRowMove, 90.0f}}) {
        SCOPED_TRACE(c.name);
        engine::ui::Sprite* mark = nullptr;
        {
            engine::BuildScope build;
            mark = engine::GameObject::Create("HintMark", root)->AddComponent<engine::ui::Sprite>();
            mark->gameObject()->SetActive(false);
        }
        board->hintMark = mark;
        board->hintTime = 3;
        ASSERT_TRUE(BuildFromGrid(c.grid));
        ASSERT_EQ(puzzletest::LegalSwaps(*board).size(), 1u) << "the grid has one move";
        Block* a = board->hintBlockA.get();
        Block* b = board->hintBlockB.get();
        ASSERT_TRUE(a && b) << "the search took the pair";

        Step(190);
        EXPECT_FALSE(mark->gameObject()->activeSelf()) << "hidden 190 frames after rest";
        Step(4);
        ASSERT_TRUE(mark->gameObject()->activeSelf()) << "shown 3 s after rest";
        const engine::Vector3 mid = (a->transform().localPosition + b->transform().localPosition) * 0.5f;
        EXPECT_EQ(mark->transform().localPosition, engine::Vector3(mid.x, mid.y, mid.z - 10));
        EXPECT_NEAR(mark->transform().localEulerAngles().z, c.angle, 1e-3f);

        // The pulse follows the catch curve.
        const float p = std::sin(board->catchCurve);
        EXPECT_NEAR(a->sprite->transform().localScale.x, 1 + 0.25f * p, 1e-5f);
        EXPECT_NEAR(mark->alpha(), 0.5f + 0.5f * p, 1e-5f);

        // A swap ends it.
        const puzzletest::Swap move = puzzletest::LegalSwaps(*board)[0];
        puzzletest::StartSwap(*board, move);
        Step(1);
        EXPECT_FALSE(mark->gameObject()->activeSelf()) << "a swap hides it";
        EXPECT_FALSE(board->hintBlockA);
        EXPECT_EQ(a->sprite->transform().localScale, a->attribute()->spriteScale);
        ASSERT_TRUE(Settle());
        engine::DestroyImmediate(mark->gameObject());
    }
}

// ---- Reshuffle.

TEST_F(ReachTest, SettledBoardWithoutAMoveIsReshuffled) {
    MakeGrid(kDead);
    AllowReshuffle();
    board->InitHint();
    puzzletest::ReshuffleCounter counter;
    counter.AfterFrame(*board);
    ASSERT_TRUE(Settle(64, [&] { counter.AfterFrame(*board); }));
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(board->SameCheckAll()) << Lines(puzzletest::ColorRows(*board));
    EXPECT_EQ(puzzletest::RunsOnBoard(*board), std::vector<std::string>{});
    EXPECT_FALSE(board->stalemateFlag);
}

TEST_F(ReachTest, ReshuffleWaitsWhileTheResultShows) {
    MakeGrid(kDead);  // held: as a result showing
    const std::vector<int> colors = Colors();
    board->Reset();
    Step(8);
    EXPECT_EQ(Colors(), colors);
}

TEST_F(ReachTest, BoardWithoutPlainBlocksIsStillReshuffled) {
    MakeGrid(kDead);
    for (const engine::Ref<Block>& b : board->blocks) b->SetType(Kind(Type::AutoColorChangeBlock));
    ASSERT_FALSE(board->SameCheckAll());
    AllowReshuffle();
    board->Reset();
    EXPECT_TRUE(board->SameCheckAll()) << Lines(puzzletest::ColorRows(*board));
    EXPECT_EQ(At(0, 0)->type, Kind(Type::AutoColorChangeBlock)) << "kinds stay, colours are drawn again";
}

}  // namespace
