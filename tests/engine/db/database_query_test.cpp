// Statements with bound parameters, and results read into records by column name.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "tests/engine/db/db_test_support.h"

namespace dbtest {
namespace {

using engine::db::Param;

// Stands for enum fields and parameters, which travel as their number: Sale is written and read as
// 11.
enum class Category : int { Cat = 1, Sale = 11 };

// Has a field of each kind the mapping tests need. The number and text defaults are unlike an
// empty result (-1 and not 0, "unset" and not ""), so a field the query left alone can be told
// from one it filled with zero or empty text.
struct Mixed {
    int id = -1;
    std::int64_t big = -1;
    double ratio = -1;
    std::string name = "unset";
    std::optional<std::string> note = "unset";
    bool flag = false;
    Category category = Category::Cat;
    // Ties each field to the column of the same name. The order of the entries is free, since
    // columns are matched by name.
    static constexpr auto DbColumns() {
        return std::tuple{ENGINE_DB_COL(Mixed, id),      ENGINE_DB_COL(Mixed, big),  ENGINE_DB_COL(Mixed, ratio),
                          ENGINE_DB_COL(Mixed, name),    ENGINE_DB_COL(Mixed, note), ENGINE_DB_COL(Mixed, flag),
                          ENGINE_DB_COL(Mixed, category)};
    }
    // Compares every field, so a mapping case also checks that the fields it does not mention kept
    // their defaults. The doubles are compared exactly, which works because 0.25 and -4.5 have
    // exact binary forms.
    friend bool operator==(const Mixed&, const Mixed&) = default;
    // GoogleTest finds this function by argument-dependent lookup and uses it to print both
    // records when a comparison fails.
    friend void PrintTo(const Mixed& m, std::ostream* os) {
        *os << "{id " << m.id << ", big " << m.big << ", ratio " << m.ratio << ", name \"" << m.name << "\", note "
            << (m.note ? "\"" + *m.note + "\"" : "null") << ", flag " << m.flag << ", category "
            << static_cast<int>(m.category) << "}";
    }
};

// Builds an expected record from the defaults plus the changes made by the callback, so a case
// names only the fields it expects to differ. The parameter is a plain function pointer, so the
// lambdas passed in cannot capture anything.
Mixed With(void (*change)(Mixed&)) {
    Mixed m;
    change(m);
    return m;
}

using QueryTest = OpenDbTest;

struct MappingCase {
    const char* sql;
    Mixed expected;
};

const MappingCase kMappingCases[] = {
    {"SELECT 7 AS id, 9000000000 AS big, 0.25 AS ratio, 'ポチ' AS name, 'n' AS note, 1 AS flag, 11 AS category",
     With([](Mixed& m) {
         m.id = 7;
         // Needs more than 32 bits, so a read that went through int would not return it.
         m.big = 9000000000;
         m.ratio = 0.25;
         m.name = "ポチ";
         m.note = "n";
         m.flag = true;
         m.category = Category::Sale;
     })},
    // Order of the result columns does not matter, only their names.
    {"SELECT 'x' AS name, 3 AS id", With([](Mixed& m) {
         m.name = "x";
         m.id = 3;
     })},
    // Fields the result lacks keep their defaults; columns the record lacks are ignored.
    {"SELECT 7 AS id, 99 AS unknown, 'z' AS other", With([](Mixed& m) { m.id = 7; })},
    // NULL keeps the default; an optional field reads it as empty.
    {"SELECT NULL AS id, NULL AS big, NULL AS ratio, NULL AS name, NULL AS note, NULL AS flag",
     With([](Mixed& m) { m.note.reset(); })},
    // SQL names ignore case; an exact match wins over one in another case.
    {"SELECT 5 AS ID, 'y' AS Name", With([](Mixed& m) {
         m.id = 5;
         m.name = "y";
     })},
    {"SELECT 1 AS ID, 2 AS id", With([](Mixed& m) { m.id = 2; })},
    // The first of two columns with the same name.
    {"SELECT 1 AS id, 2 AS id", With([](Mixed& m) { m.id = 1; })},
    // SQLite's own conversions: numeric text, reals truncated toward zero, numbers as text.
    {"SELECT ' 12 ' AS id, '-4.5' AS ratio, 5 AS name, 2.5 AS note", With([](Mixed& m) {
         m.id = 12;
         m.ratio = -4.5;
         m.name = "5";
         m.note = "2.5";
     })},
    {"SELECT 2.9 AS id, -2.9 AS big", With([](Mixed& m) {
         m.id = 2;
         m.big = -2;
     })},
    {"SELECT -2147483648 AS id, 9223372036854775807 AS big", With([](Mixed& m) {
         m.id = std::numeric_limits<int>::min();
         m.big = std::numeric_limits<std::int64_t>::max();
     })},
};

TEST_F(QueryTest, ColumnsFillFieldsByName) {
    for (const auto& c : kMappingCases) {
        SCOPED_TRACE(c.sql);
        auto rows = db().Query<Mixed>(c.sql);
        ASSERT_TRUE(rows.ok()) << rows.error().message;
        // Fatal on failure, because front() on an empty list is undefined.
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ(rows->front(), c.expected);
    }
}

TEST_F(QueryTest, ValueThatDoesNotFitItsFieldFailsTheQuery) {
    // These are text that is not wholly a number, the empty text, 3000000000 for an int that ends
    // at 2147483647, a blob for a double, 1e300 for a 64-bit integer, and a word for an enum. The
    // last case has a good first row and a bad second one; a UNION takes its column names from the
    // first SELECT, so both rows map to id, and the good row must not be returned alone.
    const char* cases[] = {
        "SELECT 'abc' AS id",        "SELECT '' AS id",
        "SELECT '12abc' AS id",      "SELECT 3000000000 AS id",
        "SELECT x'0102' AS ratio",   "SELECT 1e300 AS big",
        "SELECT 'many' AS category", "SELECT 1 AS id UNION ALL SELECT 'bad'",
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        // Made anew for each statement, so the count below covers that statement's error only.
        LogCapture log;
        auto rows = db().Query<Mixed>(sql);
        EXPECT_FALSE(rows.ok());
        EXPECT_EQ(rows.error().kind, ErrorKind::Mapping);
        EXPECT_TRUE(rows->empty());  // no partly read list
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(QueryTest, FailedReadIsTellableFromEmptyRead) {
    ASSERT_TRUE(db().Execute("DELETE FROM Tbl_Data_Int").ok());

    auto empty = db().Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int");
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty->empty());
    // QueryFirst wraps an optional in its result: ok() tells whether the read worked, has_value()
    // whether there was a row. No row is a success with an empty optional.
    auto none = db().QueryFirst<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int");
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());

    LogCapture log;
    auto failed = db().Query<Tbl_Data_Int>("SELECT * FROM Tbl_Missing");
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().kind, ErrorKind::Statement);
    auto failedFirst = db().QueryFirst<Tbl_Data_Int>("SELECT * FROM Tbl_Missing");
    EXPECT_FALSE(failedFirst.ok());
    // A failed result can still be looked into and shows no row, so ok() is what tells it from an
    // empty table.
    EXPECT_FALSE(failedFirst->has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Tbl_Missing"));
}

TEST_F(QueryTest, QueryFirstTakesTheFirstRowInResultOrder) {
    auto first = db().QueryFirst<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id DESC");
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(first->has_value());
    // The first star opens the result, the second the optional row inside it.
    EXPECT_EQ(**first, (Tbl_Data_Int{2, 20}));

    // A one-column result with an alias, as a read-back of a single value does it.
    auto count = db().QueryFirst<CountRow>("SELECT count(*) AS n FROM Tbl_Data_Int WHERE Data > ?", 15);
    ASSERT_TRUE(count.ok());
    // Of the stored values 10 and 20, only 20 is above the bound 15.
    EXPECT_EQ((*count)->n, 1);
}

TEST_F(QueryTest, ExecuteCountsTheRowsItChanged) {
    EXPECT_EQ(db().Execute("INSERT INTO Tbl_Data_Int VALUES (?, ?)", 3, 30).value(), 1);
    // Values bind in the order of the question marks: add 1 where Id is at least 2. Rows 2 and 3
    // match, so the count is 2, and their values go from 20 to 21 and from 30 to 31.
    EXPECT_EQ(db().Execute("UPDATE Tbl_Data_Int SET Data = Data + ? WHERE Id >= ?", 1, 2).value(), 2);
    // A schema change right after a write changed no rows of its own.
    EXPECT_EQ(db().Execute("CREATE TABLE Extra (x)").value(), 0);
    // Matching no row is a success with the count 0, not an error.
    EXPECT_EQ(db().Execute("UPDATE Tbl_Data_Int SET Data = 0 WHERE Id = ?", 99).value(), 0);
    EXPECT_EQ(IntRows(db()), (std::vector<Tbl_Data_Int>{{1, 10}, {2, 21}, {3, 31}}));
}

TEST_F(QueryTest, TextRoundTripsThroughBoundParameters) {
    // Bound text is not parsed as SQL, so the DROP TABLE entry is stored like any other. The
    // explicit length 10 keeps the zero byte and the word after it; built from the bare literal,
    // the string would end at "nul".
    const std::string texts[] = {
        "it's",
        "\"quoted\" and 'single'",
        "'); DROP TABLE Tbl_Data_Str; --",
        "データベース読み込み失敗",
        "ポチ's ほね \"大\"",
        std::string("nul\0inside", 10),
        "",
    };
    // The ids count up from 0 along with the array, so after ordering by Id, row i must hold
    // texts[i].
    int id = 0;
    for (const auto& text : texts) {
        ASSERT_EQ(db().Execute(" INSERT INTO Tbl_Data_Str VALUES(?, ?);", id, text).value(), 1);
        ++id;
    }
    auto rows = db().Query<Tbl_Data_Str>(" SELECT * FROM Tbl_Data_Str order by Id asc");
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows->size(), std::size(texts));
    for (std::size_t i = 0; i < rows->size(); ++i) EXPECT_EQ((*rows)[i].Data, texts[i]) << i;

    // Looking a row up by a text parameter matches it exactly.
    auto found = db().QueryFirst<Tbl_Data_Str>("SELECT * FROM Tbl_Data_Str WHERE Data = ?", texts[1]);
    ASSERT_TRUE(found.ok());
    ASSERT_TRUE(found->has_value());
    EXPECT_EQ((*found)->Id, 1);
}

// Shows what SQLite stored: typeof(v) gives the storage class, and the value itself is read as
// text, so one record type serves for integers, reals, text and NULL.
struct Stored {
    std::string type;
    std::string text;
    static constexpr auto DbColumns() { return std::tuple{ENGINE_DB_COL(Stored, type), ENGINE_DB_COL(Stored, text)}; }
};

TEST_F(QueryTest, EachParameterKindIsStoredAsItsSqliteType) {
    struct Case {
        Param param;
        const char* type;
        const char* text;  // NULL reads back as the default, the empty text
    };
    // A null of type const char*, so that a null C string is tested apart from the literal
    // nullptr.
    const char* noText = nullptr;
    const Case cases[] = {
        {Param(), "null", ""},
        {Param(nullptr), "null", ""},
        {Param(noText), "null", ""},
        {Param(std::optional<int>()), "null", ""},
        {Param(std::optional<int>(4)), "integer", "4"},
        {Param(-5), "integer", "-5"},
        {Param(std::numeric_limits<std::int64_t>::max()), "integer", "9223372036854775807"},
        {Param(4000000000u), "integer", "4000000000"},
        {Param(true), "integer", "1"},
        {Param(Category::Sale), "integer", "11"},
        {Param(0.5), "real", "0.5"},
        {Param(1.5f), "real", "1.5"},
        {Param("12"), "text", "12"},
        {Param(std::string_view("ab")), "text", "ab"},
    };
    // The column has no declared type, so SQLite keeps each value as it was bound. In an INTEGER
    // column the text "12" would be turned into a number and the type check would fail.
    ASSERT_TRUE(db().Execute("CREATE TABLE Anything (v)").ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + std::string(" ") + c.text);
        ASSERT_TRUE(db().Execute("DELETE FROM Anything").ok());
        // Passes ready-made Param values in a vector, where the other tests hand over separate
        // arguments.
        ASSERT_EQ(db().Execute("INSERT INTO Anything VALUES (?)", std::vector<Param>{c.param}).value(), 1);
        auto row = db().QueryFirst<Stored>("SELECT typeof(v) AS type, v AS text FROM Anything");
        ASSERT_TRUE(row.ok() && row->has_value()) << row.error().message;
        EXPECT_EQ((*row)->type, c.type);
        EXPECT_EQ((*row)->text, c.text);
    }
}

TEST_F(QueryTest, WrongParameterCountRunsNothing) {
    LogCapture log;
    // SQLite treats an unbound mark as NULL and runs the statement anyway, so the number of values
    // has to be compared with the number of marks first. The missing second value is therefore
    // reported as a Statement error and not as a NULL in Data.
    auto tooFew = db().Execute("INSERT INTO Tbl_Data_Int VALUES (?, ?)", 3);
    EXPECT_FALSE(tooFew.ok());
    EXPECT_EQ(tooFew.error().kind, ErrorKind::Statement);
    EXPECT_FALSE(db().Execute("INSERT INTO Tbl_Data_Int VALUES (?, ?)", 3, 30, 300).ok());
    EXPECT_FALSE(db().Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int WHERE Id = ?").ok());
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    // Counted in the file itself: only the two starting rows are there, so neither insert got
    // through.
    EXPECT_EQ(CountOnDisk(db().path(), "Tbl_Data_Int"), 2);
}

TEST_F(QueryTest, TextWithSeveralStatementsRunsNone) {
    // The insert comes first and is valid by itself. Running just the first statement would leave
    // three rows and running both would leave none, so the two rows found below rule out either.
    auto both = db().Execute("INSERT INTO Tbl_Data_Int VALUES (3, 30); DELETE FROM Tbl_Data_Int");
    EXPECT_FALSE(both.ok());
    EXPECT_EQ(both.error().kind, ErrorKind::Statement);
    EXPECT_FALSE(db().Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int; DELETE FROM Tbl_Data_Int").ok());
    EXPECT_EQ(IntRows(db()).size(), 2u);

    // A closing semicolon, spaces or a comment are still one statement.
    EXPECT_TRUE(db().Execute(" Update Tbl_Data_Int set Data = ?  Where Id = ?;  ", 11, 1).ok());
    EXPECT_TRUE(db().Execute("UPDATE Tbl_Data_Int SET Data = 12 WHERE Id = 1; -- done").ok());
    EXPECT_EQ(IntRows(db()).front(), (Tbl_Data_Int{1, 12}));
}

TEST_F(QueryTest, ConstraintViolationIsReportedAndChangesNothing) {
    LogCapture log;
    auto duplicate = db().Execute(" INSERT INTO Tbl_Data_Int VALUES(?, ?);", 1, 99);
    EXPECT_FALSE(duplicate.ok());
    EXPECT_EQ(duplicate.error().kind, ErrorKind::Constraint);
    // SQLite's extended codes keep the primary code in the low byte. A primary key violation is
    // 1555, and 1555 & 0xff = 19, so the check holds for plain and extended codes alike.
    EXPECT_EQ(duplicate.error().sqliteCode & 0xff, 19);  // SQLITE_CONSTRAINT
    // The nullptr is bound as NULL, which the Data column does not accept.
    auto nullData = db().Execute("INSERT INTO Tbl_Data_Int VALUES (?, ?)", 5, nullptr);
    EXPECT_EQ(nullData.error().kind, ErrorKind::Constraint);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(IntRows(db()), (std::vector<Tbl_Data_Int>{{1, 10}, {2, 20}}));
}

TEST_F(QueryTest, StatementOfTheWrongKindIsRefusedBeforeItRuns) {
    EXPECT_FALSE(db().Execute("SELECT * FROM Tbl_Data_Int").ok());
    auto write = db().Query<Tbl_Data_Int>("DELETE FROM Tbl_Data_Int");
    EXPECT_FALSE(write.ok());
    // Both rows remain, so the DELETE was turned down before it ran and not merely reported
    // afterwards.
    EXPECT_EQ(IntRows(db()).size(), 2u);
    // SQLite prepares an empty text, a lone semicolon or a comment without an error and returns no
    // statement, so these need a check of their own beside real syntax errors.
    for (const char* text : {"NOT SQL AT ALL", "", " ; ", "-- only a comment"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(db().Execute(text).error().kind, ErrorKind::Statement);
        EXPECT_EQ(db().Query<Tbl_Data_Int>(text).error().kind, ErrorKind::Statement);
    }
}

TEST_F(QueryTest, ClosedManagerFailsEveryCallAndReopensToTheSameData) {
    ASSERT_TRUE(db().Execute("INSERT INTO Tbl_Data_Int VALUES (?, ?)", 3, 30).ok());
    db().Close();
    // Closing a second time is allowed and changes nothing.
    db().Close();
    EXPECT_FALSE(db().IsOpen());
    auto read = db().Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int");
    EXPECT_EQ(read.error().kind, ErrorKind::NotOpen);
    EXPECT_EQ(db().Execute("DELETE FROM Tbl_Data_Int").error().kind, ErrorKind::NotOpen);
    // Begin still returns an object when the manager is closed; active() is how the caller learns
    // that no transaction started.
    EXPECT_FALSE(db().Begin().active());

    ASSERT_TRUE(db().Reopen());
    // The third row is there again, so reopening used the existing working file and did not start
    // over from the shipped data.
    EXPECT_EQ(IntRows(db()).size(), 3u);
}

TEST_F(QueryTest, ScriptRunsSeveralStatementsAndStopsAtTheFirstFailure) {
    auto made = db().ExecuteScript("CREATE TABLE A (x); INSERT INTO A VALUES (1); INSERT INTO A VALUES (2);");
    ASSERT_TRUE(made.ok());
    // The count is the sum over the script: 0 for CREATE TABLE and 1 for each of the two inserts.
    EXPECT_EQ(*made, 2);
    EXPECT_FALSE(
        db().ExecuteScript("INSERT INTO A VALUES (3); INSERT INTO Nowhere VALUES (4); INSERT INTO A VALUES (5);").ok());
    // A failing script is not rolled back. The insert of 3 before the error stays and the insert
    // of 5 after it does not run, which leaves 1, 2 and 3 in the table.
    EXPECT_EQ(CountOnDisk(db().path(), "A"), 3);
}

}  // namespace
}  // namespace dbtest
