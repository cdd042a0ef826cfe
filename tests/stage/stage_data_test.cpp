// Stage records and the stage data asset: loading and retrying the asset, stage counts, the event
// flags' setters, the endless record and the tutorial colours.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/resources/assets.h"
#include "foundation/core/Debug.h"
#include "puzzle/BlockManager.h"
#include "stage/StageDataExtra.h"
#include "stage/WorldManager.h"
#include "tests/support/engine_fixture.h"

namespace {

using F = StageData::DataOffset;
using Mode = WorldManager::Mode;

// Checks the stage tables, which are flat lists of strings cut into records of 17, and the static
// state that StageData keeps beside them. One fixture runs where the shipped asset is found, the
// other on an engine whose only asset root is an empty folder. Tests put tables in through
// StageDataExtra::Use or Assets::RegisterText and read them back through StageData and
// DifficultStageData. The flags and stage numbers are statics, so within a test each step starts
// from what the step before left.
class StageDataTest : public testsupport::EngineTest {
protected:
    StageDataTest() { Debug::SetIsDebugBuild(true); }
};

TEST_F(StageDataTest, TheShippedAssetHoldsBothTables) {
    ASSERT_NE(StageDataExtra::Instance(), nullptr);
    EXPECT_EQ(StageData::stageTotal(), 200);
    EXPECT_EQ(DifficultStageData::stageTotal(), 100);
    // Addresses are compared, not contents: data() must hand out the instance's own table, and an
    // equal copy would fail.
    EXPECT_EQ(&StageData::data(), &StageDataExtra::Instance()->stage);
    EXPECT_EQ(&DifficultStageData::data(), &StageDataExtra::Instance()->difficultStage);
    EXPECT_EQ(StageDataExtra::Instance()->stageCount, 200);
    EXPECT_FALSE(log.Contains(StageDataExtra::MissingMessage));
}

TEST_F(StageDataTest, StageCountsAreWholeRecords) {
    // The extra strings stand for an incomplete last record. With n = 3 and extra = 16 the normal
    // table has 67 strings, one short of four records, and must still count 3.
    for (size_t extra : {0u, 1u, 16u}) {
        for (size_t n : {0u, 1u, 3u}) {
            // The difficult table is one record longer, so a count taken from the wrong table
            // shows.
            StageDataExtra::Use(std::vector<std::string>(17 * n + extra, "1"),
                                std::vector<std::string>(17 * (n + 1) + extra, "1"));
            EXPECT_EQ(StageData::stageTotal(), static_cast<int>(n)) << 17 * n + extra;
            EXPECT_EQ(DifficultStageData::stageTotal(), static_cast<int>(n + 1));
        }
    }
    // The last pass left 84 strings in the difficult table. Indexes start at 0, so 3 is the last
    // whole record and 4 is the one with only 16 strings behind it.
    EXPECT_EQ(DifficultStageData::Get(3, F::Blocks), "1");
    EXPECT_EQ(DifficultStageData::Get(4, F::Blocks), "") << "past the table";
}

// An engine that finds no assets at all.
class NoAssetTest : public ::testing::Test {
protected:
    NoAssetTest() : dir_(testsupport::MakeTempDir("bb-noasset")) {
        engine::EngineOptions o;
        o.dataDir = dir_;
        o.assetRoots = {dir_};
        o.seed = 1;
        engine_ = std::make_unique<engine::Engine>(std::move(o));
        Debug::SetIsDebugBuild(true);
    }
    ~NoAssetTest() override {
        // The engine goes before the folder, which is its data folder.
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    // Declared before the engine, so it is built first and destroyed last and can catch messages
    // from the engine's whole life.
    engine::LogCapture log;
    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(NoAssetTest, AMissingOrEmptyAssetIsReportedAndTriedAgain) {
    EXPECT_EQ(StageDataExtra::Instance(), nullptr);
    // The text is spelled out here to pin the wording itself; the other checks use the constant
    // and would follow a change to it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ステージデータがありません！"));
    EXPECT_TRUE(StageData::data().empty());
    EXPECT_EQ(StageData::stageTotal(), 0);
    EXPECT_EQ(StageData::Get(0, F::Blocks), "");

    // The order matters: a loaded asset is kept, so the one good text must come last. The three
    // before it also prove that a failed try is not remembered, since the next Instance() reads
    // the newly registered text.
    const struct {
        const char* text;
        bool kept;
    } cases[] = {
        {"not json", false},
        {"[]", false},
        {R"({"stage": 5})", false},
        {R"({"stageCount": 1, "stage": ["5","20","0","1000","2000","0","0","0","0","0","0","0","0","0","0","0","g"]})",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        engine::Assets::RegisterText(StageDataExtra::ResourcePath, c.text);
        EXPECT_EQ(StageDataExtra::Instance() != nullptr, c.kept);
        // This holds for the kept case too: its text has a stage table but no difficultStage, and
        // one absent table is enough for the report.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, StageDataExtra::MissingMessage))
            << "a missing or empty table is reported";
    }
    EXPECT_EQ(StageData::stageTotal(), 1);
    EXPECT_EQ(StageData::Get(0, F::TouchTotal), "20");
    EXPECT_TRUE(DifficultStageData::data().empty());
    log.Clear();
    engine::Assets::RegisterText(StageDataExtra::ResourcePath, "broken");
    EXPECT_EQ(StageData::stageTotal(), 1) << "a loaded asset is kept for the run";
    EXPECT_FALSE(log.Contains(StageDataExtra::MissingMessage));
    engine::Assets::Unregister(StageDataExtra::ResourcePath);
}

TEST_F(NoAssetTest, AnAssetWithoutRecordsIsNotKept) {
    // Both tables are present but empty, and a stageCount of 3 does not save the asset: what
    // decides is the records, not the number stated beside them.
    engine::Assets::RegisterText(StageDataExtra::ResourcePath,
                                 R"({"stageCount": 3, "stage": [], "difficultStage": []})");
    EXPECT_EQ(StageDataExtra::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, StageDataExtra::MissingMessage));
    EXPECT_EQ(StageData::stageTotal(), 0);
    engine::Assets::Unregister(StageDataExtra::ResourcePath);
}

TEST_F(StageDataTest, TheEndlessFlagMarksThePlayUnrecordedAndStageOne) {
    StageData::stageNumber = 9;
    StageData::SetEndlessEventFlag(true);
    EXPECT_TRUE(StageData::EndlessEventFlag());
    EXPECT_TRUE(StageData::NotUpdateFlag);
    EXPECT_EQ(StageData::stageNumber, 1);
    StageData::SetEndlessEventFlag(false);
    EXPECT_FALSE(StageData::NotUpdateFlag);

    // In difficult mode NotUpdateFlag stays true even when an event flag is switched off, through
    // either setter. Switching off also leaves the difficult stage number alone.
    WorldManager::worldMode = Mode::Difficult;
    DifficultStageData::stageNumber = 6;
    StageData::SetEndlessEventFlag(false);
    EXPECT_TRUE(StageData::NotUpdateFlag) << "the difficult mode never updates normal progress";
    EXPECT_EQ(DifficultStageData::stageNumber, 6);
    StageData::SetOldMapEventFlag(false);
    EXPECT_TRUE(StageData::NotUpdateFlag);

    WorldManager::worldMode = Mode::Normal;
    StageData::SetOldMapEventFlag(true);
    EXPECT_TRUE(StageData::OldMapEventFlag() && StageData::OldMapFlag && StageData::NotUpdateFlag);
    StageData::SetOldMapEventFlag(false);
    EXPECT_FALSE(StageData::OldMapEventFlag() || StageData::OldMapFlag || StageData::NotUpdateFlag);

    StageData::SetEventTicketFlag(true);
    EXPECT_FALSE(StageData::EventTicketFlag());
}

TEST_F(StageDataTest, TheEndlessRecordFollowsTheServerEvent) {
    // A reference to the static record, so the changes made by SetEventStageData below show
    // without fetching it again.
    const std::vector<std::string>& record = StageData::endlessEventStageData;
    ASSERT_EQ(record.size(), 17u);
    EXPECT_EQ(record[0], "5");
    EXPECT_EQ(record[5], "60");
    EXPECT_EQ(record[16], std::string(9, 'g') + std::string(81, '0') + std::string(9, 'g'));
    for (int f : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) EXPECT_EQ(record[static_cast<size_t>(f)], "0");

    // The last two arguments are height, then width: 8 rows of 7 give the 56 cells expected in
    // field 16.
    StageData::SetEventStageData(4, 90, 8, 7);
    EXPECT_EQ(record[0], "4");
    EXPECT_EQ(record[5], "90");
    EXPECT_EQ(record[16], std::string(56, '0'));
    EXPECT_EQ(record[1], "0");
    EXPECT_EQ(BlockManager::EventStageWidth, 7);
    EXPECT_EQ(BlockManager::EventStageHeight, 8);

    // Sides the board cannot hold are refused for the default board.
    StageData::SetEventStageData(5, 60, 4000, 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
    // A refusal still writes a record: 9 x 9 = 81 plain cells replace the 56 of the call before,
    // and the rows of g from the starting record do not return.
    EXPECT_EQ(record[16], std::string(81, '0'));
    EXPECT_EQ(BlockManager::EventStageWidth, 9);
}

TEST_F(StageDataTest, TutorialColoursAreFoundOnlyForRecordedNormalPlay) {
    ASSERT_EQ(StageData::tutorialStageData.size(), 7u);
    const int stages[] = {1, 3, 4, 5, 6, 10, 37};
    const size_t nextCounts[] = {9, 54, 27, 9, 63, 0, 0};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(StageData::tutorialStageData[i].stageNo, stages[i]);
        EXPECT_EQ(StageData::tutorialStageData[i].FirstColor.size(), 99u);
        EXPECT_EQ(StageData::tutorialStageData[i].NextColor.size(), nextCounts[i]);
    }
    // Cells run row by row, nine to a row, counted from 0: row 3, second cell is 2 * 9 + 1 = 19.
    EXPECT_EQ(StageData::tutorialStageData[4].FirstColor[19], 11) << "stage 6, row 3, second cell";
    EXPECT_EQ(StageData::tutorialStageData[6].FirstColor[9 + 8], 4) << "stage 37, row 2, last cell";

    // Takes a stage number and returns an index into tutorialStageData: stage 3 is the second
    // entry, so 1. Stage 2 has no entry and gives -1.
    EXPECT_EQ(StageData::InitTutorialStageData(3), 1);
    EXPECT_EQ(StageData::InitTutorialStageData(2), -1);
    WorldManager::worldMode = Mode::Difficult;
    EXPECT_EQ(StageData::InitTutorialStageData(3), -1);
    WorldManager::worldMode = Mode::Event1;
    EXPECT_EQ(StageData::InitTutorialStageData(3), -1);
    // Back to normal mode, so that the next -1 can come only from NotUpdateFlag.
    WorldManager::worldMode = Mode::Normal;
    StageData::NotUpdateFlag = true;
    EXPECT_EQ(StageData::InitTutorialStageData(3), -1);

    // -1 is what InitTutorialStageData returns for no tutorial, so its result can be passed on
    // unchecked; 7 is one past the last entry.
    EXPECT_TRUE(StageData::GetTutorialStageData(-1).empty());
    EXPECT_TRUE(StageData::GetTutorialStageData(7).empty());
    std::vector<int> first = StageData::GetTutorialStageData(0);
    EXPECT_EQ(first, (std::vector<int>{9, 9, 9, 1, 1, 0, 9, 9, 9}));
    first[3] = 9;
    EXPECT_EQ(StageData::GetTutorialStageData(0)[3], 1) << "each play gets a fresh copy";
    // Index 5 is a valid entry, stage 10, but its NextColor is empty. An empty result therefore
    // does not prove that the index was out of range.
    EXPECT_TRUE(StageData::GetTutorialStageData(5).empty());
}

}  // namespace
