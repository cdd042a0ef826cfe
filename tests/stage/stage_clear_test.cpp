// The clear sequence: the plain moves-left bonus, the dog's eating passes, the dog clear logo's
// timing, the endless event's ending, and the stage coins of the record count-up.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "pets/CatManager.h"
#include "puzzle/Block.h"
#include "scenes/ui_parts.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"
#include "tests/stage/stage_clear_fixture.h"

namespace {
using stagetest::StageClearFixture;

// Most tests share one path: Play sets up the ended stage, CatOrNormalAnime starts the sequence,
// and the recorder's first call marks its end.
class StageClearTest : public StageClearFixture {
protected:
    // The label texts of the bonus steps after the first, in order, until the end: a step is a
    // fall of the moves left.
    std::vector<std::string> BonusSteps() {
        std::vector<std::string> steps;
        // Read after the sequence has started, so a step taken inside the starting call is not
        // seen here.
        int moves = stage->restTouch();
        // The predicate does the recording and runs once more in the frame of the end, so a step
        // taken in that frame is noted before it returns true.
        eng().RunUntil(
            [&] {
                // The dog passes also lower the moves, but with the label hidden. The second
                // condition keeps them out of the list.
                if (stage->restTouch() != moves && stage->plusScoreLabel->gameObject()->activeSelf())
                    steps.push_back(stage->plusScoreLabel->text());
                moves = stage->restTouch();
                return !recorder->calls.empty();
            },
            kBound);
        return steps;
    }
};

TEST_F(StageClearTest, PlainBonusCountsFiveMovesOneByOneThenTheRest) {
    // Each move is worth 3000. Five are paid one by one and the remaining 3 together as 9000,
    // which makes six steps and 8 * 3000 = 24000 points.
    Play(8, false);
    stage->resultFlag = true;
    stage->CatOrNormalAnime();
    EXPECT_EQ(stage->plusScoreLabel->text(), "+3000") << "the first step is taken at once";
    std::vector<std::string> steps = BonusSteps();
    // The first step was taken before BonusSteps began to watch, so it is put in front by hand.
    steps.insert(steps.begin(), "+3000");
    EXPECT_EQ(steps, (std::vector<std::string>{"+3000", "+3000", "+3000", "+3000", "+3000", "+9000"}));
    EXPECT_EQ(stage->score->currentValue - scoreBefore, 24000);
    EXPECT_EQ(stage->restTouch(), 0);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"OpenClear"});
    EXPECT_FALSE(stage->plusScoreLabel->gameObject()->activeSelf());
    EXPECT_TRUE(board->stopFlag) << "the plain path keeps the board stopped";
}

TEST_F(StageClearTest, TheLastMoveOpensTheResultAtOnceOnThePlainPath) {
    Play(0, false);
    stage->CatOrNormalAnime();  // before the clear test sets resultFlag
    // No frame has run, so the call itself must have opened the result. With no moves there is no
    // bonus step to wait for.
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"OpenClear"});
    EXPECT_EQ(stage->score->currentValue, scoreBefore);
}

TEST_F(StageClearTest, DogPassesSpendAMoveEachThenOneBonusStep) {
    struct Case {
        int moves, passes;
        std::vector<std::string> steps;
    };
    // With 8 moves three passes spend 3, and the other 5 are paid at once as 5 * 3000 = 15000.
    // With 1 move a single pass uses it up and no bonus is left.
    const Case cases[] = {{8, 3, {"+15000"}}, {1, 1, {}}, {0, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.moves) + " moves");
        Play(c.moves, true);
        stage->resultFlag = true;
        stage->CatOrNormalAnime();
        EXPECT_TRUE(stage->clearAnimeFlag);
        EXPECT_FALSE(board->stopFlag);
        EXPECT_TRUE(board->swapEndFlag) << "the board runs, but takes no swap";
        const int scoreAtStart = stage->score->currentValue;
        // Runs the sequence to its end, so the checks below see the final state.
        EXPECT_EQ(BonusSteps(), c.steps);
        ASSERT_EQ(recorder->calls, std::vector<std::string>{"OpenClear"});
        // explosionNum counts down from 3, so the difference is the number of passes made: after
        // one pass it stands at 2.
        EXPECT_EQ(3 - stage->explosionNum, c.passes);
        EXPECT_EQ(stage->restTouch(), 0);
        // Each pass adds two targets and nothing is taken out, so three passes leave six entries.
        EXPECT_EQ(stage->targetBlock.size(), static_cast<size_t>(2 * c.passes));
        EXPECT_FALSE(stage->clearAnimeFlag);
        if (c.passes > 0) {
            EXPECT_GT(stage->score->currentValue, scoreAtStart) << "the targets exploded";
        }
    }
}

TEST_F(StageClearTest, WithoutSpecialBlocksTheBoardMakesTwo) {
    Play(3, true);
    // A special block already on the board would be picked as a target, and the test would no
    // longer show that the board makes its own.
    ASSERT_TRUE(board->GetNotExplosionSpecialBlock().empty());
    stage->resultFlag = true;
    stage->CatOrNormalAnime();
    // catEat rises once the targets are chosen, which is the moment to count them before they
    // explode.
    ASSERT_TRUE(eng().RunUntil([&] { return stage->catEat; }, kBound));
    EXPECT_EQ(board->GetNotExplosionSpecialBlock().size(), 2u);
    EXPECT_EQ(stage->targetBlock.size(), 2u);
}

TEST_F(StageClearTest, LaterPassesReleaseTheObjectsOfEarlierPassesAgain) {
    Play(8, true);
    stage->resultFlag = true;
    stage->CatOrNormalAnime();
    // Three specials before the first pass picks: two are targeted.
    ASSERT_TRUE(eng().RunUntil([&] { return !stage->clearLogoAnimeFlag; }, kBound));
    // The board has to be at rest before blocks are changed, or a falling block might be taken.
    ASSERT_TRUE(eng().RunUntil([&] { return board->CheckFree(true); }, kBound));
    std::vector<Block*> plain = board->GetNormalBlock();
    // With at least three blocks the step plain.size() / 3 is 1 or more, so the three indexes
    // differ and stay in range: 30 blocks give 0, 10 and 20.
    ASSERT_GE(plain.size(), 3u);
    for (int i = 0; i < 3; ++i)
        plain[static_cast<size_t>(i) * (plain.size() / 3)]->TypeChangeTweenStart(
            static_cast<int>(BlockManager::Type::Bomb), false);
    ASSERT_TRUE(eng().RunUntil([&] { return stage->catEat; }, kBound));
    // Two of the three specials are taken, which leaves one over for a later pass.
    ASSERT_EQ(stage->targetBlock.size(), 2u);
    // A copy, because the stage's own list goes on growing and is compared with this one below.
    const std::vector<engine::Ref<Block>> firstPass = stage->targetBlock;
    ASSERT_TRUE(eng().RunUntil([&] { return stage->explosionNum == 2; }, kBound));
    // The second pass: its release frame requests the first pass's objects again. It picks one or
    // two targets, as many specials as the board holds then (the blasts decide that).
    ASSERT_TRUE(eng().RunUntil([&] { return stage->catEat; }, kBound));
    // Two entries from the first pass plus one or two from the second make 3 or 4.
    ASSERT_GE(stage->targetBlock.size(), 3u);
    ASSERT_LE(stage->targetBlock.size(), 4u);
    EXPECT_EQ(stage->targetBlock[0].get(), firstPass[0].get()) << "the list is never emptied";
    EXPECT_EQ(stage->targetBlock[1].get(), firstPass[1].get());
    Block* first = stage->targetBlock[0].get();
    Block* second = stage->targetBlock[1].get();
    ASSERT_TRUE(first && second) << "cells keep their block objects";
    // The count falls in the frame of the release, and the flags are read without running another
    // frame.
    ASSERT_TRUE(eng().RunUntil([&] { return stage->explosionNum == 1; }, kBound));
    EXPECT_EQ(stage->explosionNum, 1);
    EXPECT_TRUE(first->releaseFlag || second->releaseFlag)
        << "what the earlier targets' objects hold now is released with this pass's targets";
}

TEST_F(StageClearTest, DogLogoWaitsAndStaysLongerWithDogs) {
    struct Case {
        int dogs;
        float delay, stay;
    };
    // With dogs the logo waits 0.4 s and stays 0.8 s; without them it starts at once and stays 0.2
    // s.
    const Case cases[] = {{3, 0.4f, 0.8f}, {0, 0.0f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dogs) + " dogs");
        // No moves means no eating pass, so the logo's timing is all that runs before the end.
        Play(0, true);
        for (int i = 0; i < c.dogs; ++i) {
            Tbl_User_Item dog;
            dog.item_id = i + 1;
            dog.use_flag = 0;
            run.save->tbl_user_catList.push_back(dog);
        }
        // An entry with use_flag 1 must not count as a dog. In the second case it is the one added
        // here, and catExist still has to be false.
        Tbl_User_Item elsewhere;
        elsewhere.use_flag = 1;
        run.save->tbl_user_catList.push_back(elsewhere);
        stage->resultFlag = true;
        stage->CatOrNormalAnime();
        EXPECT_TRUE(stage->clearCatObject->activeSelf());
        ASSERT_EQ(stage->clearCatIconList.size(), 12u);
        for (size_t i = 0; i < 12; ++i)
            EXPECT_EQ(stage->clearCatIconList[i]->gameObject()->activeSelf(), static_cast<int>(i) < c.dogs) << i;
        EXPECT_EQ(stage->catExist, c.dogs > 0);
        const float frame = puzzletest::SceneBoard::kFrame;
        // 0.3 s lies between the two delays of 0 and 0.4 s, so the logo's scale is still zero with
        // dogs and has begun to grow without.
        eng().RunFrames(18);  // 0.3 s
        EXPECT_EQ(stage->catClearLogo->transform().localScale.x == 0, c.delay > 0) << "the logo waits first";
        // The tween ends after delay + 0.8 s; then the stay.
        ASSERT_TRUE(eng().RunUntil([&] { return stage->clearLogoAnimeTimer > 0; }, kBound));
        EXPECT_FLOAT_EQ(stage->clearLogoAnimeTimer, c.stay);
        int stayed = 0;
        ASSERT_TRUE(eng().RunUntil(
            [&] {
                ++stayed;
                return !stage->clearLogoAnimeFlag;
            },
            kBound));
        // A stay of 0.8 s is about 48 frames and one of 0.2 s about 12, with three frames of
        // tolerance.
        EXPECT_NEAR(stayed * frame, c.stay, 3 * frame);
        EXPECT_FALSE(stage->clearCatObject->activeSelf());
        EXPECT_TRUE(RunToEnd());
    }
}

TEST_F(StageClearTest, FlowersFlyIntoTheBoxOneAfterAnother) {
    // A row has nine cells, so the flowers stand in columns 0, 4 and 8. The loop adds ten rows
    // without flowers, eleven in all.
    std::string layout = "花000花000花";
    for (int row = 1; row < 11; ++row) layout += "000000000";
    Play(0, false, layout);
    stage->resultFlag = true;
    stage->FlowerAnimation();
    ASSERT_EQ(stage->flowerList.size(), 3u);
    EXPECT_TRUE(stage->clearFlowerAnimeActive);
    EXPECT_FALSE(board->stopFlag);
    EXPECT_EQ(stage->flowerBox->spriteName(), "flower_box_1");
    // The stage drops each flower from its list as it is collected; this copy keeps all three for
    // the checks during and after the flights.
    const std::vector<engine::Ref<Block>> flowers = stage->flowerList;
    std::vector<int> collected;  // frames at which a flower left the list
    int frame = 0, flying = 0;
    size_t left = flowers.size();
    ASSERT_TRUE(eng().RunUntil(
        [&] {
            ++frame;
            int now = 0;
            // Adds up the running move tweens of all the flowers in this frame. The highest sum is
            // kept, so a single overlap would raise flying to 2.
            for (const auto& f : flowers) now += engine::tween::Count(f->moveObject.get(), engine::tween::Kind::Move);
            flying = std::max(flying, now);
            if (stage->flowerList.size() != left) collected.push_back(frame);
            left = stage->flowerList.size();
            return !recorder->calls.empty();
        },
        kBound));
    EXPECT_EQ(flying, 1) << "one flower at a time";
    ASSERT_EQ(collected.size(), 3u);
    // 0.75 s of flight, 0.35 s of shrinking, then the next flower.
    for (size_t i = 1; i < collected.size(); ++i) EXPECT_NEAR(collected[i] - collected[i - 1], 66, 3) << i;
    // A flower leaves the list as it lands, after 45 frames. Its shrinking takes 21 more before
    // the next 45 of flight, hence the gap of 66 above.
    EXPECT_NEAR(collected[0], 45, 3);
    EXPECT_TRUE(stage->flowerBox->gameObject()->activeSelf());
    EXPECT_EQ(stage->flowerBox->spriteName(), "flower_box_2");
    for (const auto& f : flowers) EXPECT_EQ(f->moveObject->transform().localScale.x, 0.0f);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"OpenClear"}) << "then the bonus and the result";
}

TEST_F(StageClearTest, EndlessEventOffersAContinueThenEndsWithTheTimeUpLogo) {
    Play(0, true);
    // Set after Play, so the scene loads as an ordinary stage and just the ending follows the
    // event's path.
    StageData::endlessEventFlag = true;
    stage->resultFlag = true;
    stage->CatOrNormalAnime();
    EXPECT_FALSE(stage->clearAnimeFlag) << "no dog in the endless event";
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"ContinueAnimation"});

    recorder->calls.clear();
    // Marks the continue as already offered, so the same call now takes the other branch, to the
    // time-up logo.
    stage->eventContinueFlag = true;
    stage->CatOrNormalAnime();
    EXPECT_TRUE(recorder->calls.empty()) << "the time-up logo plays before the result";
    // The flag is static and would outlast this test's scene. The checks above it are EXPECTs,
    // which go on after a failure, so the reset is reached.
    StageData::endlessEventFlag = false;
}

TEST_F(StageClearTest, MotionTableFollowsThePassesLeft) {
    Play(0, true);
    CatManager* cat = stage->catIcon.get();
    ASSERT_NE(cat, nullptr);
    // Fills all rows with a time that none of the expected values equals, so a match below shows
    // that the row was written.
    for (CatManager::Motion& row : cat->catMotion) {
        row.motionTime = 1.5f;
        row.nextMotionType = CatManager::MotionType::Stroke;
    }
    using M = CatManager::MotionType;
    struct Case {
        int passes;
        M next;
    };
    // The order matters: Eat comes first and replaces the prefilled Stroke, so the second case has
    // a change to prove.
    for (const Case c : {Case{3, M::Eat}, Case{2, M::Stroke}, Case{1, M::Sleep}}) {
        stage->explosionNum = c.passes;
        stage->SetExplosionAnime();
        EXPECT_EQ(cat->catMotion[7].nextMotionType, c.next);
        EXPECT_EQ(cat->catMotion[8].nextMotionType, c.next);
        // The row of the coming motion is found by its enum value and gets its time shortened from
        // 1.5 to 0.75.
        EXPECT_FLOAT_EQ(cat->catMotion[static_cast<size_t>(c.next)].motionTime, 0.75f);
    }
    stage->explosionNum = 0;
    // Dig is not among the expected motions, so it would be lost if the call wrote to the row with
    // no pass left.
    cat->catMotion[7].nextMotionType = M::Dig;
    stage->SetExplosionAnime();
    EXPECT_EQ(cat->catMotion[7].nextMotionType, M::Dig) << "no pass left changes nothing";
    stage->explosionNum = 3;
    stage->InitClearCat();
    EXPECT_FLOAT_EQ(cat->catMotion[7].motionTime, 0.8f);
    EXPECT_FLOAT_EQ(cat->catMotion[8].motionTime, 0.8f);
    EXPECT_EQ(cat->catMotion[8].nextMotionType, M::Eat);
}

TEST_F(StageClearTest, StageCoinsAreSavedAsTheCountUpEnds) {
    // These bounds put a score of exactly 3000 in the 2-star band, which reaches up to 9000.
    Play(0, false, {}, {"3000", "9000"});
    stage->stageCoin = Mst_Stage_Coin{};
    // Three different amounts, so the coins gained tell which star count was paid.
    stage->stageCoin->star1 = 10;
    stage->stageCoin->star2 = 25;
    stage->stageCoin->star3 = 50;
    // A score of the 2-star band.
    const int stageNumber = WorldManager::GetStageNumber();
    // The star scores are read back by an index one below the stage number, so the test follows
    // the record that Play loaded.
    const int star1 = WorldManager::GetStageDataNumber(stageNumber - 1, Offset::Star1);
    ASSERT_LT(star1, WorldManager::GetStageDataNumber(stageNumber - 1, Offset::Star2));
    stage->score->currentValue = star1;
    const int coinsBefore = run.save->data.coinNum;

    // The plain path with no moves left opens the result at once; it grants the coins with the rest.
    stage->CatOrNormalAnime();
    ASSERT_EQ(recorder->calls, std::vector<std::string>{"OpenClear"});
    ASSERT_EQ(stage->starTotal, 2);
    // Granted in the same call, before the count-up has run a frame; the count-up then just shows
    // the amount.
    EXPECT_EQ(run.save->data.coinNum, coinsBefore + 25);
    EXPECT_EQ(stage->recordLabel->text(), "0");
    EXPECT_FALSE(stage->getCoinObject->activeSelf()) << "shown only when the count-up ends";

    // 60 frames of count-up, then a second's pause.
    ASSERT_TRUE(eng().RunUntil([&] { return !stage->recordAnimeFlag; }, kBound));
    EXPECT_EQ(stage->recordLabel->text(), std::to_string(star1));
    EXPECT_EQ(run.save->data.coinNum, coinsBefore + 25) << "the count-up grants nothing more";
    EXPECT_EQ(stage->getCoinLabel->text(), "+25");
    EXPECT_TRUE(stage->getCoinObject->activeSelf());

    // Loading again shows that the coins were stored and did not live on merely in the old run's
    // memory.
    LoadAgain(Record({}));
    EXPECT_EQ(run.save->data.coinNum, coinsBefore + 25) << "a new run reads the coins back";
}

TEST_F(StageClearTest, NoCoinRowGrantsNothing) {
    Play(0, false);
    // InitRecord is called directly here, without the result opening first, so the test supplies
    // the label that the count-up writes to.
    stage->recordLabel = scenes::parts::MakeLabel(stage->resultWindow->gameObject()->parent(), "Record", "", 30, 70);
    stage->stageCoin.reset();
    // Three stars would earn the star3 amount if there were a coin row; without one neither the
    // coins nor their display may change.
    stage->starTotal = 3;
    const int coinsBefore = run.save->data.coinNum;
    stage->InitRecord();
    ASSERT_TRUE(eng().RunUntil([&] { return !stage->recordAnimeFlag; }, kBound));
    EXPECT_EQ(run.save->data.coinNum, coinsBefore);
    EXPECT_FALSE(stage->getCoinObject->activeSelf());
}

}  // namespace
