// Match judging: which runs a judge pass releases and where the special block of each run
// appears, and the waiting before a pass (settling, the wait after kind changes, repaired
// counters, the 20 s watchdog, the periodic sweep).
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "foundation/core/Debug.h"
#include "tests/puzzle/board_fixture.h"

namespace {

using Type = BlockManager::Type;
using Status = Block::Status;
using puzzletest::BoardTest;

constexpr int kRun = 4;  // the colour of the runs drawn in the cases

class JudgeTest : public BoardTest {
protected:
    JudgeTest() { Debug::SetIsDebugBuild(true); }

    // A board drawn with: 'x' a cell of colour 4, 'S' / 'C' the same and the cell the last drag
    // went to / began at, 's' / 'c' drag cells of another colour; every other cell gets a colour
    // of 0 to 3 by diagonals, so only the drawn cells make runs.
    void Draw(const std::vector<std::string>& picture) {
        std::vector<std::string> rows = picture;
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x) {
                char& ch = rows[y][x];
                ch = (ch == 'x' || ch == 'S' || ch == 'C') ? static_cast<char>('0' + kRun)
                                                           : static_cast<char>('0' + (x + y) % 4);
            }
        MakeGrid(rows);
        for (size_t y = 0; y < picture.size(); ++y)
            for (size_t x = 0; x < picture[y].size(); ++x) {
                const char ch = picture[y][x];
                if (ch == 'S' || ch == 's') board->swapBlockPrev = At(static_cast<int>(x), static_cast<int>(y));
                if (ch == 'C' || ch == 'c') board->catchBlockPrev = At(static_cast<int>(x), static_cast<int>(y));
            }
    }

    // The board after a pass: '#' released, a kind's letter where a block is being converted
    // (Y LineYRelease, X LineXRelease, R SameColorRelease, B Bomb), '.' untouched.
    std::vector<std::string> Outcome() {
        return ReleaseOutcome(
            {{Type::LineYRelease, 'Y'}, {Type::LineXRelease, 'X'}, {Type::SameColorRelease, 'R'}, {Type::Bomb, 'B'}});
    }

    // Every cell's marks of the pass are cleared when the pass ends.
    void ExpectMarksCleared() {
        for (const auto& b : board->blocks) {
            EXPECT_FALSE(b->xReleaseFlag);
            EXPECT_EQ(b->specialCreateSameXType, -1);
        }
        EXPECT_FALSE(board->judgeFlag);
    }
};

struct ShapeCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::string> outcome;
};

const ShapeCase kShapes[] = {
    {"row of 3: released, nothing made",
     {".......", ".......", ".......", "..xSx..", "...c...", ".......", "......."},
     {".......", ".......", ".......", "..###..", ".......", ".......", "......."}},
    {"row of 4 dragged into its third cell: LineYRelease there",
     {".......", ".......", ".......", ".xxSx..", "...c...", ".......", "......."},
     {".......", ".......", ".......", ".##Y#..", ".......", ".......", "......."}},
    {"row of 5: SameColorRelease at the drag cell",
     {".......", ".......", ".......", ".xxSxx.", "...c...", ".......", "......."},
     {".......", ".......", ".......", ".##R##.", ".......", ".......", "......."}},
    {"row of 6: one SameColorRelease, five released",
     {".......", ".......", ".......", "xxSxxx.", "..c....", ".......", "......."},
     {".......", ".......", ".......", "##R###.", ".......", ".......", "......."}},
    {"row of 4, both drag cells in it: the right one wins",
     {".......", ".......", ".......", ".xSCx..", ".......", ".......", "......."},
     {".......", ".......", ".......", ".##Y#..", ".......", ".......", "......."}},
    {"column of 3: released, nothing made",
     {".......", "...x...", "..cS...", "...x...", ".......", ".......", "......."},
     {".......", "...#...", "...#...", "...#...", ".......", ".......", "......."}},
    {"column of 4: LineXRelease at the drag cell",
     {".......", "...x...", "...x...", "..cS...", "...x...", ".......", "......."},
     {".......", "...#...", "...#...", "...X...", "...#...", ".......", "......."}},
    {"column of 5: SameColorRelease at the drag cell",
     {".......", "...x...", "...S...", "...x...", "...x...", "...x...", "...c..."},
     {".......", "...#...", "...R...", "...#...", "...#...", "...#...", "......."}},
    {"column of 4, both drag cells in it: the lower one wins",
     {".......", "...x...", "...S...", "...C...", "...x...", ".......", "......."},
     {".......", "...#...", "...#...", "...X...", "...#...", ".......", "......."}},
    {"L of 3 and 3: Bomb at the corner",
     {".......", "...x...", "...x...", "..cSxx.", ".......", ".......", "......."},
     {".......", "...#...", "...#...", "...B##.", ".......", ".......", "......."}},
    {"T of 3 and 3: Bomb at the meeting cell",
     {".......", ".......", "..xSx..", "...x...", "...x...", "...c...", "......."},
     {".......", ".......", "..#B#..", "...#...", "...#...", ".......", "......."}},
    {"T of 3 and 3 dragged into the stem: Bomb at the meeting cell only",
     {".......", ".......", "..xxx..", "...x...", "..cS...", ".......", "......."},
     {".......", ".......", "..#B#..", "...#...", "...#...", ".......", "......."}},
    {"column of 4 meeting a row of 3, drag below the meeting cell: LineXRelease and Bomb",
     {".......", "...x...", "..xxx..", "...x...", "..cS...", ".......", "......."},
     {".......", "...#...", "..#B#..", "...#...", "...X...", ".......", "......."}},
    {"column of 4 meeting a row of 3 at the drag cell: the Bomb only",
     {".......", "...C...", "..xSx..", "...x...", "...x...", ".......", "......."},
     {".......", "...#...", "..#B#..", "...#...", "...#...", ".......", "......."}},
    {"cascade row of 4: LineYRelease at its left end",
     {"cs.....", ".......", ".......", ".xxxx..", ".......", ".......", "......."},
     {".......", ".......", ".......", ".Y###..", ".......", ".......", "......."}},
    {"cascade column of 4: LineXRelease at its top end",
     {"cs.....", ".......", "....x..", "....x..", "....x..", "....x..", "......."},
     {".......", ".......", "....X..", "....#..", "....#..", "....#..", "......."}},
    {"two runs of 4 in one pass: a special each",
     {"cs.....", "xxxx...", ".......", ".......", "......x", "......x", "......x"},
     {".......", "Y###...", ".......", ".......", "......#", "......#", "......#"}},
    {"before the first swap: released, nothing made",
     {".......", ".......", ".......", ".xxxxx.", ".......", ".......", "......."},
     {".......", ".......", ".......", ".#####.", ".......", ".......", "......."}},
};

class JudgeShapeTest : public JudgeTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(JudgeShapeTest, ReleasesTheRunsAndPlacesTheirSpecial) {
    Draw(GetParam().board);
    board->Judge();
    EXPECT_EQ(Outcome(), GetParam().outcome);
    ExpectMarksCleared();
}

INSTANTIATE_TEST_SUITE_P(Shapes, JudgeShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST_F(JudgeTest, RowSpecialOnAMeetingCellStaysPendingForTheNextPass) {
    // A row of 4 whose special site is its meeting cell with a column of 3: the cell becomes the
    // bomb, and the row's LineYRelease waits as the cell's pending change.
    Draw({".......", ".......", "...c...", ".xxSx..", "...x...", "...x...", "......."});
    board->Judge();
    EXPECT_EQ(Outcome(),
              (std::vector<std::string>{".......", ".......", ".......", ".##B#..", "...#...", "...#...", "......."}));
    EXPECT_EQ(At(3, 3)->changeTypeTemp, static_cast<int>(Type::LineYRelease));
    ExpectMarksCleared();
}

TEST_F(JudgeTest, ACellHitByABombIsNoSpecialSite) {
    Draw({".......", ".......", ".......", ".xxSx..", "...c...", ".......", "......."});
    At(3, 3)->bombReleaseFlag = true;
    board->Judge();
    EXPECT_EQ(Outcome()[3], ".Y###..") << "the site moves on to the left end";
}

TEST_F(JudgeTest, ACellThatNeverCountsSplitsARun) {
    Draw({"cs.....", ".......", ".......", "xxxxxxx", ".......", ".......", "......."});
    At(3, 3)->sameCheckFlagStop = true;
    board->Judge();
    EXPECT_EQ(Outcome()[3], "###.###") << "two runs of 3, not one of 7";
}

TEST_F(JudgeTest, PendingChangesAndAutoKindsGoOffFirst) {
    Draw({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    At(1, 1)->changeTypeTemp = static_cast<int>(Type::LineXRelease);
    At(4, 4)->SetType(static_cast<int>(Type::AutoReleaseBomb));
    board->Judge();
    // The auto bomb goes off with its 3 x 3.
    EXPECT_EQ(Outcome(),
              (std::vector<std::string>{".......", ".X.....", ".......", "...###.", "...###.", "...###.", "......."}));
    EXPECT_EQ(At(1, 1)->changeTypeTemp, 0);
}

// ---- Waiting for the board to settle.

// Counts the judge passes through the board's judge hook list.
class JudgeCounter : public engine::Behaviour {
    ENGINE_COMPONENT(JudgeCounter)
public:
    static void RegisterMessages(engine::MessageTable& t) { t.Add("OnJudge", &JudgeCounter::OnJudge); }
    int passes = 0;
    // At the latest pass: the top row's run was released; the counters as the pass left them.
    bool runReleased = false;
    int fallTotal = 0, swapTotal = 0;
    engine::Ref<BlockManager> board;
    void OnJudge() {
        ++passes;
        runReleased = board->blocks(0, 0)->releaseFlag;
        fallTotal = board->fallTotal;
        swapTotal = board->swapTotal;
    }
};

class JudgeWaitTest : public JudgeTest {
protected:
    void SetUp() override {
        Draw({"xxx....", ".......", "......."});
        counter = engine::GameObject::Create("Counter")->AddComponent<JudgeCounter>();
        counter->board = board;
        board->judgeTimingCallMethodList = {CallMethod(counter->gameObject(), "OnJudge", "")};
    }
    bool Judged() const { return counter->passes > 0; }
    JudgeCounter* counter = nullptr;
};

TEST_F(JudgeWaitTest, WaitsWhileBlocksFallOrSwap) {
    board->judgeFlag = true;
    board->fallTotal = 1;
    board->swapTotal = 1;
    Step(10);
    EXPECT_FALSE(Judged());
    board->fallTotal = 0;
    Step(10);
    EXPECT_FALSE(Judged());
    EXPECT_GT(board->fallWaitTime, 0.0f);
    board->swapTotal = 0;
    Step(1);
    EXPECT_EQ(counter->passes, 1);
    EXPECT_TRUE(counter->runReleased);
    EXPECT_EQ(board->fallWaitTime, 0.0f);
}

TEST_F(JudgeWaitTest, AfterKindChangesWaitsMoreThanHalfASecond) {
    board->judgeFlag = true;
    board->changeFlag = true;
    Step(32);  // exactly 0.5 s
    EXPECT_FALSE(Judged());
    Step(1);
    EXPECT_TRUE(Judged());
    EXPECT_FALSE(board->changeFlag);
    EXPECT_EQ(board->changeTime, 0.0f);
}

TEST_F(JudgeWaitTest, NegativeCountersAreLoggedOnceAndTheBoardJudges) {
    board->judgeFlag = true;
    board->fallTotal = -2;
    board->swapTotal = -1;
    Step(1);
    EXPECT_EQ(counter->passes, 1);
    EXPECT_TRUE(counter->runReleased);
    EXPECT_EQ(counter->fallTotal, 0);
    EXPECT_EQ(counter->swapTotal, 0);
    Step(60);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fallTotal = -2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "swapTotal = -1"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(JudgeWaitTest, WatchdogPutsABoardStuckFor20SecondsToRest) {
    // A block stuck in a swap that will never end, with a tween that would run for minutes.
    Block* stuck = At(4, 1);
    stuck->swapSuccess = true;
    stuck->SetStatus(Status::Swap);
    engine::tween::MoveTo(stuck->sprite->gameObject(), {.x = 500, .time = 300});
    board->swapTotal = 2;
    board->fallTotal = 1;
    board->judgeFlag = true;

    Step(1280);  // 20 s of waiting exactly: not yet more than 20
    EXPECT_FALSE(Judged());
    EXPECT_EQ(board->swapTotal, 2);
    EXPECT_FALSE(log.Contains("fallWaitTime"));

    Step(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fallWaitTime > 20"));
    EXPECT_EQ(board->swapTotal, 0);
    EXPECT_EQ(board->fallTotal, 0);
    EXPECT_EQ(stuck->status(), Status::Wait);
    EXPECT_FALSE(engine::tween::IsRunning(stuck->sprite->gameObject()));
    EXPECT_FALSE(Judged());

    Step(1);
    EXPECT_TRUE(Judged()) << "the next frame finds the board settled";
}

TEST_F(JudgeWaitTest, PeriodicSweepRefillsAnEmptyCellWithoutAJudge) {
    Block* hole = At(5, 0);
    hole->SetType(static_cast<int>(Type::Empty));
    board->judgeTimer = 0;
    Step(63);
    EXPECT_EQ(hole->type, static_cast<int>(Type::Empty));
    Step(1);  // one judge span
    EXPECT_NE(hole->type, static_cast<int>(Type::Empty));
    EXPECT_EQ(counter->passes, 0);
}

TEST_F(JudgeWaitTest, NoJudgeWithoutAskingForOne) {
    Step(200);
    EXPECT_FALSE(Judged());
}

}  // namespace
