// The lessons in the real "Stage" scene: stage 1 guides its first swap through the pointer and then
// points at the score; a played stage 1 arms nothing; a picture lesson shows its page inside the
// speech window and goes with it.
#include <string>
#include <vector>

#include "app/Tutorial.h"
#include "engine/input/camera.h"
#include "engine/input/input_service.h"
#include "engine/ui/texture_widget.h"
#include "foundation/core/ResourcesBytesLoader.h"
#include "stage/StageDataExtra.h"
#include "storage/SaveData.h"
#include "tests/stage/stage_play_fixture.h"

namespace {
using engine::Vector3;
using engine::input::ScriptAction;

// The fixture loads the scene with lessons switched on, looks up its Tutorial and drives it with
// scripted pointer events. Play has to come first, because it sets the stage, the progress and the
// tutorial pointer that the other helpers use. Pointer events then go through the input service
// frame by frame, and the tests watch the window, the touchable cells and the current update step
// change. How many normal stages are starred decides whether a stage counts as played.
class StageTutorialTest : public stagetest::StagePlayFixture {
protected:
    // Limit of 60 * 30 = 1800 for RunUntil, so a swap that never settles fails the test and does
    // not hang it.
    static constexpr int kBound = 60 * 30;

    // Stage 1's field: 7 x 5 cells in walls, four colours; a score objective keeps it in play past
    // the first swap, which would clear the shipped one.
    static std::vector<std::string> Stage1() {
        std::vector<std::string> r =
            Record({{Offset::BlockColorTotal, "4"}, {Offset::TouchTotal, "38"}, {Offset::ScoreTotal, "1000000"}});
        // Eleven rows of nine characters, joined by the compiler into one string of 99. The open
        // cells are x 1 to 7 and y 3 to 7, so a row of the wrong length would shift every cell
        // after it.
        r[static_cast<size_t>(Offset::Blocks)] =
            "ggggggggg"
            "ggggggggg"
            "ggggggggg"
            "g0000000g"
            "g0000000g"
            "g0000000g"
            "g0000000g"
            "g0000000g"
            "ggggggggg"
            "ggggggggg"
            "ggggggggg";
        return r;
    }

    // Stage `number` of a table of such stages, with `stars` normal stages starred, in English.
    void Play(int number, int stars) {
        lessons = true;
        Load(Stage1(), [&] {
            SetLanguage(false);
            // The table needs as many records as the stage number, or the chosen stage would lie
            // past its end. Stage 320 therefore gets 320 copies.
            StageDataExtra::Use(Repeat(Stage1(), number));
            StageData::tutorialStageData = StageData::DefaultTutorialStageData();
            StageData::stageNumber = number;
            // One entry stands for one starred stage. For stage 1, 0 means not yet played and 1
            // means played; 319 leaves stage 320 as the next one to play.
            run.save->data.stageStars.assign(static_cast<size_t>(stars), 1);
        });
        // A fatal assertion leaves only the function it stands in, so a failed Load must be
        // noticed here. The tests check tutorial again after Play for the same reason.
        if (HasFatalFailure()) return;
        tutorial = engine::FindObjectOfType<Tutorial>();
        ASSERT_NE(tutorial, nullptr) << "the scene holds the lessons";
        eng().RunFrames(2, kFrame);
    }
    // The table is flat: the fields of all records follow each other in a single vector, with
    // nothing between the records.
    static std::vector<std::string> Repeat(const std::vector<std::string>& one, int n) {
        std::vector<std::string> all;
        for (int i = 0; i < n; ++i) all.insert(all.end(), one.begin(), one.end());
        return all;
    }

    // The board is indexed row first, while the helpers here take x first.
    Block* At(int x, int y) { return board->blocks(y, x).get(); }
    MessageWindow* Window() { return tutorial->messageWindow.get(); }
    bool WindowShown() { return Window() && Window()->GetWindowActiveInHierarchy(); }
    // Lists the cells whose catchForgive is set as "x,y", row by row from y 0. Expected lists must
    // follow that order, so "5,4" comes before "5,5".
    std::vector<std::string> Touchable() {
        std::vector<std::string> out;
        for (int y = 0; y < board->blocks.GetLength(0); ++y)
            for (int x = 0; x < board->blocks.GetLength(1); ++x)
                if (At(x, y)->catchForgive) out.push_back(std::to_string(x) + "," + std::to_string(y));
        return out;
    }

    // Projects the cell through the scene's camera, so the scripted pointer meets the block
    // wherever the view puts it.
    engine::Vector2 ScreenOf(int x, int y) {
        auto* camera = engine::FindObjectOfType<engine::input::Camera>();
        const Vector3 p = camera->WorldToScreenPoint(At(x, y)->transform().position());
        return {p.x, p.y};
    }
    // Queues one event and runs one frame, so a press, a move and a release are each handled in a
    // frame of their own.
    void Pointer(ScriptAction action, engine::Vector2 at) {
        engine::input::ScriptEvent e;
        e.action = action;
        e.position = at;
        engine::input::InputService::Get().Queue(e);
        eng().RunFrames(1, kFrame);
    }
    // The player's drag from one cell onto its neighbour.
    void Drag(int ax, int ay, int bx, int by) {
        // Both points are taken before the press, so a block that moves during the drag cannot
        // shift the target.
        const engine::Vector2 a = ScreenOf(ax, ay), b = ScreenOf(bx, by);
        Pointer(ScriptAction::Down, a);
        Pointer(ScriptAction::Move, {(a.x + b.x) / 2, (a.y + b.y) / 2});
        Pointer(ScriptAction::Move, b);
        Pointer(ScriptAction::Up, b);
    }
    void Tap(engine::Vector2 at) {
        Pointer(ScriptAction::Down, at);
        Pointer(ScriptAction::Up, at);
    }

    Tutorial* tutorial = nullptr;
};

TEST_F(StageTutorialTest, Stage1GuidesItsFirstSwapThenPointsAtTheScore) {
    Play(1, 0);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(stage->tutorial.get(), tutorial);
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Window()->text(), "Line up 3 marks.");
    // The hinted pair is vertical. Swapping it brings the block from 5,4 down to 5,5, next to 3,5
    // and 4,5, which completes the three in a row. Those four cells are the ones raised to depth
    // 20 below.
    EXPECT_EQ(board->hintBlockA.get(), At(5, 4));
    EXPECT_EQ(board->hintBlockB.get(), At(5, 5));
    EXPECT_EQ(Touchable(), (std::vector<std::string>{"5,4", "5,5"}));
    for (auto [x, y] : {std::pair{5, 4}, {5, 5}, {3, 5}, {4, 5}}) EXPECT_EQ(At(x, y)->sprite->depth(), 20) << x << y;
    EXPECT_EQ(At(1, 3)->sprite->depth(), Tutorial::kRestDepth) << "the scene's blocks rest where lessons lower them";
    EXPECT_TRUE(tutorial->fingers->activeInHierarchy());
    EXPECT_FALSE(stage->footerItem->activeSelf()) << "the item bar waits until stage 8";
    EXPECT_EQ(stage->clearCallMethodList.size(), 1u) << "the lesson's clear hook";

    // Kept to show that the refused drag costs no move and the guided one costs exactly one.
    const int moves = stage->restTouch();
    Drag(1, 3, 2, 3);  // outside the lesson: refused
    eng().RunFrames(10, kFrame);
    EXPECT_EQ(stage->restTouch(), moves);
    Drag(5, 4, 5, 5);
    // Both conditions are needed: count shows that the lesson took the swap, and CheckFree that
    // the board has come to rest again.
    ASSERT_GE(RunUntil([&] { return tutorial->count > 0 && board->CheckFree(true); }, kBound), 0)
        << "the guided swap ran its turn";
    EXPECT_EQ(stage->restTouch(), moves - 1);
    eng().RunFrames(1, kFrame);
    // updateFunc holds the lesson's current step as a member function pointer, so comparing it
    // tells which step runs next. UpdateDummy is the idle one.
    EXPECT_EQ(tutorial->updateFunc, &Tutorial::UpdateTutorial001_02);
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Window()->text(), "Let's increase the score.");
    EXPECT_EQ(tutorial->messageObject->transform().localPosition, Vector3(0, 225, 0));
    // 99 is 9 x 11, the whole board with its walls, and not just the 35 open cells.
    EXPECT_EQ(Touchable().size(), 99u) << "every cell again";
    EXPECT_EQ(At(5, 5)->sprite->depth(), Tutorial::kRestDepth);

    Tap({1, 1});
    EXPECT_FALSE(WindowShown()) << "a tap closes the window";
}

TEST_F(StageTutorialTest, APlayedStage1ArmsNothing) {
    Play(1, 1);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(tutorial->updateFunc, &Tutorial::UpdateDummy);
    EXPECT_EQ(Touchable().size(), 99u);
    EXPECT_TRUE(board->stageModeManager->clearCallMethodList.empty()) << "no lesson hook";
}

TEST_F(StageTutorialTest, APictureLessonShowsItsPageInTheWindowUntilATap) {
    Play(320, 319);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(WindowShown());
    // The pointer is used again after the tap, so closing the window has to hide the page and not
    // destroy it.
    engine::GameObject* page = tutorial->gimmickTutorial.get();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->activeInHierarchy());
    EXPECT_FALSE(tutorial->messageObject->activeSelf()) << "the page stands in for the text";
    ResourcesBytesLoader* loader = tutorial->gimmickTutorialResources.get();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->assetName, "gimmick_jp_7");
    auto* widget = loader->gameObject()->GetComponent<engine::ui::TextureWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(loader->gameObject()->activeInHierarchy()) << "the sample picture loaded";
    EXPECT_TRUE(Touchable().empty()) << "no swap while the page shows";

    Tap({1, 1});
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(page->activeInHierarchy()) << "the page goes with the window";
    EXPECT_EQ(Touchable().size(), 99u);
}

}  // namespace
