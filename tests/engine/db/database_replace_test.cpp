// Replacing the working file under an open manager, as the account reset does.
#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/db/db_test_support.h"

namespace dbtest {
namespace {

// Swaps the database file under a DatabaseManager and checks what the manager, the folder and a
// second connection see afterwards. The manager starts on rows (1, 10) and (2, 20) and the
// replacement holds the row (7, 70), so the rows read back tell which file is in use. The swap is
// tried on an open and a closed manager, inside a transaction, beside leftover journals, with no
// file there, and with unusable bytes.
class ReplaceTest : public OpenDbTest {
protected:
    ReplaceTest() : OpenDbTest(fs::path("DB") / "user.bytes") {}
    void SetUp() override {
        OpenDbTest::SetUp();
        // A failed ASSERT in the base only returns from the base's SetUp, so without this check
        // db() could dereference an empty optional.
        if (HasFatalFailure()) return;
        path_ = db().path();
        replacement_ = MakeDatabase(std::string(kSchema) + "INSERT INTO Tbl_Data_Int VALUES (7, 70);");
    }

    fs::path path_;
    std::vector<std::uint8_t> replacement_;
};

TEST_F(ReplaceTest, NextStatementAfterReplacingSeesTheNewContents) {
    ASSERT_TRUE(db().Execute("INSERT INTO Tbl_Data_Int VALUES (3, 30)").ok());
    ASSERT_TRUE(db().ReplaceFile(replacement_)) << db().LastError().message;
    EXPECT_TRUE(db().IsOpen());
    EXPECT_EQ(IntRows(db()), (std::vector<Tbl_Data_Int>{{7, 70}}));
    EXPECT_EQ(ReadBytes(path_), replacement_);
    EXPECT_EQ(FilesBeside(path_), std::vector<std::string>{"user.bytes"});

    // And it is the working file from now on.
    ASSERT_TRUE(db().Execute("INSERT INTO Tbl_Data_Int VALUES (8, 80)").ok());
    // Reopening reads the path afresh: (7, 70) and (8, 80) make two rows, so the insert went to
    // the new file.
    ASSERT_TRUE(db().Reopen());
    EXPECT_EQ(IntRows(db()).size(), 2u);
}

TEST_F(ReplaceTest, StaleJournalFilesAreRemoved) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) WriteBytes(path_.string() + suffix, Bytes("left over"));
    ASSERT_TRUE(db().ReplaceFile(replacement_)) << db().LastError().message;
    EXPECT_EQ(FilesBeside(path_), std::vector<std::string>{"user.bytes"});
    EXPECT_EQ(IntRows(db()), (std::vector<Tbl_Data_Int>{{7, 70}}));
}

TEST_F(ReplaceTest, HotJournalOfTheOldFileIsNotPlayedIntoTheNewOne) {
    ASSERT_TRUE(db().ExecuteScript(Bulk(400)).ok());
    // The child forked in CrashMidWrite opens its own connection, and SQLite connections must not
    // be carried across a fork, so the manager closes first.
    db().Close();
    CrashMidWrite(path_);

    // Played back, the old file's pages would land inside this larger one.
    const auto larger = MakeDatabase(std::string(kSchema) + "INSERT INTO Tbl_Data_Int VALUES (7, 70);" + Bulk(3000));
    ASSERT_TRUE(db().ReplaceFile(larger)) << db().LastError().message;
    ASSERT_TRUE(db().Open()) << db().LastError().message;
    EXPECT_EQ(IntRows(db()), (std::vector<Tbl_Data_Int>{{7, 70}}));
    EXPECT_EQ(CountOnDisk(path_, "Bulk"), 3000);
}

TEST_F(ReplaceTest, UnusableReplacementKeepsTheOldFileAndConnection) {
    const auto before = ReadBytes(path_);
    // No bytes at all, 8192 bytes without SQLite's header, and a real database cut at 60 bytes,
    // inside its 100-byte header.
    const std::vector<std::uint8_t> bad[] = {
        {},
        Bytes(std::string(8192, '\x01')),
        std::vector<std::uint8_t>(replacement_.begin(), replacement_.begin() + 60),
    };
    for (const auto& bytes : bad) {
        SCOPED_TRACE(bytes.size());
        LogCapture log;
        EXPECT_FALSE(db().ReplaceFile(bytes));
        EXPECT_GE(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(db().IsOpen());
        EXPECT_EQ(IntRows(db()), (std::vector<Tbl_Data_Int>{{1, 10}, {2, 20}}));
        EXPECT_EQ(ReadBytes(path_), before);
        EXPECT_EQ(FilesBeside(path_), std::vector<std::string>{"user.bytes"});
    }
}

TEST_F(ReplaceTest, ReplacingDuringATransactionRollsItBack) {
    Transaction tx = db().Begin();
    ASSERT_TRUE(db().Execute("INSERT INTO Tbl_Data_Int VALUES (3, 30)").ok());
    ASSERT_TRUE(db().ReplaceFile(replacement_));
    EXPECT_FALSE(tx.active());
    EXPECT_FALSE(tx.Commit());
    EXPECT_EQ(IntRows(db()), (std::vector<Tbl_Data_Int>{{7, 70}}));

    // The same manager can begin again after the swap; (7, 70) plus (4, 40) gives the two rows
    // counted below.
    Transaction next = db().Begin();
    ASSERT_TRUE(db().Execute("INSERT INTO Tbl_Data_Int VALUES (4, 40)").ok());
    EXPECT_TRUE(next.Commit());
    EXPECT_EQ(CountOnDisk(path_, "Tbl_Data_Int"), 2);
}

TEST_F(ReplaceTest, ReplacingWhileClosedLeavesItClosedUntilOpened) {
    db().Close();
    ASSERT_TRUE(db().ReplaceFile(replacement_));
    EXPECT_FALSE(db().IsOpen());
    ASSERT_TRUE(db().Open());
    EXPECT_EQ(IntRows(db()), (std::vector<Tbl_Data_Int>{{7, 70}}));
}

TEST_F(ReplaceTest, ReplacingAMissingFileWritesIt) {
    db().Close();
    fs::remove(path_);
    ASSERT_TRUE(db().ReplaceFile(replacement_));
    EXPECT_EQ(ReadBytes(path_), replacement_);
}

}  // namespace
}  // namespace dbtest
