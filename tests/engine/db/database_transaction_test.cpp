// Transactions: all of a group of writes reaches the file, or none of it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "tests/engine/db/db_test_support.h"

namespace dbtest {
namespace {

// Runs groups of writes through a DatabaseManager and ends them in different ways, then compares
// the outcome with a row count taken over a separate connection, which sees only committed rows.
// The file starts with two rows, so a count of 2 after a lone insert means the insert was undone
// or is not yet committed. Transaction handles and the manager's own begin, commit and rollback
// act on the same open transaction, and the tests cover handles that are refused, moved, left
// stale or kept longer than their manager.
class TransactionTest : public OpenDbTest {
protected:
    std::int64_t OnDisk() { return CountOnDisk(db().path(), "Tbl_Data_Int"); }
    // Stores id with ten times its value, so Insert(3) writes (3, 30). A failed ASSERT here
    // returns only from this helper; the calling test carries on.
    void Insert(int id) { ASSERT_TRUE(db().Execute(" INSERT INTO Tbl_Data_Int VALUES(?, ?);", id, id * 10).ok()); }
};

struct Ending {
    const char* name;
    // Takes the handle in its optional so that an ending can destroy it, and the manager so that
    // an ending can bypass the handle.
    std::function<void(DatabaseManager&, std::optional<Transaction>&)> end;
};

TEST_F(TransactionTest, RolledBackTransactionLeavesNothing) {
    const Ending endings[] = {
        {"goes out of scope", [](DatabaseManager&, std::optional<Transaction>& tx) { tx.reset(); }},
        {"rolled back", [](DatabaseManager&, std::optional<Transaction>& tx) { EXPECT_TRUE(tx->Rollback()); }},
        {"manager rolls back", [](DatabaseManager& db, std::optional<Transaction>&) { EXPECT_TRUE(db.Rollback()); }},
        {"manager closes", [](DatabaseManager& db, std::optional<Transaction>&) { db.Close(); }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        ASSERT_TRUE(db().Open());
        std::optional<Transaction> tx = db().Begin();
        ASSERT_TRUE(tx->active());
        Insert(3);
        ASSERT_TRUE(db().Execute("UPDATE Tbl_Data_Int SET Data = 0").ok());
        // Insert and delete cancel out in the count (2 + 1 - 1 = 2), so it is the row comparison
        // further down that shows the changes were undone.
        ASSERT_TRUE(db().Execute("DELETE FROM Tbl_Data_Int WHERE Id = 1").ok());
        ending.end(db(), tx);

        EXPECT_FALSE(db().InTransaction());
        EXPECT_EQ(OnDisk(), 2);
        ASSERT_TRUE(db().Open());
        EXPECT_EQ(IntRows(db()), (std::vector<Tbl_Data_Int>{{1, 10}, {2, 20}}));
        if (tx) {
            EXPECT_FALSE(tx->Commit());  // nothing left to commit
        }
    }
}

TEST_F(TransactionTest, CommittedTransactionReachesTheFile) {
    Transaction tx = db().Begin();
    Insert(3);
    Insert(4);
    EXPECT_EQ(OnDisk(), 2);  // another connection sees nothing before the commit
    EXPECT_TRUE(tx.Commit());
    EXPECT_FALSE(tx.active());
    EXPECT_EQ(OnDisk(), 4);

    // The hand-written begin ... commit pair does the same.
    ASSERT_TRUE(db().BeginTransaction());
    Insert(5);
    EXPECT_TRUE(db().Commit());
    EXPECT_EQ(OnDisk(), 5);
}

TEST_F(TransactionTest, StatementFailingInsideTransactionMakesCommitRollBackEverything) {
    // A duplicate key, a write and a read on a missing table, and a result row with text for the
    // integer Data and no Id. Failed reads spoil the commit just as failed writes do.
    const std::function<void(DatabaseManager&)> failures[] = {
        [](DatabaseManager& db) { EXPECT_FALSE(db.Execute("INSERT INTO Tbl_Data_Int VALUES (?, ?)", 1, 1).ok()); },
        [](DatabaseManager& db) { EXPECT_FALSE(db.Execute("UPDATE Tbl_Missing SET x = 1").ok()); },
        [](DatabaseManager& db) { EXPECT_FALSE(db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Missing").ok()); },
        [](DatabaseManager& db) { EXPECT_FALSE(db.Query<Tbl_Data_Int>("SELECT 'x' AS Data").ok()); },
    };
    int round = 0;
    for (const auto& fail : failures) {
        SCOPED_TRACE(round++);
        LogCapture log;
        ASSERT_TRUE(db().BeginTransaction());
        Insert(3);
        fail(db());
        Insert(4);  // the caller carries on, as a save does
        EXPECT_FALSE(db().Commit());
        EXPECT_EQ(db().LastError().kind, ErrorKind::Transaction);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "commit refused"));
        EXPECT_FALSE(db().InTransaction());
        EXPECT_EQ(OnDisk(), 2);

        // The next transaction starts clean.
        Transaction tx = db().Begin();
        Insert(5);
        EXPECT_TRUE(tx.Commit());
        // Removes the committed row, so the next round starts from two rows again and its
        // Insert(5) meets no duplicate key.
        ASSERT_EQ(db().Execute("DELETE FROM Tbl_Data_Int WHERE Id = 5").value(), 1);
    }
}

TEST_F(TransactionTest, FailureOutsideTransactionDoesNotSpoilTheNextOne) {
    // Id 1 is already taken, so this fails with no transaction open, and the failure must not
    // carry over into the one begun next.
    EXPECT_FALSE(db().Execute("INSERT INTO Tbl_Data_Int VALUES (1, 1)").ok());
    Transaction tx = db().Begin();
    Insert(3);
    EXPECT_TRUE(tx.Commit());
    EXPECT_EQ(OnDisk(), 3);
}

TEST_F(TransactionTest, SecondBeginIsRefusedAndTheFirstStaysUsable) {
    Transaction outer = db().Begin();
    Insert(3);
    Transaction inner = db().Begin();
    EXPECT_FALSE(inner.active());
    EXPECT_EQ(db().LastError().kind, ErrorKind::Transaction);
    EXPECT_FALSE(db().BeginTransaction());
    // Committing the refused handle must fail without ending the outer transaction, and the
    // refusals must not make the outer commit fail as a failed statement would.
    EXPECT_FALSE(inner.Commit());
    EXPECT_TRUE(outer.active());
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(OnDisk(), 3);
}

TEST_F(TransactionTest, CommitOrRollbackWithoutTransactionFails) {
    EXPECT_FALSE(db().Commit());
    EXPECT_FALSE(db().Rollback());
    EXPECT_FALSE(Transaction().Commit());
    EXPECT_FALSE(Transaction().active());
}

TEST_F(TransactionTest, StaleTransactionObjectNeverTouchesALaterTransaction) {
    std::optional<Transaction> stale = db().Begin();
    Insert(3);
    db().Close();  // rolls the first one back
    ASSERT_TRUE(db().Open());

    Transaction current = db().Begin();
    Insert(4);
    EXPECT_FALSE(stale->active());
    EXPECT_FALSE(stale->Commit());
    stale.reset();  // its destructor must not roll back `current`
    EXPECT_TRUE(current.active());
    EXPECT_TRUE(current.Commit());
    EXPECT_EQ(IntRows(db()), (std::vector<Tbl_Data_Int>{{1, 10}, {2, 20}, {4, 40}}));
}

TEST_F(TransactionTest, MovedTransactionKeepsOwnershipAndMoveAssignRollsBackTheTarget) {
    Transaction first = db().Begin();
    Insert(3);
    Transaction moved = std::move(first);
    // The moved-from handle is inactive, so just one handle can end the transaction.
    EXPECT_FALSE(first.active());
    EXPECT_FALSE(first.Commit());
    EXPECT_TRUE(moved.active());
    moved = Transaction();  // dropping an open transaction rolls it back
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(OnDisk(), 2);
}

TEST(TransactionLifetimeTest, TransactionOutlivingItsManagerDoesNothing) {
    std::string pattern = (fs::temp_directory_path() / "bb-db-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    // Declared outside the manager's block so that it outlives the manager; the reset below then
    // runs its destructor with no manager left.
    std::optional<Transaction> tx;
    {
        SQLite::Database made((folder / "made.sqlite").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        made.exec(kSchema);
    }
    {
        DatabaseManager db(folder / "user.bytes", engine::db::Shipped::File(folder / "made.sqlite"));
        ASSERT_TRUE(db.Open());
        tx = db.Begin();
        ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Int VALUES (1, 1)").ok());
    }
    EXPECT_FALSE(tx->active());
    EXPECT_FALSE(tx->Commit());
    tx.reset();
    SQLite::Database check((folder / "user.bytes").string(), SQLite::OPEN_READONLY);
    // made.sqlite has no rows, so 0 means the insert was rolled back when the manager was
    // destroyed.
    EXPECT_EQ(check.execAndGet("SELECT count(*) FROM Tbl_Data_Int").getInt(), 0);
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace dbtest
