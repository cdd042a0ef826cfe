// Making the working copy from the shipped database, and opening damaged or missing files.
#include <gtest/gtest.h>

#include "tests/engine/db/db_test_support.h"

namespace dbtest {
namespace {

using OpenTest = DbTest;

TEST_F(OpenTest, MissingWorkingFileIsCopiedFromShippedBytesIntoNewFolders) {
    const auto shipped = Shipped();
    const fs::path path = folder() / "DB" / "nested" / "user.bytes";
    DatabaseManager db(path, engine::db::Shipped::Bytes(shipped));

    ASSERT_TRUE(db.Open()) << db.LastError().message;
    EXPECT_EQ(ReadBytes(path), shipped);
    EXPECT_EQ(IntRows(db), (std::vector<Tbl_Data_Int>{{1, 10}, {2, 20}}));
    EXPECT_EQ(FilesBeside(path), std::vector<std::string>{"user.bytes"});  // no staging file left
}

TEST_F(OpenTest, MissingWorkingFileIsCopiedFromShippedSourceFile) {
    const fs::path source = folder() / "shipped.bytes";
    WriteBytes(source, Shipped());
    const fs::path path = folder() / "DB" / "user.bytes";
    DatabaseManager db(path, engine::db::Shipped::File(source));

    ASSERT_TRUE(db.Open()) << db.LastError().message;
    EXPECT_EQ(IntRows(db), (std::vector<Tbl_Data_Int>{{1, 10}, {2, 20}}));
}

TEST_F(OpenTest, ExistingWorkingFileIsKeptAndNotCopiedAgain) {
    const fs::path path = folder() / "user.bytes";
    {
        DatabaseManager db(path, engine::db::Shipped::Bytes(Shipped()));
        ASSERT_TRUE(db.Open());
        ASSERT_EQ(db.Execute("INSERT INTO Tbl_Data_Int VALUES (?, ?)", 3, 30).value(), 1);
    }
    // A later run ships different data: the player's file must stay as it is.
    const auto newer = MakeDatabase(std::string(kSchema) + "INSERT INTO Tbl_Data_Int VALUES (9, 90);");
    DatabaseManager db(path, engine::db::Shipped::Bytes(newer));
    ASSERT_TRUE(db.Open());
    EXPECT_EQ(IntRows(db), (std::vector<Tbl_Data_Int>{{1, 10}, {2, 20}, {3, 30}}));

    // Reopening keeps it too; only a removed file is made again.
    ASSERT_TRUE(db.Reopen());
    EXPECT_EQ(IntRows(db).size(), 3u);
    db.Close();
    fs::remove(path);
    ASSERT_TRUE(db.Open());
    EXPECT_EQ(IntRows(db), (std::vector<Tbl_Data_Int>{{9, 90}}));
}

TEST_F(OpenTest, HotJournalOfARemovedFileIsNotPlayedIntoTheFreshCopy) {
    const fs::path path = folder() / "user.bytes";
    WriteBytes(path, MakeDatabase(Bulk(400)));
    CrashMidWrite(path);
    fs::remove(path);

    // Played back, the removed file's pages would land inside this larger copy.
    const auto shipped = MakeDatabase(std::string(kSchema) + "INSERT INTO Tbl_Data_Int VALUES (1, 10);" + Bulk(3000));
    DatabaseManager db(path, engine::db::Shipped::Bytes(shipped));
    ASSERT_TRUE(db.Open()) << db.LastError().message;
    EXPECT_EQ(IntRows(db), (std::vector<Tbl_Data_Int>{{1, 10}}));
    EXPECT_EQ(CountOnDisk(path, "Bulk"), 3000);
}

TEST_F(OpenTest, EmptyWorkingFileIsMadeAgainFromShippedBytes) {
    // What an interrupted plain overwrite leaves behind: no data to lose, so it is replaced.
    const fs::path path = folder() / "user.bytes";
    WriteBytes(path, {});
    DatabaseManager db(path, engine::db::Shipped::Bytes(Shipped()));
    ASSERT_TRUE(db.Open()) << db.LastError().message;
    EXPECT_EQ(IntRows(db).size(), 2u);
}

TEST_F(OpenTest, MissingFileWithNothingShippedFailsWithoutCreatingOne) {
    LogCapture log;
    const fs::path path = folder() / "user.bytes";
    DatabaseManager db(path);
    EXPECT_FALSE(db.Open());
    EXPECT_EQ(db.LastError().kind, ErrorKind::File);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(OpenTest, UnreadableShippedSourceFailsCleanly) {
    DatabaseManager db(folder() / "user.bytes", engine::db::Shipped::File(folder() / "no-such-asset.bytes"));
    EXPECT_FALSE(db.Open());
    EXPECT_EQ(db.LastError().kind, ErrorKind::File);
    EXPECT_FALSE(fs::exists(folder() / "user.bytes"));
}

// Ways a file stops being a database.
struct Damage {
    const char* name;
    std::vector<std::uint8_t> (*make)(const std::vector<std::uint8_t>& sound);
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

const Damage kDamages[] = {
    {"garbage", [](const std::vector<std::uint8_t>&) { return Bytes(std::string(5000, '\x5a')); }},
    {"text", [](const std::vector<std::uint8_t>&) { return Bytes("INSERT INTO Tbl_Data_Int VALUES (1, 1);"); }},
    {"header cut",
     [](const std::vector<std::uint8_t>& s) { return std::vector<std::uint8_t>(s.begin(), s.begin() + 50); }},
    {"half cut",
     [](const std::vector<std::uint8_t>& s) { return std::vector<std::uint8_t>(s.begin(), s.begin() + s.size() / 2); }},
    {"pages zeroed",
     [](const std::vector<std::uint8_t>& s) {
         auto d = s;
         std::fill(d.begin() + 4096, d.end(), 0);
         return d;
     }},
};

class DamagedFileTest : public DbTest, public ::testing::WithParamInterface<Damage> {
protected:
    // Several pages, so a cut lands inside the tables rather than only in the header.
    std::vector<std::uint8_t> Sound() {
        std::string script = std::string("BEGIN;") + kSchema;
        for (int i = 0; i < 200; ++i)
            script += "INSERT INTO Tbl_Data_Str VALUES (" + std::to_string(i) + ", '" + std::string(100, 'a' + i % 26) +
                      "');";
        auto bytes = MakeDatabase(script + "COMMIT;");
        EXPECT_GT(bytes.size(), 4u * 4096u);
        return bytes;
    }
};

TEST_P(DamagedFileTest, DamagedWorkingFileFailsToOpenAndIsLeftAsItWas) {
    const auto damaged = GetParam().make(Sound());
    const fs::path path = folder() / "user.bytes";
    WriteBytes(path, damaged);

    LogCapture log;
    DatabaseManager db(path, engine::db::Shipped::Bytes(Shipped()));
    EXPECT_FALSE(db.Open());
    EXPECT_EQ(db.LastError().kind, ErrorKind::Damaged) << db.LastError().message;
    EXPECT_FALSE(db.IsOpen());
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    // Never silently swapped for the shipped copy: whatever the player had is still there to rescue.
    EXPECT_EQ(ReadBytes(path), damaged);

    // Every call on the closed manager is a failure, not an empty success.
    auto rows = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int");
    EXPECT_FALSE(rows.ok());
    EXPECT_EQ(rows.error().kind, ErrorKind::NotOpen);
    EXPECT_TRUE(rows->empty());
    EXPECT_FALSE(db.QueryFirst<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int").ok());
    EXPECT_FALSE(db.Execute("DELETE FROM Tbl_Data_Int").ok());
    EXPECT_FALSE(db.BeginTransaction());
}

TEST_P(DamagedFileTest, DamagedShippedBytesLeaveNoWorkingFile) {
    const fs::path path = folder() / "DB" / "user.bytes";
    DatabaseManager db(path, engine::db::Shipped::Bytes(GetParam().make(Sound())));
    EXPECT_FALSE(db.Open());
    EXPECT_EQ(db.LastError().kind, ErrorKind::Damaged) << db.LastError().message;
    EXPECT_TRUE(FilesBeside(path).empty());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest, ::testing::ValuesIn(kDamages), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST_F(OpenTest, EmptyShippedBytesAreRefused) {
    // An asset that failed to load comes through as nothing; it must not become an empty database.
    const fs::path path = folder() / "user.bytes";
    DatabaseManager db(path, engine::db::Shipped::Bytes({}));
    EXPECT_FALSE(db.Open());
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(OpenTest, WorkingPathThatIsAFolderFails) {
    const fs::path path = folder() / "user.bytes";
    fs::create_directories(path);
    DatabaseManager db(path, engine::db::Shipped::Bytes(Shipped()));
    EXPECT_FALSE(db.Open());
    EXPECT_EQ(db.LastError().kind, ErrorKind::File);
}

}  // namespace
}  // namespace dbtest
