// One stage played through on the real scene, every part of the flow its own: a swap that meets the
// objective runs the clear, the result window, the stars and the result's end; a swap that spends
// the last move runs out into the continue offer, and giving up into the game over.
#include <string>
#include <vector>

#include "app/LevelUpManager.h"
#include "engine/tween/tween.h"
#include "foundation/ui/MessageWindow.h"
#include "stage/ResultWindow.h"
#include "stage/StarManager.h"
#include "storage/SaveData.h"
#include "tests/stage/stage_play_fixture.h"

namespace {
using stagetest::StagePlayFixture;

// Notes, without taking its place, that the result reached its end.
class AllEndProbe : public engine::Behaviour {
    ENGINE_COMPONENT(AllEndProbe)
public:
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("OpenClear", &AllEndProbe::OpenClear);
        t.Add("AllEnd", &AllEndProbe::AllEnd);
    }
    int openClear = 0, allEnd = 0;
    void OpenClear() { ++openClear; }
    void AllEnd() { ++allEnd; }
};

class PlayThroughTest : public StagePlayFixture {
protected:
    static constexpr int kBound = 60 * 60;  // a minute of frames

    // Open and at rest: the player taps a window once it has come in.
    static bool Settled(MessageWindow* w) { return w && w->openFlag() && !engine::tween::IsRunning(w->window.get()); }

    bool AllShown(const std::vector<engine::Ref<engine::GameObject>>& list) {
        if (list.empty()) return false;
        for (const auto& go : list)
            if (!Shown(go)) return false;
        return true;
    }
};

TEST_F(PlayThroughTest, ASwapThatMeetsTheObjectiveEndsInTheResultButtons) {
    LoadGrid(Record({{Offset::TouchTotal, "10"}}));
    auto* probe = stage->gameObject()->AddComponent<AllEndProbe>();
    ASSERT_FALSE(AllShown(stage->resultEndButtonList)) << "hidden through play";
    ASSERT_TRUE(puzzletest::StartSwap(*board, kMatch));

    ASSERT_GE(RunUntil([&] { return probe->openClear > 0; }, kBound), 0) << "the clear never reached the result";
    EXPECT_TRUE(stage->resultFlag);
    EXPECT_TRUE(Shown(stage->resultWindow->gameObject()));
    EXPECT_FALSE(AllShown(stage->resultEndButtonList)) << "the result hides them until its end";

    // A level gained opens its window, which waits for the player's tap; its closing goes on.
    MessageWindow* levelUp = stage->levelUpManager ? stage->levelUpManager->levelUpWindow.get() : nullptr;
    ASSERT_GE(RunUntil([&] { return probe->allEnd > 0 || Settled(levelUp); }, kBound), 0)
        << "the result stalled before its end";
    if (probe->allEnd == 0) levelUp->Close();
    ASSERT_GE(RunUntil([&] { return probe->allEnd > 0; }, kBound), 0) << "the result never ended";
    EXPECT_EQ(probe->openClear, 1) << "a result is opened once";
    EXPECT_EQ(probe->allEnd, 1);
    ASSERT_TRUE(stage->starManager);
    EXPECT_EQ(static_cast<int>(stage->starManager->starList.size()), stage->starTotal);
    EXPECT_GE(stage->starTotal, 1);
    EXPECT_TRUE(AllShown(stage->resultEndButtonList));
    EXPECT_FALSE(stage->gameOver);
}

TEST_F(PlayThroughTest, RunningOutOfMovesOffersAContinueAndGivingUpEndsInTheGameOver) {
    LoadGrid(Record({{Offset::TouchTotal, "1"}}));
    auto* probe = stage->gameObject()->AddComponent<AllEndProbe>();
    run.save->data.continuePoint = 0;
    stage->missionList.push_back(stage->plateIcon);  // an objective the swap does not meet
    ASSERT_TRUE(puzzletest::StartSwap(*board, kMatch));

    MessageWindow* offer = stage->continueWindow.get();
    ASSERT_TRUE(offer) << "the scene builds the continue offer";
    ASSERT_GE(RunUntil([&] { return Settled(offer); }, kBound), 0) << "the offer never opened";
    EXPECT_TRUE(stage->resultFlag);
    EXPECT_EQ(stage->restTouch(), 0);
    EXPECT_EQ(probe->openClear, 0) << "a pending objective is no clear";
    EXPECT_FALSE(stage->gameOver);

    stage->OpenGameOver();  // the offer's give-up button
    ASSERT_GE(RunUntil([&] { return probe->allEnd > 0; }, kBound), 0) << "the game over never reached its end";
    EXPECT_TRUE(stage->gameOver);
    EXPECT_FALSE(offer->openFlag());
    EXPECT_EQ(probe->openClear, 0);
    EXPECT_TRUE(Shown(stage->resultWindow->gameObject()));
    EXPECT_TRUE(AllShown(stage->resultEndButtonList));
}
}  // namespace
