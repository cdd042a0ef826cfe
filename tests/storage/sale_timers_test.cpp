// The countdowns of timed sales: made once per sale, run down by frame time and time away, written
// to their sale rows (both columns as one action), rebuilt from the rows at the next start.
#include <string>
#include <vector>

#include "engine/db/database_manager.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

using Category = ORMAccess::CategoryType;

// One stored sale: state01 is the seconds left, and identity, kept in the state03 column, is the
// repetition the sale has reached.
struct SaleRow {
    int id;
    int useFlag;
    int identity;
    int state01;
};

class SaleTimersTest : public StorageTest {
protected:
    // The sale rows of a previous run, then a new run that loads them.
    Storage StartWith(const std::vector<SaleRow>& rows) {
        {
            // Built without the save state, so nothing loads or runs down the rows while they are
            // being written. The block ends before the restart, so this storage is gone by the
            // time the engine is replaced.
            auto s = Build({.withSave = false});
            for (const auto& r : rows)
                s.orm->InsertDataItem(Category::Sale, r.id, r.state01, r.state01, r.identity, 0, 0, 50, 2, 0, 1, 0,
                                      static_cast<ORMAccess::UseFlagType>(r.useFlag));
        }
        RestartEngine();
        return Build();
    }
    // Filters the whole list by sale id instead of looking up one row, so a repetition written as
    // an extra row would show up as a second entry.
    std::vector<Tbl_User_Item> Rows(Storage& s, int id) {
        std::vector<Tbl_User_Item> out;
        for (const auto& row : s.orm->GetDataItemList(Category::Sale))
            if (row.item_id == id) out.push_back(row);
        return out;
    }
    static std::vector<int> Ids(const SaveData& save) {
        std::vector<int> ids;
        for (const auto& e : save.saleRestTimeList) ids.push_back(e.id);
        return ids;
    }
};

TEST_F(SaleTimersTest, OnlyRowsWithTimeLeftBecomeCountdownsOncePerSale) {
    auto s = StartWith({
        {1, -1, 0, 0},    // no time left
        {2, -1, 0, -1},   // ended
        {3, 1, 0, 500},   // one-time, bought: over whatever it had left
        {4, 2, 2, 500},   // repeating, bought in an earlier repetition: runs
        {5, -1, 0, 700},  // running
        {5, -1, 1, 900},  // the same sale again, from a downloaded status
        {6, -1, 0, 1},    // one second left
    });
    // The order follows the rows, and sale 5 appears once although it has two of them. Sale 4 runs
    // because its flag 2 names an earlier repetition, while flag 1 on the one-time sale 3 ends it
    // despite its 500 seconds.
    EXPECT_EQ(Ids(*s.save), (std::vector<int>{4, 5, 6}));
    ASSERT_NE(s.save->GetSaleRestTime(5), nullptr);
    // The first of the two rows wins: 700 seconds and identity 0, not 900 and 1.
    EXPECT_FLOAT_EQ(s.save->GetSaleRestTime(5)->restTime, 700);
    EXPECT_EQ(s.save->GetSaleRestTime(5)->identityNo, 0);
    EXPECT_EQ(s.save->GetSaleRestTime(4)->identityNo, 2);
    EXPECT_EQ(s.save->GetSaleRestTime(9), nullptr);
}

TEST_F(SaleTimersTest, ASaleGetsOneCountdown) {
    auto s = StartWith({});
    EXPECT_TRUE(s.save->CheckAndAddSaleRestTime(7, 0, 3600));
    // A second call for a running sale is refused even with another repetition and other seconds;
    // the 3600 stay.
    EXPECT_FALSE(s.save->CheckAndAddSaleRestTime(7, 2, 10));
    ASSERT_EQ(s.save->saleRestTimeList.size(), 1u);
    EXPECT_FLOAT_EQ(s.save->saleRestTimeList[0].restTime, 3600);
    s.save->RemoveSaleRestTime(8, true);  // none: nothing
    EXPECT_EQ(s.save->saleRestTimeList.size(), 1u);
}

TEST_F(SaleTimersTest, TimeAwayEndsCountdownsOnTheirRows) {
    auto s = StartWith({{1, -1, 0, 3600}, {2, -1, 2, 3600}, {3, -1, 0, 5000}});
    // With 4000 seconds away, the two sales of 3600 are over and the one of 5000 keeps 1000.
    s.save->InitSaleRestTime(4000);
    EXPECT_EQ(Rows(s, 1)[0].state01, -1);
    const auto repeating = Rows(s, 2);
    // The repeating sale moves on in its own row, from repetition 2 to 3. The one-time sale just
    // gets the -1 that marks it as ended.
    ASSERT_EQ(repeating.size(), 1u);
    EXPECT_EQ(repeating[0].state03, 3);
    EXPECT_EQ(repeating[0].state01, -1);
    EXPECT_EQ(Ids(*s.save), (std::vector<int>{3}));
    EXPECT_FLOAT_EQ(s.save->saleRestTimeList[0].restTime, 1000);
    EXPECT_EQ(Rows(s, 3)[0].state01, 5000) << "a running countdown is written on the way out only";
}

TEST_F(SaleTimersTest, PausingWritesWholeSecondsAndKeepsTheCountdown) {
    auto s = StartWith({{1, -1, 0, 500}});
    s.save->saleRestTimeList[0].restTime = 100.7f;
    s.save->SaveSaleRestTimeAll();
    // The fraction is cut off, not rounded: 100.7 becomes 100.
    EXPECT_EQ(Rows(s, 1)[0].state01, 100);
    EXPECT_EQ(s.save->saleRestTimeList.size(), 1u);
}

TEST_F(SaleTimersTest, BuyingMovesARepeatingSaleOnAndKeepsAOneTimeSalesSeconds) {
    struct Case {
        int identity;
        int expectedIdentity;
        int expectedState01;
    };
    const Case cases[] = {{2, 3, -1}, {0, 0, 250}};
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity);
        // Each case takes a new sale id, because the rows of the case before are still in the
        // database after the restart.
        ++id;
        auto s = StartWith({{id, -1, c.identity, 900}});
        // Set apart from the stored 900, so that the 250 found later can only come from the
        // running countdown.
        s.save->GetSaleRestTime(id)->restTime = 250.2f;
        s.save->RemoveSaleRestTime(id, true);
        const auto rows = Rows(s, id);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].state03, c.expectedIdentity);
        EXPECT_EQ(rows[0].state01, c.expectedState01);
        EXPECT_EQ(s.save->GetSaleRestTime(id), nullptr);
    }
}

TEST_F(SaleTimersTest, ARepetitionAndItsSecondsAreWrittenTogetherOrNotAtAll) {
    auto s = StartWith({{1, -1, 2, 1}});
    // This is a copy, so the entry in the list keeps its own seconds and repetition whatever
    // happens below.
    SaveData::SaleRestTime entry = s.save->saleRestTimeList[0];
    entry.restTime = 0;
    {
        // A reader holds the file: the write cannot be committed.
        engine::db::DatabaseManager reader(dataDir() + "/DB/UserDB.bytes");
        ASSERT_TRUE(reader.Open());
        ASSERT_TRUE(reader.BeginTransaction());
        // A plain BEGIN in SQLite takes no read lock yet; the first SELECT does, and it lasts
        // until the rollback.
        ASSERT_TRUE(reader.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int").ok());
        // The result is true here as well as in the later call that does write, so it does not
        // tell whether the row was changed.
        EXPECT_TRUE(entry.SaveSaleRestTime(false));
        reader.Rollback();
    }
    auto rows = Rows(s, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].state03, 2);
    EXPECT_EQ(rows[0].state01, 1);
    EXPECT_EQ(entry.identityNo, 2) << "the repetition in memory matches the row";

    // With the reader gone the same entry is saved again and lands on 3. Had the failed attempt
    // left its step in memory, this one would have skipped to 4.
    EXPECT_TRUE(entry.SaveSaleRestTime(false));
    rows = Rows(s, 1);
    EXPECT_EQ(rows[0].state03, 3);
    EXPECT_EQ(rows[0].state01, -1);
}

}  // namespace
}  // namespace storagetest
