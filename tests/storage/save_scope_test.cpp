// One game action as one transaction: inner scopes join the outermost, which alone commits; the
// reports wait for the commit; a cancelled or failed action restores the memory and drops them.
#include <string>
#include <vector>

#include "storage/SaveScope.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

// Runs game actions inside nested SaveScope objects and compares memory, database and queued
// callbacks before and after the outermost one ends. SetUp saves once, so there is a stored record
// to return to. Scopes nest by lifetime: an inner one must be committed before its block ends, or
// the outer commit fails.
class SaveScopeTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        s = Build({.catFlag = false});
        ASSERT_TRUE(s.save->Save());
    }
    Storage s;
};

// The diamonds are set under the outer scope but written by the Save inside the inner one.
TEST_F(SaveScopeTest, InnerScopesAndSavesJoinTheOutermostWhichAloneCommits) {
    std::vector<std::string> sent;
    {
        SaveScope outer(s.save.get());
        EXPECT_TRUE(outer.outermost());
        s.save->data.diamondPoint = 70;
        {
            SaveScope inner(s.save.get());
            EXPECT_FALSE(inner.outermost());
            s.save->StageSave(0, 1, 3);
            EXPECT_TRUE(s.save->Save());
            SaveScope::AfterCommit([&] { sent.push_back("inner"); });
            // True here means only that the inner part succeeded; the callbacks stay queued.
            EXPECT_TRUE(inner.Commit());
        }
        SaveScope::AfterCommit([&] { sent.push_back("outer"); });
        EXPECT_TRUE(sent.empty()) << "reports wait for the commit";
        EXPECT_TRUE(SaveScope::Active());
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_FALSE(SaveScope::Active());
    // Callbacks run in the order they were registered.
    EXPECT_EQ(sent, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(s.orm->GetDataInt(12).Data, 70);
    EXPECT_EQ(s.orm->GetStage(0, 1).Stage_Data, 3);
}

// Covers both ways to fail: an explicit Cancel, and an inner scope destroyed without Commit.
TEST_F(SaveScopeTest, ACancelledOrUncommittedInnerScopeUndoesTheWholeAction) {
    const StoredRecord stored = ReadStoredRecord(*s.orm);
    const SaveData::Data before = s.save->data;
    // Both passes compare with the same snapshots, so the first must restore everything for the
    // second to hold.
    for (bool cancel : {true, false}) {
        bool sent = false;
        SaveScope outer(s.save.get());
        s.save->data.coinNum = 999;
        s.save->data.stageStars = {1, 2};
        // This list lies outside data, so restoring data alone would not be enough.
        s.save->tbl_user_catList.push_back({});
        EXPECT_TRUE(s.save->Save());
        s.orm->InsertDataItem(ORMAccess::CategoryType::Bed, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              ORMAccess::UseFlagType::Waiting);
        SaveScope::AfterCommit([&] { sent = true; });
        {
            SaveScope inner(s.save.get());
            if (cancel) {
                inner.Cancel();
                EXPECT_FALSE(inner.Commit());
            }
        }
        // The failure is already visible while the outer scope is still open.
        EXPECT_TRUE(SaveScope::Failed());
        // The rollback is complete once this returns; the checks below run before outer is
        // destroyed.
        EXPECT_FALSE(outer.Commit());
        EXPECT_FALSE(sent);
        EXPECT_EQ(s.save->data, before);
        EXPECT_TRUE(s.save->tbl_user_catList.empty());
        EXPECT_EQ(ReadStoredRecord(*s.orm), stored);
        EXPECT_FALSE(s.orm->GetDataItemList(ORMAccess::CategoryType::Bed, 3).has_value());
    }
}

TEST_F(SaveScopeTest, OutsideAScopeReportsLeaveAtOnceAndSavesCommitAlone) {
    bool sent = false;
    SaveScope::AfterCommit([&] { sent = true; });
    EXPECT_TRUE(sent);
    s.save->data.hammerPoint = 4;
    EXPECT_TRUE(s.save->Save());
    EXPECT_EQ(s.orm->GetDataInt(5).Data, 4);
}

// A null save state opens no transaction, yet Commit still returns true and the callback runs.
TEST_F(SaveScopeTest, WithoutADatabaseTheScopeOnlyPassesThrough) {
    bool sent = false;
    {
        SaveScope scope(nullptr);
        SaveScope::AfterCommit([&] { sent = true; });
        EXPECT_FALSE(SaveScope::Active());
        EXPECT_TRUE(scope.Commit());
    }
    EXPECT_TRUE(sent);
}

}  // namespace
}  // namespace storagetest
