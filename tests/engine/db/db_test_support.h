#pragma once
// Shared pieces of the database tests: a fresh folder per test, database bytes made from SQL,
// and a second, independent connection to see what really reached the file.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/db/database_manager.h"

namespace dbtest {

namespace fs = std::filesystem;

using engine::LogCapture;
using engine::LogLevel;
using engine::db::DatabaseManager;
using engine::db::ErrorKind;
using engine::db::Transaction;

inline std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The tables the tests use, shaped like the game's save rows.
inline constexpr const char* kSchema =
    "CREATE TABLE Tbl_Data_Int (Id INTEGER PRIMARY KEY, Data INTEGER NOT NULL);"
    "CREATE TABLE Tbl_Data_Str (Id INTEGER PRIMARY KEY, Data TEXT);"
    "CREATE TABLE Tbl_Stage (Game_Mode INTEGER, Stage_Id INTEGER, Stage_Data INTEGER);";

struct Tbl_Data_Int {
    int Id = 0;
    int Data = 0;
    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Tbl_Data_Int, Id), ENGINE_DB_COL(Tbl_Data_Int, Data)};
    }
    friend bool operator==(const Tbl_Data_Int&, const Tbl_Data_Int&) = default;
    friend void PrintTo(const Tbl_Data_Int& r, std::ostream* os) { *os << "{" << r.Id << ", " << r.Data << "}"; }
};

struct Tbl_Data_Str {
    int Id = 0;
    std::string Data;
    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Tbl_Data_Str, Id), ENGINE_DB_COL(Tbl_Data_Str, Data)};
    }
};

struct CountRow {
    std::int64_t n = -1;
    static constexpr auto DbColumns() { return std::tuple{ENGINE_DB_COL(CountRow, n)}; }
};

// A fresh folder for each test, removed afterwards.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bb-db-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    const fs::path& folder() const { return folder_; }

    // Builds a database file from a script in the scratch space and returns its bytes.
    std::vector<std::uint8_t> MakeDatabase(const std::string& script) {
        fs::path scratch = folder_ / ("made-" + std::to_string(made_++) + ".sqlite");
        {
            SQLite::Database db(scratch.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec(script);
        }
        auto bytes = ReadBytes(scratch);
        fs::remove(scratch);
        return bytes;
    }

    // The schema with the integer rows (1, 10) and (2, 20).
    std::vector<std::uint8_t> Shipped() {
        return MakeDatabase(std::string(kSchema) + "INSERT INTO Tbl_Data_Int VALUES (1, 10), (2, 20);");
    }

    // A row count read through its own connection, independent of the manager under test.
    static std::int64_t CountOnDisk(const fs::path& path, const std::string& table) {
        SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
        return db.execAndGet("SELECT count(*) FROM " + table).getInt64();
    }

    // A process that dies in the middle of a big write leaves a hot rollback journal beside the
    // file: SQLite plays it back into whatever file it finds at that path on the next open.
    static void CrashMidWrite(const fs::path& path) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
                db.exec("PRAGMA cache_size=1");  // forces changed pages out to the file before the commit
                db.exec("BEGIN");
                db.exec("UPDATE Bulk SET v = upper(v) || 'x'");
                _exit(0);  // with the connection still open: no commit, no close, as if the power went
            } catch (...) {
                _exit(2);
            }
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(fs::exists(path.string() + "-journal"));
    }

    // A table of many pages, so a crashed write leaves a journal of many pages.
    static std::string Bulk(int rows) {
        return "CREATE TABLE Bulk (v TEXT);"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
               std::to_string(rows) + ") INSERT INTO Bulk SELECT printf('%0200d', i) FROM n;";
    }

    // Every file name in the folder of `path`, to catch temporaries left behind.
    static std::vector<std::string> FilesBeside(const fs::path& path) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path.parent_path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<Tbl_Data_Int> IntRows(engine::db::DatabaseManager& db) {
        auto rows = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id");
        EXPECT_TRUE(rows.ok()) << rows.error().message;
        return rows.value();
    }

private:
    fs::path folder_;
    int made_ = 0;
};

// A manager already open over a fresh copy of Shipped(), at `file` inside the test's folder.
class OpenDbTest : public DbTest {
protected:
    explicit OpenDbTest(fs::path file = "user.bytes") : file_(std::move(file)) {}
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        db_.emplace(folder() / file_, engine::db::Shipped::Bytes(Shipped()));
        ASSERT_TRUE(db_->Open()) << db_->LastError().message;
    }
    DatabaseManager& db() { return *db_; }

    std::optional<DatabaseManager> db_;

private:
    fs::path file_;
};

}  // namespace dbtest
