// The stage result: stars from the score and the skill bonus, the stored stars and what they give
// back, the world advance, the endless event's total, the new dog, and the interstitial step.
#include <algorithm>
#include <string>
#include <vector>

#include "app/Header.h"
#include "app/LevelUpManager.h"
#include "engine/sdk/ads.h"
#include "online/EventRankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobManager.h"
#include "stage/StageDataExtra.h"
#include "stage/StageMapManager.h"
#include "stage/WorldManager.h"
#include "storage/ORMAccessMst.h"
#include "tests/stage/stage_result_fixture.h"

namespace {
using stageresulttest::AllEndRecorder;
using stageresulttest::StageResultFixture;
using Index = SaveData::tbl_data_int_index;

// Adds nothing to the fixture; it gives these tests a suite name of their own, while the ad tests
// further down build on the same fixture with extra members.
class StageResultTest : public StageResultFixture {};

// Sets just the two fields these tests rely on. The power acts as a percentage of the score: 15 on
// a score of 1234 gives 185.1, which is cut down to 180.
Mst_Skill ScoreSkill(int power) {
    Mst_Skill s;
    s.id = 11;
    s.power = power;
    return s;
}

// Stars are judged on the score plus the bonus, and the bonus is cut down to a multiple of 10.
// Both limits are inclusive: kStar2 itself gives three stars, one point less gives two. A score of
// 0 still clears with one star.
TEST_F(StageResultTest, StarsFromTheScoreAndTheSkillBonus) {
    struct Case {
        int score;
        int skillPower;  // 0: no score skill
        int stars;
        int bonus;
    };
    const Case cases[] = {
        {kStar2, 0, 3, 0},
        {kStar1, 0, 2, 0},
        {kStar1 - 1, 0, 1, 0},
        {kStar2 - 1, 0, 2, 0},
        {0, 0, 1, 0},
        // 2990 × 1 % = 29.9 → 29 → 20: 3010 reaches Star2.
        {kStar2 - 10, 1, 3, 20},
        // A tiny score still gets 10.
        {5, 10, 1, 10},
        {kStar1 - 10, 1, 2, 10},
        // 1234 × 15 % = 185.1 → 180.
        {1234, 15, 2, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score) + ", skill " + std::to_string(c.skillPower));
        Play(1);
        // The skill can be set only once Play has made the stage, and must be there before Clear,
        // which works out the bonus from it.
        if (c.skillPower > 0) stage->mstSkillScore = ScoreSkill(c.skillPower);
        Clear(c.score);
        EXPECT_EQ(stage->starTotal, c.stars);
        // The raw score is kept apart from the bonus: for 1234 with skill 15, scoreOrigin stays
        // 1234 though the bonus is 180.
        EXPECT_EQ(stage->scoreOrigin, c.score);
        EXPECT_EQ(stage->GetSkillBonusPoint(), c.bonus);
        // The shown score gets the skill bonus only from its pop-up.
        EXPECT_EQ(stage->score->currentValue, c.score);
    }
}

TEST_F(StageResultTest, FirstClearStoresTheStarsAndGivesTheLifeBack) {
    Play(1);
    const int lives = livesBefore;
    // Without this check, a start that took no life would let the later comparison with the old
    // count pass although nothing was given back.
    ASSERT_EQ(run.save->data.chancePoint, lives - 1) << "the stage start takes a life";
    Clear(kStar2);
    EXPECT_EQ(run.save->data.stageStars, std::vector<int>({3}));
    // The stars live in two places, the save's vector (index 0 is stage 1) and a database row for
    // the stage. A change to one must keep the other in step, so both are read.
    const auto rows = StageRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Stage_Id, 1);
    EXPECT_EQ(rows[0].Stage_Data, 3);
    EXPECT_EQ(stage->prevStarTotal, 0);
    EXPECT_TRUE(StageModeManager::FirstClearFlag());
    // Stored with the result, not at some later save.
    EXPECT_EQ(StoredInt(Index::chancePoint), lives);
    EXPECT_EQ(StoredInt(Index::stageClearTotal), 1);
    EXPECT_EQ(WorldManager::GetStageNumber(), 2);
}

// The table has three stages and the first two hold two stars, so stage 3 is cleared for the first
// time. It gives the life back like other first clears, but FirstClearFlag stays false and the
// stage number stays at 3, as there is no stage 4 to move to.
TEST_F(StageResultTest, FirstClearOfTheLastStageLeavesTheStageAndShowsTheNotice) {
    Play(3, 3, [&] { Hold({2, 2}); });
    Clear(kStar1);
    EXPECT_EQ(run.save->data.stageStars, std::vector<int>({2, 2, 2}));
    EXPECT_FALSE(StageModeManager::FirstClearFlag());
    EXPECT_EQ(StoredInt(Index::chancePoint), livesBefore);
    EXPECT_EQ(WorldManager::GetStageNumber(), 3);
    // The end state is set by hand here, so the notice can be asked for without running the result
    // to its end; in the ad tests CloseLevelUpAnime sets the same flag.
    stage->endFlag = true;
    stage->LastStageCheck();
    ASSERT_TRUE(stage->lastStageClearWindow->openFlag());
    EXPECT_EQ(stage->lastStageClearWindow->textMesh->text(),
              "最終ステージをクリアしました。\nステージ追加のアップデートまで\nもうしばらくお待ちください。");
}

TEST_F(StageResultTest, ReplaysStoreOnlyBetterStars) {
    struct Case {
        int score;
        std::vector<int> after;
        int prev, shownNew;
    };
    const Case cases[] = {
        {kStar1 - 1, {2, 3}, 2, 0},  // fewer: nothing stored
        {kStar1, {2, 3}, 2, 0},      // the same
        {kStar2, {3, 3}, 2, 1},      // more: only the difference is new
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        // Stage 1 starts with two stars and stage 2 with three. The second entry shows that a
        // replay of stage 1 touches no other stage.
        Play(1, 3, [&] { Hold({2, 3}); });
        Clear(c.score);
        EXPECT_EQ(run.save->data.stageStars, c.after);
        const auto rows = StageRows();
        // The replay updates the row of its stage in place; a third row would mean it was inserted
        // again.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].Stage_Data, c.after[0]);
        EXPECT_EQ(stage->prevStarTotal, c.prev);
        // Only the gain counts as new, and never less than none: one star after two gives -1,
        // shown as 0, while three after two gives 1.
        EXPECT_EQ(std::max(0, stage->starTotal - stage->prevStarTotal), c.shownNew);
        EXPECT_FALSE(StageModeManager::FirstClearFlag());
        // A replay gives no life back (a level-up may fill the lives), yet moves on to the stage
        // after the one played.
        if (c.shownNew == 0) {
            EXPECT_EQ(StoredInt(Index::chancePoint), livesBefore - 1);
            EXPECT_FALSE(stage->levelUpManager->levelUp);
        }
        EXPECT_EQ(WorldManager::GetStageNumber(), 2);
    }
}

// The difficult mode keeps its rows under its own mode value. A better result is stored there, but
// it must not feed the level meter as new stars do in the normal mode.
TEST_F(StageResultTest, TheDifficultModeStoresBetterStarsWithoutNewOnes) {
    Play(1, 3, [&] {
        // The scene board plays its record as a normal stage; this stage is also the difficult table's.
        StageDataExtra::Use(Stages(3), Stages(3));
        WorldManager::worldMode = WorldManager::Mode::Difficult;
        StageData::NotUpdateFlag = true;
        DifficultStageData::stageNumber = 1;
    });
    // Confirms that the mode switch took effect and that the three-stage table is the one in use,
    // before the result is judged.
    ASSERT_EQ(WorldManager::GetStageTotal(), 3);
    Clear(1000000);
    // The previous total is compared with the current one, not with a fixed number: equal totals
    // make the difference 0, so nothing is shown as new even though a row is written below.
    EXPECT_EQ(stage->starTotal, stage->prevStarTotal) << "no new star flies to the level meter";
    const auto rows = StageRows(static_cast<int>(WorldManager::Mode::Difficult));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Stage_Data, stage->starTotal);
}

TEST_F(StageResultTest, TheWorldMovesOnAtTheMapsLastStage) {
    struct Case {
        int stage;
        bool mapKnown;  // the map table has a row for the current map mode
        int world, next;
    };
    // Stage 50 ends the map, so clearing it moves the world from 0 to 1 and the stage to 51. Its
    // neighbours 49 and 51 move only the stage. With no row for the map mode the end of the map
    // can't be told, so stage 50 also moves only the stage.
    const Case cases[] = {{50, true, 1, 51}, {51, true, 0, 52}, {49, true, 0, 50}, {50, false, 0, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + (c.mapKnown ? " on a known map" : " on no map"));
        // All earlier stages get three stars, 49 entries for stage 50, so that each case is a
        // first clear. The table of 60 leaves a next stage even after 51.
        Play(c.stage, 60, [&] { Hold(std::vector<int>(static_cast<size_t>(c.stage - 1), 3)); });
        // Set after Play and before Clear, because the clear looks up the map by this mode. The
        // value 7 has no row in the map table.
        StageMapManager::CurrentMode =
            c.mapKnown ? StageMapManager::Mode::Normal : static_cast<StageMapManager::Mode>(7);
        Clear(kStar2);
        EXPECT_EQ(WorldManager::GetWorldNumber(), c.world);
        EXPECT_EQ(WorldManager::GetStageNumber(), c.next);
    }
}

// An accumulating event adds the run to the stored total, 1000 + 500 = 1500. Otherwise the label
// shows the larger of the best and this run: 800 against 500 stays 800, against 900 becomes 900.
TEST_F(StageResultTest, TheEndlessEventShowsItsTotalOrItsBest) {
    struct Case {
        bool accumulate, weekly;
        int stored, best, score;
        std::string label;
        int total;
    };
    const Case cases[] = {
        {true, false, 1000, 0, 500, "Total 1500", 1500}, {true, true, 200, 0, 500, "Total 700", 700},
        {false, false, 0, 800, 500, "Best 800", 500},    {false, false, 0, 800, 900, "Best 900", 900},
        {false, true, 0, 300, 250, "Best 300", 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Play(1, 3, [&] {
            StageData::SetEndlessEventFlag(true);
            StageData::NotUpdateFlag = true;
            StageModeManager::AccumulationEventFlag = c.accumulate;
            StageModeManager::WeeklyEvent = c.weekly;
            // The best score goes to the event under test and the other one gets 0, so reading the
            // wrong event's score would show up in the label. Both are static and would otherwise
            // carry over from the case before.
            EventRankingManager::CurrentScore = c.weekly ? 0 : c.best;
            WeeklyEventRankingManager::CurrentScore = c.weekly ? c.best : 0;
            (c.weekly ? run.save->data.weeklyEventScore : run.save->data.eventScore) = c.stored;
            // Both flags are static; one left true by an earlier case would make the check after
            // Clear pass by itself.
            Header::EventWindowStartOpen = Header::WeeklyEventWindowStartOpen = false;
        });
        Clear(c.score);
        EXPECT_EQ(stage->bestRecordLabel->text(), c.label);
        EXPECT_TRUE(stage->bestRecordLabel->gameObject()->activeSelf());
        EXPECT_TRUE(c.weekly ? Header::WeeklyEventWindowStartOpen : Header::EventWindowStartOpen);
        // The stored value is compared for accumulating events only, so the total of the other
        // rows is not read.
        if (c.accumulate) {
            EXPECT_EQ(StoredInt(c.weekly ? Index::weeklyEventScore : Index::eventScore), c.total);
        }
        // Nothing of the map is recorded.
        EXPECT_TRUE(StageRows().empty());
        EXPECT_TRUE(run.save->data.stageStars.empty());
        // A single run beating the best is a new record once the result ends.
        stage->endFlag = true;
        stage->CheckEventNewRecord();
        // With a best of 800, a run of 500 opens no window and a run of 900 does. An accumulating
        // event never opens it, whatever the run scored.
        EXPECT_EQ(stage->newRecordWindow->openFlag(), !c.accumulate && c.score > c.best);
    }
}

TEST_F(StageResultTest, TheEndlessScoreCountsTheFurnitureBonus) {
    Play(1, 3, [&] {
        StageData::SetEndlessEventFlag(true);
        StageData::NotUpdateFlag = true;
        StageModeManager::AccumulationEventFlag = true;
        // Bed 5 and pool 2: (5 - 1) + 2 = 6 steps of 0.005.
        run.save->oRMAccess->InsertDataItem(ORMAccess::CategoryType::Bed, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            ORMAccess::UseFlagType::Waiting);
        run.save->oRMAccess->InsertDataItem(ORMAccess::CategoryType::Pool, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            ORMAccess::UseFlagType::Waiting);
    });
    // The rate is already worked out when Play returns, so the furniture has to be inserted in the
    // callback, before the stage starts.
    EXPECT_FLOAT_EQ(stage->furnitureBonus, 0.03f);
    EXPECT_TRUE(stage->furnitureFlag);
    Clear(10010);
    // 10010 × 0.03 = 300.3 → 300.
    EXPECT_EQ(stage->GetFurnitureBonusPoint(), 300);
    // The total includes the bonus at once, 10010 + 300, while the shown score gets it only from
    // the animation that follows.
    EXPECT_EQ(stage->bestRecordLabel->text(), "Total 10310");
    stage->BonusScoreAnimation();
    EXPECT_EQ(stage->score->currentValue, 10310);
    stage->BonusScoreAnimation();  // once per scene
    EXPECT_EQ(stage->score->currentValue, 10310);
}

// The dog is granted when the conditions in use all hold, or at once when it is the rare dog for
// this play. Being owned already, or a mode that records nothing, stops both ways.
TEST_F(StageResultTest, TheNewDogsConditions) {
    struct Case {
        const char* what;
        int p1, v1, p2, v2;
        int score, restTouchClear;
        bool rare, normalProgress, owned;
        bool granted;
    };
    // Pattern 1 asks for at least the given number of stars, pattern 2 for at least the given
    // moves left, and -1 switches a slot off. A slot at 0 is not off: it fails the whole set, even
    // with three stars and five moves left. The rare case asks for 99 of each and scores 0, so
    // only its flag can grant it.
    const Case cases[] = {
        {"three stars asked, three got", 1, 3, -1, 0, kStar2, 0, false, true, false, true},
        {"three stars asked, two got", 1, 3, -1, 0, kStar1, 0, false, true, false, false},
        {"two moves left asked, two left", 1, 1, 2, 2, kStar1, 2, false, true, false, true},
        {"two moves left asked, one left", 1, 1, 2, 2, kStar1, 1, false, true, false, false},
        {"an unused pattern left at 0", 1, 1, 0, 0, kStar2, 5, false, true, false, false},
        {"a rare dog for this play", 1, 99, 2, 99, 0, 0, true, true, false, true},
        {"already owned", 1, 1, -1, 0, kStar2, 0, true, true, true, false},
        {"a mode that records nothing", 1, 1, -1, 0, kStar2, 0, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(1, 3, [&] {
            StageData::NotUpdateFlag = !c.normalProgress;
            // Breed 7 shows picture 9: ownership reads the picture, the new row the breed.
            if (c.owned)
                run.save->oRMAccess->InsertDataItem(ORMAccess::CategoryType::Cat, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                    ORMAccess::UseFlagType::Waiting);
            // This row of breed 7 is present in every case. It must neither count as owning
            // picture 9 nor be taken for the granted row, which the count below tells apart by its
            // state03 of 0.
            run.save->oRMAccess->InsertDataItem(ORMAccess::CategoryType::Cat, 7, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                                ORMAccess::UseFlagType::Waiting);
        });
        Mst_Cat dog;
        dog.id = 7;
        dog.image_id = 9;
        dog.condition_patterns1 = c.p1;
        dog.condition_patterns1_value = c.v1;
        dog.condition_patterns2 = c.p2;
        dog.condition_patterns2_value = c.v2;
        dog.condition_patterns3 = -1;
        stage->mst_cat = dog;
        stage->specialCatFlag = c.rare;
        // The moves-left condition must read this kept count. With restTouch at 0, reading the
        // live counter would fail the case that asks for two moves and has two.
        stage->restTouchClear = c.restTouchClear;
        stage->restTouch(0);  // spent on the moves-left bonus by now
        Clear(c.score);
        const auto dogs = Dogs();
        int newRows = 0;
        for (const auto& row : dogs)
            if (row.item_id == 7 && row.state03 == 0) {
                ++newRows;
                EXPECT_EQ(row.use_flag, static_cast<int>(ORMAccess::UseFlagType::Waiting));
            }
        EXPECT_EQ(newRows, c.granted ? 1 : 0);
        EXPECT_EQ(stage->newCat, c.granted);
        // Taking the dog clears the mark; for a dog that was not granted the call must leave it
        // false.
        stage->GetCat();
        EXPECT_FALSE(stage->newCat);
    }
}

TEST_F(StageResultTest, ShippedBreedsAreTheirOwnPicturesAndStageDogsCanBeWon) {
    Play(1);
    // Holds only the columns this test reads, each bound by its member name, so a renamed column
    // in the table has to be renamed here too.
    struct Row {
        int id, image_id, stage_no, condition_patterns1, condition_patterns1_value, condition_patterns2,
            condition_patterns2_value, condition_patterns3, condition_patterns3_value;
        static constexpr auto DbColumns() {
            return std::tuple{ENGINE_DB_COL(Row, id),
                              ENGINE_DB_COL(Row, image_id),
                              ENGINE_DB_COL(Row, stage_no),
                              ENGINE_DB_COL(Row, condition_patterns1),
                              ENGINE_DB_COL(Row, condition_patterns1_value),
                              ENGINE_DB_COL(Row, condition_patterns2),
                              ENGINE_DB_COL(Row, condition_patterns2_value),
                              ENGINE_DB_COL(Row, condition_patterns3),
                              ENGINE_DB_COL(Row, condition_patterns3_value)};
        }
    };
    const auto rows = run.mst->Database()->Query<Row>("SELECT * FROM mst_cat").value();
    ASSERT_FALSE(rows.empty());
    int stageDogs = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE("breed " + std::to_string(r.id));
        // Ownership is looked up by picture while a grant writes the breed. If the two differed, a
        // dog already won would not be found as owned and could be granted again.
        EXPECT_EQ(r.id, r.image_id);
        // Breeds without a stage number are not won by clearing a stage, so their conditions are
        // not checked.
        if (r.stage_no <= 0) continue;
        ++stageDogs;
        Mst_Cat dog;
        dog.condition_patterns1 = r.condition_patterns1;
        dog.condition_patterns1_value = r.condition_patterns1_value;
        dog.condition_patterns2 = r.condition_patterns2;
        dog.condition_patterns2_value = r.condition_patterns2_value;
        dog.condition_patterns3 = r.condition_patterns3;
        dog.condition_patterns3_value = r.condition_patterns3_value;
        EXPECT_TRUE(StageModeManager::CheckConditionAll(dog, {3, 0})) << "three stars cannot win it";
    }
    // Keeps the loop from passing without having checked a single stage dog, for example if all
    // rows were skipped above.
    EXPECT_GT(stageDogs, 0);
}

TEST_F(StageResultTest, AllGrantsAreStoredWithTheResultAndOnce) {
    // The start value is fixed so that the treasure's five diamonds give an exact 55; a second
    // grant would give 60.
    Play(1, 3, [&] { run.save->data.diamondPoint = 50; });
    const int coins = run.save->data.coinNum;
    // Worked out from the stage's own coin data before the clear, for the three stars that kStar2
    // brings.
    const int coinGrant = SaveData::GetStageCoinNum(stage->stageCoin, 3);
    ASSERT_GT(coinGrant, 0) << "the sample stage coins pay for three stars";
    Mst_Cat dog;
    dog.id = dog.image_id = 4;
    dog.condition_patterns1 = 1;
    dog.condition_patterns1_value = 1;
    dog.condition_patterns2 = dog.condition_patterns3 = -1;
    stage->mst_cat = dog;
    // The treasure waits in a static optional. The clear grants it and empties the optional, so
    // neither the second Clear nor a later stage can grant it again.
    StageModeManager::stageTreasureItem.emplace(BuyDiamondWindow::Category::Diamond, 0, 5);
    Clear(kStar2);
    Clear(kStar2);  // a second end of the clear sequence changes nothing
    EXPECT_EQ(StageRows().size(), 1u);
    EXPECT_EQ(StoredInt(Index::stageClearTotal), 1);
    EXPECT_EQ(StoredInt(Index::chancePoint), livesBefore);
    // A level-up may add its own reward.
    EXPECT_EQ(StoredInt(Index::coinNum), run.save->data.coinNum);
    // At least the stage coins must have arrived. The sum can't be exact, because a level-up may
    // pay coins in the same step.
    EXPECT_GE(run.save->data.coinNum, coins + coinGrant);
    EXPECT_EQ(StoredInt(Index::diamondPoint), 55);
    int dogs = 0;
    for (const auto& row : Dogs()) dogs += row.item_id == 4 ? 1 : 0;
    EXPECT_EQ(dogs, 1);
    EXPECT_EQ(stage->stageCoinNum, coinGrant);
    EXPECT_FALSE(StageModeManager::stageTreasureItem);

    // The end of the result shows the treasure without granting it again or reloading the scene.
    stage->GetTreasure();
    ASSERT_TRUE(stage->itemGetWindow->openFlag());
    EXPECT_EQ(stage->getItemNum->text(), "x5");
    EXPECT_EQ(stage->getItemName->text(), "イベント報酬");
    stage->GetTreasure();
    EXPECT_EQ(StoredInt(Index::diamondPoint), 55);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Stage");
    // Gives a scene load that was asked for time to happen. The name alone would not show it,
    // since a reloaded scene is also called "Stage"; the pointer compared below would differ.
    for (int i = 0; i < 10; ++i) eng().Step(puzzletest::SceneBoard::kFrame);
    EXPECT_EQ(engine::FindObjectOfType<StageModeManager>(), stage) << "the scene was not reloaded";
}

TEST_F(StageResultTest, TheResultEndButtonsHideUntilTheEnd) {
    Play(1);
    ASSERT_EQ(stage->resultEndButtonList.size(), 3u);
    // Shown first, so that the check after Clear proves that the clear hides them and not that
    // they were hidden from the start.
    stage->SetResultEndButton(true);
    for (const auto& b : stage->resultEndButtonList) EXPECT_TRUE(b->activeSelf());
    Clear(kStar2);
    for (const auto& b : stage->resultEndButtonList) EXPECT_FALSE(b->activeSelf());
    stage->resultEndButtonList.clear();
    stage->SetResultEndButton(true);  // an empty list does nothing
}

// Brings the stage to the point where the interstitial is decided. The recorder on the stage's
// object counts how often the result ends and keeps the frame, which lets the tests tell an end at
// once from an end after the ad.
class StageResultAdTest : public StageResultFixture {
protected:
    AllEndRecorder* recorder = nullptr;
    engine::sdk::AdService& ads() { return engine::sdk::AdService::Current(); }
    // The stage at its result, with the ad owner past its first load (filled or not, as scripted).
    void Ready(bool due, const std::function<void(engine::sdk::AdScript&)>& script = {}) {
        Play(1, 3, [&] {
            // 100 or 0 takes chance out of the decision, so an ad is either always or never due.
            Brivo::Android::Ad::AdManager::ResultInterStatialPercent = due ? 100 : 0;
            run.save->data.isPurchase = 0;
            // The script must be in place before the first load, or that load would run with the
            // default behaviour.
            if (script) script(ads().script());
        });
        // Lifts the demand for a number of starred stages, which would otherwise hold the ad back
        // for this almost new save.
        stage->adDispStage = 0;
        recorder = stage->gameObject()->AddComponent<AllEndRecorder>();
        MainManager::AdmobInitializedCount = 3;
        // Waits for the request itself; the two frames after it let the answer, filled or not,
        // reach the ad owner.
        ASSERT_TRUE(eng().RunUntil([&] { return ads().CountCalls(engine::sdk::AdCallKind::LoadInterstitial) > 0; }, 10,
                                   puzzletest::SceneBoard::kFrame));
        eng().RunFrames(2, puzzletest::SceneBoard::kFrame);
    }
    // Counts requests to show made to the SDK, so 0 means the stage never asked.
    int Shows() { return ads().CountCalls(engine::sdk::AdCallKind::ShowInterstitial); }
};

TEST_F(StageResultAdTest, WithoutAnAdTheResultEndsInTheSameFrame) {
    Ready(false);
    // Read right before the call, with no step in between, so an end put off to the next frame
    // would show as a different number.
    const uint64_t frame = engine::Time::frameCount();
    stage->CloseLevelUpAnime();
    EXPECT_TRUE(stage->endFlag);
    EXPECT_EQ(recorder->calls, 1);
    EXPECT_EQ(recorder->frame, frame);
    EXPECT_EQ(Shows(), 0);
}

TEST_F(StageResultAdTest, NoAdForBuyersOrFewStarsEither) {
    for (int which = 0; which < 2; ++which) {
        // The stage is set up anew for each reason, with an ad due, so that only the one condition
        // set below can hold it back. Ready also attaches a new recorder, so the count starts at
        // 0.
        Ready(true);
        if (which == 0) run.save->data.isPurchase = 1;
        if (which == 1) stage->adDispStage = 5;  // fewer than 4 stages hold stars
        stage->ShowAd();
        EXPECT_EQ(recorder->calls, 1);
        EXPECT_EQ(Shows(), 0);
    }
}

TEST_F(StageResultAdTest, AnAdEndsTheResultOnlyAfterItsCloseInALaterFrame) {
    Ready(true, [](engine::sdk::AdScript& s) {
        s.interstitial.autoClose = false;
        s.interstitial.eventsTwice = true;  // the second close must not end the result again
    });
    // Makes sure an ad is loaded; otherwise the waiting checked below would not be about a shown
    // ad.
    ASSERT_TRUE(run.ads->admobInterstitial.interstitialAd);
    stage->ShowAd();
    EXPECT_EQ(Shows(), 1);
    for (int i = 0; i < 30; ++i) eng().Step(puzzletest::SceneBoard::kFrame);
    EXPECT_EQ(recorder->calls, 0) << "the result waits for the ad";

    const uint64_t closedAt = engine::Time::frameCount();
    ASSERT_TRUE(ads().CloseShownAd());
    EXPECT_EQ(recorder->calls, 0) << "the close comes through the SDK's thread and the main thread";
    // Stops at the first end, so the recorded frame can be compared with the frame of the close.
    for (int i = 0; i < 5 && recorder->calls == 0; ++i) eng().Step(puzzletest::SceneBoard::kFrame);
    EXPECT_EQ(recorder->calls, 1);
    EXPECT_GT(recorder->frame, closedAt);
    // More frames for the repeated close event to arrive; it must not raise the count.
    for (int i = 0; i < 5; ++i) eng().Step(puzzletest::SceneBoard::kFrame);
    EXPECT_EQ(recorder->calls, 1);
}

TEST_F(StageResultAdTest, AnAdWithoutFillEndsTheResultOnce) {
    Ready(true, [](engine::sdk::AdScript& s) { s.interstitial.fill = false; });
    // The empty ad proves that the scripted miss took effect, so ShowAd has nothing to show and
    // must still let the result end.
    ASSERT_FALSE(run.ads->admobInterstitial.interstitialAd);
    stage->ShowAd();
    for (int i = 0; i < 5 && recorder->calls == 0; ++i) eng().Step(puzzletest::SceneBoard::kFrame);
    EXPECT_EQ(recorder->calls, 1);
    // Past the next try of the load, which fails again.
    for (int i = 0; i < 12; ++i) eng().Step(1.0f);
    // Twelve steps of one second have passed; a failure of the later load must not be taken for
    // the end of an ad that was asked for.
    EXPECT_EQ(recorder->calls, 1);
    EXPECT_EQ(Shows(), 0);
}

}  // namespace
