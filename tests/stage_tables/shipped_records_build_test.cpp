// Every shipped stage record lays out on the real board without an error line: the stage data
// asset's two tables, the five event sets and the six weekday tables as the readers step them.
#include <string>
#include <vector>

#include "stage_tables/Event1StageData.h"
#include "stage_tables/StageTableSets.h"
#include "stage_tables/WeekdayEventStageData.h"
#include "tests/puzzle/board_fixture.h"

namespace {

struct Table {
    std::string name;
    std::vector<std::string> texts;
};

class ShippedRecordsTest : public puzzletest::BoardTest {
protected:
    void ExpectEveryRecordBuilds(const Table& table) {
        const size_t n = table.texts.size() / 17;
        ASSERT_GT(n, 0u) << table.name;
        for (size_t i = 0; i < n; ++i) {
            std::vector<std::string> record(table.texts.begin() + static_cast<long>(17 * i),
                                            table.texts.begin() + static_cast<long>(17 * (i + 1)));
            log.Clear();
            BuildStage(record);
            ASSERT_EQ(log.Count(engine::LogLevel::Error), 0)
                << table.name << " stage " << i + 1 << ": " << (log.lines().empty() ? "" : log.lines().front().text);
            ASSERT_EQ(board->blockColorTotal, std::stoi(record[0])) << table.name << " stage " << i + 1;
        }
    }
};

TEST_F(ShippedRecordsTest, TheStageDataAssetsTablesBuild) {
    // Read before the fixture puts its own table in place.
    const Table normal{"normal", StageData::data()};
    const Table difficult{"difficult", DifficultStageData::data()};
    ExpectEveryRecordBuilds(normal);
    ExpectEveryRecordBuilds(difficult);
}

TEST_F(ShippedRecordsTest, TheEventSetsBuild) {
    for (int s = 0; s < 5; ++s) ExpectEveryRecordBuilds({"event set " + std::to_string(s), stagetables::EventSet(s)});
}

TEST_F(ShippedRecordsTest, TheWeekdayTablesBuild) {
    ExpectEveryRecordBuilds({"Saturday_Sunday", SundayEventStageData::data()});
    ExpectEveryRecordBuilds({"Monday", MondayEventStageData::data()});
    ExpectEveryRecordBuilds({"Tuesday", TuesdayEventStageData::data()});
    ExpectEveryRecordBuilds({"Wednesday", WednesdayEventStageData::data()});
    ExpectEveryRecordBuilds({"Thursday", ThursdayEventStageData::data()});
    ExpectEveryRecordBuilds({"Friday", FridayEventStageData::data()});
}

}  // namespace
