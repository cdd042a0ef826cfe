// The stage start: moves with move-plus items, the time limit, the star marks, the fallback
// stage, the life it spends, and the dog treasure of the event map.
#include <string>

#include "app/DiamondShop.h"
#include "stage/WorldManager.h"
#include "tests/stage/stage_fixture.h"

namespace {
using stagetest::StageFixture;
using Type = BlockManager::Type;

// The tests load a stage from a record made in code, then read the started stage's fields
// directly. Record turns pairs of field and text into a stage record, and Load starts the stage
// with it. The optional lambda given to Load sets the static state a start depends on, such as the
// world mode or the chosen stage. Cases that share one test run one after another, so a start must
// also cope with what the case before it left behind.
class StageStartTest : public StageFixture {};

TEST_F(StageStartTest, MovesComeFromTheRecordAndMovePlusAddsThreeOnce) {
    struct Case {
        const char* touch;
        bool movePlus;
        int moves;
        const char* label;
    };
    // With the item, 20 becomes 20 + 3 = 23, but 0 stays 0. The plain 20 runs straight after a
    // move-plus case, so it also fails if the item carries over into the next load.
    const Case cases[] = {{"20", true, 23, "23"}, {"20", false, 20, "20"}, {"0", true, 0, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.touch) + (c.movePlus ? " with move-plus" : ""));
        Load(Record({{Offset::TouchTotal, c.touch}}), [&] {
            if (c.movePlus) BlockManager::startCreateBlocks = {Type::AddTime};
        });
        EXPECT_EQ(stage->restTouch(), c.moves);
        // The total keeps the record's own figure: 20 here while restTouch() already answers 23.
        EXPECT_EQ(stage->restTouchTotal, std::stoi(c.touch));
        EXPECT_EQ(stage->restTouchLabel->text(), c.label);
        EXPECT_TRUE(stage->restTouchInit);
    }
}

TEST_F(StageStartTest, TimeLimitShowsTheGaugeOnlyOnATimedStage) {
    Load(Record({{Offset::TimeTotal, "0"}}));
    EXPECT_EQ(stage->timeGauge->maxTime, 0);
    EXPECT_FALSE(stage->timeGauge->gameObject()->activeSelf());

    Load(Record({{Offset::TimeTotal, "90"}}));
    EXPECT_EQ(stage->timeGauge->maxTime, 90);
    EXPECT_EQ(stage->timeGauge->restTime, 90);
    EXPECT_EQ(stage->timeGauge->speed, 1);
    EXPECT_TRUE(stage->timeGauge->gameObject()->activeSelf());
    EXPECT_EQ(stage->timeGauge->stageModeManager.get(), stage);
}

TEST_F(StageStartTest, StarMarksSitAtTheirShareOfTheGauge) {
    Load(Record({{Offset::ScoreTotal, "1000"}, {Offset::Star1, "2000"}, {Offset::Star2, "4000"}}));
    const float w = static_cast<float>(stage->starGaugeSprite->width());
    // Local x runs from -w/2 to w/2 around the gauge's centre, and the three-star score of 4000 is
    // the full width. So 1000 sits at 0.25 - 0.5, 2000 at the centre, and 4000 at the right end.
    EXPECT_FLOAT_EQ(stage->star1->transform().localPosition.x, (0.25f - 0.5f) * w);
    EXPECT_FLOAT_EQ(stage->star2->transform().localPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(stage->star3->transform().localPosition.x, 0.5f * w);
    // ScoreTotal holds the one-star score and Star2 the three-star score, so the record's names
    // run one behind those of the stage.
    EXPECT_EQ(stage->scoreStar1, 1000);
    EXPECT_EQ(stage->scoreStar3, 4000);
    EXPECT_TRUE(stage->starGauge->activeSelf());
}

TEST_F(StageStartTest, NoThreeStarScoreKeepsTheMarksAtTheLeftEnd) {
    Load(Record({{Offset::ScoreTotal, "1000"}, {Offset::Star1, "2000"}, {Offset::Star2, "0"}}));
    const float w = static_cast<float>(stage->starGaugeSprite->width());
    // The three-star score is the divisor of the ratio. With 0 there the ratio is taken as 0,
    // which gives (0 - 0.5) * w however high the other scores are.
    EXPECT_FLOAT_EQ(stage->star1->transform().localPosition.x, -0.5f * w);
    EXPECT_FLOAT_EQ(stage->star2->transform().localPosition.x, -0.5f * w);
    EXPECT_FLOAT_EQ(stage->star1Ratio, 0.0f);
}

TEST_F(StageStartTest, StageZeroPlaysStageNineteenAndShortTablesReadZero) {
    Load(Record({{Offset::TouchTotal, "20"}}), [] { StageData::stageNumber = 0; });
    EXPECT_EQ(WorldManager::GetStageNumber(), 19);
    EXPECT_EQ(stage->restTouchTotal, 0) << "stage 19 lies past a one-record table";
    EXPECT_EQ(stage->stageNumberText->text(), "19");
}

TEST_F(StageStartTest, OneLifeIsSpentUnlessADifficultStageIsFree) {
    struct Case {
        WorldManager::Mode mode;
        bool free, endless;
        int spent;
    };
    // Only the difficult mode with the free flag costs nothing. The flag has no effect in the
    // normal or Monday world, and the endless event still costs a life.
    const Case cases[] = {
        {WorldManager::Mode::Normal, false, false, 1},    {WorldManager::Mode::Normal, true, false, 1},
        {WorldManager::Mode::Difficult, false, false, 1}, {WorldManager::Mode::Difficult, true, false, 0},
        {WorldManager::Mode::Normal, false, true, 1},     {WorldManager::Mode::Monday, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.free ? " free" : "") +
                     (c.endless ? " endless" : ""));
        Load(Record({}), [&] {
            WorldManager::worldMode = c.mode;
            DiamondShop::DifficultStageFree = c.free;
            StageData::endlessEventFlag = c.endless;
        });
        EXPECT_EQ(livesBefore - run.save->data.chancePoint, c.spent);
        // Both flags are static, and the last case leaves the free one raised, so they are lowered
        // here to keep them out of later tests.
        DiamondShop::DifficultStageFree = false;
        StageData::endlessEventFlag = false;
    }
}

TEST_F(StageStartTest, BackButtonsLeadToTheStageSelect) {
    Load(Record({}));
    // The loop below would pass without checking anything if the list were empty.
    ASSERT_FALSE(stage->backButtons.empty());
    for (const auto& b : stage->backButtons) EXPECT_EQ(b->nextSceneName, "StageSelect000");
}

TEST_F(StageStartTest, ColourObjectivesComeFromTheRecordPerColour) {
    // The record names four colours but also gives a target for the fifth, which the start has to
    // ignore. The totals are still as long as the board's sprite list, so index 4 exists and reads
    // 0.
    Load(Record({{Offset::BlockColorTotal, "4"},
                 {Offset::ReleaseColor1, "12"},
                 {Offset::ReleaseColor4, "3"},
                 {Offset::ReleaseColor5, "9"}}));
    ASSERT_EQ(stage->colorRestTotals.size(), board->spriteNames().size());
    EXPECT_EQ(stage->colorRestTotals[0], 12);
    EXPECT_EQ(stage->colorRestTotals[3], 3);
    EXPECT_EQ(stage->colorRestTotals[4], 0) << "a colour beyond the stage's colours asks for none";
    EXPECT_EQ(stage->colorIcons.size(), stage->colorRestTotals.size());
    // The copies start hidden; the frame step shows the pending ones only.
    EXPECT_TRUE(stage->colorIcons[0]->activeSelf());
    EXPECT_FALSE(stage->colorIcons[4]->activeSelf());
}

}  // namespace
