// The turn loop and the player's input, driven through the engine's scripted pointer as a finger
// drives it: catching, drag and two-tap swaps, refused swaps, the partner a drag picks, the states
// that ignore input, and the hook lists the board reports through.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/input/camera.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/tween/tween.h"
#include "tests/puzzle/board_fixture.h"

namespace {

using Type = BlockManager::Type;
using Status = Block::Status;
using engine::Vector2;
using engine::Vector3;
using engine::input::ScriptAction;
using puzzletest::BoardTest;
using puzzletest::kPitch;

// Receives the board's hook calls and notes what the board looked like at that moment.
class HookProbe : public engine::Behaviour {
    ENGINE_COMPONENT(HookProbe)
public:
    // A hook record names its receiver by these strings, so each one has to match the name given
    // to CallMethod in the tests. OnSwapOnce also searches the list for its own string.
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("OnSwap", &HookProbe::OnSwap);
        t.Add("OnSwapOnce", &HookProbe::OnSwapOnce);
        t.Add("OnJudge", &HookProbe::OnJudge);
    }

    // The handlers read the board through this reference, so it must be set before a hook can
    // fire; the TurnTest constructor does that.
    engine::Ref<BlockManager> board;
    // One entry per hook call, in firing order: a word for the handler, then the record's string
    // parameter. The parameter tells apart two records that reach the same handler, as "swap b"
    // and "swap c" do.
    std::vector<std::string> calls;
    // At each swap hook: the colours of the last pair, their statuses and swapTotal.
    std::vector<std::string> swapSeen;
    // At each judge hook: the board, '#' for a released cell, '.' for any other.
    std::vector<std::vector<std::string>> judgeSeen;

    // Works only while the board still holds the pair in catchBlock and swapBlock, so the hook has
    // to fire before the swap clears them. For the drag of a 3 onto a 1 it notes "13 status 00
    // swapTotal 0": the caught cell already shows 1 and its partner 3, and nothing is counted as
    // moving.
    void OnSwap(std::string param) {
        calls.push_back("swap " + param);
        BlockManager* b = board.get();
        Block* caught = b->catchBlock.get();
        Block* partner = b->swapBlock.get();
        swapSeen.push_back(std::to_string(caught->blockColor) + std::to_string(partner->blockColor) + " status " +
                           std::to_string(static_cast<int>(caught->status())) +
                           std::to_string(static_cast<int>(partner->status())) + " swapTotal " +
                           std::to_string(b->swapTotal));
    }
    // Takes its own record off the list while the list fires, as the tutorial's swap hook does.
    void OnSwapOnce(std::string param) {
        calls.push_back("once " + param);
        auto& list = board->swapSuccessCallMethodList;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->methodName == "OnSwapOnce") {
                // The erase invalidates the iterator, so the loop has to be left at once, before
                // its increment would use it.
                list.erase(it);
                break;
            }
    }
    // Builds one string per grid row, row 0 being the top one, so the result reads like the grid
    // literals. It has to run inside the hook, since the release flags are those of that moment.
    void OnJudge(std::string param) {
        calls.push_back("judge " + param);
        std::vector<std::string> rows;
        BlockManager* b = board.get();
        for (int y = 0; y < b->blocks.GetLength(0); ++y) {
            std::string row;
            for (int x = 0; x < b->blocks.GetLength(1); ++x) row += b->blocks(y, x)->releaseFlag ? '#' : '.';
            rows.push_back(row);
        }
        judgeSeen.push_back(rows);
    }
};

// No run anywhere, and no swap makes one.
const std::vector<std::string> kStripes = {"12341", "23412", "34123", "41234", "12341"};
// No run; swapping (2,2) and (2,3) makes the run 333 at the left of row 2.
const std::vector<std::string> kOneMove = {"12341", "23412", "33143", "42314", "12341"};

// Fixture for the input tests: a board seen by a camera at one unit per pixel, a pointer that
// plays one event per frame, and a probe that stays silent until a test puts it on the hook lists.
class TurnTest : public BoardTest {
protected:
    TurnTest() {
        engine::BuildScope build;
        engine::GameObject* go = engine::GameObject::Create("Camera");
        // The orthographic size is half the height of the view, hence the screen height divided by
        // two for the one-to-one scale.
        camera = go->AddComponent<engine::input::Camera>();
        // One world unit to one pixel, the board's origin in the middle of the screen.
        camera->orthographicSize = static_cast<float>(engine::Screen::height()) / 2;
        board->eyeCamera = camera;
        probe = engine::GameObject::Create("Probe")->AddComponent<HookProbe>();
        probe->board = board;
    }

    // Replaces both lists, so a test that wants other receivers assigns its own afterwards or does
    // without this call. The parameters turn up in the log as "swap s" and "judge j".
    void UseHooks() {
        board->swapSuccessCallMethodList = {CallMethod(probe->gameObject(), "OnSwap", "s")};
        board->judgeTimingCallMethodList = {CallMethod(probe->gameObject(), "OnJudge", "j")};
    }

    // The screen point of a cell's centre, moved by (dx, dy) pixels.
    Vector2 At2(int x, int y, float dx = 0, float dy = 0) {
        // Uses the cell's own transform and not its picture's: the picture is displaced during a
        // swap while the cell stays put. Screen y grows upward but row numbers grow downward, so a
        // dy of +40 from row 2 points at row 1.
        Vector3 p = camera->WorldToScreenPoint(At(x, y)->transform().position());
        return {p.x + dx, p.y + dy};
    }
    // One pointer event, then the frame that samples it.
    void Touch(ScriptAction action, Vector2 at) {
        engine::input::ScriptEvent e;
        e.action = action;
        e.position = at;
        // Queued before the step, so that the frame run here is the one that sees it. One event
        // per call keeps press, move and release in separate frames: a Drag takes three frames, a
        // Tap two.
        engine::input::InputService::Get().Queue(e);
        Step(1);
    }
    // The whole distance is covered by a single move event. A swap starts on that event, not on
    // the release.
    void Drag(Vector2 from, Vector2 to) {
        Touch(ScriptAction::Down, from);
        Touch(ScriptAction::Move, to);
        Touch(ScriptAction::Up, to);
    }
    void Tap(int x, int y) {
        Touch(ScriptAction::Down, At2(x, y));
        Touch(ScriptAction::Up, At2(x, y));
    }
    // Frames until no swap animation runs and every block rests; false when that takes too long.
    bool Settle(int maxFrames = 120) {
        // Checks before it steps, so a board already at rest costs no frame. Both conditions
        // matter: swapTotal counts the swap animations, while the statuses also catch blocks that
        // are falling. The judge pass is not waited for, which is why callers step a few more
        // frames before they look at its hook.
        for (int i = 0; i < maxFrames; ++i) {
            bool resting = board->swapTotal == 0;
            for (const auto& b : board->blocks) resting = resting && b->status() == Status::Wait;
            if (resting) return true;
            Step(1);
        }
        return false;
    }
    // A snapshot in the grid's iteration order, so two of them compare cell by cell.
    std::vector<int> Colors() {
        std::vector<int> out;
        for (const auto& b : board->blocks) out.push_back(b->blockColor);
        return out;
    }

    // At2 projects through this pointer rather than board->eyeCamera, so the NoCamera case can
    // take the board's camera away and still compute where to press.
    engine::input::Camera* camera = nullptr;
    HookProbe* probe = nullptr;
};

// The caught 3 at (2,3) goes up onto the 1 at (2,2), turning row 2 from 33143 into 33343. The run
// in its first three cells is what makes the swap succeed.
TEST_F(TurnTest, DragOntoANeighbourSwapsTheContentsAndAnimatesThemHome) {
    MakeGrid(kOneMove);
    UseHooks();
    Block* from = At(2, 3);
    Block* to = At(2, 2);

    Touch(ScriptAction::Down, At2(2, 3));
    EXPECT_EQ(board->catchBlock.get(), from);
    EXPECT_TRUE(probe->calls.empty()) << "a press on its own swaps nothing";
    Touch(ScriptAction::Move, At2(2, 2));

    // The contents went; the cells stayed.
    EXPECT_EQ(to->blockColor, 3);
    EXPECT_EQ(from->blockColor, 1);
    EXPECT_EQ(board->catchBlock.get(), nullptr);
    EXPECT_EQ(board->swapBlock.get(), nullptr);
    EXPECT_EQ(board->catchBlockPrev.get(), from);
    EXPECT_EQ(board->swapBlockPrev.get(), to);
    EXPECT_TRUE(board->lineFlag);
    EXPECT_TRUE(board->userSwapFlag);
    EXPECT_TRUE(board->blackHoleFlag);
    // The hook saw the exchanged contents before any animation started.
    EXPECT_EQ(probe->calls, std::vector<std::string>{"swap s"});
    EXPECT_EQ(probe->swapSeen, std::vector<std::string>{"13 status 00 swapTotal 0"});
    // Each picture is drawn where its content came from, and moves home.
    EXPECT_EQ(board->swapTotal, 2);
    for (Block* b : {from, to}) {
        EXPECT_EQ(b->status(), Status::Swap);
        EXPECT_TRUE(b->swapSuccess);
    }
    EXPECT_EQ(to->swapBlock.get(), from);
    EXPECT_EQ(from->swapBlock.get(), to);
    // Local y points up, so the content that came from the row below is drawn one pitch lower, and
    // its partner's one pitch higher.
    EXPECT_EQ(to->sprite->transform().localPosition, Vector3(0, -kPitch, 0));
    EXPECT_EQ(from->sprite->transform().localPosition, Vector3(0, kPitch, 0));
    EXPECT_TRUE(engine::tween::IsRunning(to->sprite->gameObject()));

    Touch(ScriptAction::Up, At2(2, 2));
    ASSERT_TRUE(Settle());
    for (Block* b : {from, to}) {
        EXPECT_EQ(b->blockPos(), Vector3(0, 0, 0));
        EXPECT_EQ(b->sprite->transform().localPosition, Vector3(0, 0, 0));
    }
    EXPECT_EQ(board->swapTotal, 0);

    // The judge pass after the swap found the new run.
    for (int i = 0; i < 5 && probe->judgeSeen.empty(); ++i) Step(1);
    // The loop above allows five frames for the judge and stops at its first report; exactly one
    // report may have come by then.
    ASSERT_EQ(probe->judgeSeen.size(), 1u);
    EXPECT_EQ(probe->judgeSeen[0], (std::vector<std::string>{".....", ".....", "###..", ".....", "....."}));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"swap s", "judge j"}));
}

TEST_F(TurnTest, TwoTapsFromAScriptSwapAndThePulseEndsWithTheCatch) {
    MakeGrid(kOneMove);
    UseHooks();
    Block* first = At(2, 3);
    Block* second = At(2, 2);
    const Vector2 a = At2(2, 3);
    const Vector2 b = At2(2, 2);
    // Frame 1 is the next frame.
    const std::string script = "1 down " + std::to_string(a.x) + " " + std::to_string(a.y) + "\n" + "2 up " +
                               std::to_string(a.x) + " " + std::to_string(a.y) + "\n" + "12 down " +
                               std::to_string(b.x) + " " + std::to_string(b.y) + "\n" + "13 up " + std::to_string(b.x) +
                               " " + std::to_string(b.y) + "\n";
    // Each script line is a frame number, an action and a screen point. Asserted so that a script
    // that fails to install ends the test here and not as a missing catch later.
    ASSERT_TRUE(engine::input::InstallScript(script).ok);

    // Frames 1 and 2, the first tap. The nine steps of the loop below are frames 3 to 11, which
    // leaves frame 12 for the second press.
    Step(2);
    EXPECT_EQ(board->catchBlock.get(), first) << "the catch outlives the finger";
    // Between the taps the caught picture swells and shrinks about its kind's scale.
    const Vector3 base = first->attribute()->spriteScale;
    float largest = 0;
    for (int i = 0; i < 9; ++i) {
        Step(1);
        // Taken relative to the kind's own scale, so 1 means the resting size whatever that scale
        // is.
        float s = first->sprite->transform().localScale.x / base.x;
        largest = std::max(largest, s);
    }
    EXPECT_GT(largest, 1.1f);
    EXPECT_TRUE(probe->calls.empty());

    // Only the press of the second tap is played; the swap does not wait for its release on frame
    // 13.
    Step(1);  // frame 12: the tap on the neighbour
    EXPECT_EQ(second->blockColor, 3);
    EXPECT_EQ(first->blockColor, 1);
    EXPECT_EQ(board->catchBlockPrev.get(), first);
    EXPECT_EQ(board->swapBlockPrev.get(), second);
    EXPECT_EQ(board->catchBlock.get(), nullptr);
    EXPECT_EQ(first->sprite->transform().localScale, base) << "the pulse ends with the catch";
    EXPECT_EQ(probe->calls, std::vector<std::string>{"swap s"});
    EXPECT_EQ(first->status(), Status::Swap);
}

// Swapping the 1 at (0,0) with the 2 at (1,0) gives row 0 as 21341 and the first two columns as
// 22341 and 13322: no three alike, so the board refuses it.
TEST_F(TurnTest, RefusedSwapBouncesBackAndCostsNothing) {
    MakeGrid(kOneMove);
    UseHooks();
    const std::vector<int> before = Colors();
    Block* from = At(0, 0);
    Block* to = At(1, 0);

    Touch(ScriptAction::Down, At2(0, 0));
    Touch(ScriptAction::Move, At2(1, 0));
    EXPECT_EQ(Colors(), before);
    EXPECT_EQ(board->swapTotal, 2);
    for (Block* b : {from, to}) {
        EXPECT_EQ(b->status(), Status::Swap);
        EXPECT_FALSE(b->swapSuccess);
    }
    EXPECT_FALSE(board->userSwapFlag);
    EXPECT_EQ(board->catchBlockPrev.get(), from);
    EXPECT_EQ(board->swapBlockPrev.get(), to) << "kept even when the swap was refused";
    Touch(ScriptAction::Up, At2(1, 0));

    // Out toward the partner and back.
    float farthest = 0;
    // The offset is read before each step, so the starting position counts too. Sampling once a
    // frame can miss the exact turning point, so the check below asks for nine tenths of a pitch
    // and not a whole one.
    for (int i = 0; i < 60 && from->status() == Status::Swap; ++i) {
        farthest = std::max(farthest, from->blockPosX());
        Step(1);
    }
    EXPECT_GT(farthest, kPitch * 0.9f);
    ASSERT_TRUE(Settle());
    for (Block* b : {from, to}) EXPECT_EQ(b->blockPos(), Vector3(0, 0, 0));
    EXPECT_EQ(board->swapTotal, 0);
    // Gives the judge pass its frames after the bounce. It runs after a refused swap too, and must
    // leave the colours as they were.
    Step(2);
    EXPECT_EQ(Colors(), before);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"judge j"}) << "no swap hook; the judge found nothing";
    EXPECT_EQ(probe->judgeSeen.back(), (std::vector<std::string>(5, ".....")));
}

struct DragCase {
    const char* name;
    int fromX, fromY;
    float dx, dy;  // pixels, screen y up
    int toX, toY;  // −1: no partner
};

// A tie goes to the vertical axis: (30, 30) picks the cell above. In the edge cases the longer
// axis leads off the grid while the shorter one points at a real neighbour: (-46, -40) from (0,0)
// must give no partner rather than fall back to the cell below.
const DragCase kDragCases[] = {
    {"right", 2, 2, 40, 0, 3, 2},
    {"left", 2, 2, -40, 0, 1, 2},
    {"up", 2, 2, 0, 40, 2, 1},
    {"down", 2, 2, 0, -40, 2, 3},
    {"mostly right", 2, 2, 40, 12, 3, 2},
    {"equal, up: vertical", 2, 2, 30, 30, 2, 1},
    {"equal, down: vertical", 2, 2, -30, -30, 2, 3},
    {"toward the left edge", 0, 0, -46, -40, -1, -1},
    {"toward the bottom edge", 2, 4, 40, -46, -1, -1},
};

TEST_F(TurnTest, DragPicksTheNeighbourOnItsLongerAxis) {
    MakeGrid(kStripes);
    UseHooks();
    // All cases share one board. No swap on these stripes makes a run, so every drag is refused
    // and the next case starts from the same colours.
    for (const DragCase& c : kDragCases) {
        SCOPED_TRACE(c.name);
        Block* from = At(c.fromX, c.fromY);
        Block* to = c.toX < 0 ? nullptr : At(c.toX, c.toY);
        Touch(ScriptAction::Down, At2(c.fromX, c.fromY));
        Touch(ScriptAction::Move, At2(c.fromX, c.fromY, c.dx, c.dy));
        EXPECT_EQ(board->catchBlock.get(), nullptr);
        EXPECT_EQ(board->catchBlockPrev.get(), from);
        // For the edge cases this also shows that the partner of the case before is not left
        // standing.
        EXPECT_EQ(board->swapBlockPrev.get(), to);
        if (to) {
            EXPECT_EQ(from->status(), Status::Swap);
            EXPECT_EQ(to->status(), Status::Swap);
            EXPECT_EQ(board->swapTotal, 2);
        } else {
            EXPECT_EQ(from->status(), Status::Wait) << "no animation toward the edge";
            EXPECT_EQ(board->swapTotal, 0);
        }
        Touch(ScriptAction::Up, At2(c.fromX, c.fromY, c.dx, c.dy));
        ASSERT_TRUE(Settle());
        Step(2);
    }
    // Judge entries are expected in the log, so only those that begin with "swap" count against
    // the test.
    EXPECT_TRUE(std::none_of(probe->calls.begin(), probe->calls.end(),
                             [](const std::string& s) { return s.rfind("swap", 0) == 0; }));
}

// The 20 by 5 pixel move ends inside the same cell, so neither the move nor the release picks a
// partner or drops the catch.
TEST_F(TurnTest, ADragThatStaysInItsCellKeepsTheCatch) {
    MakeGrid(kStripes);
    Touch(ScriptAction::Down, At2(2, 2));
    Touch(ScriptAction::Move, At2(2, 2, 20, 5));
    Touch(ScriptAction::Up, At2(2, 2, 20, 5));
    EXPECT_EQ(board->catchBlock.get(), At(2, 2));
    EXPECT_EQ(board->swapTotal, 0);
}

// The taps cover both axes: (2,3) to (4,3) is two columns apart, (4,3) to (4,1) two rows. When the
// catch moves on, the block left behind must be back at its kind's scale.
TEST_F(TurnTest, TapsOnTheSameOrADistantBlockOnlyMoveTheCatch) {
    MakeGrid(kOneMove);
    UseHooks();
    const std::vector<int> before = Colors();
    Tap(2, 3);
    Tap(2, 3);
    EXPECT_EQ(board->catchBlock.get(), At(2, 3)) << "the same block twice stays caught";
    Tap(4, 3);
    EXPECT_EQ(board->catchBlock.get(), At(4, 3)) << "two cells away moves the catch";
    EXPECT_EQ(At(2, 3)->sprite->transform().localScale, At(2, 3)->attribute()->spriteScale);
    Tap(4, 1);
    EXPECT_EQ(board->catchBlock.get(), At(4, 1));
    EXPECT_EQ(Colors(), before);
    EXPECT_EQ(board->swapTotal, 0);
    EXPECT_TRUE(probe->calls.empty());
}

struct IgnoredPress {
    // Becomes part of the generated test's name, so it must be unique in the table and made of
    // letters and digits only.
    const char* name;
    // Runs after the grid is built and before the press. A plain function pointer, so the lambdas
    // in the table cannot capture anything.
    void (*arrange)(BlockManager*, Block*);
};

const IgnoredPress kIgnoredPresses[] = {
    {"MovesRanOut", [](BlockManager* b, Block*) { b->swapEndFlag = true; }},
    {"NoMoveMessage", [](BlockManager* b, Block*) { b->stalemateFlag = true; }},
    {"ObjectivePopUpShown",
     [](BlockManager* b, Block*) { b->missionWindowWindow = engine::GameObject::Create("MissionWindow"); }},
    {"BoardPaused", [](BlockManager* b, Block*) { b->stopFlag = true; }},
    {"KindThatCannotSwap", [](BlockManager*, Block* c) { c->SetType(static_cast<int>(Type::Lock)); }},
    {"NoTouchPermission", [](BlockManager*, Block* c) { c->catchForgive = false; }},
    {"UnderAFullRebornLock", [](BlockManager*, Block* c) { c->swapPossibleCustom = false; }},
    {"BeingReleased", [](BlockManager*, Block* c) { c->releaseFlag = true; }},
    {"Moving",
     [](BlockManager*, Block* c) {
         // Set by hand and not through SwapStart, which would count the block in swapTotal and
         // upset the test's check for zero.
         c->swapSuccess = true;
         c->statusValue = Status::Swap;
     }},
    {"NoCamera", [](BlockManager* b, Block*) { b->eyeCamera = nullptr; }},
};

class IgnoredPressTest : public TurnTest, public ::testing::WithParamInterface<IgnoredPress> {};

// The drag is the one that succeeds on this grid, so only the arranged condition can stop it.
// catchBlockPrev must stay null as well: the press is never caught, unlike a refused swap, which
// records its pair.
TEST_P(IgnoredPressTest, DragSwapsNothing) {
    MakeGrid(kOneMove);
    UseHooks();
    // Taken before the arrangement, so turning the block into a Lock must not change its colour
    // either.
    const std::vector<int> before = Colors();
    GetParam().arrange(board, At(2, 3));
    Drag(At2(2, 3), At2(2, 2));
    EXPECT_EQ(board->catchBlock.get(), nullptr);
    EXPECT_EQ(board->catchBlockPrev.get(), nullptr);
    EXPECT_EQ(board->swapTotal, 0);
    EXPECT_EQ(Colors(), before);
    EXPECT_TRUE(probe->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Presses, IgnoredPressTest, ::testing::ValuesIn(kIgnoredPresses),
                         [](const ::testing::TestParamInfo<IgnoredPress>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TurnTest, APressAwayFromEveryCellCatchesNothing) {
    MakeGrid(kStripes);
    // One and a half pitches left of column 0's centre, further out than the centre of a column
    // before it would be.
    Touch(ScriptAction::Down, At2(0, 0, -kPitch * 1.5f, 0));
    EXPECT_EQ(board->catchBlock.get(), nullptr);
}

// Here the catch does succeed and the attempt is recorded in the Prev pair, but it ends there: no
// bounce as for a swap that makes no run, and no judge pass.
TEST_F(TurnTest, PartnerThatCannotMoveEndsTheAttemptWithoutAnimation) {
    MakeGrid(kOneMove);
    UseHooks();
    At(2, 2)->SetType(static_cast<int>(Type::Lock));
    Drag(At2(2, 3), At2(2, 2));
    EXPECT_EQ(board->swapTotal, 0);
    EXPECT_EQ(At(2, 3)->status(), Status::Wait);
    EXPECT_EQ(board->catchBlockPrev.get(), At(2, 3));
    EXPECT_EQ(board->swapBlockPrev.get(), At(2, 2));
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(TurnTest, PausedBoardNeitherTakesInputNorJudgesUntilResumed) {
    MakeGrid({"111", "232", "323"});
    UseHooks();
    board->stopFlag = true;
    // Raised by hand to ask for a judge pass. The pause has to hold the request, not drop it, so
    // the first frame after resuming finds the run in row 0.
    board->judgeFlag = true;
    Step(90);
    EXPECT_TRUE(board->judgeFlag);
    EXPECT_TRUE(probe->calls.empty());
    board->stopFlag = false;
    Step(1);
    ASSERT_EQ(probe->judgeSeen.size(), 1u);
    EXPECT_EQ(probe->judgeSeen[0], (std::vector<std::string>{"###", "...", "..."}));
}

TEST_F(TurnTest, MovesRanOutStillLetsTheBoardJudge) {
    MakeGrid({"111", "232", "323"});
    UseHooks();
    // This flag turns presses away, as the MovesRanOut case shows, but a judge pass already asked
    // for still runs.
    board->swapEndFlag = true;
    board->judgeFlag = true;
    Step(1);
    EXPECT_EQ(probe->calls, std::vector<std::string>{"judge j"});
}

TEST_F(TurnTest, HookListFiresOverACopySoASelfRemovingReceiverSkipsNoOther) {
    MakeGrid(kOneMove);
    engine::GameObject* target = probe->gameObject();
    // Walking the live list would lose a call: once "a" erases itself, "b" moves to index 0 and
    // "c" to index 1, so the next step would land on "c". All three must be logged.
    board->swapSuccessCallMethodList = {CallMethod(target, "OnSwapOnce", "a"), CallMethod(target, "OnSwap", "b"),
                                        CallMethod(target, "OnSwap", "c")};
    Drag(At2(2, 3), At2(2, 2));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"once a", "swap b", "swap c"}));
    // The removal does reach the board's own list, which keeps "b" and "c" for the next swap.
    ASSERT_EQ(board->swapSuccessCallMethodList.size(), 2u);
    EXPECT_EQ(board->swapSuccessCallMethodList[0].stringParam, "b");
}

TEST_F(TurnTest, SetChangeFlagTrueRaisesBothFlags) {
    MakeGrid(kStripes);
    board->SetChangeFlagTrue();
    EXPECT_TRUE(board->changeFlag);
    EXPECT_TRUE(board->eatBlockBreakFlag);
}

TEST_F(TurnTest, SwapEndingOnAnEmptyKindRefillsTheCellAtOnce) {
    MakeGrid(kStripes);
    Block* hole = At(2, 0);
    hole->SetType(static_cast<int>(Type::Empty));
    hole->SwapStart(At(3, 0), true);
    int frames = 0;
    // Stops on the very frame the status leaves Swap, with no step after it. The bound of 60 keeps
    // a swap that never ends from hanging the test, and the assert below tells the two exits
    // apart.
    while (hole->status() == Status::Swap && frames < 60) {
        Step(1);
        ++frames;
    }
    // The frame the swap ended, before any sweep could see the cell: a new block is on its way.
    ASSERT_LT(frames, 60);
    EXPECT_NE(hole->type, static_cast<int>(Type::Empty));
    EXPECT_EQ(hole->status(), Status::Fall);
}

// The swap animation of the other callers: conveyors (the arrow rides along, a wrapping block
// comes from lastPos) and the diagonal slide along its path.
TEST_F(TurnTest, SwapStartForConveyorsAndSlides) {
    MakeGrid(kStripes);
    Block* a = At(1, 1);
    Block* b = At(2, 1);

    // lastPos is in the same space as the block's own local position: three pitches plus that
    // position leaves the picture exactly three pitches from home.
    a->SwapStart(b, true, engine::tween::Ease::InOutCubic, true, true,
                 Vector3(kPitch * 3, 0, 0) + a->transform().localPosition, false, {});
    EXPECT_EQ(a->sprite->transform().localPosition, Vector3(kPitch * 3, 0, 0)) << "drawn at lastPos";
    EXPECT_EQ(a->lineSprite->transform().localPosition, Vector3(kPitch * 3, 0, 0));
    EXPECT_TRUE(engine::tween::IsRunning(a->lineSprite->gameObject()));
    // Only this block was started, so the count is 1; its partner gets no animation from the call.
    EXPECT_EQ(board->swapTotal, 1);
    // A block already moving is counted once.
    a->SwapStart(b, true);
    EXPECT_EQ(board->swapTotal, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(a->lineSprite->transform().localPosition, Vector3(0, 0, 0));

    // A slide along two world points takes two swap times and ends in SwapFinish.
    Block* c = At(3, 3);
    const Vector3 start = c->sprite->transform().position();
    // World points, the last being the picture's own start, so the slide ends with the picture at
    // home whichever cell is passed as partner.
    const std::vector<Vector3> path = {start + Vector3(kPitch, 0, 0), start};
    c->SwapStart(At(4, 2), true, engine::tween::Ease::Linear, false, false, Vector3::zero(), true, path);
    int frames = 0;
    while (c->status() == Status::Swap && frames < 100) {
        Step(1);
        ++frames;
    }
    EXPECT_EQ(c->status(), Status::Wait);
    // Two legs of one swap time each. The cast drops the fraction of a frame, so this is a lower
    // bound.
    EXPECT_GE(frames, static_cast<int>(2 * BlockManager::swapTime / puzzletest::kFrame));
    EXPECT_EQ(c->sprite->transform().localPosition, Vector3(0, 0, 0));
    EXPECT_EQ(board->swapTotal, 0);
}

}  // namespace
