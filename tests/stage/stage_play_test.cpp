// Play rules while a stage runs: the move counter with its notice and swap lock, the clock that
// waits for the first swap, the objective icons and their row, and the star gauge.
#include <string>

#include "puzzle/MissionWindow.h"
#include "storage/SaveData.h"
#include "tests/stage/stage_play_fixture.h"

namespace {
using stagetest::StagePlayFixture;

class StagePlayTest : public StagePlayFixture {
protected:
    // A colour objective nobody meets keeps the stage from clearing while the moves are played.
    static std::vector<std::string> Moves(const char* touch) {
        // Colour 1 must be released 500 times, far more than the few matches played here can
        // bring.
        return Record({{Offset::TouchTotal, touch}, {Offset::ReleaseColor1, "500"}});
    }
};

TEST_F(StagePlayTest, ASwapSpendsAMoveAndFiveLeftNotifiesOnce) {
    // Six moves, so that a single swap brings the count to exactly 5.
    LoadGrid(Moves("6"));
    ASSERT_EQ(stage->restTouch(), 6);
    EXPECT_FALSE(board->Moves5Left->activeSelf());
    ASSERT_TRUE(PlayMatch());
    EXPECT_EQ(stage->restTouch(), 5);
    EXPECT_EQ(stage->restTouchLabel->text(), "5");
    EXPECT_TRUE(board->moves5LeftFlag);
    EXPECT_TRUE(stage->timeSwapStart);
    EXPECT_TRUE(stage->useLifeFlag);
    EXPECT_FALSE(stage->resultFlag);

    // The count passes 5 once: later moves, and the 5 a continue writes, show no banner.
    eng().RunFrames(150, kFrame);  // the banner has played and gone
    // The banner has to be gone first, or the checks in the loop could not tell an old banner from
    // a new one.
    ASSERT_FALSE(board->Moves5Left->activeSelf());
    // Takes the count from 5 to 4 and then to 3, each with a frame in which a banner could appear.
    for (int i = 0; i < 2; ++i) {
        stage->RestTouchDecrement();
        eng().RunFrames(1, kFrame);
        EXPECT_FALSE(board->Moves5Left->activeSelf());
    }
    EXPECT_EQ(stage->restTouch(), 3);
    // Writes 5 through the setter, as opposed to arriving there by spending a move or by damage.
    stage->restTouch(5);
    eng().RunFrames(1, kFrame);
    EXPECT_FALSE(board->Moves5Left->activeSelf());
    // A time bomb that leaves exactly 5 shows it too.
    stage->restTouch(6);
    // 6 - 1 = 5, this time through the damage path, which must show the banner although it has
    // been shown before in this stage.
    stage->RestTouchDamage("1");
    EXPECT_TRUE(board->Moves5Left->activeSelf());
}

TEST_F(StagePlayTest, TheLastMoveLocksSwapsAndMovesBackUnlockThem) {
    LoadGrid(Moves("1"));
    // StartSwap is used instead of PlayMatch because the lock has to be seen while the cascade is
    // still running.
    ASSERT_TRUE(puzzletest::StartSwap(*board, kMatch));
    eng().RunFrames(1, kFrame);  // the swap is accepted and the move spent
    eng().RunFrames(1, kFrame);
    EXPECT_EQ(stage->restTouch(), 0);
    EXPECT_TRUE(board->swapEndFlag) << "the cascade runs on, new swaps do not";
    ASSERT_GE(puzzletest::RunUntilSettled(eng(), *board, kSettleFrames, kFrame), 0);
    // The lock outlasts the cascade: a board at rest does not release it while the count is 0.
    EXPECT_TRUE(board->swapEndFlag);
    EXPECT_TRUE(stage->CheckGameOverTouchAndTime());

    // Moves given back (as a continue does) lift the lock at the next frame, unless the dog's
    // clear animation runs.
    stage->restTouch(5);
    // The moves are back, so the clear animation is the one thing that can still hold the lock in
    // the next frame.
    stage->clearAnimeFlag = true;
    eng().RunFrames(1, kFrame);
    EXPECT_TRUE(board->swapEndFlag);
    stage->clearAnimeFlag = false;
    eng().RunFrames(1, kFrame);
    EXPECT_FALSE(board->swapEndFlag);
}

// Damage shares the counter with swaps but not their side effects: reaching 0 this way leaves
// swapEndFlag down, and the clock stays unstarted.
TEST_F(StagePlayTest, MoveDamageStopsAtZeroWithoutLockOrClock) {
    struct Case {
        int before;
        const char* damage;
        int after;
    };
    // The second row is the clamp: 2 - 3 would be -1 but must read 0. The third lands on 5 and is
    // the one that raises moves5LeftFlag; the last reaches 0 exactly.
    const Case cases[] = {{3, "1", 2}, {2, "3", 0}, {6, "1", 5}, {1, "1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " - " + c.damage);
        // A new stage per row, so moves5LeftFlag raised by one row cannot be seen by the next.
        Load(Moves("20"));
        stage->restTouch(c.before);
        stage->RestTouchDamage(c.damage);
        EXPECT_EQ(stage->restTouch(), c.after);
        EXPECT_EQ(stage->restTouchLabel->text(), std::to_string(c.after));
        EXPECT_EQ(board->moves5LeftFlag, c.after == 5);
        EXPECT_FALSE(board->swapEndFlag);
        EXPECT_FALSE(stage->timeSwapStart) << "damage does not start the clock";
    }
    // Not a number: an error line, the count kept.
    stage->restTouch(4);
    // Text that is no number must leave the count at 4; reading it as 0 would give the same
    // result, so what this rules out is any change.
    stage->RestTouchDamage("x");
    EXPECT_EQ(stage->restTouch(), 4);
}

TEST_F(StagePlayTest, WithoutAMoveLimitTheCountFallsBelowZeroAndReadsZero) {
    LoadGrid(Moves("0"));
    ASSERT_TRUE(PlayMatch());
    // 0 - 1 = -1: the counter itself is not clamped for swaps on a stage without a limit, only the
    // label is. The lock and the run-out test must therefore not treat a count of 0 or less as the
    // end by itself.
    EXPECT_EQ(stage->restTouch(), -1);
    EXPECT_EQ(stage->restTouchLabel->text(), "0");
    EXPECT_FALSE(board->swapEndFlag);
    EXPECT_FALSE(stage->CheckGameOverTouchAndTime()) << "moves never run a stage without a limit out";
}

TEST_F(StagePlayTest, TheClockWaitsForTheFirstSwapAndResumesAfterAPause) {
    LoadGrid(Record({{Offset::TimeTotal, "60"}, {Offset::ReleaseColor1, "500"}}));
    // 120 frames are two seconds, enough for a running clock to show a clear loss.
    eng().RunFrames(120, kFrame);
    EXPECT_FLOAT_EQ(stage->timeGauge->restTime, 60.0f) << "no time passes before the first swap";
    EXPECT_TRUE(stage->timeGauge->stop);
    EXPECT_GT(stage->playTime, 2.0f) << "play time counts in every phase";

    ASSERT_TRUE(PlayMatch());
    EXPECT_FALSE(stage->timeGauge->stop);
    // No frame runs between this reading and Stop, so the value can be compared exactly after the
    // pause.
    const float running = stage->timeGauge->restTime;
    EXPECT_LT(running, 60.0f);

    stage->Stop();
    eng().RunFrames(60, kFrame);
    EXPECT_FLOAT_EQ(stage->timeGauge->restTime, running) << "a window holds the clock";
    stage->StopFinish();
    eng().RunFrames(60, kFrame);
    // 60 frames take about one second off; 0.9 leaves room for rounding.
    EXPECT_LT(stage->timeGauge->restTime, running - 0.9f);

    // A paused gauge runs again by itself once the board runs: after a continue, say.
    stage->timeGauge->stop = true;
    // Board and gauge are both stopped, so the two frames show that the gauge does not restart
    // while the board stands still.
    board->stopFlag = true;
    eng().RunFrames(2, kFrame);
    EXPECT_TRUE(stage->timeGauge->stop);
    board->stopFlag = false;
    // The gauge's own flag is not touched: a single frame with the board free is enough to clear
    // it.
    eng().RunFrames(1, kFrame);
    EXPECT_FALSE(stage->timeGauge->stop);
}

TEST_F(StagePlayTest, ObjectiveIconsLineUpAndTheColourRowDropsBelowThem) {
    Load(Record({}));
    // The icon at index i of the list belongs at left + i * width, which the checks below follow
    // through additions and removals.
    const float left = stage->layoutLeftPos, width = stage->layoutWidth;
    auto x = [](const engine::Ref<engine::GameObject>& go) { return go->transform().localPosition.x; };
    auto rowY = [&] { return stage->colorMission->transform().localPosition.y; };
    EXPECT_TRUE(stage->missionList.empty());
    EXPECT_FLOAT_EQ(rowY(), stage->layoutTopPosY);

    // The totals are written straight to the board; the icons and the list follow in the next
    // frame.
    board->enemyTotal = 2;
    board->plateTotal = 3;
    board->flowerNeed = 4;
    board->flowerCurrent = 1;
    eng().RunFrames(1, kFrame);
    // Table order within one frame: plates before enemies before flowers.
    ASSERT_EQ(stage->missionList.size(), 3u);
    EXPECT_EQ(stage->missionList[0].get(), stage->plateIcon.get());
    EXPECT_EQ(stage->missionList[1].get(), stage->enemyIcon.get());
    EXPECT_EQ(stage->missionList[2].get(), stage->flowerIcon.get());
    EXPECT_FLOAT_EQ(x(stage->plateIcon), left);
    EXPECT_FLOAT_EQ(x(stage->enemyIcon), left + width);
    EXPECT_FLOAT_EQ(x(stage->flowerIcon), left + 2 * width);
    EXPECT_EQ(stage->plateRestLabel->text(), "x3");
    // Flowers read as collected out of needed, while plates read as the number left.
    EXPECT_EQ(stage->flowerRestLabel->text(), "1/4");
    EXPECT_TRUE(Shown(stage->plateIcon));
    EXPECT_FALSE(Shown(stage->clearBlockA));
    // With icons in the upper row, the colour row has to make room by moving down.
    EXPECT_FLOAT_EQ(rowY(), stage->layoutDownPosY);

    board->plateTotal = 0;
    eng().RunFrames(1, kFrame);
    EXPECT_FALSE(Shown(stage->plateIcon));
    ASSERT_EQ(stage->missionList.size(), 2u);
    // The enemies go from index 1 to 0 and the flowers from 2 to 1, so each moves left by one
    // width.
    EXPECT_FLOAT_EQ(x(stage->enemyIcon), left) << "the rest move up";
    EXPECT_FLOAT_EQ(x(stage->flowerIcon), left + width);

    // A later objective goes to the end of the list, whatever its table row.
    board->clearBlockATotal = 1;
    eng().RunFrames(1, kFrame);
    EXPECT_EQ(stage->missionList.back().get(), stage->clearBlockA.get());
    EXPECT_FLOAT_EQ(x(stage->clearBlockA), left + 2 * width);

    board->enemyTotal = 0;
    // Four of four flowers: this objective is met by reaching its need, the other two by falling
    // to 0.
    board->flowerCurrent = 4;
    board->clearBlockATotal = 0;
    eng().RunFrames(1, kFrame);
    EXPECT_TRUE(stage->missionList.empty());
    EXPECT_FLOAT_EQ(rowY(), stage->layoutTopPosY) << "only colour objectives left: the row goes up";
}

TEST_F(StagePlayTest, TheScoreObjectiveTakesASlotButKeepsItsPlace) {
    Load(Record({{Offset::ScoreTotal, "1000"}, {Offset::Star1, "2000"}, {Offset::Star2, "3000"}}));
    // Kept from before any other objective exists, to prove that laying out the list does not move
    // the score.
    const engine::Vector3 home = stage->restScoreRoot->transform().localPosition;
    ASSERT_EQ(stage->missionList.size(), 1u);
    EXPECT_EQ(stage->missionList[0].get(), stage->restScoreRoot.get());
    EXPECT_EQ(stage->restScoreLabel->text(), "0/1000");
    board->plateTotal = 2;
    eng().RunFrames(1, kFrame);
    // The score holds index 0, so the plates go to index 1, one width from the left.
    EXPECT_FLOAT_EQ(stage->plateIcon->transform().localPosition.x, stage->layoutLeftPos + stage->layoutWidth);
    EXPECT_FLOAT_EQ(stage->restScoreRoot->transform().localPosition.x, home.x);

    // One point short of the target, so the objective must still be open; the next step tests the
    // boundary itself.
    stage->score->currentValue = 999;
    eng().RunFrames(1, kFrame);
    EXPECT_EQ(stage->restScoreLabel->text(), "999/1000");
    EXPECT_FALSE(Shown(stage->restScoreLabelBig));
    stage->score->currentValue = 1000;
    eng().RunFrames(1, kFrame);
    ASSERT_EQ(stage->missionList.size(), 1u) << "exactly the 1-star score meets it";
    // With the score gone from the list, the plates are its first entry.
    EXPECT_EQ(stage->missionList[0].get(), stage->plateIcon.get());
    EXPECT_FALSE(Shown(stage->restScoreLabel));
    EXPECT_FALSE(Shown(stage->restScoreLabelMax));
    EXPECT_TRUE(Shown(stage->restScoreLabelBig));
    EXPECT_EQ(stage->restScoreLabelBig->text(), "1000");
}

TEST_F(StagePlayTest, ColourObjectivesCountDownAndShortListsReadZero) {
    Load(Record({{Offset::ReleaseColor1, "4"}, {Offset::ReleaseColor3, "2"}}));
    // Colours are numbered from 1 in the record and from 0 in the lists: colour 1 is index 0 and
    // colour 3 is index 2.
    ASSERT_EQ(stage->colorMissionList.size(), 2u);
    EXPECT_EQ(stage->colorRestLabels[0]->text(), "x4");
    EXPECT_FLOAT_EQ(stage->colorIcons[2]->transform().localPosition.x, stage->layoutLeftPos + stage->layoutWidth);

    board->colorReleaseCountsValue.assign(board->spriteNames().size(), 0);
    // Four of the four asked for colour 1 meets that objective; colour 3 still lacks its two and
    // moves up to the first slot.
    board->colorReleaseCountsValue[0] = 4;
    eng().RunFrames(1, kFrame);
    EXPECT_FALSE(Shown(stage->colorIcons[0]));
    ASSERT_EQ(stage->colorMissionList.size(), 1u);
    EXPECT_FLOAT_EQ(stage->colorIcons[2]->transform().localPosition.x, stage->layoutLeftPos);

    // Lists shorter than the colour sprites read 0 for the missing entries, never past their end.
    board->colorReleaseCountsValue.clear();
    // Keeps the total of colour 1 and drops the others. With no counts, colour 1 is back at 4 - 0
    // = 4 and shows again, while colour 3 has neither total nor count and reads 0.
    stage->colorRestTotals.resize(1);
    eng().RunFrames(1, kFrame);
    EXPECT_EQ(stage->colorRestLabels[0]->text(), "x4");
    EXPECT_EQ(stage->colorRestLabels[2]->text(), "x0");
    EXPECT_TRUE(Shown(stage->colorIcons[0]));
    EXPECT_FALSE(Shown(stage->colorIcons[2]));
}

TEST_F(StagePlayTest, LivesAndTicketsAreCountedEveryFrame) {
    Load(Record({}));
    // The save is changed while the stage runs and nothing is told about it, so the labels can be
    // right only if they are read anew.
    run.save->data.chancePoint = 4;
    run.save->data.continuePoint = 2;
    eng().RunFrames(1, kFrame);
    EXPECT_EQ(stage->restLifeLabel->text(), "x4");
    EXPECT_EQ(stage->restContinueLabel->text(), "x2");
    EXPECT_TRUE(Shown(stage->restContinueLabel));
    EXPECT_FALSE(Shown(stage->diamondValueObject));
    run.save->data.continuePoint = 0;
    eng().RunFrames(1, kFrame);
    // At 0 tickets the label is emptied and hidden and the price takes over, so the two are not
    // shown together.
    EXPECT_EQ(stage->restContinueLabel->text(), "");
    EXPECT_FALSE(Shown(stage->restContinueLabel));
    EXPECT_TRUE(Shown(stage->diamondValueObject));
}

TEST_F(StagePlayTest, TheObjectivePopUpOpensAtStageStart) {
    // Stage 1 is a tutorial stage: its pop-up waits for its first clear.
    Load(Record({{Offset::ScoreTotal, "1000"}}));
    ASSERT_TRUE(stage->missionWindow);
    EXPECT_EQ(stage->missionWindow->window->text(), "");
    // Stars recorded for stage 1 before the scene loads make it a stage cleared before, so the
    // pop-up no longer waits.
    Load(Record({{Offset::ScoreTotal, "1000"}}), [&] { run.save->data.stageStars = {3}; });
    const std::string text = stage->missionWindow->window->text();
    EXPECT_NE(text, "");
    EXPECT_EQ(text, stage->missionWindow->MissionText());
}

class StarGaugeTest : public StagePlayFixture {
protected:
    void SetUp() override {
        // Against the 3-star score of 3000, the stars sit at 1000 / 3000, 2000 / 3000 and 1: a
        // third, two thirds and full.
        Load(Record({{Offset::ScoreTotal, "1000"}, {Offset::Star1, "2000"}, {Offset::Star2, "3000"}}));
    }
    std::vector<bool> Sparkles() const {
        return {Shown(stage->starParticle1), Shown(stage->starParticle2), Shown(stage->starParticle3)};
    }
};

TEST_F(StarGaugeTest, ARiseTakesFifteenFramesAndEachSparkleShowsOnce) {
    ASSERT_FLOAT_EQ(stage->dispRatio, 0.0f);
    EXPECT_EQ(Sparkles(), (std::vector<bool>{false, false, false}));
    stage->score->currentValue = 1500;  // half the 3-star score
    int frames = 0;
    int sparkleAt = -1;
    // The exact comparison holds because the rise ends on its target and not merely near it; the
    // bound of 40 keeps a missed target from looping for ever.
    while (stage->dispRatio != 0.5f && frames < 40) {
        eng().RunFrames(1, kFrame);
        ++frames;
        if (sparkleAt < 0 && Shown(stage->starParticle1)) sparkleAt = frames;
        EXPECT_FLOAT_EQ(stage->starGaugeSprite->fillAmount(), stage->dispRatio);
    }
    EXPECT_EQ(frames, 15);
    // The rise of 0.5 in 15 steps is 1/30 a step, and ten steps make 1/3.
    EXPECT_EQ(sparkleAt, 10) << "the first star sits at a third: reached on the tenth step";
    EXPECT_EQ(Sparkles(), (std::vector<bool>{true, false, false}));

    // A sparkle that went out is not lit again.
    stage->starParticle1->gameObject()->SetActive(false);
    // Goes from 0.5 to 1 in another 15 frames and passes the second and third stars on the way,
    // but also lies above the first, which must stay dark.
    stage->score->currentValue = 3000;
    eng().RunFrames(15, kFrame);
    EXPECT_FLOAT_EQ(stage->dispRatio, 1.0f);
    EXPECT_EQ(Sparkles(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(stage->star1Tween && stage->star2Tween && stage->star3Tween);

    // Beyond the 3-star score the gauge stays full; a fall lands at once.
    stage->score->currentValue = 9000;
    // 9000 / 3000 would be 3; the ratio is held at 1.
    eng().RunFrames(1, kFrame);
    EXPECT_FLOAT_EQ(stage->dispRatio, 1.0f);
    stage->score->currentValue = 600;
    eng().RunFrames(1, kFrame);
    // 600 / 3000 = 0.2, reached in a single frame where a rise would take 15.
    EXPECT_FLOAT_EQ(stage->dispRatio, 0.2f);
}

TEST_F(StarGaugeTest, NoThreeStarScoreLeavesTheGaugeUndriven) {
    // The 3-star score is the divisor of the ratio, so with 0 the gauge has nothing to aim at and
    // must stay where it is.
    stage->scoreStar3 = 0;
    stage->score->currentValue = 1500;
    // More than the 15 frames a rise takes, so a gauge that was driven would have arrived.
    eng().RunFrames(20, kFrame);
    EXPECT_FLOAT_EQ(stage->dispRatio, 0.0f);
    EXPECT_FLOAT_EQ(stage->starGaugeSprite->fillAmount(), 0.0f);
    EXPECT_EQ(Sparkles(), (std::vector<bool>{false, false, false}));
}

TEST_F(StarGaugeTest, AMissingSparkleStopsTheGauge) {
    // Destroyed at once, so the stage's reference is already empty in the next frame.
    engine::DestroyImmediate(stage->starParticle2->gameObject());
    stage->score->currentValue = 1500;
    eng().RunFrames(20, kFrame);
    EXPECT_FLOAT_EQ(stage->dispRatio, 0.0f);
    // At 1500 points the first star would have been lit on the tenth frame; one missing sparkle
    // holds back the others too.
    EXPECT_FALSE(Shown(stage->starParticle1));
}

TEST_F(StarGaugeTest, SetStarTweenShowsTheTargetOnceItsRatioIsReached) {
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    mark->SetActive(false);
    bool flag = false;
    // 0.3 is below the star's ratio of 0.5, so nothing shows. The next call passes exactly 0.5,
    // which counts as reached.
    StageModeManager::SetStarTween(mark, 0.3f, 0.5f, flag);
    EXPECT_FALSE(mark->activeSelf());
    StageModeManager::SetStarTween(mark, 0.5f, 0.5f, flag);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_TRUE(flag);
    mark->SetActive(false);
    StageModeManager::SetStarTween(mark, 0.9f, 0.5f, flag);
    EXPECT_FALSE(mark->activeSelf()) << "flag set: nothing again";
    bool other = false;
    // The ratio is well past the star's, so the null target alone keeps the flag down.
    StageModeManager::SetStarTween(nullptr, 1.0f, 0.5f, other);
    EXPECT_FALSE(other);
}

}  // namespace
