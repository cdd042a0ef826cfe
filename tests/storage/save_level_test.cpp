// The player level derived from the normal stages' stars, and the level rows kept around it.
#include <string>
#include <utility>
#include <vector>

#include "engine/db/database_manager.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

// Drives SetLevelFromStar and LoadLevel against small mst_level tables the tests write themselves.
// The fixture builds a Storage, SetRows replaces the level table and SetStars sets the star total.
// The save state then derives data.level, currentLevel, nextLevel and levelMax, which the tests
// read directly. SetLevelFromStar starts from the stars, LoadLevel from the level already in the
// record, so a test must set the matching input first.
struct LevelRow {
    int id, star;
};

class SaveLevelTest : public StorageTest {
protected:
    // The base class is constructed before the member s, so its state already exists when Build
    // runs here.
    SaveLevelTest() : s(Build()) {}

    void SetRows(const std::vector<LevelRow>& rows) {
        engine::db::DatabaseManager* db = s.mst->Database();
        // Old rows must go first, or levels from an earlier case would still be found by the walk.
        ASSERT_TRUE(db->Execute("DELETE FROM mst_level").ok());
        for (const LevelRow& r : rows)
            ASSERT_TRUE(
                db->Execute("INSERT INTO mst_level (id, star, item_type, item_num) VALUES (?, ?, 2, 100)", r.id, r.star)
                    .ok());
    }
    // One normal stage holding all the stars, so the total is `stars`.
    void SetStars(int stars) { s.save->data.stageStars = {stars}; }

    Storage s;
};

struct LevelCase {
    const char* name;
    std::vector<LevelRow> rows;
    int stars;
    int level;
    bool levelMax;
};

// With rows at 0, 10 and 25 stars, 9 stars give level 1, 10 give level 2 because reaching a row
// exactly counts, and 30 give level 3. Level 1 is also the floor: 4 stars against a first row
// needing 5 still select row 1.
TEST_F(SaveLevelTest, TheLevelIsTheLastRowTheStarsReach) {
    const std::vector<LevelRow> three = {{1, 0}, {2, 10}, {3, 25}};
    const LevelCase cases[] = {
        {"no rows", {}, 30, 1, true},
        {"first row out of reach", {{1, 5}, {2, 10}}, 4, 1, false},
        {"below the second", three, 9, 1, false},
        {"on the second", three, 10, 2, false},
        {"past the last", three, 30, 3, true},
        // The walk ends at the first row needing more, even when a later one needs less.
        {"stops at the first out of reach", {{1, 0}, {2, 10}, {3, 5}}, 7, 1, false},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetRows(c.rows);
        SetStars(c.stars);
        // No case expects 99, so a level left unchanged by the call shows up as a failure.
        s.save->data.level = 99;
        s.save->SetLevelFromStar(false);
        EXPECT_EQ(s.save->data.level, c.level);
        EXPECT_EQ(s.save->levelMax, c.levelMax);
        // Asserts that there is a current row exactly when the table has one.
        ASSERT_EQ(s.save->currentLevel.has_value(), !c.rows.empty());
        if (s.save->currentLevel) {
            EXPECT_EQ(s.save->currentLevel->id, c.level);
        }
        // At the top the next row is the current one.
        if (c.levelMax)
            EXPECT_EQ(s.save->nextLevel, s.save->currentLevel);
        else
            EXPECT_EQ(s.save->nextLevel->id, c.level + 1);
    }
}

// No stars are set here: the rows come from data.level alone.
TEST_F(SaveLevelTest, LoadLevelFollowsTheRecordsLevel) {
    SetRows({{1, 0}, {2, 10}, {3, 25}});
    s.save->data.level = 2;
    s.save->LoadLevel();
    EXPECT_EQ(s.save->currentLevel->star, 10);
    EXPECT_EQ(s.save->nextLevel->star, 25);
    EXPECT_FALSE(s.save->levelMax);
    s.save->data.level = 3;
    s.save->LoadLevel();
    EXPECT_TRUE(s.save->levelMax);
    EXPECT_EQ(s.save->nextLevel->id, 3);
    // A level past the table has neither row.
    s.save->data.level = 7;
    s.save->LoadLevel();
    EXPECT_TRUE(s.save->levelMax);
    EXPECT_FALSE(s.save->currentLevel);
    EXPECT_FALSE(s.save->nextLevel);
}

// Twelve stars lie between 10 and 25, so both calls derive level 2 and differ only in whether the
// record is written.
TEST_F(SaveLevelTest, StoredOnlyWhenAsked) {
    SetRows({{1, 0}, {2, 10}, {3, 25}});
    SetStars(12);
    const auto storedLevel = [&] {
        for (const Tbl_Data_Int& row : ReadStoredRecord(*s.orm).ints)
            if (row.Id == static_cast<int>(SaveData::tbl_data_int_index::level)) return row.Data;
        // No row has been found; -1 cannot be mistaken for a level.
        return -1;
    };
    const int before = storedLevel();
    s.save->SetLevelFromStar(false);
    EXPECT_EQ(s.save->data.level, 2);
    EXPECT_EQ(storedLevel(), before);
    s.save->SetLevelFromStar(true);
    EXPECT_EQ(storedLevel(), 2);
}

// Forty stars would pass many thresholds, yet without a table to walk the result matches the case
// with no rows.
TEST_F(SaveLevelTest, WithoutTheMasterDatabaseTheLevelIsOne) {
    SetStars(40);
    s.save->oRMAccessMst = nullptr;
    s.save->SetLevelFromStar(false);
    EXPECT_EQ(s.save->data.level, 1);
    EXPECT_TRUE(s.save->levelMax);
    EXPECT_FALSE(s.save->currentLevel);
}

}  // namespace
}  // namespace storagetest
